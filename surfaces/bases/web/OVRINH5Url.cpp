/*
 * Builds the addresses of the app's web pages. The page methods join the web domain from the run
 * settings to a path, adding encoded query values where a page needs them. The customer service
 * address is different: handle gathers the user's fields, a nonce and the time, and
 * signedServiceUrl signs them and appends them to a given address. Domain, language and user are
 * read at each call, so an address reflects the state at the moment it is built.
 */
#include "surfaces/bases/web/OVRINH5Url.h"

#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "foundation/util/NSString+Base64.h"
#include "platform/core/Clock.h"
#include "platform/core/DeploymentConfig.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

// Joins the two as they stand, with no encoding, so values put into a path must have gone through
// h5Encoded first.
QString h5Address(const QString& path) { return OVRINRunInfozqv::sharedManager().settingModel.webDomain + path; }

// A null string gives an empty value without reaching the encoder, so a parameter without a value
// still appears as "name=".
QString h5Encoded(const QString& value) { return value.isNull() ? QString(QLatin1String("")) : qj_stringByURLEncode(value); }

} // namespace

QString OVRINH5Url::webDomain() { return OVRINRunInfozqv::sharedManager().settingModel.webDomain; }

QString OVRINH5Url::language() {
    const QString code = OVRINLocalizedzqv::sharedInstance().currentLanguage();
    return code.isNull() ? QString(QLatin1String("")) : code;
}

QString OVRINH5Url::ovrin_clientAgreementUrl() { return h5Address(QStringLiteral("protocol/client.html")); }
QString OVRINH5Url::ovrin_privacyAndCookieDisclosureUrl() { return h5Address(QStringLiteral("protocol/cookie.html")); }
QString OVRINH5Url::legalNoticeUrl() { return h5Address(QStringLiteral("protocol/legal.html")); }
QString OVRINH5Url::ovrin_riskDisclosureUrl() { return h5Address(QStringLiteral("protocol/risk.html")); }
// What follows the # is a fragment, which a browser does not send to the server; the loaded page
// reads it to choose its view.
QString OVRINH5Url::helpUrl() { return h5Address(QStringLiteral("help-center/#/help")); }
QString OVRINH5Url::inviteFriendUrl() { return h5Address(QStringLiteral("invite/info")); }
QString OVRINH5Url::sessionUrl() { return h5Address(QStringLiteral("guide/#/lesson")); }
QString OVRINH5Url::testUrl() { return h5Address(QStringLiteral("guide/#/quiz")); }
QString OVRINH5Url::guideUrl() { return h5Address(QStringLiteral("case/index")); }
QString OVRINH5Url::ovrin_transcationMatchUrl() { return h5Address(QStringLiteral("team-confrontation/#/?share=false")); }
QString OVRINH5Url::vipUrl() { return h5Address(QStringLiteral("tutorial/#/vipAccount")); }
QString OVRINH5Url::aboutUsUrl() { return h5Address(QStringLiteral("tutorial#/about-us")); }
QString OVRINH5Url::tradixUrl() { return h5Address(QStringLiteral("tutorial/#/product-announcement")); }
QString OVRINH5Url::redpackageUrl() { return h5Address(QStringLiteral("red-package")); }
QString OVRINH5Url::inviteRuleUrl() { return h5Address(QStringLiteral("invite/invite-rule/")); }
QString OVRINH5Url::ovrin_inviteGuidelineUrl() { return h5Address(QStringLiteral("invite/raiders/")); }
QString OVRINH5Url::ovrin_cashBonusUrl() { return h5Address(QStringLiteral("/cash-bonus#/")); }
QString OVRINH5Url::ovrin_cashBackUrl() { return h5Address(QStringLiteral("/cashback#/")); }
QString OVRINH5Url::ovrin_demoUrl() { return h5Address(QStringLiteral("/tutorial/#/dome-rules")); }

QString OVRINH5Url::ovrin_certificateUploadDemoUrl(const QString& regionCode) {
    // The several-argument form of arg fills all markers in one pass. Chained calls could take a
    // percent sequence in an encoded value, such as "%20", for a marker.
    return QStringLiteral("%1upload-sample?locale=%2&region=%3")
        .arg(webDomain(), h5Encoded(language()), h5Encoded(regionCode));
}

