#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"

#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"

namespace {

constexpr HttpMethod kDrawGet = HttpMethod::Get;
constexpr HttpMethod kDrawPost = HttpMethod::Post;
constexpr HttpMethod kDrawPut = HttpMethod::Put;

QString drawText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

ZQHTask drawRequest(const char* path, const QVariantMap& parms, HttpMethod method,
                    const OVRINModelClass& modelClass, OVRINBaseNetServicezqv::Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)),
                                                    parms, method, modelClass, std::move(completion));
}

} // namespace

ZQHTask OVRINDrawNetServicezqv::ovrin_withdrawChannelWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion completion) {
    return drawRequest("/pay/withdraw/common/channel", {}, kDrawGet, modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_withdrawalPageInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& channelId, Completion completion) {
    return drawRequest("/pay/withdraw/common/pageInfo",
                       assembleAccountWithParms({{QStringLiteral("channelId"), drawText(channelId)}}), kDrawGet,
                       modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getFeeInfoWithModelClass(const OVRINModelClass& modelClass, const QString& type,
                                                               const QString& channelId, Completion completion) {
    return drawRequest("/pay/withdraw/common/withdrawFeeInfo",
                       {{QStringLiteral("type"), drawText(type)}, {QStringLiteral("channelId"), drawText(channelId)}},
                       kDrawGet, modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       Completion completion) {
    return drawRequest("/pay/withdraw/user/check", {}, kDrawGet, modelClass, std::move(completion));
}

QVariantMap OVRINDrawNetServicezqv::drawAccountParms(const OVRINDrawInfoModelzqv& r, const QString& verfiCode) {
    QVariantMap parms{{QStringLiteral("address"), drawText(r.address)},
                      {QStringLiteral("bankId"), drawText(r.bankId)},
                      {QStringLiteral("cardBank"), drawText(r.cardBank)},
                      {QStringLiteral("city"), drawText(r.city)},
                      {QStringLiteral("email"), drawText(r.email)},
                      {QStringLiteral("firstname"), drawText(r.firstname)},
                      {QStringLiteral("lastname"), drawText(r.lastname)},
                      {QStringLiteral("phone"), drawText(r.phone)},
                      {QStringLiteral("gender"), drawText(r.gender)},
                      {QStringLiteral("locationId"), drawText(r.locationId)},
                      {QStringLiteral("cardNumber"), drawText(r.cardNumber)}};
    if (!r.branchName.isEmpty())
        parms.insert(QStringLiteral("branchName"), r.branchName);
    if (!r.branchCode.isEmpty())
        parms.insert(QStringLiteral("branchCode"), r.branchCode);
    if (!verfiCode.isNull())
        parms.insert(QStringLiteral("verifyCode"), verfiCode);
    const std::pair<const char*, const QString*> present[] = {
        {"birthdayDate", &r.birthdayDate}, {"issueDate", &r.issueDate}, {"expireDate", &r.expireDate},
        {"middlename", &r.middlename},     {"postcode", &r.postcode},   {"state", &r.state},
        {"cpf", &r.cpf},                   {"accountType", &r.accountType}, {"accountTypeDesc", &r.accountTypeDesc}};
    for (const auto& [key, value] : present)
        if (!value->isNull())
            parms.insert(QLatin1String(key), *value);
    return parms;
}

ZQHTask OVRINDrawNetServicezqv::addOrUpdateDrawAccount(const OVRINDrawInfoModelzqv& record, const QString& verfiCode,
                                                       bool update, const OVRINModelClass& classModel,
                                                       Completion completion) {
    return drawRequest(update ? "/pay/withdraw/user/update" : "/pay/withdraw/user/add",
                       drawAccountParms(record, verfiCode), kDrawPost, classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getEpayCardAccountTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completion) {
    return drawRequest("/pay/withdraw/user/accountType", {}, kDrawGet, modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawBankListWithClassModel(const OVRINModelClass& classModel,
                                                                    Completion completion) {
    return drawRequest("/pay/withdraw/banks", {}, kDrawGet, classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(const OVRINModelClass& modelClass, Completion completion) {
    return drawRequest("/pay/withdraw/zota/account/check", {}, kDrawGet, modelClass, std::move(completion));
}

QVariantMap OVRINDrawNetServicezqv::zotaParms(const QString& bankId, const QString& bankAccountNumber,
                                              const QString& verifyCode, const ZotaAccount& more) {
    QVariantMap parms{{QStringLiteral("bankId"), drawText(bankId)},
                      {QStringLiteral("bankAccountNumber"), drawText(bankAccountNumber)},
                      {QStringLiteral("verifyCode"), drawText(verifyCode)}};
    const std::pair<const char*, const std::optional<QString>*> present[] = {
        {"nameInKatakana", &more.nameInKatakana},
        {"bankAccountType", &more.bankAccountType},
        {"bankBranch", &more.bankBranch},
        {"bankRoutingNumber", &more.bankRouteringNumber}};
    for (const auto& [key, value] : present)
        if (value->has_value())
            parms.insert(QLatin1String(key), drawText(**value));
    return parms;
}

ZQHTask OVRINDrawNetServicezqv::addZotaWithdrawalBankCardWithId(const QString& bankId,
                                                                const QString& bankAccountNumber,
                                                                const QString& verifyCode, const ZotaAccount& more,
                                                                Completion completion) {
    return drawRequest("/pay/withdraw/zota/account/add", zotaParms(bankId, bankAccountNumber, verifyCode, more),
                       kDrawPost, OVRINModelClass{}, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::updateZotaWithdrawalBankCardWithId(const QString& bankId,
                                                                   const QString& bankAccountNumber,
                                                                   const QString& verifyCode, const ZotaAccount& more,
                                                                   Completion completion) {
    return drawRequest("/pay/withdraw/zota/account/update", zotaParms(bankId, bankAccountNumber, verifyCode, more),
                       kDrawPost, OVRINModelClass{}, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getZotaCardAccountTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completion) {
    return drawRequest("/pay/withdraw/zota/account/accountType", {}, kDrawGet, modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getZotaBankListWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& channel,
                                                                    const QString& operationType,
                                                                    Completion completion) {
    return drawRequest("/pay/bank/list",
                       {{QStringLiteral("channel"), drawText(channel)},
                        {QStringLiteral("operationType"), drawText(operationType)}},
                       kDrawGet, modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(const QString& money, const QString& channelId,
                                                                const OVRINModelClass& classModel,
                                                                Completion completion) {
    return drawRequest("/pay/withdraw/common/calcOrder",
                       assembleAccountWithParms({{QStringLiteral("money"), drawText(money)},
                                                 {QStringLiteral("channelId"), drawText(channelId)}}),
                       kDrawGet, classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::doDrawWithMoney(const QString& money, const QString& channelId,
                                                const OVRINModelClass& classModel, Completion completion) {
    return drawRequest("/pay/withdraw/common",
                       assembleAccountWithParms({{QStringLiteral("money"), drawText(money)},
                                                 {QStringLiteral("channelId"), drawText(channelId)}}),
                       kDrawPost, classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawRcordListWithPageNo(qint64 pageNo, qint64 pageSize,
                                                                 const OVRINModelClass& classModel,
                                                                 Completion completion) {
    return drawRequest("/pay/withdraw/common/records",
                       {{QStringLiteral("pageNum"), pageNo}, {QStringLiteral("pageSize"), pageSize}}, kDrawGet,
                       classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawRcordDetailWithDrawNo(const QString& drawNo,
                                                                   const OVRINModelClass& classModel,
                                                                   Completion completion) {
    return drawRequest("/pay/withdraw/common/detail", {{QStringLiteral("withdrawNo"), drawText(drawNo)}}, kDrawGet,
                       classModel, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(const QString& withdrawNo, Completion completion) {
    return drawRequest("/pay/withdraw/common/cancel", {{QStringLiteral("withdrawNo"), drawText(withdrawNo)}}, kDrawPut,
                       OVRINModelClass{}, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getRiskAmountOnCompletionBlock(Completion completion) {
    return drawRequest("/pay/withdraw/risk", assembleAccountWithParms({}), kDrawGet, OVRINModelClass{},
                       std::move(completion));
}
