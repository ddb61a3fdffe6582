/*
 * Keeps trade accounts, orders, deals, fund flows, coupons, loss protections and identity checks
 * in SQLite tables, and turns their rows into plain structs and back. Reads select the names of a
 * column table and build the struct with that table's reader; inserts and updates list their
 * columns by hand. Rows with a status text unknown to the code are left out of reads by a
 * condition in the SELECT. Writes that others must hear of queue a notice through afterCommit
 * instead of calling the handler at once. Callers that need several writes to stand or fall
 * together wrap them in transaction().
 */
#include "sandbox/desks/trade/TradeStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <limits>

namespace sandbox {
namespace {

// Order and deal numbers start high, as a trading server's do; deals closed later always
// have higher numbers.
const QList<SandboxDatabase::Migration>& tradeMigrations() {
    // Money, prices and lots are TEXT so that they keep their exact decimals, which a REAL column
    // would round. The sqlite_sequence rows seed AUTOINCREMENT, so the first account gets id
    // 80001001 (mtId 580001001) and the first order 10000001. AUTOINCREMENT also never hands out a
    // deleted id again, which keeps "id > ?" tests on deals valid after deleteDeals().
    // trade_deals.order_id has no REFERENCES, so deals outlive the ended orders they came from.
    // The UNIQUE order_id of a protection allows one per position, while any number may be
    // unbound, as SQLite treats NULLs as distinct.
    static const QList<SandboxDatabase::Migration> steps{
        {1, "CREATE TABLE trade_accounts ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " user_id TEXT NOT NULL,"
            " type TEXT NOT NULL CHECK (type IN ('DEMO', 'LIVE')),"
            " group_id TEXT NOT NULL,"
            " leverage INTEGER NOT NULL,"
            " balance TEXT NOT NULL,"
            " credit TEXT NOT NULL DEFAULT '0',"
            " expire_time INTEGER NOT NULL DEFAULT 0,"
            " created_time INTEGER NOT NULL,"
            " password_hash TEXT NOT NULL DEFAULT '',"
            " last_password_mail INTEGER NOT NULL DEFAULT 0,"
            " last_read_deal_id INTEGER NOT NULL DEFAULT 0,"
            " margin_call_sent INTEGER NOT NULL DEFAULT 0,"
            " UNIQUE (user_id, type));"
            "INSERT INTO sqlite_sequence (name, seq) VALUES ('trade_accounts', 80001000);"
            "CREATE TABLE trade_orders ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " account_id INTEGER NOT NULL REFERENCES trade_accounts(id) ON DELETE CASCADE,"
            " symbol TEXT NOT NULL,"
            " direction TEXT NOT NULL CHECK (direction IN ('BUY', 'SELL')),"
            " kind TEXT NOT NULL,"
            " status TEXT NOT NULL,"
            " volume TEXT NOT NULL,"
            " pending_price TEXT, open_price TEXT, sl TEXT, tp TEXT,"
            " placed_time INTEGER NOT NULL,"
            " open_time INTEGER NOT NULL DEFAULT 0,"
            " end_time INTEGER NOT NULL DEFAULT 0,"
            " end_reason TEXT NOT NULL DEFAULT '',"
            " margin_rate TEXT NOT NULL DEFAULT '0',"
            " leverage INTEGER NOT NULL DEFAULT 0,"
            " commission_per_lot TEXT NOT NULL DEFAULT '0',"
            " storage_per_lot TEXT NOT NULL DEFAULT '0',"
            " coupon_id INTEGER,"
            " voucher_no TEXT NOT NULL DEFAULT '',"
            " voucher_value TEXT NOT NULL DEFAULT '0',"
            " copy_id TEXT NOT NULL DEFAULT '');"
            "INSERT INTO sqlite_sequence (name, seq) VALUES ('trade_orders', 10000000);"
            "CREATE INDEX trade_orders_by_status ON trade_orders (status, account_id);"
            "CREATE TABLE trade_deals ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " account_id INTEGER NOT NULL REFERENCES trade_accounts(id) ON DELETE CASCADE,"
            " order_id INTEGER NOT NULL,"
            " symbol TEXT NOT NULL,"
            " direction TEXT NOT NULL,"
            " volume TEXT NOT NULL,"
            " open_price TEXT NOT NULL, close_price TEXT NOT NULL, sl TEXT, tp TEXT,"
            " open_time INTEGER NOT NULL, close_time INTEGER NOT NULL,"
            " close_type TEXT NOT NULL, close_reason TEXT NOT NULL,"
            " profit TEXT NOT NULL, storage TEXT NOT NULL, commission TEXT NOT NULL, margin TEXT NOT NULL,"
            " voucher_no TEXT NOT NULL DEFAULT '');"
            "INSERT INTO sqlite_sequence (name, seq) VALUES ('trade_deals', 5000000);"
            "CREATE INDEX trade_deals_by_account ON trade_deals (account_id, id);"
            "CREATE TABLE trade_fund_flows ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " account_id INTEGER NOT NULL REFERENCES trade_accounts(id) ON DELETE CASCADE,"
            " amount TEXT NOT NULL, time INTEGER NOT NULL, type TEXT NOT NULL, description TEXT NOT NULL);"
            "CREATE INDEX trade_fund_flows_by_account ON trade_fund_flows (account_id, id);"
            "CREATE TABLE trade_coupons ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " user_id TEXT NOT NULL, name TEXT NOT NULL, reward_money TEXT NOT NULL,"
            " status TEXT NOT NULL, expire_time INTEGER NOT NULL);"
            "CREATE TABLE identity_status ("
            " user_id TEXT PRIMARY KEY, status TEXT NOT NULL, bonus TEXT NOT NULL DEFAULT '',"
            " reject_reason TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',"
            " document_type TEXT NOT NULL DEFAULT '', document_no TEXT NOT NULL DEFAULT '');"
            "CREATE TABLE trade_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);"},
        {2, "CREATE INDEX trade_deals_by_order ON trade_deals (order_id, id);"},
        {3, "CREATE TABLE trade_loss_protections ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " user_id TEXT NOT NULL, name TEXT NOT NULL, reward_money TEXT NOT NULL,"
            " status TEXT NOT NULL, expire_time INTEGER NOT NULL,"
            " order_id INTEGER UNIQUE, deal_id INTEGER,"
            " receive_money TEXT NOT NULL DEFAULT '0', receive_time INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX trade_loss_protections_by_user ON trade_loss_protections (user_id, id);"},
    };
    return steps;
}

// Text for a NOT NULL column: a null QString would bind NULL.
QString tradeText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The opposite of tradeText(): here the null QString is wanted, because it binds NULL, and NULL is
// how a stop or price that is not set is stored.
QString tradeOptionalText(const std::optional<ExactDecimal>& value) {
    return value ? value->toString() : QString();
}

// Reads back what tradeOptionalText() wrote. NULL stays apart from a stored "0", so a missing stop
// is not taken for a stop at price zero; a text that does not parse also comes out as not set.
std::optional<ExactDecimal> tradeOptionalColumn(const SqlStatement& row, int column) {
    if (row.isNull(column))
        return std::nullopt;
    return ExactDecimal::parse(row.text(column));
}

// For NOT NULL columns. A text that does not parse gives a default ExactDecimal instead of failing
// the whole row.
ExactDecimal tradeDecimalText(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// An id column that may be NULL.
std::optional<qint64> tradeOptionalId(const SqlStatement& row, int column) {
    if (row.isNull(column))
        return std::nullopt;
    return row.integer(column);
}

// Each entry ties a column to a member, with a converter where the stored form differs from the
// field. Values are read by position in the order names() lists them, so both must come from the
// same table. A new column also has to be added by hand to the INSERT and UPDATE statements below.
// The CHECK on type admits only DEMO and LIVE, so the Demo fallback covers a text the column
// cannot hold.
const RecordColumns<TradeAccount> kTradeAccountColumns{
    {"id", &TradeAccount::id},
    {"user_id", &TradeAccount::userId},
    {"type", &TradeAccount::type, [](const QString& text) { return accountTypeFromText(text).value_or(AccountType::Demo); }},
    {"group_id", &TradeAccount::groupId},
    {"leverage", &TradeAccount::leverage},
    {"balance", &TradeAccount::balance, tradeDecimalText},
    {"credit", &TradeAccount::credit, tradeDecimalText},
    {"expire_time", &TradeAccount::expireTime},
    {"created_time", &TradeAccount::createdTime},
    {"password_hash", &TradeAccount::passwordHash},
    {"last_password_mail", &TradeAccount::lastPasswordMail},
    {"last_read_deal_id", &TradeAccount::lastReadDealId},
    {"margin_call_sent", &TradeAccount::marginCallSent},
};

// Every text other than "BUY" reads as a sell. The inserts write just "BUY" or "SELL", and
// trade_orders checks for these two as well.
bool tradeBuys(const QString& direction) { return direction == QLatin1String("BUY"); }

// The fallbacks for kind and status are there because the converter must return some value; the
// SELECTs on orders all carry knownOrder(), so such a row does not reach them. The four prices
// that may be missing go through tradeOptionalColumn, the other decimals through tradeDecimalText.
const RecordColumns<TradeOrder> kTradeOrderColumns{
    {"id", &TradeOrder::id},
    {"account_id", &TradeOrder::accountId},
    {"symbol", &TradeOrder::symbol},
    {"direction", &TradeOrder::buy, tradeBuys},
    // Rows of a kind or a status the tables do not know are not read (see knownOrder()).
    {"kind", &TradeOrder::kind, [](const QString& text) { return orderKinds().of(text).value_or(OrderKind::Market); }},
    {"status", &TradeOrder::status, [](const QString& text) { return orderStatuses().of(text).value_or(OrderStatus::Cancelled); }},
    {"volume", &TradeOrder::volume, tradeDecimalText},
    {"pending_price", &TradeOrder::pendingPrice, tradeOptionalColumn},
    {"open_price", &TradeOrder::openPrice, tradeOptionalColumn},
    {"sl", &TradeOrder::sl, tradeOptionalColumn},
    {"tp", &TradeOrder::tp, tradeOptionalColumn},
    {"placed_time", &TradeOrder::placedTime},
    {"open_time", &TradeOrder::openTime},
    {"end_time", &TradeOrder::endTime},
    {"end_reason", &TradeOrder::endReason},
    {"margin_rate", &TradeOrder::marginRate, tradeDecimalText},
    {"leverage", &TradeOrder::leverage},
    {"commission_per_lot", &TradeOrder::commissionPerLot, tradeDecimalText},
    {"storage_per_lot", &TradeOrder::storagePerLot, tradeDecimalText},
    {"coupon_id", &TradeOrder::couponId, tradeOptionalId},
    {"voucher_no", &TradeOrder::voucherNo},
    {"voucher_value", &TradeOrder::voucherValue, tradeDecimalText},
    {"copy_id", &TradeOrder::copyId},
};

// profitableCloses() selects one more value after these columns and finds it at index size(), so a
// column added here moves that index along by itself.
const RecordColumns<TradeDeal> kTradeDealColumns{
    {"id", &TradeDeal::id},
    {"account_id", &TradeDeal::accountId},
    {"order_id", &TradeDeal::orderId},
    {"symbol", &TradeDeal::symbol},
    {"direction", &TradeDeal::buy, tradeBuys},
    {"volume", &TradeDeal::volume, tradeDecimalText},
    {"open_price", &TradeDeal::openPrice, tradeDecimalText},
    {"close_price", &TradeDeal::closePrice, tradeDecimalText},
    {"sl", &TradeDeal::sl, tradeOptionalColumn},
    {"tp", &TradeDeal::tp, tradeOptionalColumn},
    {"open_time", &TradeDeal::openTime},
    {"close_time", &TradeDeal::closeTime},
    {"close_type", &TradeDeal::closeType},
    {"close_reason", &TradeDeal::closeReason},
    {"profit", &TradeDeal::profit, tradeDecimalText},
    {"storage", &TradeDeal::storage, tradeDecimalText},
    {"commission", &TradeDeal::commission, tradeDecimalText},
    {"margin", &TradeDeal::margin, tradeDecimalText},
    {"voucher_no", &TradeDeal::voucherNo},
};

// The field desc is stored in the column description, since a bare desc in a SELECT list would be
// read as the SQL keyword.
const RecordColumns<FundFlow> kFundFlowColumns{
    {"id", &FundFlow::id},         {"account_id", &FundFlow::accountId}, {"amount", &FundFlow::amount, tradeDecimalText},
    {"time", &FundFlow::time},     {"type", &FundFlow::type},            {"description", &FundFlow::desc},
};

// If the fallback Used ever applied, the coupon would count as neither usable() nor timedOut(), as
// both ask for ToUse.
const RecordColumns<TradeCoupon> kTradeCouponColumns{
    {"id", &TradeCoupon::id},
    {"user_id", &TradeCoupon::userId},
    {"name", &TradeCoupon::name},
    {"reward_money", &TradeCoupon::rewardMoney, tradeDecimalText},
    // Rows of a status the table does not know are not read (see knownCoupon()).
    {"status", &TradeCoupon::status, [](const QString& text) { return couponStatuses().of(text).value_or(CouponStatus::Used); }},
    {"expire_time", &TradeCoupon::expireTime},
};

// order_id and deal_id are NULL until the protection is bound and its position closed, so they are
// read as optional ids and not as 0.
const RecordColumns<LossProtection> kLossProtectionColumns{
    {"id", &LossProtection::id},
    {"user_id", &LossProtection::userId},
    {"name", &LossProtection::name},
    {"reward_money", &LossProtection::rewardMoney, tradeDecimalText},
    // Rows of a status the table does not know are not read (see knownProtection()).
    {"status", &LossProtection::status,
     [](const QString& text) { return protectionStatuses().of(text).value_or(ProtectionStatus::Used); }},
    {"expire_time", &LossProtection::expireTime},
    {"order_id", &LossProtection::orderId, tradeOptionalId},
    {"deal_id", &LossProtection::dealId, tradeOptionalId},
    {"receive_money", &LossProtection::receiveMoney, tradeDecimalText},
    {"receive_time", &LossProtection::receiveTime},
};

// The conditions that keep a row whose status text is none of the table's out of every
// read, instead of reading it as some status it is not.
QString knownOrder() {
    // The text starts with a space, which is why the queries write "AND%2" with no gap. The status
    // and kind texts are placed straight into the SQL instead of being bound; they come from the
    // fixed tables below, not from input. The column names are unqualified, so a join with another
    // table that has a status or kind column would make them ambiguous.
    return QStringLiteral(" status IN (") + orderStatuses().sqlList() + QStringLiteral(") AND kind IN (")
           + orderKinds().sqlList() + QLatin1Char(')');
}
QString knownCoupon() { return QStringLiteral(" status IN (") + couponStatuses().sqlList() + QLatin1Char(')'); }
// Gives only the list inside the parentheses, unlike the known...() conditions, so the caller
// writes "status IN (...)" around it.
QString endedOrders() { return orderStatuses().sqlList({OrderStatus::Closed, OrderStatus::Cancelled}); }
QString knownProtection() { return QStringLiteral(" status IN (") + protectionStatuses().sqlList() + QLatin1Char(')'); }

// A time bound left out (0) is the widest one, so every query binds both.
qint64 tradeFromBound(qint64 fromMs) { return fromMs > 0 ? fromMs : std::numeric_limits<qint64>::min(); }
// The upper bound is compared with "<", so the range is half open: from 1000 to 2000 takes a time
// of 1000 and leaves out 2000, and adjoining ranges do not share a row. Negative bounds count as
// left out too.
qint64 tradeToBound(qint64 toMs) { return toMs > 0 ? toMs : std::numeric_limits<qint64>::max(); }

} // namespace

// Also the text bound to the type column, so it must stay in step with accountTypeFromText() and
// with the CHECK in the first migration step.
QString accountTypeText(AccountType type) { return type == AccountType::Live ? QStringLiteral("LIVE") : QStringLiteral("DEMO"); }

// The match is exact, case included: "LIVE" gives Live, while "live" or an empty text gives
// nullopt, and the caller decides what that means.
std::optional<AccountType> accountTypeFromText(const QString& text) {
    if (text == QLatin1String("DEMO"))
        return AccountType::Demo;
    if (text == QLatin1String("LIVE"))
        return AccountType::Live;
    return std::nullopt;
}

// One table serves writing, reading and the SQL lists. A status missing here would have no text to
// store, and knownOrder() would hide rows that carry it. Being a static inside the function, the
// table is built on the first call, so code that runs during static initialisation can use it as
// well.
const StatusTexts<OrderStatus>& orderStatuses() {
    static const StatusTexts<OrderStatus> table{{OrderStatus::Pending, "PENDING"},
                                                {OrderStatus::Open, "OPEN"},
                                                {OrderStatus::Closed, "CLOSED"},
                                                {OrderStatus::Cancelled, "CANCELLED"}};
    return table;
}

// There is no entry for a timed out coupon: that is worked out from expireTime when asked, and the
// row keeps TO_USE.
const StatusTexts<CouponStatus>& couponStatuses() {
    static const StatusTexts<CouponStatus> table{{CouponStatus::ToUse, "TO_USE"}, {CouponStatus::Used, "USED"}};
    return table;
}

// These texts are also what updateLossProtection() compares the stored status with, so changing
// one would leave existing rows unmatched and unread.
const StatusTexts<ProtectionStatus>& protectionStatuses() {
    static const StatusTexts<ProtectionStatus> table{{ProtectionStatus::ToUse, "TO_USE"},
                                                     {ProtectionStatus::Incomplete, "INCOMPLETE"},
                                                     {ProtectionStatus::Used, "USED"},
                                                     {ProtectionStatus::CanReceive, "LOSS_PROTECTION_CAN_RECEIVE"},
                                                     {ProtectionStatus::Received, "RECEIVED"}};
    return table;
}

// Unlike the status, the kind is written once by insertOrder(); updateOrder() leaves it alone, so
// a filled position still shows how it was placed.
const StatusTexts<OrderKind>& orderKinds() {
    static const StatusTexts<OrderKind> table{{OrderKind::Market, "MARKET"},
                                              {OrderKind::BuyLimit, "BUY_LIMIT"},
                                              {OrderKind::SellLimit, "SELL_LIMIT"},
                                              {OrderKind::BuyStop, "BUY_STOP"},
                                              {OrderKind::SellStop, "SELL_STOP"}};
    return table;
}

// With the market at 1.1050, a buy limit or a sell stop at 1.1000 waits for a fall, while a buy
// stop or a sell limit at 1.1100 waits for a rise. Market also gives false although it waits for
// nothing, so the answer has meaning only for pending kinds.
bool waitsBelowMarket(OrderKind kind) { return kind == OrderKind::BuyLimit || kind == OrderKind::SellStop; }

// A failed migration is only logged and the object is still built, so callers learn of it through
// the results of the later calls.
TradeStore::TradeStore(SandboxDatabase& database) : m_db(database) {
    if (!m_db.migrate(QStringLiteral("trade"), tradeMigrations()))
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("trade tables not ready: %1").arg(m_db.lastError()));
}

// Lets a caller join several calls of this store, such as a deal, the update of its order, the new
// balance and the fund flow, into one unit of work.
bool TradeStore::transaction(const std::function<bool()>& work) { return m_db.transaction(work); }

// The id in the argument is ignored, as the database assigns it. The time of the last password
// mail, the last read deal and the margin call flag are not written either and start at their
// column defaults. UNIQUE (user_id, type) makes a second account of the same type for a user fail,
// which comes back as nullopt.
std::optional<TradeAccount> TradeStore::insertAccount(const TradeAccount& a) {
    const bool ok = m_db.query(QStringLiteral("INSERT INTO trade_accounts (user_id, type, group_id, leverage, balance,"
                                              " credit, expire_time, created_time, password_hash)"
                                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               tradeText(a.userId), accountTypeText(a.type), tradeText(a.groupId), a.leverage,
                               a.balance.toString(), a.credit.toString(), a.expireTime, a.createdTime,
                               tradeText(a.passwordHash))
                        .run();
    if (!ok)
        return std::nullopt;
    // The id must be taken before any other insert on this connection replaces it. The account is
    // then read back, so the caller gets the row as stored, defaults included.
    const qint64 id = m_db.lastInsertId();
    noteAccount(id);
    return account(id);
}

std::optional<TradeAccount> TradeStore::account(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM trade_accounts WHERE id = ?").arg(kTradeAccountColumns.names()), id), kTradeAccountColumns.reader());
}

// Oldest first. A user has at most two accounts, because the type is DEMO or LIVE and each may
// appear once per user.
QList<TradeAccount> TradeStore::accountsOf(const QString& userId) {
    return sqlRows(m_db.query(
        QStringLiteral("SELECT %1 FROM trade_accounts WHERE user_id = ? ORDER BY id").arg(kTradeAccountColumns.names()), userId), kTradeAccountColumns.reader());
}

// The handler is looked up when the notice runs, not when it is queued, so one that is set in
// between is still called and an unset one is skipped. The lambda holds this, so the store must
// live until its queued notices have run.
void TradeStore::noteAccount(qint64 accountId) {
    m_db.afterCommit(QStringLiteral("trade-account:%1").arg(accountId), [this, accountId] {
        if (m_notices.accountChanged)
            m_notices.accountChanged(accountId);
    });
}

// Kept apart from noteAccount(), so a listener can tell moved money from changed terms such as the
// leverage or the quote group.
void TradeStore::noteFunds(qint64 accountId) {
    m_db.afterCommit(QStringLiteral("trade-funds:%1").arg(accountId), [this, accountId] {
        if (m_notices.fundsMoved)
            m_notices.fundsMoved(accountId);
    });
}

// An orderId of 0 means that no single order is named: deleteEndedOrders() and deleteDeals() use
// it after removing many rows at once.
void TradeStore::noteOrder(qint64 accountId, qint64 orderId) {
    m_db.afterCommit(QStringLiteral("trade-order:%1:%2").arg(accountId).arg(orderId), [this, accountId, orderId] {
        if (m_notices.orderChanged)
            m_notices.orderChanged(accountId, orderId);
    });
}

// Writes every changeable field from the struct, so the caller should pass a freshly read account;
// an old copy would put back old values, the balance among them. The user, type and creation time
// are not updated. The result is false if the statement fails or no account has the id; equal
// values still count as a changed row in SQLite.
bool TradeStore::updateAccount(const TradeAccount& a) {
    // Has to be read ahead of the UPDATE, since afterwards the old values are gone and no
    // difference could be found to decide on the notices.
    const std::optional<TradeAccount> before = account(a.id);
    const bool updated = m_db
        .query(QStringLiteral("UPDATE trade_accounts SET group_id = ?, leverage = ?, balance = ?, credit = ?, expire_time = ?,"
                              " password_hash = ?, last_password_mail = ?, last_read_deal_id = ?, margin_call_sent = ?"
                              " WHERE id = ?"),
               tradeText(a.groupId), a.leverage, a.balance.toString(), a.credit.toString(), a.expireTime,
               tradeText(a.passwordHash),
               a.lastPasswordMail, a.lastReadDealId, a.marginCallSent, a.id)
        .run() && m_db.changes() == 1;
    if (updated && before) {
        // Only these three fields raise the account notice. A new password hash, mail time, last
        // read deal or margin call flag is saved silently.
        if (before->groupId != a.groupId || before->leverage != a.leverage || before->expireTime != a.expireTime)
            noteAccount(a.id);
        // Compared as the text that goes into the columns, so the notice follows what is stored.
        if (before->balance.toString() != a.balance.toString() || before->credit.toString() != a.credit.toString())
            noteFunds(a.id);
    }
    return updated;
}

// The end time and end reason are not written and keep their defaults of 0 and empty, even if the
// struct has them set. The coupon id is bound as text so that a null QString can stand for no
// coupon; the INTEGER affinity of the column turns digits back into a number.
std::optional<TradeOrder> TradeStore::insertOrder(const TradeOrder& o) {
    const bool ok =
        m_db.query(QStringLiteral("INSERT INTO trade_orders (account_id, symbol, direction, kind, status, volume, pending_price,"
                                  " open_price, sl, tp, placed_time, open_time, margin_rate, leverage, commission_per_lot,"
                                  " storage_per_lot, coupon_id, voucher_no, voucher_value, copy_id)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   o.accountId, o.symbol, o.buy ? "BUY" : "SELL", orderKinds().text(o.kind), orderStatuses().text(o.status),
                   o.volume.toString(), tradeOptionalText(o.pendingPrice), tradeOptionalText(o.openPrice),
                   tradeOptionalText(o.sl), tradeOptionalText(o.tp), o.placedTime, o.openTime, o.marginRate.toString(),
                   o.leverage, o.commissionPerLot.toString(), o.storagePerLot.toString(),
                   o.couponId ? QString::number(*o.couponId) : QString(), tradeText(o.voucherNo),
                   o.voucherValue.toString(), tradeText(o.copyId))
            .run();
    if (!ok)
        return std::nullopt;
    const qint64 id = m_db.lastInsertId();
    // Queued before the order is read back, so the notice does not depend on that read succeeding.
    noteOrder(o.accountId, id);
    return order(id);
}

// Gives nullopt both for an unknown id and for a row that knownOrder() keeps out.
std::optional<TradeOrder> TradeStore::order(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM trade_orders WHERE id = ? AND%2").arg(kTradeOrderColumns.names(), knownOrder()), id), kTradeOrderColumns.reader());
}

// Oldest order first, as ids rise with each insert.
QList<TradeOrder> TradeStore::ordersOf(qint64 accountId, OrderStatus status) {
    return sqlRows(m_db.query(
        QStringLiteral("SELECT %1 FROM trade_orders WHERE account_id = ? AND status = ? AND%2 ORDER BY id").arg(kTradeOrderColumns.names(), knownOrder()),
        accountId, orderStatuses().text(status)), kTradeOrderColumns.reader());
}

// Covers all accounts at once, unlike ordersOf(), and takes pending orders and open positions
// together; the caller tells them apart by status.
QList<TradeOrder> TradeStore::liveOrders() {
    return sqlRows(m_db.query(
        QStringLiteral("SELECT %1 FROM trade_orders WHERE status IN (%2) AND%3 ORDER BY id")
            .arg(kTradeOrderColumns.names(), orderStatuses().sqlList({OrderStatus::Pending, OrderStatus::Open}), knownOrder())), kTradeOrderColumns.reader());
}

// One call serves filling, changing stops, booking swaps, closing in part and ending an order,
// since it writes all the fields that move. The account, symbol, direction, kind, placing time,
// coupon, voucher and copy id stay as inserted. The old status is not compared, so the caller must
// have made sure that the step is allowed. The account id in the struct is used only to address
// the notice.
bool TradeStore::updateOrder(const TradeOrder& o) {
    const bool updated = m_db
               .query(QStringLiteral("UPDATE trade_orders SET status = ?, volume = ?, pending_price = ?, open_price = ?, sl = ?,"
                                     " tp = ?, open_time = ?, end_time = ?, end_reason = ?, margin_rate = ?, leverage = ?,"
                                     " commission_per_lot = ?, storage_per_lot = ? WHERE id = ?"),
                      orderStatuses().text(o.status), o.volume.toString(), tradeOptionalText(o.pendingPrice),
                      tradeOptionalText(o.openPrice), tradeOptionalText(o.sl), tradeOptionalText(o.tp), o.openTime,
                      o.endTime, tradeText(o.endReason), o.marginRate.toString(), o.leverage, o.commissionPerLot.toString(),
                      o.storagePerLot.toString(), o.id)
               .run() && m_db.changes() == 1;
    if (updated)
        noteOrder(o.accountId, o.id);
    return updated;
}

// Latest ended first; the id settles the order of those that ended in the same millisecond, so the
// cut made by LIMIT is the same each time.
QList<TradeOrder> TradeStore::endedOrdersOf(qint64 accountId, int limit) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_orders WHERE account_id = ?"
                                                  " AND status IN (%2) AND%3 ORDER BY end_time DESC, id DESC LIMIT ?")
                                       .arg(kTradeOrderColumns.names(), endedOrders(), knownOrder()),
                                   accountId, limit), kTradeOrderColumns.reader());
}

