#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// Every USDT order request. Keeps nothing and never retries; each outcome reaches the
// completion as the envelope, on the main thread. Absent texts go as "".
//
//   POST /pay/digital/currency/order           [accountId,] channelId (the network), orderRecharge
//   POST /pay/digital/currency/cancelTransfer  id
//   GET  /pay/digital/currency/transferDetail  id (or orderNo)
//   POST /pay/digital/currency/transferInfo    amount, from, txID, remittanceNo[, pictureVoucher]
//   GET  /pay/digital/currency/transferList    pageNo, pageSize
//   GET  /pay/digital/currency/tutorial        {videoUrl, url}
//
// Only the order creation carries "accountId", the user's live account's when there is one.
// The order and the transfer's proof carry the key of the user's confirmation when given
// (OVRINIdempotencyKeyzqv).
class OVRINUSDTNetServicezqv : public OVRINBaseNetServicezqv {
public:
    struct TransferProof {
        QString amount;
        QString from;
        QString txID;
        QString remittanceNo;
        QString pictureVoucher;
    };

    template <class Model = void>
    static ZQHTask addUSDTWithChannelId(qint64 channelId, const QString& orderRecharge, Completion completion,
                                        const QString& idempotencyKey = QString()) {
        return addOrder(channelId, orderRecharge, OVRINModelClass::of<Model>(), std::move(completion), idempotencyKey);
    }
    template <class Model = void>
    static ZQHTask cancelUSDTWithTransfarId(qint64 transferId, Completion completion) {
        return cancel(transferId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask getUSDTWithUSDTId(qint64 usdtId, Completion completion) {
        return detail(usdtId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask submitUSDTInfo(const TransferProof& proof, Completion completion,
                                  const QString& idempotencyKey = QString()) {
        return submit(proof, OVRINModelClass::of<Model>(), std::move(completion), idempotencyKey);
    }
    template <class Model = void>
    static ZQHTask getUSDTListWithPageNo(qint64 pageNo, quint64 pageSize, Completion completion) {
        return list(pageNo, pageSize, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask getOrderDetailWithOrderNo(const QString& orderNo, Completion completion) {
        return detailByNumber(orderNo, OVRINModelClass::of<Model>(), std::move(completion));
    }
    static ZQHTask ovrin_getTutorialWithCompletionBlock(Completion completion);

    static QVariantMap submitParms(const TransferProof& proof);

    static ZQHTask addOrder(qint64 channelId, const QString& orderRecharge, const OVRINModelClass& modelClass,
                            Completion completion, const QString& idempotencyKey);
    static ZQHTask cancel(qint64 transferId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask detail(qint64 usdtId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask submit(const TransferProof& proof, const OVRINModelClass& modelClass, Completion completion,
                          const QString& idempotencyKey);
    static ZQHTask list(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask detailByNumber(const QString& orderNo, const OVRINModelClass& modelClass, Completion completion);
};
