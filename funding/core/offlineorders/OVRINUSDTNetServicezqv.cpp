#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"

namespace {

constexpr HttpMethod kUsdtGet = HttpMethod::Get;
constexpr HttpMethod kUsdtPost = HttpMethod::Post;

QString usdtText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

ZQHTask usdtRequest(const char* path, const QVariantMap& parms, HttpMethod method,
                    const OVRINModelClass& modelClass, OVRINBaseNetServicezqv::Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)),
                                                    parms, method, modelClass, std::move(completion));
}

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
                                         const OVRINModelClass& modelClass, Completion completion) {
    const QVariantMap parms = assembleAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("orderRecharge"), usdtText(orderRecharge)}});
    return usdtRequest("/pay/digital/currency/order", parms, kUsdtPost, modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::cancel(qint64 transferId, const OVRINModelClass& modelClass, Completion completion) {
    return usdtRequest("/pay/digital/currency/cancelTransfer", {{QStringLiteral("id"), QString::number(transferId)}},
                       kUsdtPost, modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::detail(qint64 usdtId, const OVRINModelClass& modelClass, Completion completion) {
    return usdtRequest("/pay/digital/currency/transferDetail", {{QStringLiteral("id"), QString::number(usdtId)}},
                       kUsdtGet, modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::submit(const TransferProof& proof, const OVRINModelClass& modelClass,
                                       Completion completion) {
    return usdtRequest("/pay/digital/currency/transferInfo", submitParms(proof), kUsdtPost, modelClass,
                       std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::list(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass,
                                     Completion completion) {
    return usdtRequest("/pay/digital/currency/transferList",
                       {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}}, kUsdtGet,
                       modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::detailByNumber(const QString& orderNo, const OVRINModelClass& modelClass,
                                               Completion completion) {
    return usdtRequest("/pay/digital/currency/transferDetail", {{QStringLiteral("orderNo"), usdtText(orderNo)}},
                       kUsdtGet, modelClass, std::move(completion));
}

ZQHTask OVRINUSDTNetServicezqv::ovrin_getTutorialWithCompletionBlock(Completion completion) {
    return usdtRequest("/pay/digital/currency/tutorial", {}, kUsdtGet, OVRINModelClass{}, std::move(completion));
}
