#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;
class TradingAccounts;

// The broker's rewards desk: the users' bonus ledger, the tasks that pay into it, the
// exchanges of bonus into the live account, the coupons ("red packages"), the community
// groups and the friends who helped. Tables live in the sandbox database (area "bonus").
//
// Rewards follow real events and are credited once: a task is settled when what it asks
// has happened (a deposit reached a live account, the identity was approved, lots were
// traded on a live account), a claimed coupon, a joined group, the first bind of a phone or
// an e-mail address and each copied order (its tier's cashback by the lots the position
// opened with) pay once, each by a unique key of the ledger. An exchange takes the convertible bonus (what this month's lots
// unlock, 100 USD a lot, the user's own and those of the friends who joined with the
// user's invite code, up to the available bonus; a position's lots count in the month it
// was opened) into the live account through the
// broker's ledger (a "BONUS" fund flow), at most three times a month; a repeated request
// finds nothing left to exchange. One thread, the sandbox's.
class BonusDesk {
public:
    static constexpr int kExchangesPerMonth = 3;

    struct Outcome {
        int code = 200;
        QString message;
        QJsonValue data;
    };

    BonusDesk(SandboxDatabase& db, TradingAccounts& accounts);
    bool isReady() const { return m_ready; }
    // Told once a coupon of the user's is stored changed (given, claimed): its id.
    void setCouponChanged(std::function<void(const QString& userId, const QString& couponId)> changed) {
        m_couponChanged = std::move(changed);
    }

    QJsonObject bonusInfo(const QString& userId);
    // Task images are addresses under the web base ("http://host:port").
    QJsonArray recommendTasks(const QString& userId, const QString& webBase);
    QJsonObject bonusRecords(const QString& userId, int pageNo, int pageSize);
    QJsonObject exchangeRecords(const QString& userId, int pageNo, int pageSize);
    Outcome exchange(const QString& userId);
    // The invited friends whose lots this month help unlock the user's bonus, by rank.
    QJsonObject friendHelpDetail(const QString& userId, int pageNo, int pageSize);
    // Whether a coupon of the user's can be claimed now.
    bool canReceive(const QString& userId);

    // Coupons: trading coupons (numeric ids), loss protections ("LP" ids, claimed through
    // the trading engine, which pays the protected loss) and the desk's own red packages
    // ("RP" ids).
    QJsonObject coupons(const QString& userId, bool archive, int pageNo, int pageSize);
    std::optional<QJsonObject> coupon(const QString& userId, const QString& id);
    Outcome claim(const QString& userId, const QString& id);
    // A cashback coupon the back office gives the user, claimable now: its "RP" id; empty
    // for an amount that is not above 0 or when the database refused.
    QString grantCoupon(const QString& userId, const QString& name, const QString& rewardMoney);

    // The reward of the user's first bind of a phone number or an e-mail address, credited
    // once per user: a later bind finds it paid. Runs inside the caller's transaction, the
    // one that stores the bind, so both are kept or neither; false when the database refused.
    [[nodiscard]] bool creditFirstBind(const QString& userId);

    QJsonArray groups(const QString& userId, const QString& webBase);
    Outcome joinGroup(const QString& userId, const QString& associationId);

private:
    struct FriendHelp {
        QString userId;
        ExactDecimal lots;
    };
    QList<FriendHelp> friendsHelp(const QString& userId, qint64 now);
    ExactDecimal friendsUnlocked(const QString& userId, qint64 now);
    void settle(const QString& userId);
    void seedUser(const QString& userId);
    bool credit(const QString& userId, const QString& key, const QString& title, const QString& source,
                const ExactDecimal& money);
    ExactDecimal available(const QString& userId, qint64 now);
    ExactDecimal lotsThisMonth(const QString& userId, qint64 monthStart);
    ExactDecimal exchangedSince(const QString& userId, qint64 since, int* count);
    ExactDecimal convertible(const QString& userId, qint64 now, int* restCount);

    SandboxDatabase& m_db;
    TradingAccounts& m_accounts;
    bool m_ready = false;
    std::function<void(const QString&, const QString&)> m_couponChanged;
};

} // namespace sandbox
