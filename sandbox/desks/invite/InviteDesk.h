#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace sandbox {

class SandboxDatabase;
class TradingAccounts;

// The broker's referral desk: every user's invite code and link, the binding of an invited
// user to the inviter (at registration or later by code, once), each invitee's progress
// read from real events (identity approved, first deposit and lots traded on a live
// account), and what the inviter earns from it. Tables live in the sandbox database (area
// "invite").
//
// What the inviter earns, each paid into the inviter's live account through the broker's
// ledger (an "INVITE" fund flow) and each at most once, by a unique key of the payout table:
//   - 10 % of an invitee's first deposit when it came after the binding, paid when the desk
//     next looks at the inviter;
//   - a 5 USD red packet for an invitee whose identity is approved, paid when claimed;
//   - friends cash: 5 USD a lot the invitees trade, doubled in an invitee's first 30 days;
//     a position's lots count in the month it was opened, held or closed since.
//     The current month's cash is received by request; a past month's cash left over is
//     paid automatically. A second request finds nothing left to receive.
// Names and phones of other users leave the desk masked. One thread, the sandbox's.
class InviteDesk {
public:
    static constexpr int kDoubleDays = 30;
    // How long after registering a user may bind an inviter.
    static constexpr int kBindDays = 7;
    static inline const char* const kKycPacket = "5";
    static inline const char* const kCashPerLot = "5";
    static inline const char* const kFirstDepositShare = "0.1";

    struct Outcome {
        int code = 200;
        QString message;
        QJsonValue data;
    };

    InviteDesk(SandboxDatabase& db, TradingAccounts& accounts);
    bool isReady() const { return m_ready; }

    // The user's code, made on first use.
    QString codeOf(const QString& userId);
    // Binds the invitee to the owner of the code, with the invitee's coupon; refused for an
    // unknown code, the user's own code, an invitee who is already bound, registered more
    // than kBindDays ago or has deposited to a live account, and an inviter who was
    // invited by the invitee (directly or through others). Runs inside the caller's
    // transaction when there is one.
    Outcome bind(const QString& inviteeId, const QString& code);

    // Invite links are addresses under the web base ("http://host:port").
    QJsonObject inviterData(const QString& userId, const QString& webBase);
    std::optional<QJsonObject> bindInfo(const QString& userId);
    // Who invited the user; empty for a user nobody invited.
    QString inviterOf(const QString& inviteeId);
    QJsonArray redPackages(const QString& userId);
    QJsonObject historyStatistics(const QString& userId, int pageNo, int pageSize);
    // month: "MMM yyyy" in English, as the history rows send it, or "yyyy-MM".
    QJsonObject rewardFlow(const QString& userId, const QString& month, int pageNo, int pageSize);
    QJsonObject rewardFlowBroadcast(int pageNo, int pageSize);
    QJsonObject monthInviterInfo(const QString& userId);
    // sortType: "DAY_ASC", "DAY_DESC", "LOST_ASC", "LOST_DESC"; month "yyyy-MM".
    std::optional<QJsonObject> monthInvitees(const QString& userId, const QString& sortType, const QString& month,
                                             int pageNo, int pageSize);
    Outcome receiveCash(const QString& userId);
    // progressType: empty for all, "INCOMPLETE" or "COMPLETED".
    QJsonObject invitees(const QString& userId, const QString& progressType, int pageNo, int pageSize);
    Outcome remind(const QString& userId, const QString& inviteesId, const QString& remindType);
    Outcome getRedPackage(const QString& userId, const QString& inviteesId, const QString& redPackageId);

private:
    struct Progress;
    QList<QString> inviteesOf(const QString& inviterId);
    Progress progressOf(const QString& inviteeId);
    ExactDecimal lotsIn(const QString& userId, qint64 from, qint64 to);
    ExactDecimal cashOf(const QString& inviteeId, qint64 bindTime, qint64 monthStart, qint64 monthEnd, bool* doubled);
    ExactDecimal monthCash(const QString& inviterId, qint64 monthStart);
    ExactDecimal paidFor(const QString& inviterId, const QString& month, const QString& kind);
    // Pays into the user's live account once per key; false when it could not be paid.
    bool pay(const QString& userId, const QString& key, const QString& kind, const QString& month,
             const ExactDecimal& money, const QString& way, const QString& about, QString* refusal);
    void settle(const QString& inviterId);

    SandboxDatabase& m_db;
    TradingAccounts& m_accounts;
    bool m_ready = false;
};

} // namespace sandbox
