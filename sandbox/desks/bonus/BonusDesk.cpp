/*
 * Keeps a user's bonus as a ledger of credits and turns the unlocked part of it into funds on a
 * live account. Credits come from finished tasks, copied positions, claimed red packages, joined
 * groups and a first bind, and each goes through credit() under a key that is unique per user, so
 * a repeat adds nothing. The read methods that depend on new credits call settle() first, which
 * derives what is owed from the trading records. Lots traded this month, the user's own and
 * invited friends', set how much convertible() frees, and exchange() spends it from the oldest
 * expiry on. The database tables hold the state, and steps that belong together share one
 * transaction.
 */
#include "sandbox/desks/bonus/BonusDesk.h"

#include "sandbox/desks/bonus/FollowerRewards.h"
#include "sandbox/desks/bonus/RedPackage.h"
#include "sandbox/desks/bonus/WelcomeRewards.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeJson.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QUuid>
#include <QTimeZone>
#include <algorithm>
#include <limits>

namespace sandbox {
namespace {

constexpr qint64 kBonusDayMs = 24LL * 3600 * 1000;
// The LL in the day constant matters here: 90 days are 7,776,000,000 ms, more than a 32-bit int
// can hold.
constexpr qint64 kBonusLifetimeMs = 90 * kBonusDayMs;
// Counts from the moment a red package row is written, for the welcome packages as well as for
// granted ones.
constexpr qint64 kCouponLifetimeMs = 7 * kBonusDayMs;
// Upper bound for the rows asked of the trade store per account, used both for fund flows and for
// ended orders.
constexpr int kBonusRecordLimit = 1000;
// What one lot traded this month unlocks for exchange.
const ExactDecimal kUnlockPerLot = ExactDecimal::of("100");

qint64 bonusNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Months are cut in UTC, whatever the user's time zone: an instant on the 15th gives 00:00 UTC on
// the 1st. The unlocked lots, the friends' lots and the number of exchanges left share this start,
// so they roll over together.
qint64 bonusMonthStart(qint64 now) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(now, QTimeZone::utc()).date();
    return QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

// Text that does not parse counts as a default ExactDecimal, the same value the sums here start
// from, so one bad row cannot stop a total.
ExactDecimal bonusDecimal(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// Gives the two-decimal text in which the desk stores amounts and shows them. Values pass through
// here before they are written, so what is read back equals what was shown.
QString bonusMoney(const ExactDecimal& value) { return value.rounded(2).toString(2); }

// A recommended task. Its key serves both as the id the app sees and as the credit key in the
// ledger, so renaming a key would credit the task once more to users who already have it.
struct BonusTask {
    const char* key;
    const char* name;
    const char* reward;
    const char* url;
    const char* icon; // under the web root
    // Whether the desk credits the reward to the user's bonus; the identity task's reward is
    // the cash bonus the identity's approval books on the live account.
    bool creditedHere = true;
};

// The tasks the desk recommends, in order.
const BonusTask kBonusTasks[] = {
    {"task:deposit", "Make your first deposit", welcome_rewards::kDepositTask, "ovrin://qvx/account/recharge",
     "/images/bonus/task-deposit.svg"},
    {"task:kyc", "Verify your identity", welcome_rewards::kKycTask, "ovrin://qvx/account/kyc", "/images/bonus/task-kyc.svg",
     false},
    {"task:trade", "Trade 0.1 lots on a live account", welcome_rewards::kTradeTask, "ovrin://qvx/app/main?tab=trade",
     "/images/bonus/task-trade.svg"},
};

// What the user has achieved on live accounts, worked out afresh from the trade store for each
// call and not stored.
struct BonusProgress {
    bool deposit = false;
    bool kyc = false;
    ExactDecimal liveLots;
};

// Gathers the facts that tasks and the deposit red package depend on. Demo accounts are skipped
// for deposits, and the lots come from a count over live accounts without a time limit.
BonusProgress bonusProgressOf(TradingAccounts& accounts, const QString& userId) {
    BonusProgress progress;
    TradeStore& store = accounts.engine().store();
    progress.kyc = store.identity(userId).status == IdentityCheck::Approved;
    for (const TradeAccount& account : accounts.of(userId)) {
        if (account.isDemo())
            continue;
        // One positive DEPOSIT flow on one live account is enough. A flow of that type with a zero
        // or negative amount does not count.
        for (const FundFlow& flow : store.fundFlows(account.id, 0, 0, 0, kBonusRecordLimit))
            if (flow.type == QLatin1String("DEPOSIT") && flow.amount.sign() > 0)
                progress.deposit = true;
    }
    progress.liveLots = accounts.liveLotsOpened(userId, 0, std::numeric_limits<qint64>::max());
    return progress;
}

// The order id becomes part of the credit key, which is what ties one cashback to one position.
struct CopyCashback {
    qint64 orderId = 0;
    ExactDecimal reward;
};

// The lots a position opened with: those it holds and those its closes took.
ExactDecimal bonusOpenedLots(TradeStore& store, const TradeOrder& position, bool held) {
    // A partly closed position keeps its full size this way: opened with 1.0 lots and closed by
    // 0.4, it holds 0.6 and has a deal of 0.4, which again makes 1.0. For an ended position the
    // volume field is left out and the deals alone are summed.
    ExactDecimal lots = held ? position.volume : ExactDecimal();
    for (const TradeDeal& deal : store.dealsOfOrder(position.id))
        lots += deal.volume;
    return lots;
}

// The cashback each copied position of the user's earns, from the broker's own records of
// the position, whatever the opening request said.
QList<CopyCashback> bonusCopyCashbacks(TradingAccounts& accounts, const QString& userId) {
    QList<CopyCashback> found;
    TradeStore& store = accounts.engine().store();
    // Shared by held and ended orders. An order without a copy id is not a copied one, and one
    // without an open time has not become a position, so neither earns anything. Rewards of zero
    // are dropped here, which keeps empty lines out of the ledger.
    const auto add = [&](const TradeOrder& position, bool held) {
        if (position.copyId.isEmpty() || position.openTime <= 0)
            return;
        const ExactDecimal reward = follower_rewards::rewardFor(bonusOpenedLots(store, position, held));
        if (reward.sign() > 0)
            found.append(CopyCashback{position.id, reward});
    };
    // Held and ended orders are both visited, so a position opened and closed between two calls of
    // settle() still earns its cashback.
    for (const TradeAccount& account : accounts.of(userId)) {
        for (const TradeOrder& open : store.ordersOf(account.id, OrderStatus::Open))
            add(open, true);
        for (const TradeOrder& ended : store.endedOrdersOf(account.id, kBonusRecordLimit))
            add(ended, false);
    }
    return found;
}

// The last return serves whatever key is not matched above, so a new task needs its own branch or
// it is judged by the 0.1 lots of the trade task. Exactly 0.1 lots is enough.
bool bonusTaskDone(const BonusTask& task, const BonusProgress& progress) {
    const QLatin1String key(task.key);
    if (key == QLatin1String("task:deposit"))
        return progress.deposit;
    if (key == QLatin1String("task:kyc"))
        return progress.kyc;
    return progress.liveLots >= ExactDecimal::of("0.1");
}

// Cuts one page out of a complete list, with pages counted from 1. With 45 entries and a page size
// of 20, page 2 starts at index 20 and has a next page because 40 < 45; page 3 holds the last five
// and has none. A page past the end gives an empty list.
QJsonObject bonusPage(const QJsonArray& all, int pageNo, int pageSize) {
    // The cast comes before the multiplication, so on 64-bit builds a large page number times the
    // page size is not computed in int.
    const qsizetype from = qsizetype(pageNo - 1) * pageSize;
    QJsonArray list;
    for (qsizetype i = from; i < all.size() && i < from + pageSize; ++i)
        list.append(all.at(i));
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), from + pageSize < all.size()}};
}

