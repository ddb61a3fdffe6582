#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>
#include <optional>

// Where a code goes and what names an account: a phone number ("calling code-number") or
// an e-mail address. The server's words are "PHONE" and "EMAIL".
enum class AccountKind { Phone, Email };
QString accountKindText(AccountKind kind);

// The third-party accounts a user may sign in with.
enum class ThirdPlatform { Google, Facebook, Apple };
QString thirdPlatformText(ThirdPlatform platform);   // "GOOGLE", "FACEBOOK", "APPLE"

// The user's requests: session, sign-in and account, profile, and the user-side requests
// of the other areas. Every POST and PUT goes as the encrypted body, so passwords and codes
// never travel in an address. Completions run on the main thread with the envelope.
class OVRINUserNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // ---- session ---------------------------------------------------------------------
    // POST "/user/login/password" {type, dest, password}; `data` is the token.
    static ZQHTask ovrin_loginWithPassword(AccountKind kind, const QString& dest, const QString& password,
                                           Completion completionBlock);
    // POST "/user/login/code" {type, dest, code}; `data` is the token.
    static ZQHTask ovrin_loginWithCode(AccountKind kind, const QString& dest, const QString& code,
                                       Completion completionBlock);
    // POST "/user/register" {type, dest, code, password}; `data` is the token.
    static ZQHTask ovrin_registerWithAccount(AccountKind kind, const QString& dest, const QString& code,
                                             const QString& password, Completion completionBlock);
    // POST "/user/login/third" {platform, idToken}; `data` is the token.
    static ZQHTask ovrin_loginWithThirdPlatform(ThirdPlatform platform, const QString& idToken,
                                                Completion completionBlock);
    // POST "/user/token/refresh" (signed in); `data` is the new token.
    static ZQHTask ovrin_refreshTokenWithCompletionBlock(Completion completionBlock);

    // ---- password and account ----------------------------------------------------------
    // PUT "/user/password/reset" {type, dest, code, password}: the forgotten password.
    static ZQHTask ovrin_resetPassword(AccountKind kind, const QString& dest, const QString& code,
                                       const QString& password, Completion completionBlock);
    // PUT "/user/password/set" {code, password} (signed in; the code of sendCode).
    static ZQHTask ovrin_setPasswordWithCode(const QString& code, const QString& password, Completion completionBlock);
    // PUT "/user/bind/mobile" {mobile, code}, "/user/bind/email" {email, code}: a first
    // phone or e-mail; "/user/change/mobile", "/user/change/email": a new one in its place.
    // The code is the one sent to the new phone or address.
    static ZQHTask ovrin_bindAccount(AccountKind kind, const QString& dest, const QString& code,
                                     Completion completionBlock);
    static ZQHTask ovrin_changeAccount(AccountKind kind, const QString& dest, const QString& code,
                                       Completion completionBlock);

    // ---- verification codes ----------------------------------------------------------
    // POST "/user/vcode/send" {dest, type}; code 632 when the server will not send now.
    static ZQHTask sendCodeWithdest(const QString& dest, AccountKind kind, const OVRINModelClass& classModel,
                                    Completion onCompletionBlock);
    // The same to the signed-in user's own phone, else e-mail.
    static ZQHTask sendCode(Completion completionBlock);
    // When sendCode last had the user's own code sent (ms since 1970), in this session only;
    // none before.
    static std::optional<qint64> ownCodeSentAtMs();
    // Where sendCode sends: the user's phone when bound, else the e-mail address.
    static AccountKind ownCodeKind();
    static QString ownCodeDest();

    // ---- the user --------------------------------------------------------------------
    // GET "/user/info": the profile, mapped onto the class.
    static ZQHTask ovrin_getUserInfoWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // GET "/user/vip": {vip, trial, trialEndTime in ms}.
    static ZQHTask ovrin_getVipInfoWithCompletionBlock(Completion completionBlock);
    // PUT "/user/info/update": "locale", "nickname", "profilePhoto", each only when given.
    static ZQHTask updateUserInfoWithLocal(const std::optional<QString>& locale, const std::optional<QString>& nickname,
                                           const std::optional<QString>& profilePhoto, const OVRINModelClass& classModel,
                                           Completion onCompletionBlock);
    // POST "/user/logout": ends the session of the token the request carries.
    static ZQHTask ovrin_logoutWithCompletionBlock(Completion completionBlock);
    // GET "/user/tag".
    static ZQHTask ovrin_getUserTagWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);

    // ---- what other areas ask of the user's service ---------------------------------
    // GET "/trade/account/leverageList"; with the flag, the current account's "accountId".
    static ZQHTask ovrin_requestLeverageList(bool addAccount, const OVRINModelClass& modelClass,
                                             Completion onCompletionBlock);
    // PUT "/trade/account/leverage" {leverage, accountId}.
    static ZQHTask putLeverage(const QString& leverage, Completion onCompletionBlock);
    // POST "/front/common/feedback" with the given parameters.
    static ZQHTask ovrin_feedbackWithParams(const QVariantMap& params, Completion onCompletionBlock);
    // GET "/user/info/identity/region/list".
    static ZQHTask ovrin_getIdentityRegionListWithModelClass(const OVRINModelClass& modelClass,
                                                             Completion onCompletionBlock);
    // GET "/user/auth/documentType".
    static ZQHTask ovrin_getDocumentTypeWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // GET "/user/info/identity/pageInfo" {region, empty when none}.
    static ZQHTask ovrin_getPageInfoWithRegion(const QString& region, Completion onCompletionBlock);
    // GET "/user/info/identity/submission": what the user last sent for the identity check
    // (the user's own; null before the first submission).
    static ZQHTask ovrin_getIdentitySubmissionWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // PUT "/user/info/update/identity/audit", each field only when given.
    struct IdentityAudit {
        std::optional<QString> name;
        std::optional<QString> birthday;
        std::optional<QString> documentNo;
        std::optional<QString> documentType;
        std::optional<QString> region;
        std::optional<QStringList> photos; // sent joined by ","
    };
    static ZQHTask updateIdenfierAuditWithName(const IdentityAudit& audit, const OVRINModelClass& classModel,
                                               Completion onCompletionBlock);
    // GET "/common/region/code": countries and calling codes.
    static ZQHTask ovrin_getRegionCodeListWithClassModel(const OVRINModelClass& classModel,
                                                         Completion onCompletionBlock);
    // PUT "/user/auth/destruction": account deletion; the optional fields only when given.
    struct Destruction {
        QString serverType;
        QString verificationCode;
        std::optional<QString> type;
        std::optional<QString> documentType;
        std::optional<QString> idNo;
        std::optional<QString> img;
        std::optional<QString> name;
    };
    static ZQHTask ovrin_destructionWithServerType(const Destruction& request, Completion completionBlock);
    // GET "/user/auth/userDestroyStatus": `data` is the status text ("SUBMIT" under review).
    static ZQHTask ovrin_getDestroyStatusWithCompletionBlock(Completion completionBlock);
    // GET "/association/list".
    static ZQHTask ovrin_getGroupListWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // POST "/association/join" {associationId, empty when none}.
    static ZQHTask ovrin_addGroupWithGroupId(const QString& groupId, Completion completionBlock);
    // GET "/activity/welcome/bonusInfo" {latest}.
    static ZQHTask ovrin_getWelcomeBonusInfoWithClass(const OVRINModelClass& modelClass, bool latest,
                                                      Completion completionBlock);
};