// Pending and open orders stay, and so do the deals of the removed positions. It goes by status
// alone, so an ended row of an unknown kind is removed too.
bool TradeStore::deleteEndedOrders(qint64 accountId) {
    const bool deleted =
        m_db.query(QStringLiteral("DELETE FROM trade_orders WHERE account_id = ? AND status IN (%1)").arg(endedOrders()),
                   accountId)
            .run();
    // The notice is queued even if there was nothing to delete, because run() reports only that
    // the statement worked.
    if (deleted)
        noteOrder(accountId, 0);
    return deleted;
}

// No notice is queued here; the updateOrder() call on the position being closed is what queues
// one.
std::optional<TradeDeal> TradeStore::insertDeal(const TradeDeal& d) {
    const bool ok =
        m_db.query(QStringLiteral("INSERT INTO trade_deals (account_id, order_id, symbol, direction, volume, open_price,"
                                  " close_price, sl, tp, open_time, close_time, close_type, close_reason, profit, storage,"
                                  " commission, margin, voucher_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   d.accountId, d.orderId, d.symbol, d.buy ? "BUY" : "SELL", d.volume.toString(), d.openPrice.toString(),
                   d.closePrice.toString(), tradeOptionalText(d.sl), tradeOptionalText(d.tp), d.openTime, d.closeTime,
                   tradeText(d.closeType), tradeText(d.closeReason), d.profit.toString(), d.storage.toString(),
                   d.commission.toString(), d.margin.toString(), tradeText(d.voucherNo))
            .run();
    return ok ? deal(d.accountId, m_db.lastInsertId()) : std::nullopt;
}

// Asks for the account as well as the id, so a deal number that belongs to another account is not
// found.
std::optional<TradeDeal> TradeStore::deal(qint64 accountId, qint64 id) {
    return sqlFirstRow(m_db.query(
        QStringLiteral("SELECT %1 FROM trade_deals WHERE account_id = ? AND id = ?").arg(kTradeDealColumns.names()), accountId, id), kTradeDealColumns.reader());
}

// Filters by close time but sorts by id, newest first; ids are unique, so no two rows can swap
// places between pages. With limit 20 and offset 20 the result is the 21st to the 40th deal of the
// range.
QList<TradeDeal> TradeStore::deals(qint64 accountId, qint64 fromMs, qint64 toMs, int offset, int limit) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_deals WHERE account_id = ? AND close_time >= ?"
                                             " AND close_time < ? ORDER BY id DESC LIMIT ? OFFSET ?")
                                  .arg(kTradeDealColumns.names()),
                              accountId, tradeFromBound(fromMs), tradeToBound(toMs), limit, offset),
                   kTradeDealColumns.reader());
}

