/*
 * Turns each withdrawal operation into one HTTP call: a method builds its parameter map, then
 * hands method, path, map, model class and completion to OVRINBaseNetServicezqv::request and
 * returns the task it gets back. Nothing is stored between calls, and no method checks its input
 * or waits for another. Requests tied to the trading account pass their map through
 * funding_account::liveAccountWithParms first. The beneficiary saves share two map builders,
 * drawAccountParms for EPAY and zotaParms for ZOTA, where the difference between a null, an empty
 * and an absent field decides which keys are sent.
 */
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"

#include "funding/core/payment/FundingAccount.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"

namespace {

// Maps a null text to an empty one and passes others through, so a parameter built with it keeps
// its key and holds a text that is not null.
QString drawText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

} // namespace

// Takes no parameters, so the answer cannot be narrowed to one channel here. The completion is
// moved into the request and must not be used in this method afterwards, which holds for the other
// methods too.
ZQHTask OVRINDrawNetServicezqv::ovrin_withdrawChannelWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/common/channel"), {},
                                           modelClass, std::move(completion));
}

// The account is added by the wrapper, so callers pass the channel alone. A null channelId still
// goes out, as an empty text.
ZQHTask OVRINDrawNetServicezqv::ovrin_withdrawalPageInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& channelId, Completion completion) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/pay/withdraw/common/pageInfo"),
        funding_account::liveAccountWithParms({{QStringLiteral("channelId"), drawText(channelId)}}), modelClass,
        std::move(completion));
}

// The terms are asked for by type and channel without the live account wrapper, unlike the page
// information and the preview.
ZQHTask OVRINDrawNetServicezqv::ovrin_getFeeInfoWithModelClass(const OVRINModelClass& modelClass, const QString& type,
                                                               const QString& channelId, Completion completion) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/pay/withdraw/common/withdrawFeeInfo"),
        {{QStringLiteral("type"), drawText(type)}, {QStringLiteral("channelId"), drawText(channelId)}}, modelClass,
        std::move(completion));
}

// Reads the stored EPAY beneficiary; the ZOTA counterpart is ovrin_checkZotaWithModelClass.
ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/user/check"), {}, modelClass,
                                           std::move(completion));
}

// Sorts the record's fields into three groups with different rules for missing values. A null city
// is sent as "", an empty branchName is left out, and a postcode is sent when empty but left out
// when null. Moving a field to another group changes what the server receives.
QVariantMap OVRINDrawNetServicezqv::drawAccountParms(const OVRINDrawInfoModelzqv& r, const QString& verfiCode) {
    // These eleven keys are in the map whatever the record holds, with null turned into empty
    // text.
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
    // Tested with isEmpty, not isNull: a branch name or code that was typed and then cleared is
    // left out rather than sent as an empty text.
    if (!r.branchName.isEmpty())
        parms.insert(QStringLiteral("branchName"), r.branchName);
    if (!r.branchCode.isEmpty())
        parms.insert(QStringLiteral("branchCode"), r.branchCode);
    // The code comes from the argument, not from the record's own u_vericationCode. A null code
    // drops the key, an empty one is still sent.
    if (!verfiCode.isNull())
        parms.insert(QStringLiteral("verifyCode"), verfiCode);
    // Pairs each key with a pointer to the record's field, which avoids copying the texts. The
    // pointers stay valid because the record outlives this call. A new optional field needs just
    // one more pair, with the key spelled as it is to be sent.
    const std::pair<const char*, const QString*> present[] = {
        {"birthdayDate", &r.birthdayDate}, {"issueDate", &r.issueDate}, {"expireDate", &r.expireDate},
        {"middlename", &r.middlename},     {"postcode", &r.postcode},   {"state", &r.state},
        {"cpf", &r.cpf},                   {"accountType", &r.accountType}, {"accountTypeDesc", &r.accountTypeDesc}};
    // Null means the field was never given and drops the key; an empty text passes, so a field the
    // user has cleared reaches the server as "".
    for (const auto& [key, value] : present)
        if (!value->isNull())
            parms.insert(QLatin1String(key), *value);
    // The map holds its own QString values, so later edits to the record do not change a request
    // already built.
    return parms;
}

// The flag selects the path and nothing else: adding and updating send the same parameters by
// POST. The record is read before this method returns, so the caller need not keep it alive for
// the request.
ZQHTask OVRINDrawNetServicezqv::addOrUpdateDrawAccount(const OVRINDrawInfoModelzqv& record, const QString& verfiCode,
                                                       bool update, const OVRINModelClass& classModel,
                                                       Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post,
                                           update ? "/pay/withdraw/user/update" : "/pay/withdraw/user/add",
                                           drawAccountParms(record, verfiCode), classModel, std::move(completion));
}

// EPAY account types; the ZOTA form has its own list under another path, and the two are not
// interchangeable here.
ZQHTask OVRINDrawNetServicezqv::ovrin_getEpayCardAccountTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/user/accountType"), {},
                                           modelClass, std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawBankListWithClassModel(const OVRINModelClass& classModel,
                                                                    Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/banks"), {}, classModel,
                                           std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/zota/account/check"), {},
                                           modelClass, std::move(completion));
}