// A credit of the user's bonus: what it was for, what is left of it, until when.
struct BonusRecord {
    qint64 id = 0;
    QString title;
    QString source;
    // The amount as credited. An exchange leaves it alone and lowers surplus instead, so the sum
    // of money still tells what the user earned in total.
    QString money;
    // Starts equal to money and falls towards zero as exchanges draw on it. What is left at the
    // expiry time no longer counts as available.
    QString surplus;
    qint64 createTime = 0;
    qint64 expireTime = 0;
};

// Ties column names to fields. Both the SELECT list, through names(), and the row reader, through
// reader(), come from this one table, so the two agree on the column order.
const RecordColumns<BonusRecord> kBonusRecordColumns{
    {"id", &BonusRecord::id},           {"title", &BonusRecord::title},
    {"source", &BonusRecord::source},   {"money", &BonusRecord::money},
    {"surplus", &BonusRecord::surplus}, {"create_time", &BonusRecord::createTime},
    {"expire_time", &BonusRecord::expireTime},
};

// An exchange of bonus into a live account.
struct BonusExchange {
    qint64 id = 0;
    QString money;
    qint64 createTime = 0;
};

const RecordColumns<BonusExchange> kBonusExchangeColumns{
    {"id", &BonusExchange::id},
    {"money", &BonusExchange::money},
    {"create_time", &BonusExchange::createTime},
};

// A friend who joined with the user's invite code, and when.
struct BonusFriend {
    QString inviteeId;
    qint64 bindTime = 0;
};

// The rows come from invite_binds, which the migration of this desk does not create; here the
// table is read and not written.
const RecordColumns<BonusFriend> kBonusFriendColumns{
    {"invitee_id", &BonusFriend::inviteeId},
    {"bind_time", &BonusFriend::bindTime},
};

// A red package as the app sees it: a deposit coupon waits for the first deposit, and one
// not claimed by its expiry is timed out.
struct ShownRedPackage {
    // A view computed at read time and not written back: a package shown as CanReceive after a
    // deposit is still Incomplete in its row, which claim() has to allow for.
    RedPackageStatus status;
    bool timedOut;

    // A package that waits for a deposit and has not expired is neither claimable nor archived, so
    // it stays in the current list without being payable.
    bool claimable() const { return status == RedPackageStatus::CanReceive && !timedOut; }
    bool archived() const { return timedOut || status == RedPackageStatus::Received; }
};

// Works out what the app sees from the stored status, the clock and the user's deposit.
ShownRedPackage shownRedPackage(const RedPackage& r, qint64 now, const BonusProgress& progress) {
    ShownRedPackage shown{r.status, false};
    // The deposit is applied before the expiry test, but it does not extend the life of the
    // package: one that has expired stays timed out even if the deposit comes later.
    if (shown.status == RedPackageStatus::Incomplete && progress.deposit)
        shown.status = RedPackageStatus::CanReceive;
    // A received package does not time out, and an expiry of zero or less means none is set. The
    // bound is inclusive, so a package is already timed out at the very millisecond of its expiry.
    shown.timedOut = shown.status != RedPackageStatus::Received && r.expireTime > 0 && r.expireTime <= now;
    return shown;
}

// The timed-out text replaces the status text here because timing out is not a stored status.
// Millisecond times go out as doubles, which represent whole numbers exactly up to 2^53, far above
// current times.
QJsonObject redPackageJson(const RedPackage& r, const ShownRedPackage& shown) {
    return QJsonObject{{QStringLiteral("id"), r.couponId()},
                       {QStringLiteral("name"), r.name},
                       {QStringLiteral("rewardMoney"), r.rewardMoney},
                       {QStringLiteral("receiveType"), r.receiveType},
                       {QStringLiteral("status"),
                        shown.timedOut ? QLatin1String(kTimedOutText) : redPackageStatuses().text(shown.status)},
                       {QStringLiteral("expireTime"), double(r.expireTime)},
                       {QStringLiteral("receiveTime"), double(r.receiveTime)},
                       {QStringLiteral("useTime"), double(r.useTime)},
                       {QStringLiteral("conditionDescribe"), r.condition},
                       {QStringLiteral("actionAddress"), r.actionAddress},
                       {QStringLiteral("actionType"), QStringLiteral("ROUTER")},
                       {QStringLiteral("applicableUserType"), r.applicableUserType},
                       {QStringLiteral("redPackageType"), r.redPackageType},
                       {QStringLiteral("expireDesc"), QString()}};
}

