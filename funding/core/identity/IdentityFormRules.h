#pragma once

// The rules of the identity form that do not depend on its views: the minimum age against
// the date of birth, the date picker's range, the first missing input and the photo list
// sent for review.

#include <QDate>
#include <QString>
#include <optional>

namespace identity_form {

// Until the region's page information says otherwise.
inline constexpr int kDefaultAgeLimit = 18;
// The name input takes at most this many UTF-16 units.
inline constexpr int kNameLengthLimit = 80;
// Dates of birth travel as this text, Gregorian, en_US.
inline const QString kBirthFormat = QStringLiteral("yyyy-MM-dd");

// The date of birth kept after the age limit changed to `ageLimit`: cleared (empty) when the
// whole birth date is less than `ageLimit` years before `today`, else unchanged. An empty
// or unreadable date stays as it is.
QString birthStringKeptUnder(const QString& birthString, int ageLimit, const QDate& today);

// The dates the birthday picker offers: from 1910-01-01 to the day `ageLimit` years before
// `today` (both inclusive, so no date under the limit can be picked), and the date it starts
// on: the chosen one, else today minus 20 years, or minus the limit when that is above 20.
struct BirthdayPickerRange {
    QDate minimum;
    QDate maximum;
    QDate preselected;
};
BirthdayPickerRange birthdayPickerRange(int ageLimit, const QString& birthString, const QDate& today);

// What the form holds when submit is tapped.
struct IdentityFormValues {
    QString name;
    QString birthString;
    QString documentId;
    QString certType;
    QString countryCode;
    QString frontImageUrl;
    QString backImageUrl;
    QString addressImageUrl;
    QString selfieImageUrl;
    bool needAddress = false;
    bool needSelfie = false;
};

// The inputs in the order submit checks them.
enum class IdentityInput { Name, Birthday, DocumentNumber, DocumentType, Region, FrontPhoto, BackPhoto, AddressPhoto, SelfiePhoto };

// The first input that is empty (photos the region does not ask for are not checked), or
// none when the form may go on to the checklist.
std::optional<IdentityInput> firstMissingInput(const IdentityFormValues& values);

// The uploaded photos sent for review: front, back, then the proof of address and the
// selfie when the region asks for them, joined by ",".
QString photoListText(const IdentityFormValues& values);

} // namespace identity_form
