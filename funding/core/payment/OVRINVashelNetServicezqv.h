#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The pay back end's deposit calls, one per endpoint. The service keeps nothing and never
// retries: every outcome reaches the completion as the envelope, on the main thread. The
// model type given maps the payload (an object to one model, a list to a list); none
// leaves it raw. A missing amount or order number goes as the empty text.
//
//   GET  /pay/channel/list                                   channels
//   GET  /pay/channel/sublist            channelId           a channel's sub-channels
//   GET  /pay/exchange/rate/list         channelId           the channel's rate
//   GET  /pay/h5/h5Page                  channelId, money, accountId   {"openAddress"}
//   POST /pay/remittance/order           channelId, orderRecharge, accountId
//   POST /pay/remittance/cancelTransfer  id
//   GET  /pay/remittance/transferDetail  id
//   POST /pay/remittance/transferInfo    actualMoney, cardNo, name, remittanceNo
//                                        [, time, remark, pictureVoucher when not empty]
//   GET  /pay/remittance/transferList    pageNo, pageSize
//   GET  /pay/order/orderDetail          orderNo
//   GET  /pay/order/orderList            pageNo, pageSize
//
// Only the web-page address and the remittance order carry "accountId", first, the
// user's live account's when there is one. The web-page address (it makes the order), the
// remittance order and the transfer's proof carry the key of the user's confirmation when
// given (OVRINIdempotencyKeyzqv).
class OVRINVashelNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model = void>
    static ZQHTask ovrin_getChannelListWithModelClass(Completion completion) {
        return channelList(OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getSubChannelListWithChannelId(qint64 channelId, Completion completion) {
        return subChannelList(channelId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getChannelRateWithChannelId(qint64 channelId, Completion completion) {
        return channelRate(channelId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getH5PayAddressWithChannelId(qint64 channelId, const QString& amount, Completion completion,
                                                      const QString& idempotencyKey = QString()) {
        return h5PayAddress(channelId, amount, OVRINModelClass::of<Model>(), std::move(completion), idempotencyKey);
    }
    template <class Model = void>
    static ZQHTask ovrin_addRemitWithChannelId(qint64 channelId, const QString& orderRecharge, Completion completion,
                                               const QString& idempotencyKey = QString()) {
        return addRemit(channelId, orderRecharge, OVRINModelClass::of<Model>(), std::move(completion), idempotencyKey);
    }
    template <class Model = void>
    static ZQHTask cancelRemitWithTransfarId(qint64 transferId, Completion completion) {
        return cancelRemit(transferId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask getRemitWithRemitId(qint64 remitId, Completion completion) {
        return remit(remitId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    struct TransferProof {
        QString actualMoney;
        QString cardNo;
        QString name;
        QString remittanceNo;
        QString pictureVoucher;
        QString remark;
        QString time;
    };
    template <class Model = void>
    static ZQHTask submitRemitInfo(const TransferProof& proof, Completion completion,
                                   const QString& idempotencyKey = QString()) {
        return submitRemit(proof, OVRINModelClass::of<Model>(), std::move(completion), idempotencyKey);
    }
    template <class Model = void>
    static ZQHTask getRemitListWithPageNo(qint64 pageNo, qint64 pageSize, Completion completion) {
        return remitList(pageNo, pageSize, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask getOrderDetailWithOrderNo(const QString& orderNo, Completion completion) {
        return orderDetail(orderNo, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getRechargeHistoryListWithPageNo(qint64 pageNo, qint64 pageSize, Completion completion) {
        return rechargeHistory(pageNo, pageSize, OVRINModelClass::of<Model>(), std::move(completion));
    }

    static ZQHTask channelList(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask subChannelList(qint64 channelId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask channelRate(qint64 channelId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask h5PayAddress(qint64 channelId, const QString& amount, const OVRINModelClass& modelClass,
                                Completion completion, const QString& idempotencyKey);
    static ZQHTask addRemit(qint64 channelId, const QString& orderRecharge, const OVRINModelClass& modelClass,
                            Completion completion, const QString& idempotencyKey);
    static ZQHTask cancelRemit(qint64 transferId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask remit(qint64 remitId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask submitRemit(const TransferProof& proof, const OVRINModelClass& modelClass, Completion completion,
                               const QString& idempotencyKey);
    static ZQHTask remitList(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask orderDetail(const QString& orderNo, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask rechargeHistory(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                   Completion completion);
};