// The user's red packages of a known status, oldest first.
QList<RedPackage> bonusRedPackagesOf(SandboxDatabase& db, const QString& userId) {
    // The text of knownRedPackage() follows AND without a blank in the pattern, so it has to bring
    // its own separator. The two-argument arg() fills both places in one pass, so a percent sign
    // inside one text is not taken for a placeholder.
    return sqlRows(db.query(QStringLiteral("SELECT %1 FROM bonus_red_packages WHERE user_id = ? AND%2 ORDER BY id")
                                .arg(redPackageColumns().names(), knownRedPackage()),
                            userId),
                   redPackageColumns().reader());
}

// The user's red package the app names `id` ("RP" and its number).
std::optional<RedPackage> bonusRedPackage(SandboxDatabase& db, const QString& userId, const QString& id) {
    // "RP12" gives key 12. A missing prefix, nothing after it or letters after it end in nullopt
    // before the database is asked.
    if (!id.startsWith(QLatin1String("RP")))
        return std::nullopt;
    bool numeric = false;
    const qint64 key = id.mid(2).toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    // The user id is part of the condition, so a package of another user looks the same as one
    // that does not exist.
    return sqlFirstRow(db.query(QStringLiteral("SELECT %1 FROM bonus_red_packages WHERE id = ? AND user_id = ? AND%2")
                                    .arg(redPackageColumns().names(), knownRedPackage()),
                                key, userId),
                       redPackageColumns().reader());
}

// Gives a trade coupon the same field names as a red package, so that coupons() can mix both kinds
// in one list. The id stays a bare number, and coupon() relies on the missing prefix to tell the
// kinds apart.
QJsonObject tradeCouponJson(const TradeCoupon& coupon, qint64 now) {
    const QString status = coupon.timedOut(now) ? QLatin1String(kTimedOutText) : couponStatuses().text(coupon.status);
    return QJsonObject{
        {QStringLiteral("id"), QString::number(coupon.id)},
        {QStringLiteral("name"), coupon.name},
        {QStringLiteral("rewardMoney"), coupon.rewardMoney.toString(2)},
        {QStringLiteral("receiveType"), QStringLiteral("COUPON")},
        {QStringLiteral("redPackageType"), QStringLiteral("TRADE_VOUCHER")},
        {QStringLiteral("status"), status},
        {QStringLiteral("expireTime"), double(coupon.expireTime)},
        {QStringLiteral("receiveTime"), 0},
        {QStringLiteral("useTime"), 0},
        {QStringLiteral("markType"), QStringLiteral("LOSS_PROTECTION")},
        {QStringLiteral("conditionDescribe"),
         QStringLiteral("Pays for opening one position on your live account.\\nThe position's loss is covered up to %1 "
                        "USD.\\nA coupon position is closed as a whole.")
             .arg(coupon.rewardMoney.toString(2))},
        {QStringLiteral("actionAddress"), QStringLiteral("ovrin://qvx/app/main?tab=trade")},
        {QStringLiteral("actionType"), QStringLiteral("ROUTER")},
        {QStringLiteral("applicableUserType"), QStringLiteral("ALL")},
        {QStringLiteral("expireDesc"), QString()}};
}

// The protection number of a loss protection's coupon id ("LP" and digits).
std::optional<qint64> bonusLossProtectionId(const QString& id) {
    // "LP7" gives 7. For other text the result is empty and the callers go on to their next kind
    // of id, which also refuses a malformed "LP" id, as it neither starts with "RP" nor reads as a
    // number.
    if (!id.startsWith(QLatin1String("LP")))
        return std::nullopt;
    bool numeric = false;
    const qint64 key = id.mid(2).toLongLong(&numeric);
    return numeric ? std::optional<qint64>(key) : std::nullopt;
}

// Whether the coupon list shows a coupon among the used and timed-out ones.
bool isArchived(const TradeCoupon& coupon, qint64 now) { return coupon.timedOut(now) || coupon.status == CouponStatus::Used; }
// A protection that was paid out counts as finished just as a used one does. The trade coupon's
// version has no such case.
bool isArchived(const LossProtection& protection, qint64 now) {
    return protection.timedOut(now) || protection.status == ProtectionStatus::Used
           || protection.status == ProtectionStatus::Received;
}

// A community group with a reward for joining. The id goes into both the stored join and the
// credit key, so a changed id would count as a new group and be rewarded again.
struct BonusGroup {
    const char* id;
    const char* name;
    const char* appUrl;
    const char* htmlUrl;
    const char* reward;
    const char* icon; // under the web root
};

const BonusGroup kBonusGroups[] = {
    {"1001", "Ovrin Traders (Telegram)", "tg://resolve?domain=ovrin_traders", "https://t.me/ovrin_traders", "5",
     "/images/bonus/group-telegram.svg"},
    {"1002", "Ovrin Community (Facebook)", "fb://group/ovrin.community", "https://www.facebook.com/groups/ovrin.community",
     "3", "/images/bonus/group-facebook.svg"},
};

// Another user's phone as the ranking shows it: the number after the country code, its
// middle hidden.
QString bonusMaskedPhone(const QString& mobile) {
    // Takes the part after the last dash, or the whole text if there is none: "1-5550001234"
    // becomes "5550001234" and is shown as "555****1234". Numbers of up to six characters are
    // returned as they are.
    const QString number = mobile.section(QLatin1Char('-'), -1);
    if (number.size() <= 6)
        return number;
    return number.left(3) + QStringLiteral("****") + number.right(4);
}

} // namespace