// Runs over the deals of all accounts, latest close first, and adds the owner's user id from a
// subquery as the last column. For the profit texts "-12.50", "0.00" and "0.05", the first is
// dropped by NOT LIKE, the second by GLOB as it has no digit from 1 to 9, and only the third is
// returned. Storage and commission do not count towards the sign.
QList<TradeStore::ProfitableClose> TradeStore::profitableCloses(qint64 offset, int limit) {
    // The sign decides: the text of a positive amount starts with a digit and holds one
    // that is not zero.
    return sqlRows(m_db.query(QStringLiteral("SELECT %1, (SELECT user_id FROM trade_accounts"
                                             " WHERE trade_accounts.id = trade_deals.account_id)"
                                             " FROM trade_deals WHERE profit NOT LIKE '-%' AND profit GLOB '*[1-9]*'"
                                             " ORDER BY close_time DESC, id DESC LIMIT ? OFFSET ?")
                                  .arg(kTradeDealColumns.names()),
                              limit, offset),
                   [](const SqlStatement& row) { return ProfitableClose{kTradeDealColumns.read(row), row.text(kTradeDealColumns.size())}; });
}

// A position closed in parts has several deals; they come in the order in which they were booked.
// The index from the second migration step serves this lookup.
QList<TradeDeal> TradeStore::dealsOfOrder(qint64 orderId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_deals WHERE order_id = ? ORDER BY id").arg(kTradeDealColumns.names()),
                              orderId),
                   kTradeDealColumns.reader());
}

