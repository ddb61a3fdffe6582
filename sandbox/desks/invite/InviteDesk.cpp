#include "sandbox/desks/invite/InviteDesk.h"

#include "sandbox/desks/bonus/RedPackage.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>
#include <algorithm>

namespace sandbox {
namespace {

constexpr qint64 kInviteDayMs = 24LL * 3600 * 1000;
constexpr int kInviteRecordLimit = 1000;
constexpr int kCodeLength = 6;
const char kCodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

qint64 inviteNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

QDate inviteMonthOf(qint64 ms) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).date();
    return QDate(day.year(), day.month(), 1);
}

qint64 inviteMonthStart(const QDate& month) {
    return QDateTime(month, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

QString inviteMonthKey(const QDate& month) { return month.toString(QStringLiteral("yyyy-MM")); }

// "yyyy-MM" or the English "MMM yyyy"; none for anything else.
std::optional<QDate> inviteParseMonth(const QString& text) {
    QDate month = QDate::fromString(text, QStringLiteral("yyyy-MM"));
    if (!month.isValid())
        month = QLocale::c().toDate(text, QStringLiteral("MMM yyyy"));
    if (!month.isValid())
        return std::nullopt;
    return QDate(month.year(), month.month(), 1);
}

QString inviteMoney(const ExactDecimal& value) { return value.rounded(2).toString(2); }
ExactDecimal inviteDecimal(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// Another user's phone: the number after the country code, its middle hidden.
QString maskedPhone(const QString& mobile) {
    const QString number = mobile.section(QLatin1Char('-'), -1);
    if (number.size() <= 6)
        return number;
    return number.left(3) + QStringLiteral("****") + number.right(4);
}

// Another user's name: each word keeps its first letter.
QString maskedName(const QString& name) {
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty())
            word = word.left(1) + QString(word.size() - 1, QLatin1Char('*'));
    return words.join(QLatin1Char(' '));
}

QJsonObject invitePage(const QJsonArray& all, int pageNo, int pageSize) {
    const qsizetype from = qsizetype(pageNo - 1) * pageSize;
    QJsonArray list;
    for (qsizetype i = from; i < all.size() && i < from + pageSize; ++i)
        list.append(all.at(i));
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), from + pageSize < all.size()}};
}

// An invitee's binding to the inviter.
struct InviteBinding {
    QString inviterId;
    qint64 bindTime = 0;
    bool depositReminded = false;
};

const RecordColumns<InviteBinding> kInviteBindingColumns{
    {"inviter_id", &InviteBinding::inviterId},
    {"bind_time", &InviteBinding::bindTime},
    {"deposit_reminded", &InviteBinding::depositReminded},
};

// A reward paid to an inviter; `month` is the month it was earned in ("yyyy-MM").
struct InvitePayout {
    QString userId;
    QString kind;
    QString month;
    QString money;
    QString receiveWay;
    qint64 createTime = 0;
};

const RecordColumns<InvitePayout> kInvitePayoutColumns{
    {"user_id", &InvitePayout::userId},         {"kind", &InvitePayout::kind},
    {"month", &InvitePayout::month},            {"money", &InvitePayout::money},
    {"receive_way", &InvitePayout::receiveWay}, {"create_time", &InvitePayout::createTime},
};

} // namespace

struct InviteDesk::Progress {
    qint64 bindTime = 0;
    bool kyc = false;
    QString name;
    std::optional<ExactDecimal> firstDeposit;
    qint64 firstDepositTime = 0;
    bool reminded = false;
};

