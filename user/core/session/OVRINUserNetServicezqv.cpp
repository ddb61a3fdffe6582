#include "user/core/session/OVRINUserNetServicezqv.h"

#include "foundation/network/OVRINCommonNetService.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QDateTime>

namespace {

void insertUserServiceParam(QVariantMap& parms, const char* key, const std::optional<QString>& value) {
    if (value)
        parms.insert(QLatin1String(key), *value);
}

} // namespace

QString accountKindText(AccountKind kind) {
    return kind == AccountKind::Phone ? QStringLiteral("PHONE") : QStringLiteral("EMAIL");
}

QString thirdPlatformText(ThirdPlatform platform) {
    switch (platform) {
    case ThirdPlatform::Google:
        return QStringLiteral("GOOGLE");
    case ThirdPlatform::Facebook:
        return QStringLiteral("FACEBOOK");
    case ThirdPlatform::Apple:
        return QStringLiteral("APPLE");
    }
    return {};
}

ZQHTask OVRINUserNetServicezqv::ovrin_loginWithPassword(AccountKind kind, const QString& dest,
                                                        const QString& password, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/user/login/password"),
                                           {{QStringLiteral("type"), accountKindText(kind)},
                                            {QStringLiteral("dest"), dest},
                                            {QStringLiteral("password"), password}},
                                           {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_loginWithCode(AccountKind kind, const QString& dest, const QString& code,
                                                    Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/user/login/code"),
                                           {{QStringLiteral("type"), accountKindText(kind)},
                                            {QStringLiteral("dest"), dest},
                                            {QStringLiteral("code"), code}},
                                           {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_registerWithAccount(AccountKind kind, const QString& dest, const QString& code,
                                                          const QString& password, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/user/register"),
                                           {{QStringLiteral("type"), accountKindText(kind)},
                                            {QStringLiteral("dest"), dest},
                                            {QStringLiteral("code"), code},
                                            {QStringLiteral("password"), password}},
                                           {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_loginWithThirdPlatform(ThirdPlatform platform, const QString& idToken,
                                                             Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/user/login/third"),
        {{QStringLiteral("platform"), thirdPlatformText(platform)}, {QStringLiteral("idToken"), idToken}}, {},
        std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_refreshTokenWithCompletionBlock(Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/user/token/refresh"), {}, {},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_resetPassword(AccountKind kind, const QString& dest, const QString& code,
                                                    const QString& password, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/user/password/reset"),
                                           {{QStringLiteral("type"), accountKindText(kind)},
                                            {QStringLiteral("dest"), dest},
                                            {QStringLiteral("code"), code},
                                            {QStringLiteral("password"), password}},
                                           {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_setPasswordWithCode(const QString& code, const QString& password,
                                                          Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/user/password/set"),
                                           {{QStringLiteral("code"), code}, {QStringLiteral("password"), password}}, {},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_bindAccount(AccountKind kind, const QString& dest, const QString& code,
                                                  Completion completionBlock) {
    const bool phone = kind == AccountKind::Phone;
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Put, phone ? "/user/bind/mobile" : "/user/bind/email",
        {{phone ? QStringLiteral("mobile") : QStringLiteral("email"), dest}, {QStringLiteral("code"), code}}, {},
        std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_changeAccount(AccountKind kind, const QString& dest, const QString& code,
                                                    Completion completionBlock) {
    const bool phone = kind == AccountKind::Phone;
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Put, phone ? "/user/change/mobile" : "/user/change/email",
        {{phone ? QStringLiteral("mobile") : QStringLiteral("email"), dest}, {QStringLiteral("code"), code}}, {},
        std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::sendCodeWithdest(const QString& dest, AccountKind kind,
                                                 const OVRINModelClass& classModel, Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/user/vcode/send"),
        {{QStringLiteral("dest"), dest}, {QStringLiteral("type"), accountKindText(kind)}}, classModel,
        std::move(onCompletionBlock));
}

AccountKind OVRINUserNetServicezqv::ownCodeKind() {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    return user && !user->mobile.isEmpty() ? AccountKind::Phone : AccountKind::Email;
}

QString OVRINUserNetServicezqv::ownCodeDest() {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (!user)
        return {};
    return ownCodeKind() == AccountKind::Phone ? user->mobile : user->email;
}

namespace {
// The session and the moment sendCode last had the own code sent.
struct OwnCodeSent {
    quint64 session = 0;
    qint64 atMs = 0;
};
std::optional<OwnCodeSent>& ownCodeSent() {
    static std::optional<OwnCodeSent> sent;
    return sent;
}
} // namespace

ZQHTask OVRINUserNetServicezqv::sendCode(Completion completionBlock) {
    const quint64 session = OVRINUserManagerzqv::sharedManager().sessionNumber();
    return sendCodeWithdest(ownCodeDest(), ownCodeKind(), {},
                            [session, completionBlock = std::move(completionBlock)](const OVRINResponseResultzqv& result) {
                                if (result.isSuccess())
                                    ownCodeSent() = OwnCodeSent{session, QDateTime::currentMSecsSinceEpoch()};
                                if (completionBlock)
                                    completionBlock(result);
                            });
}

std::optional<qint64> OVRINUserNetServicezqv::ownCodeSentAtMs() {
    const std::optional<OwnCodeSent>& sent = ownCodeSent();
    if (!sent || sent->session != OVRINUserManagerzqv::sharedManager().sessionNumber())
        return std::nullopt;
    return sent->atMs;
}

ZQHTask OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/info"), {}, modelClass,
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getVipInfoWithCompletionBlock(Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/vip"), {}, {},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::updateUserInfoWithLocal(const std::optional<QString>& locale,
                                                        const std::optional<QString>& nickname,
                                                        const std::optional<QString>& profilePhoto,
                                                        const OVRINModelClass& classModel,
                                                        Completion onCompletionBlock) {
    QVariantMap parms;
    insertUserServiceParam(parms, "locale", locale);
    insertUserServiceParam(parms, "nickname", nickname);
    insertUserServiceParam(parms, "profilePhoto", profilePhoto);
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/user/info/update"), parms, classModel,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_logoutWithCompletionBlock(Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/user/logout"), {}, OVRINModelClass{},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass(const OVRINModelClass& modelClass,
                                                               Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/tag"), {}, modelClass,
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_requestLeverageList(bool addAccount, const OVRINModelClass& modelClass,
                                                          Completion onCompletionBlock) {
    const QVariantMap parms = addAccount ? assembleAccountWithParms({}) : QVariantMap{};
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/trade/account/leverageList"), parms,
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::putLeverage(const QString& leverage, Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/trade/account/leverage"),
                                           assembleAccountWithParms({{QStringLiteral("leverage"), leverage}}), {},
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_feedbackWithParams(const QVariantMap& params, Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/front/common/feedback"), params, {},
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getIdentityRegionListWithModelClass(const OVRINModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/info/identity/region/list"), {},
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/auth/documentType"), {}, modelClass,
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getIdentitySubmissionWithModelClass(const OVRINModelClass& modelClass,
                                                                          Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/info/identity/submission"), {}, modelClass,
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getPageInfoWithRegion(const QString& region, Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("user/info/identity/pageInfo"),
                                           {{QStringLiteral("region"), region.isNull() ? QStringLiteral("") : region}},
                                           {}, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::updateIdenfierAuditWithName(const IdentityAudit& audit,
                                                            const OVRINModelClass& classModel,
                                                            Completion onCompletionBlock) {
    QVariantMap parms;
    insertUserServiceParam(parms, "name", audit.name);
    insertUserServiceParam(parms, "birthday", audit.birthday);
    insertUserServiceParam(parms, "documentNo", audit.documentNo);
    insertUserServiceParam(parms, "documentType", audit.documentType);
    insertUserServiceParam(parms, "region", audit.region);
    if (audit.photos)
        parms.insert(QStringLiteral("photos"), audit.photos->join(QLatin1Char(',')));
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/user/info/update/identity/audit"), parms,
                                           classModel, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getRegionCodeListWithClassModel(const OVRINModelClass& classModel,
                                                                      Completion onCompletionBlock) {
    return OVRINCommonNetService::getRegionCodeListWithModelClass(classModel, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_destructionWithServerType(const Destruction& request,
                                                                Completion completionBlock) {
    QVariantMap parms{{QStringLiteral("serverType"), request.serverType},
                      {QStringLiteral("verificationCode"), request.verificationCode}};
    insertUserServiceParam(parms, "documentType", request.documentType);
    insertUserServiceParam(parms, "idNo", request.idNo);
    insertUserServiceParam(parms, "img", request.img);
    insertUserServiceParam(parms, "name", request.name);
    insertUserServiceParam(parms, "type", request.type);
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/user/auth/destruction"), parms, {},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getDestroyStatusWithCompletionBlock(Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/user/auth/userDestroyStatus"), {}, {},
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getGroupListWithModelClass(const OVRINModelClass& modelClass,
                                                                 Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/association/list"), {}, modelClass,
                                           std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_addGroupWithGroupId(const QString& groupId, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/association/join"),
        {{QStringLiteral("associationId"), groupId.isNull() ? QStringLiteral("") : groupId}}, {},
        std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getWelcomeBonusInfoWithClass(const OVRINModelClass& modelClass, bool latest,
                                                                   Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/welcome/bonusInfo"),
                                           {{QStringLiteral("latest"), latest}}, modelClass,
                                           std::move(completionBlock));
}