BonusDesk::BonusDesk(SandboxDatabase& db, TradingAccounts& accounts) : m_db(db), m_accounts(accounts) {
    // The UNIQUE constraints carry the rules of the desk: INSERT OR IGNORE relies on them to make
    // credits, welcome packages and group joins happen once per user. Amounts are TEXT, so
    // decimals are kept digit for digit and not as floating point.
    m_ready = m_db.migrate(
        QStringLiteral("bonus"),
        {{1, "CREATE TABLE bonus_records ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, credit_key TEXT NOT NULL,"
             " title TEXT NOT NULL, source TEXT NOT NULL, money TEXT NOT NULL, surplus TEXT NOT NULL,"
             " create_time INTEGER NOT NULL, expire_time INTEGER NOT NULL, UNIQUE (user_id, credit_key));"
             "CREATE TABLE bonus_exchanges ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, account_id INTEGER NOT NULL,"
             " money TEXT NOT NULL, create_time INTEGER NOT NULL);"
             "CREATE TABLE bonus_red_packages ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, seed_key TEXT NOT NULL, name TEXT NOT NULL,"
             " reward_money TEXT NOT NULL, receive_type TEXT NOT NULL, status TEXT NOT NULL,"
             " expire_time INTEGER NOT NULL, receive_time INTEGER NOT NULL DEFAULT 0, use_time INTEGER NOT NULL DEFAULT 0,"
             " condition TEXT NOT NULL, action_address TEXT NOT NULL, applicable_user_type TEXT NOT NULL,"
             " red_package_type TEXT NOT NULL, UNIQUE (user_id, seed_key));"
             "CREATE TABLE bonus_group_joins ("
             " user_id TEXT NOT NULL, association_id TEXT NOT NULL, join_time INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, association_id));"}});
}

// Gives the user the two welcome packages. It may run as often as wanted: a row with the same user
// and seed key is left as it is, so a claimed package is not reopened and its seven days run from
// the first call that stored it.
void BonusDesk::seedUser(const QString& userId) {
    const qint64 now = bonusNowMs();
    const auto seed = [&](const char* key, const char* name, const char* money, const char* receiveType,
                          RedPackageStatus status, const char* condition, const char* action, const char* userType) {
        return m_db
            .query(QStringLiteral("INSERT OR IGNORE INTO bonus_red_packages (user_id, seed_key, name, reward_money,"
                                  " receive_type, status, expire_time, condition, action_address, applicable_user_type,"
                                  " red_package_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   userId, QString::fromLatin1(key), QString::fromLatin1(name), QString::fromLatin1(money),
                   QString::fromLatin1(receiveType), redPackageStatuses().text(status), now + kCouponLifetimeMs,
                   QString::fromLatin1(condition), QString::fromLatin1(action), QString::fromLatin1(userType),
                   QStringLiteral("WELCOME"))
            .run();
    };
    // Both packages are stored or neither. The result is not passed on; after a failure the next
    // call tries again.
    m_db.transaction([&] {
        return seed("welcome:register", "Welcome cashback", welcome_rewards::kRegisterCashback, "CASH_BACK", RedPackageStatus::CanReceive,
                    "For new users: claim it within 7 days.\\nThe cashback is added to your bonus.", "", "NEW_USER")
               && seed("welcome:deposit", "First deposit bonus", welcome_rewards::kFirstDepositCoupon, "CASH_BONUS", RedPackageStatus::Incomplete,
                       "Make your first deposit to a live account, then claim it.\\nThe bonus is added to your bonus.",
                       "ovrin://qvx/account/recharge", "NEW_USER");
    });
}

// Writes a red package that can be claimed at once and returns its app id, such as "RP12". An
// empty string means that nothing was granted, either because the amount is not a positive number
// or because the insert failed.
QString BonusDesk::grantCoupon(const QString& userId, const QString& name, const QString& rewardMoney) {
    const std::optional<ExactDecimal> money = ExactDecimal::parse(rewardMoney);
    if (!money || money->sign() <= 0)
        return QString();
    // Runs before the insert, so for a user not seen before, the welcome packages get the lower
    // ids and come first in a list ordered by id.
    seedUser(userId);
    const qint64 now = bonusNowMs();
    // Each grant is a coupon of its own.
    const QString key = QStringLiteral("granted:%1:%2").arg(now).arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!m_db
             .query(QStringLiteral("INSERT INTO bonus_red_packages (user_id, seed_key, name, reward_money, receive_type,"
                                   " status, expire_time, condition, action_address, applicable_user_type, red_package_type)"
                                   " VALUES (?, ?, ?, ?, 'CASH_BACK', ?, ?, '', '', 'ALL', 'GRANTED')"),
                    userId, key, name, bonusMoney(*money), redPackageStatuses().text(RedPackageStatus::CanReceive),
                    now + kCouponLifetimeMs)
             .run())
        return QString();
    // Refers to the insert just made, so no other insert may come between the two.
    return QStringLiteral("RP%1").arg(m_db.lastInsertId());
}

