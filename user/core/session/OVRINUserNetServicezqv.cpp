#include "user/core/session/OVRINUserNetServicezqv.h"

#include "foundation/network/OVRINCommonNetService.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

const QString kUserServiceGet = QStringLiteral("GET");
const QString kUserServicePost = QStringLiteral("POST");
const QString kUserServicePut = QStringLiteral("PUT");

ZQHTask userServiceRequest(const char* path, const QVariantMap& parms, const QString& method,
                    const OVRINModelClass& modelClass, OVRINBaseNetServicezqv::Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(
        OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)), parms, method, modelClass,
        std::move(completion));
}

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
    return userServiceRequest("/user/login/password",
                       {{QStringLiteral("type"), accountKindText(kind)},
                        {QStringLiteral("dest"), dest},
                        {QStringLiteral("password"), password}},
                       kUserServicePost, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_loginWithCode(AccountKind kind, const QString& dest, const QString& code,
                                                    Completion completionBlock) {
    return userServiceRequest("/user/login/code",
                       {{QStringLiteral("type"), accountKindText(kind)},
                        {QStringLiteral("dest"), dest},
                        {QStringLiteral("code"), code}},
                       kUserServicePost, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_registerWithAccount(AccountKind kind, const QString& dest, const QString& code,
                                                          const QString& password, Completion completionBlock) {
    return userServiceRequest("/user/register",
                       {{QStringLiteral("type"), accountKindText(kind)},
                        {QStringLiteral("dest"), dest},
                        {QStringLiteral("code"), code},
                        {QStringLiteral("password"), password}},
                       kUserServicePost, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_loginWithThirdPlatform(ThirdPlatform platform, const QString& idToken,
                                                             Completion completionBlock) {
    return userServiceRequest("/user/login/third",
                       {{QStringLiteral("platform"), thirdPlatformText(platform)}, {QStringLiteral("idToken"), idToken}},
                       kUserServicePost, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_refreshTokenWithCompletionBlock(Completion completionBlock) {
    return userServiceRequest("/user/token/refresh", {}, kUserServicePost, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_resetPassword(AccountKind kind, const QString& dest, const QString& code,
                                                    const QString& password, Completion completionBlock) {
    return userServiceRequest("/user/password/reset",
                       {{QStringLiteral("type"), accountKindText(kind)},
                        {QStringLiteral("dest"), dest},
                        {QStringLiteral("code"), code},
                        {QStringLiteral("password"), password}},
                       kUserServicePut, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_setPasswordWithCode(const QString& code, const QString& password,
                                                          Completion completionBlock) {
    return userServiceRequest("/user/password/set", {{QStringLiteral("code"), code}, {QStringLiteral("password"), password}},
                       kUserServicePut, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_bindAccount(AccountKind kind, const QString& dest, const QString& code,
                                                  Completion completionBlock) {
    const bool phone = kind == AccountKind::Phone;
    return userServiceRequest(phone ? "/user/bind/mobile" : "/user/bind/email",
                       {{phone ? QStringLiteral("mobile") : QStringLiteral("email"), dest},
                        {QStringLiteral("code"), code}},
                       kUserServicePut, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_changeAccount(AccountKind kind, const QString& dest, const QString& code,
                                                    Completion completionBlock) {
    const bool phone = kind == AccountKind::Phone;
    return userServiceRequest(phone ? "/user/change/mobile" : "/user/change/email",
                       {{phone ? QStringLiteral("mobile") : QStringLiteral("email"), dest},
                        {QStringLiteral("code"), code}},
                       kUserServicePut, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::sendCodeWithdest(const QString& dest, AccountKind kind,
                                                 const OVRINModelClass& classModel, Completion onCompletionBlock) {
    return userServiceRequest("/user/vcode/send", {{QStringLiteral("dest"), dest}, {QStringLiteral("type"), accountKindText(kind)}},
                       kUserServicePost, classModel, std::move(onCompletionBlock));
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

ZQHTask OVRINUserNetServicezqv::sendCode(Completion completionBlock) {
    return sendCodeWithdest(ownCodeDest(), ownCodeKind(), {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    return userServiceRequest("/user/info", {}, kUserServiceGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getVipInfoWithCompletionBlock(Completion completionBlock) {
    return userServiceRequest("/user/vip", {}, kUserServiceGet, {}, std::move(completionBlock));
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
    return userServiceRequest("/user/info/update", parms, kUserServicePut, classModel, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_logoutWithCompletionBlock(Completion completionBlock) {
    return userServiceRequest("/user/logout", {}, kUserServicePost, OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass(const OVRINModelClass& modelClass,
                                                               Completion completionBlock) {
    return userServiceRequest("/user/tag", {}, kUserServiceGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_requestLeverageList(bool addAccount, const OVRINModelClass& modelClass,
                                                          Completion onCompletionBlock) {
    const QVariantMap parms = addAccount ? assembleAccountWithParms({}) : QVariantMap{};
    return userServiceRequest("/trade/account/leverageList", parms, kUserServiceGet, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::putLeverage(const QString& leverage, Completion onCompletionBlock) {
    return userServiceRequest("/trade/account/leverage", assembleAccountWithParms({{QStringLiteral("leverage"), leverage}}),
                       kUserServicePut, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_feedbackWithParams(const QVariantMap& params, Completion onCompletionBlock) {
    return userServiceRequest("/front/common/feedback", params, kUserServicePost, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getIdentityRegionListWithModelClass(const OVRINModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    return userServiceRequest("/user/info/identity/region/list", {}, kUserServiceGet, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion completionBlock) {
    return userServiceRequest("/user/auth/documentType", {}, kUserServiceGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getPageInfoWithRegion(const QString& region, Completion onCompletionBlock) {
    return userServiceRequest("user/info/identity/pageInfo", {{QStringLiteral("region"), region.isNull() ? QStringLiteral("") : region}},
                       kUserServiceGet, {}, std::move(onCompletionBlock));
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
    return userServiceRequest("/user/info/update/identity/audit", parms, kUserServicePut, classModel, std::move(onCompletionBlock));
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
    return userServiceRequest("/user/auth/destruction", parms, kUserServicePut, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getDestroyStatusWithCompletionBlock(Completion completionBlock) {
    return userServiceRequest("/user/auth/userDestroyStatus", {}, kUserServiceGet, {}, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getGroupListWithModelClass(const OVRINModelClass& modelClass,
                                                                 Completion completionBlock) {
    return userServiceRequest("/association/list", {}, kUserServiceGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_addGroupWithGroupId(const QString& groupId, Completion completionBlock) {
    return userServiceRequest("/association/join",
                       {{QStringLiteral("associationId"), groupId.isNull() ? QStringLiteral("") : groupId}}, kUserServicePost, {},
                       std::move(completionBlock));
}

ZQHTask OVRINUserNetServicezqv::ovrin_getWelcomeBonusInfoWithClass(const OVRINModelClass& modelClass, bool latest,
                                                                   Completion completionBlock) {
    return userServiceRequest("/activity/welcome/bonusInfo", {{QStringLiteral("latest"), latest}}, kUserServiceGet, modelClass,
                       std::move(completionBlock));
}
