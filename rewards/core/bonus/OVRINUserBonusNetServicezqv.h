#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The bonus ("cashback") service under "/activity/bonus/". Completions run on the main
// thread with the envelope.
class OVRINUserBonusNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/activity/bonus/bonusInfo": the summary.
    static ZQHTask ovrin_getBonusInfoWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // POST "/activity/bonus/bonusExchange": exchanges the convertible bonus into the live
    // account; code 200 when credited. Carries the key of the user's confirmation when
    // given (OVRINIdempotencyKeyzqv).
    static ZQHTask ovrin_exchangeBonusWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock,
                                                     const QString& idempotencyKey = QString());
    // GET "/activity/bonus/recommendTask": a list of tasks.
    static ZQHTask ovrin_bonusRecommandTaskWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
    // POST "/activity/bonus/bonusRecord" {pageNum, pageSize}: a page of bonus records.
    static ZQHTask ovrin_bonusRecordsWithPageNo(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                                Completion completionBlock);
    // POST "/activity/bonus/exchangeRecord" {pageNum, pageSize}: a page of exchanges.
    static ZQHTask ovrin_bonusExchangeRecordsWithPageNo(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                                        Completion completionBlock);
    // GET "/activity/bonus/friendHelpDetail" {pageNum, pageSize}: totals and one ranking page.
    static ZQHTask ovrin_bonusFriendsHelpDetailWithPageNo(qint64 pageNo, qint64 pageSize,
                                                          const OVRINModelClass& modelClass, Completion completionBlock);
};
