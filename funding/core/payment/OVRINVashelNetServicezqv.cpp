#include "funding/core/payment/OVRINVashelNetServicezqv.h"

namespace {

constexpr HttpMethod kVashelGet = HttpMethod::Get;
constexpr HttpMethod kVashelPost = HttpMethod::Post;

// An absent text goes as the empty text, never as none.
QString vashelText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

ZQHTask vashelRequest(const char* path, const QVariantMap& parms, HttpMethod method,
                      const OVRINModelClass& modelClass, OVRINBaseNetServicezqv::Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)),
                                                    parms, method, modelClass, std::move(completion));
}

} // namespace

ZQHTask OVRINVashelNetServicezqv::channelList(const OVRINModelClass& modelClass, Completion completion) {
    return vashelRequest("/pay/channel/list", {}, kVashelGet, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::subChannelList(qint64 channelId, const OVRINModelClass& modelClass,
                                                 Completion completion) {
    return vashelRequest("/pay/channel/sublist", {{QStringLiteral("channelId"), channelId}}, kVashelGet, modelClass,
                         std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::channelRate(qint64 channelId, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return vashelRequest("/pay/exchange/rate/list", {{QStringLiteral("channelId"), channelId}}, kVashelGet, modelClass,
                         std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::h5PayAddress(qint64 channelId, const QString& amount,
                                               const OVRINModelClass& modelClass, Completion completion) {
    const QVariantMap parms = assembleAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("money"), vashelText(amount)}});
    return vashelRequest("/pay/h5/h5Page", parms, kVashelGet, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::addRemit(qint64 channelId, const QString& orderRecharge,
                                           const OVRINModelClass& modelClass, Completion completion) {
    const QVariantMap parms = assembleAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("orderRecharge"), vashelText(orderRecharge)}});
    return vashelRequest("/pay/remittance/order", parms, kVashelPost, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::cancelRemit(qint64 transferId, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return vashelRequest("/pay/remittance/cancelTransfer", {{QStringLiteral("id"), transferId}}, kVashelPost,
                         modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::remit(qint64 remitId, const OVRINModelClass& modelClass, Completion completion) {
    return vashelRequest("/pay/remittance/transferDetail", {{QStringLiteral("id"), remitId}}, kVashelGet, modelClass,
                         std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::submitRemit(const TransferProof& proof, const OVRINModelClass& modelClass,
                                              Completion completion) {
    QVariantMap parms{{QStringLiteral("actualMoney"), vashelText(proof.actualMoney)},
                      {QStringLiteral("cardNo"), vashelText(proof.cardNo)},
                      {QStringLiteral("name"), vashelText(proof.name)},
                      {QStringLiteral("remittanceNo"), vashelText(proof.remittanceNo)}};
    if (!proof.time.isEmpty())
        parms.insert(QStringLiteral("time"), proof.time);
    if (!proof.remark.isEmpty())
        parms.insert(QStringLiteral("remark"), proof.remark);
    if (!proof.pictureVoucher.isEmpty())
        parms.insert(QStringLiteral("pictureVoucher"), proof.pictureVoucher);
    return vashelRequest("/pay/remittance/transferInfo", parms, kVashelPost, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::remitList(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                            Completion completion) {
    return vashelRequest("/pay/remittance/transferList",
                         {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}}, kVashelGet,
                         modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::orderDetail(const QString& orderNo, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return vashelRequest("/pay/order/orderDetail", {{QStringLiteral("orderNo"), vashelText(orderNo)}}, kVashelGet,
                         modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::rechargeHistory(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                                  Completion completion) {
    return vashelRequest("/pay/order/orderList",
                         {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}}, kVashelGet,
                         modelClass, std::move(completion));
}