// Adds one line to the ledger. True means that no error occurred, not that money was added: if the
// user already has the key, the row is ignored and its amount, surplus and expiry stay as first
// stored. Callers can therefore repeat a credit freely, but must choose a key that names the one
// event being paid.
bool BonusDesk::credit(const QString& userId, const QString& key, const QString& title, const QString& source,
                       const ExactDecimal& money) {
    const qint64 now = bonusNowMs();
    return m_db
        .query(QStringLiteral("INSERT OR IGNORE INTO bonus_records (user_id, credit_key, title, source, money, surplus,"
                              " create_time, expire_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               userId, key, title, source, bonusMoney(money), bonusMoney(money), now, now + kBonusLifetimeMs)
        .run();
}

// Brings the ledger up to date with what the user has done so far. The credits are derived again
// on each call and the unique keys drop those already booked, so no event has to be caught at the
// moment it happens. Without a user id it does nothing.
void BonusDesk::settle(const QString& userId) {
    if (userId.isEmpty())
        return;
    // Has a transaction of its own and is finished before the one below begins.
    seedUser(userId);
    const BonusProgress progress = bonusProgressOf(m_accounts, userId);
    // If one credit fails, the whole batch is given up and false is returned to the transaction;
    // the next settle() derives the same credits again.
    m_db.transaction([&] {
        for (const BonusTask& task : kBonusTasks)
            if (task.creditedHere && bonusTaskDone(task, progress)
                && !credit(userId, QString::fromLatin1(task.key), QString::fromLatin1(task.name), QStringLiteral("TASK"),
                           ExactDecimal::of(task.reward)))
                return false;
        // The key holds the order id, so a position pays once, with the reward worked out by the
        // first settle() that stored it. Later partial closes do not change that amount.
        for (const CopyCashback& copy : bonusCopyCashbacks(m_accounts, userId))
            if (!credit(userId, QStringLiteral("copy:%1").arg(copy.orderId), QStringLiteral("Copy order cashback"),
                        QStringLiteral("COPY"), copy.reward))
                return false;
        return true;
    });
}

// One fixed key covers both ways of binding: after a bound phone, binding an e-mail address adds
// nothing more.
bool BonusDesk::creditFirstBind(const QString& userId) {
    return credit(userId, QStringLiteral("welcome:bind"), QStringLiteral("Phone or e-mail bound"), QStringLiteral("TASK"),
                  ExactDecimal::of(welcome_rewards::kBindAccount));
}

// Sums what is left of the credits that have not expired. Adding up in ExactDecimal keeps the
// cents exact, whereas SUM in SQLite would turn the text amounts into floating point.
ExactDecimal BonusDesk::available(const QString& userId, qint64 now) {
    ExactDecimal sum;
    for (const QString& surplus :
         sqlRows(m_db.query(QStringLiteral("SELECT surplus FROM bonus_records WHERE user_id = ? AND expire_time > ?"), userId,
                            now),
                 [](const SqlStatement& row) { return row.text(0); }))
        sum += bonusDecimal(surplus);
    return sum;
}

ExactDecimal BonusDesk::lotsThisMonth(const QString& userId, qint64 monthStart) {
    // The positions opened this month, held or closed: a position across a month end
    // unlocks in one month only, as friends cash counts it.
    return m_accounts.liveLotsOpened(userId, monthStart, std::numeric_limits<qint64>::max());
}

// Sums the exchanges from a given time on, that instant included; zero covers the user's whole
// history. The number of exchanges is written to count unless it is null.
ExactDecimal BonusDesk::exchangedSince(const QString& userId, qint64 since, int* count) {
    ExactDecimal sum;
    const QList<QString> rows = sqlRows(
        m_db.query(QStringLiteral("SELECT money FROM bonus_exchanges WHERE user_id = ? AND create_time >= ?"), userId, since),
        [](const SqlStatement& row) { return row.text(0); });
    for (const QString& money : rows)
        sum += bonusDecimal(money);
    if (count)
        *count = int(rows.size());
    return sum;
}

// How much bonus can be exchanged now: what this month's lots unlock, less what was already
// exchanged this month, and at most what is available. With 1.25 own lots, 50 unlocked by friends
// and 60 already exchanged, 125 + 50 - 60 = 115 is unlocked; with 80 available the result is 80.
// Exchanges left are reported through restCount and do not lower the amount, so the caller has to
// check them.
ExactDecimal BonusDesk::convertible(const QString& userId, qint64 now, int* restCount) {
    const qint64 monthStart = bonusMonthStart(now);
    int exchanges = 0;
    const ExactDecimal exchanged = exchangedSince(userId, monthStart, &exchanges);
    if (restCount)
        *restCount = std::max(0, kExchangesPerMonth - exchanges);
    // Each term counts from the same month start, so an unlock not used by the end of the month is
    // lost and is not carried over.
    ExactDecimal unlocked = (lotsThisMonth(userId, monthStart) * kUnlockPerLot).rounded(2) + friendsUnlocked(userId, now)
                            - exchanged;
    const ExactDecimal have = available(userId, now);
    if (unlocked > have)
        unlocked = have;
    // When the exchanges have used up what the lots unlock, the result is zero and not a negative
    // amount.
    return unlocked.sign() > 0 ? unlocked : ExactDecimal();
}

QJsonObject BonusDesk::bonusInfo(const QString& userId) {
    // Comes first so that the sums below include credits earned since the last call.
    settle(userId);
    const qint64 now = bonusNowMs();
    int rest = 0;
    const ExactDecimal canExchange = convertible(userId, now, &rest);
    // Start time zero takes in the exchanges of earlier months too, unlike the sum inside
    // convertible().
    const ExactDecimal exchanged = exchangedSince(userId, 0, nullptr);
    ExactDecimal earned;
    // Expired credits are included, so this total can be far above the available bonus: it is what
    // was ever credited, before exchanges and expiry.
    for (const QString& money :
         sqlRows(m_db.query(QStringLiteral("SELECT money FROM bonus_records WHERE user_id = ?"), userId),
                 [](const SqlStatement& row) { return row.text(0); }))
        if (bonusDecimal(money).sign() > 0)
            earned += bonusDecimal(money);
    return QJsonObject{{QStringLiteral("bonus"), bonusMoney(available(userId, now))},
                       {QStringLiteral("convertibleBonus"), bonusMoney(canExchange)},
                       {QStringLiteral("cumulativeHandMonth"), lotsThisMonth(userId, bonusMonthStart(now)).toString(2)},
                       {QStringLiteral("exchangeRestCount"), QString::number(rest)},
                       {QStringLiteral("friendBonus"), bonusMoney(friendsUnlocked(userId, now))},
                       {QStringLiteral("friendCount"), QString::number(friendsHelp(userId, now).size())},
                       {QStringLiteral("myBonus"), bonusMoney(earned)},
                       // The equity the user's exchanges booked so far.
                       {QStringLiteral("stageMoney"), bonusMoney(exchanged)},
                       {QStringLiteral("withdrawBonus"), bonusMoney(exchanged)}};
}

// The status comes from the user's progress and not from the ledger. The identity task can
// therefore show FINISH although no bonus record of this desk belongs to it.
QJsonArray BonusDesk::recommendTasks(const QString& userId, const QString& webBase) {
    settle(userId);
    const BonusProgress progress = bonusProgressOf(m_accounts, userId);
    QJsonArray list;
    for (const BonusTask& task : kBonusTasks) {
        const bool done = bonusTaskDone(task, progress);
        list.append(QJsonObject{{QStringLiteral("id"), QString::fromLatin1(task.key)},
                                {QStringLiteral("name"), QString::fromLatin1(task.name)},
                                {QStringLiteral("type"), QStringLiteral("1")},
                                {QStringLiteral("reward"), QString::fromLatin1(task.reward)},
                                {QStringLiteral("status"), done ? QStringLiteral("FINISH") : QStringLiteral("INIT")},
                                {QStringLiteral("url"), QString::fromLatin1(task.url)},
                                {QStringLiteral("icon"), webBase + QString::fromLatin1(task.icon)}});
    }
    return list;
}

// Newest first. The list is built in full and then cut by bonusPage(), which needs the total to
// tell whether a next page exists.
QJsonObject BonusDesk::bonusRecords(const QString& userId, int pageNo, int pageSize) {
    settle(userId);
    const qint64 now = bonusNowMs();
    QJsonArray all;
    for (const BonusRecord& record :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM bonus_records WHERE user_id = ? ORDER BY id DESC")
                                .arg(kBonusRecordColumns.names()),
                            userId),
                 kBonusRecordColumns.reader())) {
        // The exact opposite of the expire_time > now in available(), so a line shown as VALID is
        // one whose surplus still counts.
        const bool expired = record.expireTime <= now;
        all.append(QJsonObject{{QStringLiteral("id"), QString::number(record.id)},
                               {QStringLiteral("type"), record.title},
                               {QStringLiteral("source"), record.source},
                               {QStringLiteral("money"), record.money},
                               {QStringLiteral("surplus"), record.surplus},
                               {QStringLiteral("createTime"), QString::number(record.createTime)},
                               {QStringLiteral("expireTime"), QString::number(record.expireTime)},
                               {QStringLiteral("status"), expired ? QStringLiteral("TIMEOUT") : QStringLiteral("VALID")}});
    }
    return bonusPage(all, pageNo, pageSize);
}

