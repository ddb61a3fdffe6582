#pragma once

// The addresses of the broker's H5 pages: agreements and notices, help, invitations,
// lessons and quiz, cases, VIP accounts, about us, product announcements, red packets,
// cash bonus and cashback, demo rules, live-room and calendar share pages and the
// identity-document sample. Each is the web domain of the built-in settings followed by
// its path, as it stands (nothing is inserted or removed between them); the public
// website is a deployment value of its own. Values joined into an address are
// percent-encoded. Stateless: every call reads the settings again.

#include <QString>

class OVRINH5Url {
public:
    OVRINH5Url() = delete;

    static QString ovrin_clientAgreementUrl();
    static QString ovrin_privacyAndCookieDisclosureUrl();
    static QString legalNoticeUrl();
    static QString ovrin_riskDisclosureUrl();
    static QString helpUrl();
    static QString inviteFriendUrl();
    static QString sessionUrl();
    static QString testUrl();
    static QString guideUrl();
    static QString ovrin_transcationMatchUrl();
    static QString vipUrl();
    static QString aboutUsUrl();
    static QString tradixUrl();
    static QString redpackageUrl();
    static QString inviteRuleUrl();
    static QString ovrin_inviteGuidelineUrl();
    static QString ovrin_cashBonusUrl();
    static QString ovrin_cashBackUrl();
    static QString ovrin_demoUrl();

    // "upload-sample?locale=<language>&region=<region>"; a null region leaves "region=" empty.
    static QString ovrin_certificateUploadDemoUrl(const QString& regionCode);
    // "live-share#/?recordId=<id>" and, for a non-empty teacher, "&teacher=<teacher>".
    static QString liveShareUrl(const QString& recordId, const QString& teacher);
    // "live-share#/teacherPublicity?teacher=<teacher>"; the teacher as plain text.
    static QString ovrin_liveTeacherDetailUrl(const QString& teacher);
    // "economic-calendar/#/?calendarEconomicId=<id>&Id=<id>&locale=<language>".
    static QString ovrin_calendarShareUrl(const QString& calendarEconomicId, const QString& eventId);
    // The maker's public website (the deployment's "officialWebsite").
    static QString ovrin_officialWebsiteUrl();

    // A customer-service chat address with the app's language appended ("&language=",
    // "en-us" for every English variant); the address is expected to carry a query already.
    static QString ovrin_localizationUdeskUrl(const QString& url);
    // The customer-service chat address signed for the signed-in user (see the .cpp for
    // the signature); the user's own identifier, phone, e-mail and name go with it.
    static QString handle(const QString& url);
    // SHA-1 of the text's UTF-8 bytes as 40 lower-case hex digits.
    static QString sha1(const QString& text);

    // What handle() signs, for a given user, nonce and time (milliseconds since 1970).
    struct SignedServiceFields {
        QString userId;
        QString mobile;
        QString email;
        QString nickname;
        QString nonce;
        qint64 timestampMs = 0;
    };
    static QString signedServiceUrl(const QString& url, const SignedServiceFields& fields, const QString& signingKey);

private:
    static QString webDomain();
    static QString language();
};
