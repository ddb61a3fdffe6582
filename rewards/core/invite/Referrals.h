#pragma once

#include "foundation/livestate/LiveList.h"
#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "rewards/core/invite/OVRINInviteBindInfoModelzqv.h"
#include "rewards/core/invite/OVRINInviteCashHistoryModelzqv.h"
#include "rewards/core/invite/OVRINInviteRewardFlowModelzqv.h"
#include "rewards/core/invite/OVRINInviteeListModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataMonthModelzqv.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The signed-in user's referral rewards as the server last told them, live states
// (foundation/livestate/) the invite pages bind to: the inviter's summary (the invite link,
// the friends invited, the rewards and their totals), the friends invited with their steps
// (all, incomplete or completed: read by page numbers, as a friend's step moves the friend
// from one list to the other), the month's friends cash and the friends of a month, the
// cash history by month with each month's payments, the rewards broadcast of the invite
// page, and, for an invited user, the binding to the inviter. The server tells each change on the user's topic
// ("INVITE", with the friend), whatever made it: a friend invited, a friend's step done (a
// first deposit, the identity approved, lots traded), a reward claimed or a reminder sent on
// any device; every state followed is read again. The user's own actions go through here.
// Signing in or out empties them. Shows nothing.
//
// Main thread only.
class Referrals : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const OVRINResponseResultzqv& result)>;
    using Invitees = LivePagedList<OVRINInviteeListModelzqv>;
    using MonthFriends = LivePagedList<OVRINInviterDataMonthModelzqv>;
    using History = LivePagedList<OVRINInviteCashHistoryModelzqv>;
    using MonthFlows = LiveList<OVRINInviteCashHistoryRewardFlowModelzqv>;
    static constexpr unsigned kPageSize = 20;

    static Referrals& shared();
    // Ends the shared referrals; the next shared() makes new ones (tests).
    static void resetShared();

    // The inviter's summary; none until read.
    LiveValue<std::optional<OVRINInviterDataModelzqv>>& summary() { return m_summary; }
    // The friends of the progress type ("" all, "INCOMPLETE", "COMPLETED"), under their ids.
    Invitees& invitees(const QString& progressType);
    // The latest rewards of every inviter, as the invite page scrolls them.
    LiveList<OVRINInviteRewardFlowModelzqv>& broadcast() { return m_broadcast; }
    // The invited user's inviter; none while the user has bound none.
    LiveValue<std::optional<OVRINInviteBindInfoModelzqv>>& binding() { return m_binding; }
    // This month's friends cash; none until read.
    LiveValue<std::optional<OVRINInviterDataMonthModelzqv>>& month() { return m_month; }
    // The friends of a month ("yyyy-MM") in the sort's order ("DAY_ASC", "DAY_DESC",
    // "LOST_ASC", "LOST_DESC").
    MonthFriends& monthFriends(const QString& sortType, const QString& yearMonth);
    // The cash history, one row a month, newest first, under the month.
    History& history() { return m_history; }
    // The payments of a month ("yyyy-MM").
    MonthFlows& monthFlows(const QString& yearMonth);

    // ---- the user's own actions --------------------------------------------------------
    // Reminds the friend of the first deposit.
    void remind(const QString& inviteesId, Done done);
    // Claims the friend's identity red packet, with the key of the user's tap.
    void claimPacket(const QString& inviteesId, const QString& packetId, const QString& idempotencyKey, Done done);
    // Binds the user to the inviter of the code.
    void bindInviter(const QString& inviteCode, Done done);
    // Receives this month's friends cash, with the key of the user's tap.
    void receiveCash(const QString& idempotencyKey, Done done);
    // The user's invite link, read afresh with the summary; none when it could not be read.
    void inviteAddress(std::function<void(const std::optional<QString>& address)> done);

    // The server says the user's referral rewards changed (a friend's id, or empty): every
    // state followed is read again.
    void serverChanged(const QString& inviteeId);

private:
    Referrals();
    QList<LiveState*> states() const;
    void afterOwnAction(const OVRINResponseResultzqv& result, const Done& done);
    void clear();

    LiveValue<std::optional<OVRINInviterDataModelzqv>> m_summary;
    LiveList<OVRINInviteRewardFlowModelzqv> m_broadcast;
    LiveValue<std::optional<OVRINInviteBindInfoModelzqv>> m_binding;
    LiveValue<std::optional<OVRINInviterDataMonthModelzqv>> m_month;
    History m_history;
    QHash<QString, std::shared_ptr<Invitees>> m_invitees;
    QHash<QString, std::shared_ptr<MonthFriends>> m_monthFriends;
    QHash<QString, std::shared_ptr<MonthFlows>> m_monthFlows;
};

// Hands the user topic's referral messages to the referrals; the composition root calls it.
void ovrin_installReferralHooks();
