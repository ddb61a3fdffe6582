#include "funding/core/payment/OVRINVashelNetServicezqv.h"

#include "funding/core/payment/FundingAccount.h"

namespace {

// An absent text goes as the empty text, never as none.
QString vashelText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

} // namespace

ZQHTask OVRINVashelNetServicezqv::channelList(const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/channel/list"), {}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::subChannelList(qint64 channelId, const OVRINModelClass& modelClass,
                                                 Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/channel/sublist"),
                                           {{QStringLiteral("channelId"), channelId}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::channelRate(qint64 channelId, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/exchange/rate/list"),
                                           {{QStringLiteral("channelId"), channelId}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::h5PayAddress(qint64 channelId, const QString& amount,
                                               const OVRINModelClass& modelClass, Completion completion,
                                               const QString& idempotencyKey) {
    const QVariantMap parms = funding_account::liveAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("money"), vashelText(amount)}});
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/h5/h5Page"), parms, modelClass,
                                           std::move(completion), idempotencyKey);
}

ZQHTask OVRINVashelNetServicezqv::addRemit(qint64 channelId, const QString& orderRecharge,
                                           const OVRINModelClass& modelClass, Completion completion,
                                           const QString& idempotencyKey) {
    const QVariantMap parms = funding_account::liveAccountWithParms(
        {{QStringLiteral("channelId"), channelId}, {QStringLiteral("orderRecharge"), vashelText(orderRecharge)}});
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/remittance/order"), parms, modelClass,
                                           std::move(completion), idempotencyKey);
}

ZQHTask OVRINVashelNetServicezqv::cancelRemit(qint64 transferId, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/remittance/cancelTransfer"),
                                           {{QStringLiteral("id"), transferId}}, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::remit(qint64 remitId, const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/remittance/transferDetail"),
                                           {{QStringLiteral("id"), remitId}}, modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::submitRemit(const TransferProof& proof, const OVRINModelClass& modelClass,
                                              Completion completion, const QString& idempotencyKey) {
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
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/remittance/transferInfo"), parms,
                                           modelClass, std::move(completion), idempotencyKey);
}

ZQHTask OVRINVashelNetServicezqv::remitList(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                            Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/remittance/transferList"),
                                           {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}},
                                           modelClass, std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::orderDetail(const QString& orderNo, const OVRINModelClass& modelClass,
                                              Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/order/orderDetail"),
                                           {{QStringLiteral("orderNo"), vashelText(orderNo)}}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINVashelNetServicezqv::rechargeHistory(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                                  Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/order/orderList"),
                                           {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}},
                                           modelClass, std::move(completion));
}
