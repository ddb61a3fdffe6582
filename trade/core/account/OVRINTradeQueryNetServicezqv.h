#pragma once

#include "trade/core/account/OVRINTradeBaseNetServicezqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

// What happened on the current trading account: open positions, pending orders, closed
// positions, the capital flow and the unread close results. Every request carries the
// current account's "accountId" (mt_parms), except where an identifier is given. Paged
// lists answer {list, haveNext}: the envelope's data is the mapped list. The model types
// of the records not kept here are the callers' template arguments.
class OVRINTradeQueryNetServicezqv : public OVRINTradeBaseNetServicezqv {
public:
    // GET "/trade/query/holdPositionRealtime/list" of the current account.
    template <class Model = OVRINTradePositionModelPtr>
    static ZQHTask ovrin_getHoldPositionListWithModelClass(Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/holdPositionRealtime/list"), mt_parms(),
                       OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // The same for the given account only (not the current one's).
    template <class Model = OVRINTradePositionModelPtr>
    static ZQHTask ovrin_getHoldPositionListWithModelClass(const QString& accountId, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/holdPositionRealtime/list"),
                       {{QStringLiteral("accountId"), accountId}}, OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/holdPosition/detail" with "orderId".
    template <class Model>
    static ZQHTask getHoldPositionDetail(const QString& orderId, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/holdPosition/detail"),
                       mt_parms({{QStringLiteral("orderId"), orderId}}), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/voucherOrderHoldPosition/detail" with "voucherOrderNo".
    template <class Model>
    static ZQHTask getVoucherHoldPositionDetail(const QString& voucherOrderNo, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/voucherOrderHoldPosition/detail"),
                       mt_parms({{QStringLiteral("voucherOrderNo"), voucherOrderNo}}), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/closePosition/list": "from" and "to" (ms) and "page" and
    // "pageSize" each only when not 0.
    template <class Model>
    static ZQHTask getClosePositionListFrom(qint64 from, qint64 page, qint64 pageSize, qint64 to,
                                            Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/closePosition/list"),
                       pagedRange(from, page, pageSize, to), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/voucherClosePosition/list": "page" and "pageSize" always.
    template <class Model>
    static ZQHTask getClosePositionListWithPage(qint64 page, qint64 pageSize, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/voucherClosePosition/list"),
                       mt_parms({{QStringLiteral("page"), page}, {QStringLiteral("pageSize"), pageSize}}),
                       OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // GET "/trade/query/closePosition/detail" with "dealId".
    template <class Model>
    static ZQHTask getClosePositionDetail(qint64 dealId, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/closePosition/detail"),
                       mt_parms({{QStringLiteral("dealId"), dealId}}), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/voucherOrderClosePosition/detail" with "voucherOrderNo".
    template <class Model>
    static ZQHTask getVoucherClosePositionDetail(const QString& voucherOrderNo, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/voucherOrderClosePosition/detail"),
                       mt_parms({{QStringLiteral("voucherOrderNo"), voucherOrderNo}}), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/pendingRealtime/list".
    template <class Model>
    static ZQHTask ovrin_getPendingListWithModelClass(Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/pendingRealtime/list"), mt_parms(),
                       OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // GET "/trade/query/capitalFlow/list", the range and paging as for closed positions.
    template <class Model>
    static ZQHTask getCapitalListFrom(qint64 from, qint64 page, qint64 pageSize, qint64 to,
                                      Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/capitalFlow/list"),
                       pagedRange(from, page, pageSize, to), OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/query/closePosition/unread"; the payload stays raw.
    static ZQHTask getUnreadClosePosition(Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/query/closePosition/unread"), mt_parms(),
                       OVRINModelClass{}, std::move(onCompletionBlock));
    }

private:
    // The account parameter with the range and paging values that are not 0.
    static QVariantMap pagedRange(qint64 from, qint64 page, qint64 pageSize, qint64 to);
};
