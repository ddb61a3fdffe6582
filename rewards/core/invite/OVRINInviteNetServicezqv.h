#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>
#include <functional>
#include <optional>

// The referral service under "/activity/invite/". Stateless; completions run on the main
// thread with the envelope. Paged answers arrive unwrapped to their list with `haveNext`
// on the envelope.
class OVRINInviteNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/activity/invite/bindInfo": the user's inviter; no data when not bound.
    static ZQHTask ovrin_getInviteBindInfoWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/activity/invite/redPackage": the coupons offered to an invited user.
    static ZQHTask ovrin_getInviteRedPackageWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // POST "/activity/invite/bindInviter" {inviteCode} (the empty text when none).
    static ZQHTask ovrin_postToBindInviterWithInviteCode(const QString& inviteCode, Completion onCompletionBlock);
    // GET "/activity/invite/historyStatistics" {pageNo, pageSize}.
    static ZQHTask ovrin_getHistoryStatisticsWithModelClass(const OVRINModelClass& modelClass, qint64 pageNo,
                                                            qint64 pageSize, Completion onCompletionBlock);
    // GET "/activity/invite/inviterData": the summary with the invite link.
    static ZQHTask ovrin_getInviterDataWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // The same for the share cards: the user's invite link, none when the request failed.
    static ZQHTask ovrin_getInviteAddress(std::function<void(const std::optional<QString>& inviteAddress)> completion);
    // GET "/activity/invite/rewardFlowBroadcast" {pageNo "1", pageSize "20"}.
    static ZQHTask ovrin_getReardFlowDataWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/activity/invite/monthInviterInfo".
    static ZQHTask ovrin_getInviterDataInCurrentMonthWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock);
    // GET "/activity/invite/monthInviteesList" {sortType, yearMonth "yyyy-MM", pageNo, pageSize}.
    static ZQHTask ovrin_getInviteesListWithSortType(const QString& sortType, const QString& yearMonth, qint64 pageNo,
                                                     qint64 pageSize, const OVRINModelClass& modelClass,
                                                     Completion onCompletionBlock);
    // POST "/activity/invite/receiveCash"; with the key of the user's tap when given.
    static ZQHTask ovrin_postToReceiveCashWithCompletionBlock(Completion completionBlock,
                                                              const QString& idempotencyKey = QString());
    // GET "/activity/invite/inviteesList" {pageNo, pageSize, inviteProgressType only when not empty}.
    static ZQHTask ovrin_getInviteesListWithInviteProgressType(const QString& inviteProgressType, qint64 pageNo,
                                                               qint64 pageSize, const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock);
    // POST "/activity/invite/remindProgress" {inviteesId, inviteesRemindType}.
    static ZQHTask ovrin_postToRemindProgressWithInviteesId(const QString& inviteesId, const QString& inviteesRemindType,
                                                            Completion onCompletionBlock);
    // POST "/activity/invite/getRedPackage" {inviteesId, redPackageId}; with the key of the
    // user's tap when given.
    static ZQHTask ovrin_postToGetRedpackageWithInviteesId(const QString& inviteesId, const QString& redPackageId,
                                                           Completion onCompletionBlock,
                                                           const QString& idempotencyKey = QString());
    // GET "/activity/invite/rewardFlow" {pageNo "1", pageSize "10000", yearMonth as given}.
    static ZQHTask ovrin_getReardFlowWithModelClass(const OVRINModelClass& modelClass, const QString& yearMonth,
                                                    Completion onCompletionBlock);
};