InviteDesk::InviteDesk(SandboxDatabase& db, TradingAccounts& accounts) : m_db(db), m_accounts(accounts) {
    m_ready = m_db.migrate(
        QStringLiteral("invite"),
        {{1, "CREATE TABLE invite_codes (user_id TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE);"
             "CREATE TABLE invite_binds ("
             " invitee_id TEXT PRIMARY KEY, inviter_id TEXT NOT NULL, bind_time INTEGER NOT NULL,"
             " deposit_reminded INTEGER NOT NULL DEFAULT 0);"
             "CREATE INDEX invite_binds_inviter ON invite_binds (inviter_id);"
             "CREATE TABLE invite_payouts ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, pay_key TEXT NOT NULL, kind TEXT NOT NULL,"
             " month TEXT NOT NULL, money TEXT NOT NULL, receive_way TEXT NOT NULL, about TEXT NOT NULL,"
             " create_time INTEGER NOT NULL, UNIQUE (user_id, pay_key));"}});
}

QString InviteDesk::codeOf(const QString& userId) {
    if (userId.isEmpty())
        return QString();
    const auto stored = [&] {
        return sqlFirstRow(m_db.query(QStringLiteral("SELECT code FROM invite_codes WHERE user_id = ?"), userId),
                           [](const SqlStatement& row) { return row.text(0); });
    };
    if (const std::optional<QString> code = stored())
        return *code;
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString code;
        for (int i = 0; i < kCodeLength; ++i)
            code.append(QLatin1Char(kCodeLetters[QRandomGenerator::global()->bounded(int(sizeof(kCodeLetters) - 1))]));
        if (m_db.query(QStringLiteral("INSERT OR IGNORE INTO invite_codes (user_id, code) VALUES (?, ?)"), userId, code)
                .run()
            && m_db.changes() == 1)
            return code;
    }
    return stored().value_or(QString());
}

InviteDesk::Outcome InviteDesk::bind(const QString& inviteeId, const QString& code) {
    const QString given = code.trimmed().toUpper();
    const std::optional<QString> inviter = sqlFirstRow(
        m_db.query(QStringLiteral("SELECT user_id FROM invite_codes WHERE code = ?"), given),
        [](const SqlStatement& row) { return row.text(0); });
    if (given.isEmpty() || !inviter)
        return {400, QStringLiteral("This invite code does not exist"), {}};
    if (*inviter == inviteeId)
        return {400, QStringLiteral("You cannot use your own invite code"), {}};
    if (sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM invite_binds WHERE invitee_id = ?"), inviteeId),
                    [](const SqlStatement&) { return true; }))
        return {400, QStringLiteral("You have already bound an inviter"), {}};
    // A new user binds: within the first days after registering, before any deposit to a
    // live account (a deposit made before the binding earns the inviter nothing).
    const std::optional<UserStore::User> invitee = m_accounts.users().findById(inviteeId);
    const qint64 now = inviteNowMs();
    if (!invitee || now - invitee->createdMs > kBindDays * kInviteDayMs)
        return {400, QStringLiteral("Invite codes can be used only in the first %1 days after signing up").arg(kBindDays), {}};
    if (progressOf(inviteeId).firstDeposit)
        return {400, QStringLiteral("Invite codes can be used only before your first deposit"), {}};
    // Nobody binds to someone they invited, directly or through others.
    for (std::optional<QString> up = inviter; up;) {
        if (*up == inviteeId)
            return {400, QStringLiteral("You cannot bind to a friend you invited"), {}};
        up = sqlFirstRow(m_db.query(QStringLiteral("SELECT inviter_id FROM invite_binds WHERE invitee_id = ?"), *up),
                         [](const SqlStatement& row) { return row.text(0); });
    }
    // The binding and the invitee's coupon (claimable once among the coupons of the
    // rewards desk) are kept together or not at all.
    QString failure;
    const bool kept = m_db.transaction([&] {
        if (!m_db.query(QStringLiteral("INSERT INTO invite_binds (invitee_id, inviter_id, bind_time) VALUES (?, ?, ?)"),
                        inviteeId, *inviter, now)
                 .run())
            return false;
        return m_db.query(QStringLiteral("INSERT OR IGNORE INTO bonus_red_packages (user_id, seed_key, name, reward_money,"
                                         " receive_type, status, expire_time, condition, action_address, applicable_user_type,"
                                         " red_package_type) VALUES (?, 'invite:bound', 'Invited friend cashback', '10',"
                                         " 'CASH_BACK', ?, ?, 'For friends who joined with an invite code',"
                                         " 'ovrin://qvx/account/redpackage', 'NEW_USER', 'INVITE')"),
                          inviteeId, redPackageStatuses().text(RedPackageStatus::CanReceive), now + 30 * kInviteDayMs)
            .run();
    });
    if (!kept)
        return {500, QStringLiteral("The binding could not be stored"), {}};
    return {};
}

