#include "funding/core/identity/IdentityFormRules.h"

#include <QStringList>

namespace identity_form {

namespace {

const QDate kEarliestBirthday(1910, 1, 1);
constexpr int kPreselectedAge = 20;

} // namespace

QString birthStringKeptUnder(const QString& birthString, int ageLimit, const QDate& today) {
    const QDate birth = QDate::fromString(birthString, kBirthFormat);
    if (!birth.isValid())
        return birthString;
    // Old enough on `today`, counted as the broker counts: a year more on each birthday,
    // so one born on 29 February is a year older on 1 March of a common year (adding years
    // to the date would land on 28 February, a day early).
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return years >= ageLimit ? birthString : QString();
}

BirthdayPickerRange birthdayPickerRange(int ageLimit, const QString& birthString, const QDate& today) {
    BirthdayPickerRange range;
    range.minimum = kEarliestBirthday;
    range.maximum = today.addYears(-ageLimit);
    const QDate chosen = QDate::fromString(birthString, kBirthFormat);
    range.preselected = chosen.isValid() ? chosen : today.addYears(-std::max(kPreselectedAge, ageLimit));
    return range;
}

std::optional<IdentityInput> firstMissingInput(const IdentityFormValues& v) {
    if (v.name.isEmpty())
        return IdentityInput::Name;
    if (v.birthString.isEmpty())
        return IdentityInput::Birthday;
    if (v.documentId.isEmpty())
        return IdentityInput::DocumentNumber;
    if (v.certType.isEmpty())
        return IdentityInput::DocumentType;
    if (v.countryCode.isEmpty())
        return IdentityInput::Region;
    if (v.frontImageUrl.isEmpty())
        return IdentityInput::FrontPhoto;
    if (v.backImageUrl.isEmpty())
        return IdentityInput::BackPhoto;
    if (v.needAddress && v.addressImageUrl.isEmpty())
        return IdentityInput::AddressPhoto;
    if (v.needSelfie && v.selfieImageUrl.isEmpty())
        return IdentityInput::SelfiePhoto;
    return std::nullopt;
}

QString photoListText(const IdentityFormValues& v) {
    QStringList photos{v.frontImageUrl, v.backImageUrl};
    if (v.needAddress)
        photos.append(v.addressImageUrl);
    if (v.needSelfie)
        photos.append(v.selfieImageUrl);
    return photos.join(QLatin1Char(','));
}

} // namespace identity_form