// MAX over no rows still yields one row, holding NULL; the 0 in the code covers the case where no
// row comes back at all.
qint64 TradeStore::newestDealId(qint64 accountId) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT MAX(id) FROM trade_deals WHERE account_id = ?"), accountId);
    return row.next() ? row.integer(0) : 0;
}

// Tells whether a close by a stop or by a stop out was booked after the given deal; that deal
// itself does not count. Manual closes are ignored, and LIMIT 1 ends the search at the first
// match.
bool TradeStore::hasBrokerCloseAfter(qint64 accountId, qint64 dealId) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT 1 FROM trade_deals WHERE account_id = ? AND id > ?"
                                                 " AND close_type IN ('SL', 'TP', 'STOP_OUT') LIMIT 1"),
                                  accountId, dealId);
    return row.next();
}

// Fund flows and the balance are untouched. Later deals still get higher numbers than the deleted
// ones, so a remembered deal id stays usable as a mark.
bool TradeStore::deleteDeals(qint64 accountId) {
    const bool deleted = m_db.query(QStringLiteral("DELETE FROM trade_deals WHERE account_id = ?"), accountId).run();
    if (deleted)
        noteOrder(accountId, 0);
    return deleted;
}

// Only records the movement; the balance changes through updateAccount(), so a caller that books
// money needs both calls. The amount is written through toString(2), unlike the balance, which is
// stored in full.
bool TradeStore::insertFundFlow(const FundFlow& f) {
    const bool booked =
        m_db.query(QStringLiteral("INSERT INTO trade_fund_flows (account_id, amount, time, type, description) VALUES (?, ?, ?, ?, ?)"),
                   f.accountId, f.amount.toString(2), f.time, tradeText(f.type), tradeText(f.desc))
            .run();
    if (booked)
        noteFunds(f.accountId);
    return booked;
}