QList<QString> InviteDesk::inviteesOf(const QString& inviterId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT invitee_id FROM invite_binds WHERE inviter_id = ? ORDER BY bind_time DESC,"
                                             " invitee_id"),
                              inviterId),
                   [](const SqlStatement& row) { return row.text(0); });
}

InviteDesk::Progress InviteDesk::progressOf(const QString& inviteeId) {
    Progress progress;
    if (const std::optional<InviteBinding> bound = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT %1 FROM invite_binds WHERE invitee_id = ?").arg(kInviteBindingColumns.names()),
                       inviteeId),
            kInviteBindingColumns.reader())) {
        progress.bindTime = bound->bindTime;
        progress.reminded = bound->depositReminded;
    }
    TradeStore& store = m_accounts.engine().store();
    const IdentityStatus identity = store.identity(inviteeId);
    progress.kyc = identity.status == IdentityCheck::Approved;
    progress.name = identity.name;
    qint64 firstTime = 0;
    for (const TradeAccount& account : m_accounts.of(inviteeId)) {
        if (account.isDemo())
            continue;
        for (const FundFlow& flow : store.fundFlows(account.id, 0, 0, 0, kInviteRecordLimit))
            if (flow.type == QLatin1String("DEPOSIT") && flow.amount.sign() > 0
                && (!progress.firstDeposit || flow.time < firstTime)) {
                progress.firstDeposit = flow.amount;
                firstTime = flow.time;
            }
    }
    progress.firstDepositTime = firstTime;
    return progress;
}

ExactDecimal InviteDesk::lotsIn(const QString& userId, qint64 from, qint64 to) {
    // A position counts in the month it was opened, whether still held or closed since, so
    // a month's cash once paid never counts again in the next month.
    return m_accounts.liveLotsOpened(userId, from, to);
}

ExactDecimal InviteDesk::cashOf(const QString& inviteeId, qint64 bindTime, qint64 monthStart, qint64 monthEnd,
                                bool* doubled) {
    const ExactDecimal perLot = ExactDecimal::of(kCashPerLot);
    const qint64 doubleEnd = bindTime + kDoubleDays * kInviteDayMs;
    const qint64 from = std::max(monthStart, bindTime);
    ExactDecimal cash = lotsIn(inviteeId, from, monthEnd) * perLot;
    const bool inWindow = from < std::min(monthEnd, doubleEnd);
    if (doubled)
        *doubled = inWindow;
    if (inWindow)
        cash += lotsIn(inviteeId, from, std::min(monthEnd, doubleEnd)) * perLot;
    return cash.rounded(2);
}

ExactDecimal InviteDesk::monthCash(const QString& inviterId, qint64 monthStart) {
    const qint64 monthEnd = inviteMonthStart(QDateTime::fromMSecsSinceEpoch(monthStart, QTimeZone::utc()).date().addMonths(1));
    ExactDecimal total;
    for (const QString& invitee : inviteesOf(inviterId))
        total += cashOf(invitee, progressOf(invitee).bindTime, monthStart, monthEnd, nullptr);
    return total;
}

ExactDecimal InviteDesk::paidFor(const QString& inviterId, const QString& month, const QString& kind) {
    ExactDecimal sum;
    for (const InvitePayout& payout :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM invite_payouts WHERE user_id = ?").arg(kInvitePayoutColumns.names()),
                            inviterId),
                 kInvitePayoutColumns.reader()))
        if ((month.isEmpty() || payout.month == month) && (kind.isEmpty() || payout.kind == kind))
            sum += inviteDecimal(payout.money);
    return sum;
}

