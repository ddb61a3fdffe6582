#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"

#include "funding/core/payment/FundingAccount.h"

namespace {

QString usdtText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

} // namespace

QVariantMap OVRINUSDTNetServicezqv::submitParms(const TransferProof& proof) {
    QVariantMap parms{{QStringLiteral("amount"), usdtText(proof.amount)},
                      {QStringLiteral("from"), usdtText(proof.from)},
                      {QStringLiteral("txID"), usdtText(proof.txID)},
                      {QStringLiteral("remittanceNo"), usdtText(proof.remittanceNo)}};
    if (!proof.pictureVoucher.isEmpty())
        parms.insert(QStringLiteral("pictureVoucher"), proof.pictureVoucher);
    return parms;
}

ZQHTask OVRINUSDTNetServicezqv::addOrder(qint64 channelId, const QString& orderRecharge,
                                         const OVRINModelClass& modelClass, Completion completion,
                                         const QString& idempotencyKey) {
    const QVariantMap parms = funding_account::liveAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("orderRecharge"), usdtText(orderRecharge)}});
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/digital/currency/order"), parms,
                                           modelClass, std::move(completion), idempotencyKey);
}

ZQHTask OVRINUSDTNetServicezqv::cancel(qint64 transferId, const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/digital/currency/cancelTransfer"),
                                           {{QStringLiteral("id"), QString::number(transferId)}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::detail(qint64 usdtId, const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/digital/currency/transferDetail"),
                                           {{QStringLiteral("id"), QString::number(usdtId)}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::submit(const TransferProof& proof, const OVRINModelClass& modelClass,
                                       Completion completion, const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/digital/currency/transferInfo"),
                                           submitParms(proof), modelClass, std::move(completion), idempotencyKey);
}

ZQHTask OVRINUSDTNetServicezqv::list(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass,
                                     Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/digital/currency/transferList"),
                                           {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}},
                                           modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::detailByNumber(const QString& orderNo, const OVRINModelClass& modelClass,
                                               Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/digital/currency/transferDetail"),
                                           {{QStringLiteral("orderNo"), usdtText(orderNo)}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::ovrin_getTutorialWithCompletionBlock(Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/digital/currency/tutorial"), {},
                                           OVRINModelClass{}, std::move(completion));
}