// Takes the same half-open range and paging as deals(), newest entry first.
QList<FundFlow> TradeStore::fundFlows(qint64 accountId, qint64 fromMs, qint64 toMs, int offset, int limit) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kFundFlowColumns.names()
                                  + QStringLiteral(" FROM trade_fund_flows WHERE account_id = ? AND time >= ? AND time < ?"
                                                   " ORDER BY id DESC LIMIT ? OFFSET ?"),
                              accountId, tradeFromBound(fromMs), tradeToBound(toMs), limit, offset),
                   kFundFlowColumns.reader());
}

// Works on the database it is given and not on m_db. The cast makes the comparison numeric: as
// text, "0.00" would sort after "0" and pass for a deposit. Demo accounts, other flow types and
// amounts of zero or less do not count.
bool TradeStore::hasLiveDeposit(SandboxDatabase& database, const QString& userId) {
    SqlStatement read = database.query(QStringLiteral("SELECT 1 FROM trade_fund_flows f JOIN trade_accounts a"
                                                      " ON a.id = f.account_id WHERE a.user_id = ? AND a.type = 'LIVE'"
                                                      " AND f.type = 'DEPOSIT' AND CAST(f.amount AS REAL) > 0 LIMIT 1"),
                                       userId);
    return read.next();
}