bool InviteDesk::pay(const QString& userId, const QString& key, const QString& kind, const QString& month,
                     const ExactDecimal& money, const QString& way, const QString& about, QString* refusal) {
    std::optional<TradeAccount> live;
    for (const TradeAccount& account : m_accounts.of(userId))
        if (!account.isDemo()) {
            live = account;
            break;
        }
    if (!live) {
        if (refusal)
            *refusal = QStringLiteral("Open a live account to receive your rewards");
        return false;
    }
    // The payout row and the account's fund flow are kept together; the unique key makes
    // a repeated payout change nothing.
    return m_db.transaction([&] {
        if (!m_db.query(QStringLiteral("INSERT OR IGNORE INTO invite_payouts (user_id, pay_key, kind, month, money,"
                                       " receive_way, about, create_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        userId, key, kind, month, inviteMoney(money), way, about, inviteNowMs())
                 .run()
            || m_db.changes() != 1) {
            if (refusal)
                *refusal = QStringLiteral("This reward has already been received");
            return false;
        }
        const TradeOutcome<TradeAccount> booked = m_accounts.bookFunds(*live, inviteMoney(money), QStringLiteral("INVITE"), about);
        if (!booked.ok() && refusal)
            *refusal = booked.refusal().message;
        return booked.ok();
    });
}

void InviteDesk::settle(const QString& inviterId) {
    if (inviterId.isEmpty())
        return;
    const qint64 now = inviteNowMs();
    const QDate thisMonth = inviteMonthOf(now);
    std::optional<QDate> firstMonth;
    for (const QString& invitee : inviteesOf(inviterId)) {
        const Progress progress = progressOf(invitee);
        const QDate bound = inviteMonthOf(progress.bindTime);
        if (!firstMonth || bound < *firstMonth)
            firstMonth = bound;
        // The share is of a first deposit made after the binding only.
        if (progress.firstDeposit && progress.firstDepositTime >= progress.bindTime) {
            const ExactDecimal share = (*progress.firstDeposit * ExactDecimal::of(kFirstDepositShare)).rounded(2);
            if (share.sign() > 0)
                pay(inviterId, QStringLiteral("deposit:%1").arg(invitee), QStringLiteral("DEPOSIT_BONUS"),
                    inviteMonthKey(thisMonth), share, QStringLiteral("AUTO"),
                    QStringLiteral("Invited friend's first deposit"), nullptr);
        }
    }
    // A past month's cash left over is paid automatically, once.
    for (QDate month = firstMonth.value_or(thisMonth); month < thisMonth; month = month.addMonths(1)) {
        const ExactDecimal left = monthCash(inviterId, inviteMonthStart(month))
                                  - paidFor(inviterId, inviteMonthKey(month), QStringLiteral("CASH"));
        if (left.sign() > 0)
            pay(inviterId, QStringLiteral("auto:%1").arg(inviteMonthKey(month)), QStringLiteral("CASH"),
                inviteMonthKey(month), left, QStringLiteral("AUTO"), QStringLiteral("Friends cash"), nullptr);
    }
}

QJsonObject InviteDesk::inviterData(const QString& userId, const QString& webBase) {
    settle(userId);
    const QString code = codeOf(userId);
    bool unReceive = false;
    const QList<QString> invitees = inviteesOf(userId);
    for (const QString& invitee : invitees)
        if (progressOf(invitee).kyc
            && !sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM invite_payouts WHERE user_id = ? AND pay_key = ?"),
                                       userId, QStringLiteral("kyc:%1").arg(invitee)),
                            [](const SqlStatement&) { return true; }))
            unReceive = true;
    const QString thisMonth = inviteMonthKey(inviteMonthOf(inviteNowMs()));
    ExactDecimal canReceive = monthCash(userId, inviteMonthStart(inviteMonthOf(inviteNowMs())))
                              - paidFor(userId, thisMonth, QStringLiteral("CASH"));
    if (canReceive.sign() < 0)
        canReceive = ExactDecimal();
    const bool bound = sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM invite_binds WHERE invitee_id = ?"), userId),
                                   [](const SqlStatement&) { return true; })
                           .has_value();
    return QJsonObject{{QStringLiteral("bind"), bound},
                       {QStringLiteral("kyc"), progressOf(userId).kyc},
                       {QStringLiteral("unReceive"), unReceive},
                       {QStringLiteral("inviteCount"), double(invitees.size())},
                       {QStringLiteral("inviteAddress"), QStringLiteral("%1/invite/info?code=%2").arg(webBase, code)},
                       {QStringLiteral("inviteCode"), code},
                       {QStringLiteral("monthCanReceiveCash"), inviteMoney(canReceive)},
                       {QStringLiteral("totalCash"), inviteMoney(paidFor(userId, QString(), QString()))},
                       {QStringLiteral("totalCashBack"), inviteMoney(paidFor(userId, QString(), QStringLiteral("KYC_PACKET")))},
                       {QStringLiteral("totalCashBonus"),
                        inviteMoney(paidFor(userId, QString(), QStringLiteral("DEPOSIT_BONUS")))}};
}