// The status can be a constant because a row exists only if its exchange was committed, and that
// includes the booking on the account. No settle() is needed, as new credits do not alter past
// exchanges.
QJsonObject BonusDesk::exchangeRecords(const QString& userId, int pageNo, int pageSize) {
    QJsonArray all;
    for (const BonusExchange& exchange :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM bonus_exchanges WHERE user_id = ? ORDER BY id DESC")
                                .arg(kBonusExchangeColumns.names()),
                            userId),
                 kBonusExchangeColumns.reader()))
        all.append(QJsonObject{{QStringLiteral("id"), QString::number(exchange.id)},
                               {QStringLiteral("money"), exchange.money},
                               {QStringLiteral("createTime"), QString::number(exchange.createTime)},
                               {QStringLiteral("status"), QStringLiteral("SUCCESS")},
                               {QStringLiteral("statusText"), QStringLiteral("Credited")}});
    return bonusPage(all, pageNo, pageSize);
}

// Exchanges the whole convertible amount at once; the caller cannot ask for a part. Refusals
// before the booking answer 400 and change no exchange data, a failed booking answers 500, and
// success returns the refreshed bonusInfo().
BonusDesk::Outcome BonusDesk::exchange(const QString& userId) {
    settle(userId);
    std::optional<TradeAccount> live;
    // The first account that is not a demo receives the funds, in the order in which the accounts
    // are listed.
    for (const TradeAccount& account : m_accounts.of(userId))
        if (!account.isDemo()) {
            live = account;
            break;
        }
    if (!live)
        return {400, QStringLiteral("Open a live account to exchange your bonus"), {}};
    const qint64 now = bonusNowMs();
    int rest = 0;
    const ExactDecimal amount = convertible(userId, now, &rest);
    // Tested before the amount, so a user who has used up the month's exchanges is told so even if
    // bonus is still unlocked.
    if (rest <= 0)
        return {400, QStringLiteral("No exchanges are left this month"), {}};
    if (amount.sign() <= 0)
        return {400, QStringLiteral("No bonus can be exchanged now"), {}};
    // The exchange, the ledger's deductions and the account's fund flow are kept together.
    QString refusal;
    const bool kept = m_db.transaction([&] {
        ExactDecimal left = amount;
        // The credits that expire first are spent first, which leaves the user the longest-lived
        // ones. The query uses the same time as convertible(), which capped the amount at the sum
        // of these rows, so they cover it.
        const QList<BonusRecord> open =
            sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM bonus_records WHERE user_id = ? AND expire_time > ?"
                                              " ORDER BY expire_time, id")
                                   .arg(kBonusRecordColumns.names()),
                               userId, now),
                    kBonusRecordColumns.reader());
        // Pairs a record id with the surplus that remains, not with the amount taken. An exchange
        // of 30 from records of 20 and 50 gives 0 for the first and 40 for the second.
        QList<QPair<qint64, ExactDecimal>> takes;
        for (const BonusRecord& record : open) {
            if (left.sign() <= 0)
                break;
            const ExactDecimal surplus = bonusDecimal(record.surplus);
            if (surplus.sign() <= 0)
                continue;
            // Takes the smaller of the two, so neither the surplus nor the open rest can go below
            // zero.
            const ExactDecimal take = surplus < left ? surplus : left;
            takes.append({record.id, surplus - take});
            left -= take;
        }
        for (const auto& [id, surplus] : takes)
            if (!m_db.query(QStringLiteral("UPDATE bonus_records SET surplus = ? WHERE id = ?"), bonusMoney(surplus), id).run())
                return false;
        if (!m_db.query(QStringLiteral("INSERT INTO bonus_exchanges (user_id, account_id, money, create_time)"
                                       " VALUES (?, ?, ?, ?)"),
                        userId, live->id, bonusMoney(amount), now)
                 .run())
            return false;
        // Booked last, when the ledger and the exchange row are already written. If the account
        // refuses, false is returned, the transaction keeps none of it, and the refusal's text
        // survives outside for the answer.
        const TradeOutcome<TradeAccount> booked =
            m_accounts.bookFunds(*live, bonusMoney(amount), QStringLiteral("BONUS"), QStringLiteral("Bonus exchange"));
        if (!booked.ok())
            refusal = booked.refusal().message;
        return booked.ok();
    });
    if (!kept)
        return {500, refusal.isEmpty() ? QStringLiteral("The exchange could not be booked") : refusal, {}};
    return {200, QString(), bonusInfo(userId)};
}