// Removes the records only and leaves the balance as it is. Since hasLiveDeposit() reads these
// rows, it no longer finds a deposit on this account afterwards.
bool TradeStore::deleteFundFlows(qint64 accountId) {
    const bool deleted = m_db.query(QStringLiteral("DELETE FROM trade_fund_flows WHERE account_id = ?"), accountId).run();
    if (deleted)
        noteFunds(accountId);
    return deleted;
}

// Returns the coupon as read back, with its new id; the id in the argument is ignored.
std::optional<TradeCoupon> TradeStore::insertCoupon(const TradeCoupon& c) {
    const bool ok = m_db.query(QStringLiteral("INSERT INTO trade_coupons (user_id, name, reward_money, status, expire_time)"
                                              " VALUES (?, ?, ?, ?, ?)"),
                               tradeText(c.userId), tradeText(c.name), c.rewardMoney.toString(), couponStatuses().text(c.status),
                               c.expireTime)
                        .run();
    return ok ? coupon(m_db.lastInsertId()) : std::nullopt;
}

std::optional<TradeCoupon> TradeStore::coupon(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM trade_coupons WHERE id = ? AND%2").arg(kTradeCouponColumns.names(), knownCoupon()), id), kTradeCouponColumns.reader());
}

// The coupon that expires first comes first. Used and expired ones are included, so the caller has
// to test usable() before offering one.
QList<TradeCoupon> TradeStore::couponsOf(const QString& userId) {
    return sqlRows(m_db.query(
        QStringLiteral("SELECT %1 FROM trade_coupons WHERE user_id = ? AND%2 ORDER BY expire_time, id")
            .arg(kTradeCouponColumns.names(), knownCoupon()),
        userId), kTradeCouponColumns.reader());
}