QString InviteDesk::inviterOf(const QString& inviteeId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT inviter_id FROM invite_binds WHERE invitee_id = ?"), inviteeId),
                       [](const SqlStatement& row) { return row.text(0); })
        .value_or(QString());
}

std::optional<QJsonObject> InviteDesk::bindInfo(const QString& userId) {
    const std::optional<InviteBinding> bound = sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM invite_binds WHERE invitee_id = ?").arg(kInviteBindingColumns.names()), userId),
        kInviteBindingColumns.reader());
    if (!bound)
        return std::nullopt;
    const QString inviter = bound->inviterId;
    const qint64 bindTime = bound->bindTime;
    const QDate month = inviteMonthOf(inviteNowMs());
    const std::optional<UserStore::User> user = m_accounts.users().findById(inviter);
    return QJsonObject{
        {QStringLiteral("bindDays"), QString::number((inviteNowMs() - bindTime) / kInviteDayMs)},
        {QStringLiteral("cash"), inviteMoney(ExactDecimal())},
        {QStringLiteral("monthVolume"),
         lotsIn(userId, inviteMonthStart(month), inviteMonthStart(month.addMonths(1))).toString(2)},
        {QStringLiteral("nickname"), user ? user->nickname : QString()}};
}

QJsonArray InviteDesk::redPackages(const QString& userId) {
    // The coupon an invited user is offered. Before the binding it only says what binding
    // brings; the binding puts it among the user's coupons of the rewards desk, which pays
    // it once when claimed ("/redpackage/get").
    const auto offered = [](const QString& id, const QString& status) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("name"), QStringLiteral("Invited friend cashback")},
                           {QStringLiteral("rewardMoney"), QStringLiteral("10")},
                           {QStringLiteral("receiveType"), QStringLiteral("CASH_BACK")},
                           {QStringLiteral("status"), status},
                           {QStringLiteral("expireTime"), 0},
                           {QStringLiteral("conditionDescribe"), QStringLiteral("For friends who joined with an invite code")},
                           {QStringLiteral("actionAddress"), QStringLiteral("ovrin://qvx/account/redpackage")},
                           {QStringLiteral("applicableUserType"), QStringLiteral("NEW_USER")}};
    };
    const std::optional<RedPackage> bound =
        sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM bonus_red_packages WHERE user_id = ? AND"
                                              " seed_key = 'invite:bound' AND%2")
                                   .arg(redPackageColumns().names(), knownRedPackage()),
                               userId),
                    redPackageColumns().reader());
    if (bound)
        return QJsonArray{offered(bound->couponId(), redPackageStatuses().text(bound->status))};
    return QJsonArray{offered(QStringLiteral("INVITE"), QStringLiteral("INIT"))};
}

