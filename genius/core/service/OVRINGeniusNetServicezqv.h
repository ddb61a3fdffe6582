#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The HTTP service of copy trading: every request under "/follow/" goes through it, one
// call per endpoint. Lists send "pageNum" (from 1) and "pageSize"; their answer's data is
// the page's list with `haveNext` on the envelope. Every call goes out as it is asked; what
// a code other than 200 means is the caller's to decide. Main thread.
class OVRINGeniusNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // ---- rankings and geniuses ---------------------------------------------------------
    // GET "/follow/master/profitRankingDate": the days the daily profit ranking offers.
    static ZQHTask ovrin_getProfitTimeWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/follow/master/profitRankingList": "pageNum", "pageSize", "daysAgo".
    static ZQHTask profitRankingList(const OVRINModelClass& modelClass, qint64 daysAgo, qint64 pageNo, qint64 pageSize,
                                     Completion onCompletionBlock);
    // GET "/follow/master/masterRankingList": "rankingRequest" ("WEEK" or "MONTH").
    static ZQHTask ovrin_geniusRankingList(const OVRINModelClass& modelClass, const QString& type,
                                           Completion onCompletionBlock);
    // GET "/follow/master/masterInfo": "masterUserId" (the empty text without one) and
    // "masterType" when not empty.
    static ZQHTask ovrin_geniusGeniusInfo(const OVRINModelClass& modelClass, const QString& geniusId,
                                          const QString& masterType, Completion onCompletionBlock);
    // GET "/follow/master/masterEject" and "/follow/master/profitRankingPopup": the
    // become-genius and profit-ranking pop-ups' data.
    static ZQHTask geniusEjectWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    static ZQHTask ovrin_getProfitRankingPopupWithModelClass(const OVRINModelClass& modelClass,
                                                             Completion onCompletionBlock);
    // GET "/follow/master/beMasterHistory": "masterType" ("MONTH" or "WEEK"), "pageNum",
    // "pageSize".
    static ZQHTask beGeniusHistoryWithModelClass(const OVRINModelClass& modelClass, bool isMonth, qint64 pageNo,
                                                 qint64 pageSize, Completion onCompletionBlock);
    // GET "/follow/master/masterAlternativeProgress": the running week and month.
    static ZQHTask ovrin_geniusAlternativeProgressWithModelClass(const OVRINModelClass& modelClass,
                                                                 Completion onCompletionBlock);
    // GET "/follow/master/mine": the signed-in user's own copy-trading flags.
    static ZQHTask ovrin_geniusInfoMineWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/follow/master/dailyTradeData" and "/follow/master/portfolio": "masterUserId" and
    // "masterType" when it is an effective text.
    static ZQHTask geniusDailyTradeDataWithModelClass(const OVRINModelClass& modelClass, const QString& masterType,
                                                      const QString& masterUserId, Completion onCompletionBlock);
    static ZQHTask geniusportfolioWithModelClass(const OVRINModelClass& modelClass, const QString& masterType,
                                                 const QString& masterUserId, Completion onCompletionBlock);

    // ---- published orders ------------------------------------------------------------
    // GET "/follow/order/orderList": "pageNum", "pageSize", and "category" and
    // "orderCondition" only when not empty.
    static ZQHTask followListWithModelClass(const OVRINModelClass& modelClass, const QString& category,
                                            const QString& orderCondition, qint64 pageNo, qint64 pageSize,
                                            Completion completionBlock);
    // GET "/follow/order/orderListBySymbolCode": "pageNum", "pageSize", "symbolCode" (sent
    // even when empty).
    static ZQHTask followListWithModelClass(const OVRINModelClass& modelClass, const QString& symbolCode,
                                            qint64 pageNo, qint64 pageSize, Completion completionBlock);
    // GET "/follow/order/masterOrderList": "masterUserId", "type" "NEW" (the genius's
    // current orders) or "HISTORY" (its closed ones).
    static ZQHTask geniusLatestOrderListWithModelClass(const OVRINModelClass& modelClass, qint64 pageNum,
                                                       qint64 pageSize, const QString& geniusId,
                                                       Completion completionBlock);
    static ZQHTask geniusHistoryOrderListWithModelClass(const OVRINModelClass& modelClass, qint64 pageNum,
                                                        qint64 pageSize, const QString& geniusId,
                                                        Completion completionBlock);
    // GET "/follow/order/orderDetail": "followOrderId".
    static ZQHTask ovrin_geniusOrderDetailWithModelClass(const OVRINModelClass& modelClass, const QString& orderId,
                                                         Completion completionBlock);
    // POST "/follow/order/mineOrder": "mineOrderType" "PUBLISH" (published) or "FOLLOW"
    // (copied), "pageNum", "pageSize".
    static ZQHTask geniusMyOrderListWithModelClass(const OVRINModelClass& modelClass, bool type, qint64 pageNum,
                                                   qint64 pageSize, Completion completionBlock);
    // POST "/follow/order/publishOrder": "openOrderId" and the current trading account's
    // "accountId" (the empty text without one).
    static ZQHTask ovrin_geniusPushOrderWithId(const QString& orderId, Completion completionBlock);
    // GET "/follow/order/followBonus": "volume".
    static ZQHTask ovrin_geniusBonusWithVolume(const QString& volume, Completion completionBlock);

    // ---- watched geniuses ----------------------------------------------------------------
    // GET "/follow/likeMaster/followList": "pageNum", "pageSize".
    static ZQHTask ovrin_focusListWithModelClass(const OVRINModelClass& modelClass, qint64 pageNum, qint64 pageSize,
                                                 Completion completionBlock);
    // GET "/follow/likeMaster/follow": "followFlag" (true to watch, false to stop) and
    // "masterUserId".
    static ZQHTask ovrin_focusGeniusWithfollowFlag(bool followFlag, const QString& masterUserId,
                                                   Completion completionBlock);
};