// Three keys are fixed and four depend on the optionals. Unlike the EPAY map, a null verifyCode is
// sent as an empty text instead of being left out.
QVariantMap OVRINDrawNetServicezqv::zotaParms(const QString& bankId, const QString& bankAccountNumber,
                                              const QString& verifyCode, const ZotaAccount& more) {
    QVariantMap parms{{QStringLiteral("bankId"), drawText(bankId)},
                      {QStringLiteral("bankAccountNumber"), drawText(bankAccountNumber)},
                      {QStringLiteral("verifyCode"), drawText(verifyCode)}};
    // The last key is spelled "bankRoutingNumber" while the member is bankRouteringNumber; the key
    // is what goes out, so renaming the member leaves the request unchanged.
    const std::pair<const char*, const std::optional<QString>*> present[] = {
        {"nameInKatakana", &more.nameInKatakana},
        {"bankAccountType", &more.bankAccountType},
        {"bankBranch", &more.bankBranch},
        {"bankRoutingNumber", &more.bankRouteringNumber}};
    // The optional must be tested before it is read, since dereferencing an empty one is
    // undefined. The first star follows the pointer, the second opens the optional. An optional
    // holding a null text counts as present and is sent as "".
    for (const auto& [key, value] : present)
        if (value->has_value())
            parms.insert(QLatin1String(key), drawText(**value));
    return parms;
}

// Passes a default model class, as the update does, so the caller names no type for the answer.
// The bank travels as its id; the account holder's plain name is not a parameter.
ZQHTask OVRINDrawNetServicezqv::addZotaWithdrawalBankCardWithId(const QString& bankId,
                                                                const QString& bankAccountNumber,
                                                                const QString& verifyCode, const ZotaAccount& more,
                                                                Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/withdraw/zota/account/add"),
                                           zotaParms(bankId, bankAccountNumber, verifyCode, more), OVRINModelClass{},
                                           std::move(completion));
}

// Differs from the add only in its path. Both take their map from zotaParms, which keeps the two
// requests in step when a field is added.
ZQHTask OVRINDrawNetServicezqv::updateZotaWithdrawalBankCardWithId(const QString& bankId,
                                                                   const QString& bankAccountNumber,
                                                                   const QString& verifyCode, const ZotaAccount& more,
                                                                   Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/withdraw/zota/account/update"),
                                           zotaParms(bankId, bankAccountNumber, verifyCode, more), OVRINModelClass{},
                                           std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getZotaCardAccountTypeWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/zota/account/accountType"),
                                           {}, modelClass, std::move(completion));
}

// Unlike the EPAY bank list, this one is filtered by channel and operation type. Both keys are
// sent even when the caller has no value, as empty texts.
ZQHTask OVRINDrawNetServicezqv::ovrin_getZotaBankListWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& channel,
                                                                    const QString& operationType,
                                                                    Completion completion) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/pay/bank/list"),
        {{QStringLiteral("channel"), drawText(channel)}, {QStringLiteral("operationType"), drawText(operationType)}},
        modelClass, std::move(completion));
}

// Sends the same money and channelId, wrapped with the live account, as doDrawWithMoney. Keep both
// maps alike, or the preview would describe a different withdrawal from the one submitted.
ZQHTask OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(const QString& money, const QString& channelId,
                                                                const OVRINModelClass& classModel,
                                                                Completion completion) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/pay/withdraw/common/calcOrder"),
        funding_account::liveAccountWithParms(
            {{QStringLiteral("money"), drawText(money)}, {QStringLiteral("channelId"), drawText(channelId)}}),
        classModel, std::move(completion));
}

// The amount goes as the text the caller gave, without rounding or a check against the limits. The
// idempotency key is passed on unchanged and is a null text by default; none is generated here, so
// a caller that wants a repeat recognised must supply the same key again.
ZQHTask OVRINDrawNetServicezqv::doDrawWithMoney(const QString& money, const QString& channelId,
                                                const OVRINModelClass& classModel, Completion completion,
                                                const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/pay/withdraw/common"),
        funding_account::liveAccountWithParms(
            {{QStringLiteral("money"), drawText(money)}, {QStringLiteral("channelId"), drawText(channelId)}}),
        classModel, std::move(completion), idempotencyKey);
}

// The page number is sent under "pageNum" as given, with no clamping and no assumption about
// whether the first page is 0 or 1.
ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawRcordListWithPageNo(qint64 pageNo, qint64 pageSize,
                                                                 const OVRINModelClass& classModel,
                                                                 Completion completion) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/pay/withdraw/common/records"),
        {{QStringLiteral("pageNum"), pageNo}, {QStringLiteral("pageSize"), pageSize}}, classModel,
        std::move(completion));
}

ZQHTask OVRINDrawNetServicezqv::ovrin_getDrawRcordDetailWithDrawNo(const QString& drawNo,
                                                                   const OVRINModelClass& classModel,
                                                                   Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/common/detail"),
                                           {{QStringLiteral("withdrawNo"), drawText(drawNo)}}, classModel,
                                           std::move(completion));
}

// Names the withdrawal by the same "withdrawNo" key as the detail request. As with the submission,
// the caller supplies any idempotency key.
ZQHTask OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(const QString& withdrawNo, Completion completion,
                                                           const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/pay/withdraw/common/cancel"),
                                           {{QStringLiteral("withdrawNo"), drawText(withdrawNo)}}, OVRINModelClass{},
                                           std::move(completion), idempotencyKey);
}

// The map starts empty, so the live account's id is the only parameter this request can carry.
ZQHTask OVRINDrawNetServicezqv::ovrin_getRiskAmountOnCompletionBlock(Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/withdraw/risk"),
                                           funding_account::liveAccountWithParms({}), OVRINModelClass{}, std::move(completion));
}