// Sets the status whatever it was before, so true means that the coupon exists, not that it was
// still unused. A caller that spends a coupon must check usable() first, best in the same
// transaction.
bool TradeStore::setCouponStatus(qint64 id, CouponStatus status) {
    return m_db.query(QStringLiteral("UPDATE trade_coupons SET status = ? WHERE id = ?"), couponStatuses().text(status), id).run()
           && m_db.changes() == 1;
}

// Binding and payment fields in the argument are not stored: a new protection starts with no
// order, no deal and nothing received.
std::optional<LossProtection> TradeStore::insertLossProtection(const LossProtection& p) {
    const bool ok = m_db.query(QStringLiteral("INSERT INTO trade_loss_protections (user_id, name, reward_money, status,"
                                              " expire_time) VALUES (?, ?, ?, ?, ?)"),
                               tradeText(p.userId), tradeText(p.name), p.rewardMoney.toString(), protectionStatuses().text(p.status),
                               p.expireTime)
                        .run();
    return ok ? lossProtection(m_db.lastInsertId()) : std::nullopt;
}

std::optional<LossProtection> TradeStore::lossProtection(qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM trade_loss_protections WHERE id = ? AND%2")
                       .arg(kLossProtectionColumns.names(), knownProtection()),
                   id),
        kLossProtectionColumns.reader());
}