// Computes the ranking anew from the invite binds and the friends' lots. Both the unlocked sum and
// the detail page build on it, so they agree on who counts.
QList<BonusDesk::FriendHelp> BonusDesk::friendsHelp(const QString& userId, qint64 now) {
    // The friends who joined with the user's invite code and traded on a live account this
    // month since joining, the most lots first; their lots unlock the user's bonus as the
    // user's own do.
    const qint64 monthStart = bonusMonthStart(now);
    QList<FriendHelp> friends;
    for (const BonusFriend& joined :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM invite_binds WHERE inviter_id = ?").arg(kBonusFriendColumns.names()),
                            userId),
                 kBonusFriendColumns.reader())) {
        FriendHelp help;
        help.userId = joined.inviteeId;
        // The later of the two times applies: a friend who joined last month counts from the 1st,
        // one who joined on the 10th counts from that moment, so lots traded before joining unlock
        // nothing.
        help.lots = m_accounts.liveLotsOpened(help.userId, std::max(monthStart, joined.bindTime),
                                              std::numeric_limits<qint64>::max());
        // Friends without lots are left out, so the friend counts shown to the app are of those
        // who helped this month, not of everyone invited.
        if (help.lots.sign() > 0)
            friends.append(help);
    }
    // Equal lots are ordered by user id. That fixes the order completely, so a friend does not
    // jump between pages from one request to the next while the lots stay the same.
    std::stable_sort(friends.begin(), friends.end(), [](const FriendHelp& a, const FriendHelp& b) {
        return b.lots < a.lots || (!(a.lots < b.lots) && a.userId < b.userId);
    });
    return friends;
}

// Rounds per friend and then adds, so that the total equals the sum of the amounts listed by
// friendHelpDetail(). Rounding the sum instead could differ by a cent.
ExactDecimal BonusDesk::friendsUnlocked(const QString& userId, qint64 now) {
    ExactDecimal total;
    for (const FriendHelp& help : friendsHelp(userId, now))
        total += (help.lots * kUnlockPerLot).rounded(2);
    return total;
}

// The bonus and count cover all helping friends, while the ranking list holds just the requested
// page.
QJsonObject BonusDesk::friendHelpDetail(const QString& userId, int pageNo, int pageSize) {
    const qint64 now = bonusNowMs();
    const QList<FriendHelp> friends = friendsHelp(userId, now);
    QJsonArray all;
    ExactDecimal total;
    for (const FriendHelp& help : friends) {
        // The same formula as in friendsUnlocked(); the two have to change together, or the detail
        // page would no longer match the exchange.
        const ExactDecimal unlocked = (help.lots * kUnlockPerLot).rounded(2);
        total += unlocked;
        const std::optional<UserStore::User> user = m_accounts.users().findById(help.userId);
        // The nickname is preferred, then the masked phone number. A friend whose user record is
        // not found is still listed, with an empty name, so that the lots and the total stay
        // complete.
        const QString name = !user ? QString() : !user->nickname.isEmpty() ? user->nickname : bonusMaskedPhone(user->mobile);
        all.append(QJsonObject{{QStringLiteral("friendIcon"), user ? user->profilePhoto : QString()},
                               {QStringLiteral("friendName"), name},
                               {QStringLiteral("helpExchange"), bonusMoney(unlocked)},
                               {QStringLiteral("transactionHands"), help.lots.toString(2)}});
    }
    // The same cut as in bonusPage(), written out because this answer uses other field names and
    // has no haveNext.
    const qsizetype from = qsizetype(pageNo - 1) * pageSize;
    QJsonArray page;
    for (qsizetype i = from; i < all.size() && i < from + pageSize; ++i)
        page.append(all.at(i));
    return QJsonObject{{QStringLiteral("friendBonus"), bonusMoney(total)},
                       {QStringLiteral("friendCount"), QString::number(friends.size())},
                       {QStringLiteral("friendRankingList"), page}};
}

// Looks at red packages alone; loss protections that claim() can also pay do not influence the
// answer.
bool BonusDesk::canReceive(const QString& userId) {
    // Any red package of the user's that a claim would pay now.
    settle(userId);
    const qint64 now = bonusNowMs();
    const BonusProgress progress = bonusProgressOf(m_accounts, userId);
    for (const RedPackage& package : bonusRedPackagesOf(m_db, userId))
        if (shownRedPackage(package, now, progress).claimable())
            return true;
    return false;
}

// Collects red packages, then trade coupons, then loss protections, in that order and not sorted
// by time across the kinds. The archive test is compared with the flag, so a coupon falls into
// exactly one of the two lists at a given moment.
QJsonObject BonusDesk::coupons(const QString& userId, bool archive, int pageNo, int pageSize) {
    settle(userId);
    const qint64 now = bonusNowMs();
    const BonusProgress progress = bonusProgressOf(m_accounts, userId);
    QJsonArray all;
    for (const RedPackage& package : bonusRedPackagesOf(m_db, userId)) {
        const ShownRedPackage shown = shownRedPackage(package, now, progress);
        if (shown.archived() == archive)
            all.append(redPackageJson(package, shown));
    }
    for (const TradeCoupon& trade : m_accounts.engine().store().couponsOf(userId))
        if (isArchived(trade, now) == archive)
            all.append(tradeCouponJson(trade, now));
    for (const LossProtection& protection : m_accounts.engine().store().lossProtectionsOf(userId))
        if (isArchived(protection, now) == archive)
            all.append(trade_json::lossProtection(protection, now));
    return bonusPage(all, pageNo, pageSize);
}