QJsonObject InviteDesk::historyStatistics(const QString& userId, int pageNo, int pageSize) {
    settle(userId);
    const QList<QString> invitees = inviteesOf(userId);
    std::optional<QDate> first;
    for (const QString& invitee : invitees) {
        const QDate bound = inviteMonthOf(progressOf(invitee).bindTime);
        if (!first || bound < *first)
            first = bound;
    }
    QJsonArray all;
    const QDate thisMonth = inviteMonthOf(inviteNowMs());
    for (QDate month = thisMonth; first && month >= *first; month = month.addMonths(-1)) {
        const qint64 start = inviteMonthStart(month);
        const qint64 end = inviteMonthStart(month.addMonths(1));
        int traders = 0;
        ExactDecimal volume;
        for (const QString& invitee : invitees) {
            const ExactDecimal lots = lotsIn(invitee, start, end);
            if (lots.sign() > 0)
                ++traders;
            volume += lots;
        }
        // The middle of the month, so that any time zone reads the same month.
        const qint64 middle = start + 14 * kInviteDayMs + 12 * 3600 * 1000LL;
        all.append(QJsonObject{{QStringLiteral("cash"), inviteMoney(paidFor(userId, inviteMonthKey(month), QString()))},
                               {QStringLiteral("statisticsDate"), QString::number(middle)},
                               {QStringLiteral("tradeUserCount"), QString::number(traders)},
                               {QStringLiteral("volume"), volume.toString(2)}});
    }
    return invitePage(all, pageNo, pageSize);
}

QJsonObject InviteDesk::rewardFlow(const QString& userId, const QString& month, int pageNo, int pageSize) {
    QJsonArray all;
    if (const std::optional<QDate> parsed = inviteParseMonth(month)) {
        for (const InvitePayout& payout :
             sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM invite_payouts WHERE user_id = ? AND month = ? ORDER BY id DESC")
                                    .arg(kInvitePayoutColumns.names()),
                                userId, inviteMonthKey(*parsed)),
                     kInvitePayoutColumns.reader()))
            all.append(QJsonObject{{QStringLiteral("createTime"), double(payout.createTime)},
                                   {QStringLiteral("money"), payout.money},
                                   {QStringLiteral("receiveWay"), payout.receiveWay}});
    }
    return invitePage(all, pageNo, pageSize);
}

QJsonObject InviteDesk::rewardFlowBroadcast(int pageNo, int pageSize) {
    QJsonArray all;
    for (const InvitePayout& payout :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM invite_payouts ORDER BY id DESC LIMIT ?").arg(kInvitePayoutColumns.names()),
                            kInviteRecordLimit),
                 kInvitePayoutColumns.reader())) {
        const std::optional<UserStore::User> user = m_accounts.users().findById(payout.userId);
        all.append(QJsonObject{{QStringLiteral("createTime"), double(payout.createTime)},
                               {QStringLiteral("mobile"), maskedPhone(user ? user->mobile : QString())},
                               {QStringLiteral("nickname"), user ? user->nickname : QString()},
                               {QStringLiteral("money"), payout.money},
                               {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()}});
    }
    return invitePage(all, pageNo, pageSize);
}

QJsonObject InviteDesk::monthInviterInfo(const QString& userId) {
    settle(userId);
    const QDate month = inviteMonthOf(inviteNowMs());
    const ExactDecimal total = monthCash(userId, inviteMonthStart(month));
    const ExactDecimal received = paidFor(userId, inviteMonthKey(month), QStringLiteral("CASH"));
    ExactDecimal left = total - received;
    if (left.sign() < 0)
        left = ExactDecimal();
    const std::optional<UserStore::User> user = m_accounts.users().findById(userId);
    return QJsonObject{{QStringLiteral("inviteSuccess"), double(inviteesOf(userId).size())},
                       {QStringLiteral("monthCanReceiveCash"), inviteMoney(left)},
                       {QStringLiteral("monthReceivedCash"), inviteMoney(received)},
                       {QStringLiteral("monthTotalCash"), inviteMoney(total)},
                       {QStringLiteral("totalCash"), inviteMoney(paidFor(userId, QString(), QString()))},
                       {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()}};
}