QString OVRINH5Url::liveShareUrl(const QString& recordId, const QString& teacher) {
    // The parameter is left out altogether for an empty teacher: record 12 gives "?recordId=12",
    // and with teacher 7 "?recordId=12&teacher=7".
    const QString teacherPart = teacher.isEmpty() ? QString() : QStringLiteral("&teacher=") + h5Encoded(teacher);
    return h5Address(QStringLiteral("live-share#/?recordId=%1%2").arg(h5Encoded(recordId), teacherPart));
}

QString OVRINH5Url::ovrin_liveTeacherDetailUrl(const QString& teacher) {
    // Unlike liveShareUrl, this keeps the teacher parameter even when its value is empty.
    return h5Address(QStringLiteral("live-share#/teacherPublicity?teacher=") + h5Encoded(teacher));
}

QString OVRINH5Url::ovrin_calendarShareUrl(const QString& calendarEconomicId, const QString& eventId) {
    return h5Address(QStringLiteral("economic-calendar/#/?calendarEconomicId=%1&Id=%2&locale=%3")
                         .arg(h5Encoded(calendarEconomicId), h5Encoded(eventId), h5Encoded(language())));
}

QString OVRINH5Url::ovrin_officialWebsiteUrl() {
    // Comes from the deployment configuration, so it does not follow the web domain of the run
    // settings.
    return platform::DeploymentConfig::string(QStringLiteral("officialWebsite"));
}

QString OVRINH5Url::ovrin_localizationUdeskUrl(const QString& url) {
    QString code = language();
    // Each code that begins with "en", such as "en" or "en-GB", is sent as "en-us"; other codes go
    // out unchanged.
    if (code.startsWith(QLatin1String("en")))
        code = QStringLiteral("en-us");
    // Appended with "&", so the given address must already have a query.
    return QStringLiteral("%1&language=%2").arg(url, h5Encoded(code));
}

QString OVRINH5Url::sha1(const QString& text) {
    // Hashes the UTF-8 bytes and returns 40 lower-case hex digits; signedServiceUrl turns them to
    // upper case itself.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The signing text is "nonce=<n>&timestamp=<ms>&web_token=<id>&<key>"; its SHA-1 in upper
// case is the signature. The key enters only the signature, never the address. The
// address spells the time "timeStamp"; both carry the same number.
QString OVRINH5Url::signedServiceUrl(const QString& url, const SignedServiceFields& fields, const QString& signingKey) {
    // Made into text once, so the signed number and the one in the address cannot differ.
    const QString timestamp = QString::number(fields.timestampMs);
    const QString signingText =
        QStringLiteral("nonce=%1&timestamp=%2&web_token=%3&%4").arg(fields.nonce, timestamp, fields.userId, signingKey);
    const QString signature = sha1(signingText).toUpper();
    // The signing text takes the user id as it is, while the address takes it encoded. Encoding it
    // before signing would change the signature for an id with reserved characters.
    const QString id = h5Encoded(fields.userId);
    // The nine values are filled in one pass, so percent signs in the encoded name or e-mail are
    // not taken for markers. The given address must already have a query, as the first addition
    // starts with "&".
    return QStringLiteral("%1&signature=%2&c_phone=%3&c_email=%4&c_name=%5&userId=%6&nonce=%7&timeStamp=%8&web_token=%9")
        .arg(url, signature, h5Encoded(fields.mobile), h5Encoded(fields.email), h5Encoded(fields.nickname), id,
             fields.nonce, timestamp, id);
}

QString OVRINH5Url::handle(const QString& url) {
    SignedServiceFields fields;
    // With nobody signed in, the user fields keep their defaults and the address is still built
    // and signed.
    if (const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user()) {
        fields.userId = user->userId;
        fields.mobile = user->mobile;
        fields.email = user->email;
        fields.nickname = user->nickname;
    }
    // Gives 0 to 9999 without leading zeros, so 42 is sent as "42". Nonce and time are taken anew
    // at each call, so an address should be built when it is about to be opened.
    fields.nonce = QString::number(QRandomGenerator::system()->bounded(10000));
    fields.timestampMs = platform::Clock::nowMs();
    return signedServiceUrl(url, fields, platform::DeploymentConfig::string(QStringLiteral("customerServiceSigningKey")));
}