// The form of the id picks the kind: "RP12" is a red package, "LP7" a loss protection and a bare
// number a trade coupon. Unknown ids give nullopt.
std::optional<QJsonObject> BonusDesk::coupon(const QString& userId, const QString& id) {
    settle(userId);
    const qint64 now = bonusNowMs();
    if (id.startsWith(QLatin1String("RP"))) {
        const std::optional<RedPackage> package = bonusRedPackage(m_db, userId, id);
        if (!package)
            return std::nullopt;
        return redPackageJson(*package, shownRedPackage(*package, now, bonusProgressOf(m_accounts, userId)));
    }
    if (const std::optional<qint64> protectionId = bonusLossProtectionId(id)) {
        const std::optional<LossProtection> protection = m_accounts.engine().store().lossProtection(*protectionId);
        // The lookup goes by number alone, so the owner is compared here. A protection of another
        // user gives the same answer as a missing one.
        if (!protection || protection->userId != userId)
            return std::nullopt;
        return trade_json::lossProtection(*protection, now);
    }
    bool numeric = false;
    const qint64 key = id.toLongLong(&numeric);
    // The store is asked only when the whole id is a number; the owner is again compared
    // afterwards.
    const std::optional<TradeCoupon> trade = numeric ? m_accounts.engine().store().coupon(key) : std::nullopt;
    if (!trade || trade->userId != userId)
        return std::nullopt;
    return tradeCouponJson(*trade, now);
}

// Pays out a loss protection or a red package. Trade coupons are not claimed here: their bare
// number finds no red package and the claim is refused.
BonusDesk::Outcome BonusDesk::claim(const QString& userId, const QString& id) {
    if (const std::optional<qint64> protectionId = bonusLossProtectionId(id)) {
        // The engine does the whole claim, and its refusal code and message are handed on
        // unchanged. Nothing is added to the bonus ledger here.
        const TradeOutcome<LossProtection> paid = m_accounts.engine().claimLossProtection(userId, *protectionId);
        if (!paid.ok())
            return {paid.refusal().code, paid.refusal().message, {}};
        return {200, QString(), trade_json::lossProtection(paid.value(), bonusNowMs())};
    }
    settle(userId);
    const qint64 now = bonusNowMs();
    const std::optional<RedPackage> found = bonusRedPackage(m_db, userId, id);
    // Judges the package as the app sees it, so expiry and the deposit condition are checked
    // before the transaction. The update below looks at the stored status only.
    if (!found || !shownRedPackage(*found, now, bonusProgressOf(m_accounts, userId)).claimable())
        return {400, QStringLiteral("This coupon cannot be claimed"), {}};
    const StatusTexts<RedPackageStatus>& statuses = redPackageStatuses();
    // The update accepts Incomplete as well as CanReceive, because a deposit makes a package
    // claimable without changing its row. An update that matches no row still runs without error,
    // so changes() must be exactly 1, and it has to be read before another statement replaces the
    // number.
    const bool kept = m_db.transaction([&] {
        // The status guard makes a repeated claim change nothing.
        if (!m_db.query(QStringLiteral("UPDATE bonus_red_packages SET status = ?, receive_time = ?"
                                       " WHERE id = ? AND user_id = ? AND status IN (%1)")
                            .arg(statuses.sqlList({RedPackageStatus::CanReceive, RedPackageStatus::Incomplete})),
                        statuses.text(RedPackageStatus::Received), now, found->id, userId)
                 .run()
            || m_db.changes() != 1)
            return false;
        // In the same transaction as the status change, so a package does not become Received
        // without its money. The key is made from the package id, so even packages with the same
        // name are credited separately.
        return credit(userId, QStringLiteral("coupon:%1").arg(found->id), found->name, QStringLiteral("COUPON"),
                      bonusDecimal(found->rewardMoney));
    });
    if (!kept)
        return {400, QStringLiteral("This coupon cannot be claimed"), {}};
    return {200, QString(), {}};
}

// Can be asked without a user: an empty id skips the database and shows the groups as NOT_JOINED.
// The sort number starts at 1 and follows the order of the table.
QJsonArray BonusDesk::groups(const QString& userId, const QString& webBase) {
    QJsonArray list;
    int sort = 0;
    for (const BonusGroup& group : kBonusGroups) {
        const bool joined = !userId.isEmpty()
                            && sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM bonus_group_joins WHERE user_id = ?"
                                                                     " AND association_id = ?"),
                                                      userId, QString::fromLatin1(group.id)),
                                           [](const SqlStatement&) { return true; })
                                   .has_value();
        list.append(QJsonObject{{QStringLiteral("id"), QString::fromLatin1(group.id)},
                                {QStringLiteral("associationId"), QString::fromLatin1(group.id)},
                                {QStringLiteral("name"), QString::fromLatin1(group.name)},
                                {QStringLiteral("appUrl"), QString::fromLatin1(group.appUrl)},
                                {QStringLiteral("htmlUrl"), QString::fromLatin1(group.htmlUrl)},
                                {QStringLiteral("icon"), webBase + QString::fromLatin1(group.icon)},
                                {QStringLiteral("rewardCashback"), QString::fromLatin1(group.reward)},
                                {QStringLiteral("sort"), QString::number(++sort)},
                                {QStringLiteral("status"), joined ? QStringLiteral("JOINED") : QStringLiteral("NOT_JOINED")}});
    }
    return list;
}

// Stores the join and its reward together. Joining a second time succeeds but changes nothing,
// since both inserts are ignored: the join by its primary key, the credit by its "group:" key.
BonusDesk::Outcome BonusDesk::joinGroup(const QString& userId, const QString& associationId) {
    const BonusGroup* group = nullptr;
    for (const BonusGroup& known : kBonusGroups)
        if (associationId == QLatin1String(known.id))
            group = &known;
    // An unknown id is refused before anything is written, which also guarantees that the pointer
    // is set when the transaction reads the reward.
    if (!group)
        return {400, QStringLiteral("Unknown group"), {}};
    const bool kept = m_db.transaction([&] {
        return m_db.query(QStringLiteral("INSERT OR IGNORE INTO bonus_group_joins (user_id, association_id, join_time)"
                                         " VALUES (?, ?, ?)"),
                          userId, associationId, bonusNowMs())
                   .run()
               && credit(userId, QStringLiteral("group:%1").arg(associationId),
                         QStringLiteral("Joined %1").arg(QString::fromLatin1(group->name)), QStringLiteral("GROUP"),
                         ExactDecimal::of(group->reward));
    });
    return kept ? Outcome{} : Outcome{500, QStringLiteral("The join could not be stored"), {}};
}

} // namespace sandbox