std::optional<QJsonObject> InviteDesk::monthInvitees(const QString& userId, const QString& sortType, const QString& month,
                                                     int pageNo, int pageSize) {
    const std::optional<QDate> parsed = QDate::fromString(month, QStringLiteral("yyyy-MM")).isValid()
                                            ? inviteParseMonth(month)
                                            : std::nullopt;
    static const QStringList sorts{QStringLiteral("DAY_ASC"), QStringLiteral("DAY_DESC"), QStringLiteral("LOST_ASC"),
                                   QStringLiteral("LOST_DESC")};
    if (!parsed || !sorts.contains(sortType))
        return std::nullopt;
    const qint64 start = inviteMonthStart(*parsed);
    const qint64 end = inviteMonthStart(parsed->addMonths(1));
    const qint64 now = inviteNowMs();
    struct Row {
        QJsonObject json;
        ExactDecimal volume;
        qint64 days = 0;
    };
    QList<Row> rows;
    for (const QString& invitee : inviteesOf(userId)) {
        const Progress progress = progressOf(invitee);
        if (progress.bindTime >= end)
            continue;
        bool doubled = false;
        const ExactDecimal cash = cashOf(invitee, progress.bindTime, start, end, &doubled);
        const ExactDecimal base = (lotsIn(invitee, std::max(start, progress.bindTime), end)
                                   * ExactDecimal::of(kCashPerLot))
                                      .rounded(2);
        const ExactDecimal volume = lotsIn(invitee, std::max(start, progress.bindTime), end);
        const std::optional<UserStore::User> user = m_accounts.users().findById(invitee);
        Row row;
        row.volume = volume;
        row.days = (now - progress.bindTime) / kInviteDayMs;
        row.json = QJsonObject{{QStringLiteral("doubleFlag"), doubled},
                               {QStringLiteral("registerDays"), double(row.days)},
                               {QStringLiteral("inviterCash"), inviteMoney(cash)},
                               {QStringLiteral("extraCash"), inviteMoney(cash - base)},
                               {QStringLiteral("mobile"), maskedPhone(user ? user->mobile : QString())},
                               {QStringLiteral("name"), maskedName(progress.name)},
                               {QStringLiteral("nickname"), user ? user->nickname : QString()},
                               {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()},
                               {QStringLiteral("volume"), volume.toString(2)}};
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [&sortType](const Row& a, const Row& b) {
        if (sortType == QLatin1String("DAY_ASC"))
            return a.days < b.days;
        if (sortType == QLatin1String("DAY_DESC"))
            return a.days > b.days;
        if (sortType == QLatin1String("LOST_ASC"))
            return a.volume < b.volume;
        return a.volume > b.volume;
    });
    QJsonArray all;
    for (const Row& row : rows)
        all.append(row.json);
    return invitePage(all, pageNo, pageSize);
}

InviteDesk::Outcome InviteDesk::receiveCash(const QString& userId) {
    settle(userId);
    const QDate month = inviteMonthOf(inviteNowMs());
    const QString monthKey = inviteMonthKey(month);
    const ExactDecimal left = monthCash(userId, inviteMonthStart(month)) - paidFor(userId, monthKey, QStringLiteral("CASH"));
    if (left.sign() <= 0)
        return {400, QStringLiteral("There is no cash to receive"), {}};
    // The key names what was received before, so one state of the account pays once.
    const QString key = QStringLiteral("manual:%1:%2").arg(monthKey, inviteMoney(paidFor(userId, monthKey, QStringLiteral("CASH"))));
    QString refusal;
    if (!pay(userId, key, QStringLiteral("CASH"), monthKey, left, QStringLiteral("MANUAL"), QStringLiteral("Friends cash"),
             &refusal))
        return {400, refusal, {}};
    return {200, QString(), QJsonObject{{QStringLiteral("money"), inviteMoney(left)}}};
}