// Oldest first, in every known status; a protection that has timed out still has the status ToUse
// here, and timedOut() tells it apart.
QList<LossProtection> TradeStore::lossProtectionsOf(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_loss_protections WHERE user_id = ? AND%2 ORDER BY id")
                                  .arg(kLossProtectionColumns.names(), knownProtection()),
                              userId),
                   kLossProtectionColumns.reader());
}

// One row at most can match, because order_id is UNIQUE; most of the time the caller must expect
// nullopt, as a position need not have a protection.
std::optional<LossProtection> TradeStore::lossProtectionOfOrder(qint64 orderId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM trade_loss_protections WHERE order_id = ? AND%2")
                                      .arg(kLossProtectionColumns.names(), knownProtection()),
                                  orderId),
                       kLossProtectionColumns.reader());
}

// Writes only if the stored status is still expectedStatus, which makes each step happen once. If
// two claims both expect CanReceive, the first sets Received; the second then matches no row, gets
// false and must not pay. Binding a second protection to the same position fails on the UNIQUE
// order_id and gives false as well. The name, value and expiry cannot be changed here.
bool TradeStore::updateLossProtection(const LossProtection& p, ProtectionStatus expectedStatus) {
    return m_db.query(QStringLiteral("UPDATE trade_loss_protections SET status = ?, order_id = ?, deal_id = ?,"
                                     " receive_money = ?, receive_time = ? WHERE id = ? AND status = ?"),
                      protectionStatuses().text(p.status), p.orderId ? QString::number(*p.orderId) : QString(),
                      p.dealId ? QString::number(*p.dealId) : QString(), p.receiveMoney.toString(), p.receiveTime, p.id,
                      protectionStatuses().text(expectedStatus))
               .run()
           && m_db.changes() == 1;
}

// None has the empty text as its entry, so it is part of sqlList() and a row stored with it is
// read normally.
const StatusTexts<IdentityCheck>& identityChecks() {
    static const StatusTexts<IdentityCheck> table{{IdentityCheck::None, ""},
                                                  {IdentityCheck::PendingReview, "PENDING_REVIEW"},
                                                  {IdentityCheck::Approved, "APPROVED"},
                                                  {IdentityCheck::Rejected, "REJECTED"}};
    return table;
}

namespace {

// A row of a status the table does not know is not read: the user stands as never
// submitted, never as approved.
const RecordColumns<IdentityStatus> kIdentityColumns{
    {"status", &IdentityStatus::status,
     [](const QString& text) { return identityChecks().of(text).value_or(IdentityCheck::None); }},
    {"bonus", &IdentityStatus::bonus},
    {"reject_reason", &IdentityStatus::rejectReason},
    {"name", &IdentityStatus::name},
    {"document_type", &IdentityStatus::documentType},
    {"document_no", &IdentityStatus::documentNo},
};

} // namespace

// A user without a row, or with an unknown status, gets a default IdentityStatus, so the caller
// never has to handle a missing result. In the second case the name, document and reject reason
// are dropped along with the status.
IdentityStatus TradeStore::identity(const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kIdentityColumns.names()
                                      + QStringLiteral(" FROM identity_status WHERE user_id = ? AND status IN (")
                                      + identityChecks().sqlList() + QLatin1Char(')'),
                                  userId),
                       kIdentityColumns.reader())
        .value_or(IdentityStatus{});
}

// Inserts the first time and afterwards replaces the row of the same user, as user_id is the
// primary key. All fields are overwritten, so a caller that changes only the status has to read
// identity() first and pass the rest back.
bool TradeStore::setIdentity(const QString& userId, const IdentityStatus& s) {
    const bool set = m_db
        .query(QStringLiteral("INSERT INTO identity_status (user_id, status, bonus, reject_reason, name, document_type,"
                              " document_no) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET"
                              " status = excluded.status, bonus = excluded.bonus, reject_reason = excluded.reject_reason,"
                              " name = excluded.name, document_type = excluded.document_type,"
                              " document_no = excluded.document_no"),
               userId, identityChecks().text(s.status), tradeText(s.bonus), tradeText(s.rejectReason), tradeText(s.name),
               tradeText(s.documentType), tradeText(s.documentNo))
        .run();
    // Queued after any successful write, also when the values are the same as before.
    if (set)
        m_db.afterCommit(QStringLiteral("trade-identity:") + userId, [this, userId] {
            if (m_notices.identityChanged)
                m_notices.identityChanged(userId);
        });
    return set;
}

// A key that was never set gives a null QString, so a caller with a default of its own can tell by
// an empty result to use it.
QString TradeStore::value(const QString& key) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT value FROM trade_values WHERE key = ?"), key);
    return row.next() ? row.text(0) : QString();
}

// Replaces the value of an existing key and queues no notice. A null value is stored as empty
// text, since the column does not take NULL.
bool TradeStore::setValue(const QString& key, const QString& value) {
    return m_db
        .query(QStringLiteral("INSERT INTO trade_values (key, value) VALUES (?, ?)"
                              " ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
               key, tradeText(value))
        .run();
}

} // namespace sandbox