QJsonObject InviteDesk::invitees(const QString& userId, const QString& progressType, int pageNo, int pageSize) {
    settle(userId);
    QJsonArray all;
    for (const QString& invitee : inviteesOf(userId)) {
        const Progress progress = progressOf(invitee);
        const bool deposited = progress.firstDeposit.has_value();
        const bool completed = deposited && progress.kyc;
        if ((progressType == QLatin1String("COMPLETED") && !completed)
            || (progressType == QLatin1String("INCOMPLETE") && completed))
            continue;
        const std::optional<QString> depositShare = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT money FROM invite_payouts WHERE user_id = ? AND pay_key = ?"), userId,
                       QStringLiteral("deposit:%1").arg(invitee)),
            [](const SqlStatement& row) { return row.text(0); });
        const bool packetPaid =
            sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM invite_payouts WHERE user_id = ? AND pay_key = ?"), userId,
                                   QStringLiteral("kyc:%1").arg(invitee)),
                        [](const SqlStatement&) { return true; })
                .has_value();
        const QString packet = packetPaid ? QStringLiteral("RECEIVED") : progress.kyc ? QStringLiteral("CAN_RECEIVE")
                                                                                      : QStringLiteral("INIT");
        const std::optional<UserStore::User> user = m_accounts.users().findById(invitee);
        all.append(QJsonObject{{QStringLiteral("firstDeposit"), deposited},
                               {QStringLiteral("firstDepositRemindStatus"), progress.reminded},
                               {QStringLiteral("inviteesId"), invitee},
                               {QStringLiteral("inviterGetCashBonus"), depositShare.value_or(QString())},
                               {QStringLiteral("kycRedPackageMoney"), QString::fromLatin1(kKycPacket)},
                               {QStringLiteral("kycRedPackageStatus"), packet},
                               {QStringLiteral("kycRemindStatus"), QString()},
                               {QStringLiteral("mobile"), maskedPhone(user ? user->mobile : QString())},
                               {QStringLiteral("name"), maskedName(progress.name)},
                               {QStringLiteral("nickname"), user ? user->nickname : QString()},
                               {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()},
                               {QStringLiteral("redPackageUserId"), QStringLiteral("KYC%1").arg(invitee)}});
    }
    return invitePage(all, pageNo, pageSize);
}

InviteDesk::Outcome InviteDesk::remind(const QString& userId, const QString& inviteesId, const QString& remindType) {
    if (remindType != QLatin1String("INVITEES_FIRST_DEPOSIT"))
        return {400, QStringLiteral("Unknown reminder"), {}};
    if (!m_db.query(QStringLiteral("UPDATE invite_binds SET deposit_reminded = 1 WHERE invitee_id = ? AND inviter_id = ?"),
                    inviteesId, userId)
             .run())
        return {500, QStringLiteral("The reminder could not be stored"), {}};
    if (m_db.changes() != 1)
        return {400, QStringLiteral("This friend was not invited by you"), {}};
    return {};
}

InviteDesk::Outcome InviteDesk::getRedPackage(const QString& userId, const QString& inviteesId,
                                              const QString& redPackageId) {
    const bool mine = sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM invite_binds WHERE invitee_id = ? AND"
                                                            " inviter_id = ?"),
                                             inviteesId, userId),
                                  [](const SqlStatement&) { return true; })
                          .has_value();
    if (!mine || redPackageId != QStringLiteral("KYC%1").arg(inviteesId))
        return {400, QStringLiteral("This red packet is not yours"), {}};
    if (!progressOf(inviteesId).kyc)
        return {400, QStringLiteral("Your friend has not verified the identity yet"), {}};
    QString refusal;
    if (!pay(userId, QStringLiteral("kyc:%1").arg(inviteesId), QStringLiteral("KYC_PACKET"),
             inviteMonthKey(inviteMonthOf(inviteNowMs())), ExactDecimal::of(kKycPacket), QStringLiteral("MANUAL"),
             QStringLiteral("Invited friend's identity check"), &refusal))
        return {400, refusal, {}};
    return {};
}

} // namespace sandbox
