/*
 * Runs a user's withdrawals on top of the sandbox database and the trading accounts. A request is
 * first priced by preview(), then request() takes the whole amount off the account and stores the
 * order in one transaction. From there review() moves the order on, and cancel() goes through it
 * after an ownership check; a cancelled or refunded order gives the money and the removed cash
 * bonus back. The order row, the account booking and the bonus booking must succeed or fail
 * together, so they share a transaction, and the funding event is published after it has been
 * kept.
 */
#include "sandbox/desks/pay/WithdrawDesk.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimeZone>

namespace sandbox {
namespace {

TradeRefusal withdrawRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

// Text for a NOT NULL column: a null text would bind SQL NULL.
QString withdrawText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// Text that does not parse reads as a default ExactDecimal, which this code uses as zero, so a
// damaged amount does not stop the row from being read.
ExactDecimal withdrawDecimal(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// The number is W, the UTC time to the second (14 digits) and six random digits. The upper bound
// is exclusive, so the random part runs from 100000 to 999999 and keeps its width. Two equal
// numbers would be stopped by the UNIQUE withdraw_no column.
QString withdrawNewNumber(qint64 nowMs) {
    return QStringLiteral("W%1%2")
        .arg(QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddhhmmss")))
        .arg(QRandomGenerator::system()->bounded(100000, 1000000));
}

// One table supplies both the select list, through names(), and the row reader, through reader(),
// so the two cannot drift apart. Amounts are stored as TEXT and parsed by withdrawDecimal, which
// keeps them exact decimals instead of floating point.
const RecordColumns<WithdrawChannel> kWithdrawChannelColumns{
    {"id", &WithdrawChannel::id},
    {"type", &WithdrawChannel::type},
    {"name", &WithdrawChannel::name},
    {"remark", &WithdrawChannel::remark},
    {"tag", &WithdrawChannel::tag},
    {"bottom", &WithdrawChannel::bottom, withdrawDecimal},
    {"top", &WithdrawChannel::top, withdrawDecimal},
    {"fee_rate", &WithdrawChannel::feeRate, withdrawDecimal},
    {"fee", &WithdrawChannel::fee, withdrawDecimal},
    {"min_fee", &WithdrawChannel::minFee, withdrawDecimal},
    {"free_of_charge", &WithdrawChannel::freeOfCharge},
    {"enabled", &WithdrawChannel::enabled},
    {"receive_currency", &WithdrawChannel::receiveCurrency},
    {"rate", &WithdrawChannel::rate, withdrawDecimal},
};

// Each name must exist in withdraw_orders once both migration steps have run; loss_cash_bonus
// comes from the second. The INSERT in request() and the UPDATE in updateOrder() spell out their
// own columns, so a new field has to be added there as well.
const RecordColumns<WithdrawOrder> kWithdrawOrderColumns{
    {"id", &WithdrawOrder::id},
    {"withdraw_no", &WithdrawOrder::withdrawNo},
    {"user_id", &WithdrawOrder::userId},
    {"account_id", &WithdrawOrder::accountId},
    {"channel_id", &WithdrawOrder::channelId},
    {"channel_type", &WithdrawOrder::channelType},
    {"money", &WithdrawOrder::money, withdrawDecimal},
    {"fee", &WithdrawOrder::fee, withdrawDecimal},
    {"actual_money", &WithdrawOrder::actualMoney, withdrawDecimal},
    {"rate", &WithdrawOrder::rate, withdrawDecimal},
    {"receive_money", &WithdrawOrder::receiveMoney, withdrawDecimal},
    {"receive_currency", &WithdrawOrder::receiveCurrency},
    {"bank_name", &WithdrawOrder::bankName},
    {"card_no", &WithdrawOrder::cardNo},
    // Rows of a status the table does not know are not read (see knownWithdrawals()).
    {"status", &WithdrawOrder::status,
     [](const QString& text) { return withdrawStatuses().of(text).value_or(WithdrawStatus::Wait); }},
    {"fail_reason", &WithdrawOrder::failReason},
    {"created_time", &WithdrawOrder::createdTime},
    {"updated_time", &WithdrawOrder::updatedTime},
    {"arrive_time", &WithdrawOrder::arriveTime},
    {"loss_cash_bonus", &WithdrawOrder::lossCashBonus, withdrawDecimal},
};

// The condition that keeps a row whose status text is none of the withdrawal statuses
// out of every read, instead of reading it as some status it is not.
QString knownWithdrawals() {
    // Starts with a space because the callers append it directly after "AND".
    return QStringLiteral(" status IN (") + withdrawStatuses().sqlList() + QLatin1Char(')');
}

QString withdrawStatusName(WithdrawStatus status) {
    // There is no default label, so a compiler that checks switches over enums can report a new
    // status that has no name yet.
    switch (status) {
    case WithdrawStatus::Wait:
        return QStringLiteral("Under review");
    case WithdrawStatus::Processing:
        return QStringLiteral("Paying out");
    case WithdrawStatus::Success:
        return QStringLiteral("Paid out");
    case WithdrawStatus::Refunded:
        return QStringLiteral("Refunded");
    case WithdrawStatus::Cancel:
        return QStringLiteral("Cancelled");
    }
    // Reached only with a value outside the enum; the caller then gets a null string.
    return QString();
}

} // namespace

// The single mapping between a status and its stored text. It is used for writing rows, for the
// filter in knownWithdrawals(), for the JSON and for the published events. Changing a text here
// would make rows already stored under the old one disappear from order() and ordersOf().
const StatusTexts<WithdrawStatus>& withdrawStatuses() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid and does not depend on the order in which globals are initialised.
    static const StatusTexts<WithdrawStatus> table{{WithdrawStatus::Wait, "WAIT"},
                                                   {WithdrawStatus::Processing, "PROCESSING"},
                                                   {WithdrawStatus::Success, "SUCCESS"},
                                                   {WithdrawStatus::Refunded, "REFUNDED"},
                                                   {WithdrawStatus::Cancel, "CANCEL"}};
    return table;
}

WithdrawDesk::WithdrawDesk(SandboxDatabase& database, TradingAccounts& accounts) : m_db(database), m_accounts(accounts) {
    // The channel rows are inserted without a column list, so their values must follow the column
    // order of the CREATE TABLE above them. Later table changes belong in a further numbered step,
    // as loss_cash_bonus does; its default of '0' makes older orders read as having taken no
    // bonus. The beneficiary key allows one record per user, kind and region.
    const bool ready = m_db.migrate(
        QStringLiteral("withdraw"),
        {{1, "CREATE TABLE withdraw_channels ("
             " id INTEGER PRIMARY KEY, type TEXT NOT NULL, name TEXT NOT NULL, remark TEXT NOT NULL DEFAULT '',"
             " tag TEXT NOT NULL DEFAULT '', bottom TEXT NOT NULL, top TEXT NOT NULL, fee_rate TEXT NOT NULL,"
             " fee TEXT NOT NULL, min_fee TEXT NOT NULL, free_of_charge INTEGER NOT NULL DEFAULT 0,"
             " enabled INTEGER NOT NULL DEFAULT 1, receive_currency TEXT NOT NULL, rate TEXT NOT NULL);"
             "INSERT INTO withdraw_channels VALUES"
             " (101, 'EPAY', 'Bank transfer', 'Arrives in 1-3 working days', 'hot', '10', '10000', '2', '1', '5', 0,"
             "  1, 'USD', '1'),"
             " (102, 'ZOTA', 'Local bank', 'Paid in your local currency', '', '20', '5000', '1', '0', '2', 0, 1,"
             "  'JPY', '150');"
             "CREATE TABLE withdraw_beneficiaries ("
             " user_id TEXT NOT NULL, kind TEXT NOT NULL, region TEXT NOT NULL, record TEXT NOT NULL,"
             " needs_fix INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, kind, region));"
             "CREATE TABLE withdraw_orders ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, withdraw_no TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,"
             " account_id INTEGER NOT NULL, channel_id INTEGER NOT NULL, channel_type TEXT NOT NULL,"
             " money TEXT NOT NULL, fee TEXT NOT NULL, actual_money TEXT NOT NULL, rate TEXT NOT NULL,"
             " receive_money TEXT NOT NULL, receive_currency TEXT NOT NULL, bank_name TEXT NOT NULL,"
             " card_no TEXT NOT NULL, status TEXT NOT NULL, fail_reason TEXT NOT NULL DEFAULT '',"
             " created_time INTEGER NOT NULL, updated_time INTEGER NOT NULL, arrive_time INTEGER NOT NULL DEFAULT 0);"
             "CREATE INDEX withdraw_orders_user ON withdraw_orders (user_id, id);"},
         // The cash bonus each withdrawal took off the account (given back with the money).
         {2, "ALTER TABLE withdraw_orders ADD COLUMN loss_cash_bonus TEXT NOT NULL DEFAULT '0';"}});
    // A failed migration is only logged: the object still exists.
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("withdraw tables could not be made"));
}

// Lists enabled channels only, so a channel switched off through saveChannel() drops out of the
// list while its row stays.
QList<WithdrawChannel> WithdrawDesk::channels() {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kWithdrawChannelColumns.names()
                              + QStringLiteral(" FROM withdraw_channels WHERE enabled = 1 ORDER BY id")),
                   kWithdrawChannelColumns.reader());
}

// Finds disabled channels too, so a caller that wants to use the channel must check enabled
// itself, as preview() does.
std::optional<WithdrawChannel> WithdrawDesk::channel(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kWithdrawChannelColumns.names()
                                      + QStringLiteral(" FROM withdraw_channels WHERE id = ?"),
                                  id),
                       kWithdrawChannelColumns.reader());
}

// Writes the limits, the fee settings and the two flags. Type, name, remark, tag, currency and
// rate keep their stored values even when they differ in c.
bool WithdrawDesk::saveChannel(const WithdrawChannel& c) {
    return m_db.transaction([&] {
        return m_db
            .query(QStringLiteral("UPDATE withdraw_channels SET bottom = ?, top = ?, fee_rate = ?, fee = ?,"
                                  " min_fee = ?, free_of_charge = ?, enabled = ? WHERE id = ?"),
                   c.bottom.toString(), c.top.toString(), c.feeRate.toString(), c.fee.toString(),
                   c.minFee.toString(), qint64(c.freeOfCharge), qint64(c.enabled), c.id)
            .run();
    });
}

// The fee is a percentage of the amount plus a fixed part, but at least minFee. With a rate of 2,
// a fee of 1 and a minimum of 5, an amount of 100 gives 2 + 1 = 3 and is raised to 5, while 1000
// gives 20 + 1 = 21.
ExactDecimal WithdrawDesk::feeOf(const WithdrawChannel& c, const ExactDecimal& amount) {
    // A free channel skips the minimum as well, and an amount of zero or less costs nothing.
    if (c.freeOfCharge || amount.sign() <= 0)
        return ExactDecimal();
    // feeRate is in percent, hence the factor 0.01. The result is not rounded here.
    const ExactDecimal total = (c.feeRate * ExactDecimal::of("0.01") * amount + c.fee);
    return total > c.minFee ? total : c.minFee;
}

// Beneficiary records are looked up by the user's present region, so after a change of region the
// old record stays stored but is no longer found. An unknown user gives a null string, which binds
// as SQL NULL and matches no row.
QString WithdrawDesk::regionOf(const QString& userId) {
    const std::optional<UserStore::User> user = m_accounts.users().findById(userId);
    return user ? user->regionCode : QString();
}

// No value means that no record is stored for this user, kind and region. Stored text that is not
// a JSON object still counts as a record and comes back as an empty object.
std::optional<QJsonObject> WithdrawDesk::beneficiary(const QString& userId, const QString& kind) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT record FROM withdraw_beneficiaries WHERE user_id = ? AND"
                                                 " kind = ? AND region = ?"),
                                  userId, kind, regionOf(userId)),
                       [](const SqlStatement& row) { return QJsonDocument::fromJson(row.text(0).toUtf8()).object(); });
}

// A missing record also answers false, so this cannot tell whether a record exists. request()
// calls it after preview(), which has already refused a user without one.
bool WithdrawDesk::beneficiaryNeedsFix(const QString& userId, const QString& kind) {
    SqlStatement read = m_db.query(QStringLiteral("SELECT needs_fix FROM withdraw_beneficiaries WHERE user_id = ? AND"
                                                  " kind = ? AND region = ?"),
                                   userId, kind, regionOf(userId));
    return read.next() && read.integer(0) != 0;
}

// Inserts the record or replaces the one under the same key. Either way needs_fix goes back to 0,
// so saving a record again is what lifts the 1002 refusal in request().
bool WithdrawDesk::saveBeneficiary(const QString& userId, const QString& kind, const QJsonObject& record) {
    const QString text = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    return m_db.transaction([&] {
        return m_db
            .query(QStringLiteral("INSERT INTO withdraw_beneficiaries (user_id, kind, region, record, needs_fix)"
                                  " VALUES (?, ?, ?, ?, 0) ON CONFLICT(user_id, kind, region) DO UPDATE SET"
                                  " record = excluded.record, needs_fix = 0"),
                   userId, kind, regionOf(userId), text)
            .run();
    });
}

// The row count is checked because an UPDATE that matches nothing still runs successfully; without
// a stored record the result is therefore false.
bool WithdrawDesk::markBeneficiary(const QString& userId, const QString& kind, bool needsFix) {
    return m_db.transaction([&] {
        return m_db
                   .query(QStringLiteral("UPDATE withdraw_beneficiaries SET needs_fix = ? WHERE user_id = ? AND"
                                         " kind = ? AND region = ?"),
                          qint64(needsFix), userId, kind, regionOf(userId))
                   .run()
               && m_db.changes() == 1;
    });
}

bool WithdrawDesk::hasDeposited(const QString& userId) { return TradeStore::hasLiveDeposit(m_db, userId); }

// Prices a withdrawal without storing or booking anything. Limits, available balance and the
// needs_fix mark are left to request(), and the result has no number, account or times yet. For
// 1000 on the second seeded channel the fee is 10, the actual money 990 and the received money 990
// * 150 = 148500.00 JPY.
TradeOutcome<WithdrawOrder> WithdrawDesk::preview(const QString& userId, qint64 channelId, const QString& moneyText) {
    const std::optional<WithdrawChannel> c = channel(channelId);
    if (!c || !c->enabled)
        return withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("This withdrawal channel is not available"));
    const std::optional<ExactDecimal> money = ExactDecimal::parse(moneyText);
    // More than two decimals are refused, so the later toString(2) calls on the amount, for the
    // hold, the stored row and the refund, do not change its value.
    if (!money || money->sign() <= 0 || money->scale() > 2)
        return withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("Please enter an amount"));
    // Records are kept per channel type, so channels of the same type share one.
    const std::optional<QJsonObject> record = beneficiary(userId, c->type);
    if (!record)
        return withdrawRefusal(1001, QStringLiteral("Please add the account the money is paid to"));
    WithdrawOrder o;
    o.userId = userId;
    o.channelId = c->id;
    o.channelType = c->type;
    o.money = *money;
    o.fee = feeOf(*c, *money);
    o.actualMoney = *money - o.fee;
    // A fee above the amount would leave a negative payout. An amount of 3 with a fee of 5 shows 0
    // here, and request() then refuses it.
    if (o.actualMoney.sign() < 0)
        o.actualMoney = ExactDecimal();
    o.rate = c->rate;
    o.receiveMoney = (o.actualMoney * c->rate).rounded(2);
    // Without a live account the preview still succeeds and counts the cash bonus as zero, so the
    // empty refusal passed in is not shown. The loss is an estimate that request() works out again
    // from the account it books on.
    const TradeOutcome<TradeAccount> live = m_accounts.liveAccount(userId, QString(), TradeRefusal{});
    o.lossCashBonus = bonusLossOf(*money, live.ok() ? live.value().credit : ExactDecimal());
    o.receiveCurrency = c->receiveCurrency;
    // The two kinds of record use different key names. The values are copied into the order, so
    // later edits of the beneficiary leave existing orders as they were. A missing key gives a
    // null string, which withdrawText() turns into empty text for the insert.
    if (c->type == QLatin1String("ZOTA")) {
        o.bankName = record->value(QStringLiteral("bankName")).toString();
        o.cardNo = record->value(QStringLiteral("bankAccountNumber")).toString();
    } else {
        o.bankName = record->value(QStringLiteral("cardBank")).toString();
        o.cardNo = record->value(QStringLiteral("cardNumber")).toString();
    }
    return o;
}

// The checks that need no lock on the balance come first, and the refusals follow their order:
// first deposit, preview, beneficiary mark, limits, fee, account. Only then does the transaction
// begin.
TradeOutcome<WithdrawOrder> WithdrawDesk::request(const QString& userId, const QString& accountId, qint64 channelId,
                                                  const QString& moneyText) {
    if (!hasDeposited(userId))
        return withdrawRefusal(1003, QStringLiteral("Please make your first deposit before you withdraw"));
    const TradeOutcome<WithdrawOrder> previewed = preview(userId, channelId, moneyText);
    if (!previewed.ok())
        return previewed;
    if (beneficiaryNeedsFix(userId, previewed.value().channelType))
        return withdrawRefusal(1002, QStringLiteral("Please correct the account the money is paid to"));
    // The preview carries no limits, so the channel is read again; using it without a check relies
    // on preview() having just found it.
    const std::optional<WithdrawChannel> c = channel(channelId);
    WithdrawOrder o = previewed.value();
    // Both ends are allowed: with limits of 10 and 10000, exactly 10 and exactly 10000 pass.
    if (o.money < c->bottom || o.money > c->top)
        return withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("The amount must be from %1 to %2 USD")
                                                              .arg(c->bottom.toString(), c->top.toString()));
    // The preview cuts a negative payout to zero, so a zero here also covers a fee larger than the
    // amount.
    if (o.actualMoney.sign() <= 0)
        return withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("The amount does not cover the fee"));
    const TradeOutcome<TradeAccount> named = m_accounts.liveAccount(
        userId, accountId, withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("Open a live account before you withdraw")));
    if (!named.ok())
        return named.refusal();
    const TradeAccount* account = &named.value();

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    o.accountId = account->id;
    o.withdrawNo = withdrawNewNumber(now);
    o.status = WithdrawStatus::Wait;
    o.createdTime = now;
    o.updatedTime = now;
    // The answer for a failure inside the transaction that sets no reason of its own, such as a
    // failed insert.
    TradeRefusal refusal{500, QStringLiteral("The withdrawal could not be made")};
    // The check of what may be withdrawn and the hold are one transaction: a second request
    // sees the balance the first one left.
    const bool kept = m_db.transaction([&] {
        // The account is read again inside the transaction, because the balance seen by
        // liveAccount() may be out of date by now.
        const std::optional<TradeAccount> stored = m_accounts.byId(account->accountId());
        if (!stored)
            return false;
        // At most the balance, and at most the free margin less the cash bonus, which
        // cannot be withdrawn: a position in profit backs the margin, not a withdrawal.
        if (m_accounts.spendable(*stored, TradingAccounts::CreditUse::None) < o.money) {
            refusal = withdrawRefusal(broker_terms::kBadRequest,
                                      QStringLiteral("The amount is more than you can withdraw"));
            return false;
        }
        // The hold takes the full amount, fee included, so a later SUCCESS needs no further
        // booking.
        const TradeOutcome<TradeAccount> held = m_accounts.bookFunds(
            *stored, (-o.money).toString(2), QStringLiteral("WITHDRAW"), QStringLiteral("Withdrawal %1").arg(o.withdrawNo));
        if (!held.ok()) {
            refusal = held.refusal();
            return false;
        }
        // The cash bonus stays on the account and cannot be withdrawn; each withdrawal takes
        // its share of it off, booked with the hold.
        o.lossCashBonus = bonusLossOf(o.money, held.value().credit);
        // The loss replaces the preview's estimate and uses the credit as it stands after the
        // hold. A zero loss is not booked; a failed booking ends the transaction, so the hold does
        // not remain without its bonus removal.
        if (o.lossCashBonus.sign() > 0
            && !m_accounts
                    .bookCredit(held.value(), (-o.lossCashBonus).toString(2),
                                QStringLiteral("Withdrawal %1: cash bonus removed").arg(o.withdrawNo))
                    .ok())
            return false;
        // fail_reason and arrive_time are left to their column defaults, empty and 0. The stored
        // loss_cash_bonus is what review() later gives back, so it must equal the amount just
        // booked.
        if (!m_db.query(QStringLiteral("INSERT INTO withdraw_orders (withdraw_no, user_id, account_id, channel_id,"
                                       " channel_type, money, fee, actual_money, rate, receive_money,"
                                       " receive_currency, bank_name, card_no, status, created_time, updated_time,"
                                       " loss_cash_bonus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        o.withdrawNo, o.userId, o.accountId, o.channelId, o.channelType, o.money.toString(2),
                        o.fee.toString(), o.actualMoney.toString(), o.rate.toString(), o.receiveMoney.toString(2),
                        withdrawText(o.receiveCurrency), withdrawText(o.bankName), withdrawText(o.cardNo), withdrawStatuses().text(o.status),
                        o.createdTime, o.updatedTime, o.lossCashBonus.toString(2))
                 .run())
            return false;
        // Must be read before another insert on this database replaces the value.
        o.id = m_db.lastInsertId();
        return true;
    });
    if (!kept)
        return refusal;
    // Published only after the transaction was kept, so listeners do not hear of a withdrawal that
    // was undone.
    m_accounts.engine().publishFundingChanged(o.userId, o.withdrawNo, withdrawStatuses().text(o.status));
    return o;
}

// Writes only if the row still has fromStatus; when another change came first, no row matches and
// the result is false. It opens no transaction itself, so that review() can tie it to the refund.
bool WithdrawDesk::updateOrder(const WithdrawOrder& o, WithdrawStatus fromStatus) {
    return m_db
               .query(QStringLiteral("UPDATE withdraw_orders SET status = ?, fail_reason = ?, updated_time = ?,"
                                     " arrive_time = ? WHERE id = ? AND status = ?"),
                      withdrawStatuses().text(o.status), withdrawText(o.failReason), o.updatedTime, o.arriveTime, o.id,
                      withdrawStatuses().text(fromStatus))
               .run()
           && m_db.changes() == 1;
}

// review() takes no user, so ownership has to be checked here. Another user's withdrawal gets the
// same answer as one that does not exist. Whether the status still permits cancelling is decided
// inside review().
TradeOutcome<WithdrawOrder> WithdrawDesk::cancel(const QString& userId, const QString& withdrawNo) {
    std::optional<WithdrawOrder> current = order(withdrawNo);
    if (!current || current->userId != userId)
        return withdrawRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such withdrawal"));
    return review(withdrawNo, WithdrawStatus::Cancel, QString());
}

TradeOutcome<WithdrawOrder> WithdrawDesk::review(const QString& withdrawNo, WithdrawStatus status,
                                                 const QString& reason) {
    // Back to waiting is no decision.
    if (status == WithdrawStatus::Wait)
        return withdrawRefusal(broker_terms::kBadRequest,
                               QStringLiteral("status must be PROCESSING, SUCCESS, REFUNDED or CANCEL"));
    // Starts as Failed, so each early return in the transaction that does not name a cause ends in
    // the 500 refusal.
    enum class Outcome { Missing, NotOpen, Failed } outcome = Outcome::Failed;
    WithdrawOrder changed;
    // The status change and the refund are one transaction, and the change only happens
    // from the status read: however often an undo arrives, the money comes back once.
    const bool kept = m_db.transaction([&] {
        // Read inside the transaction, so the permission check and the status given to
        // updateOrder() rest on the same row.
        const std::optional<WithdrawOrder> current = order(withdrawNo);
        if (!current) {
            outcome = Outcome::Missing;
            return false;
        }
        // PROCESSING is accepted only from WAIT, which also refuses a repeated PROCESSING. SUCCESS
        // and REFUNDED need an open order, and CANCEL follows cancelAble(), the same test that
        // orderJson() reports to the client.
        const bool allowed = status == WithdrawStatus::Cancel       ? current->cancelAble()
                             : status == WithdrawStatus::Processing ? current->status == WithdrawStatus::Wait
                                                                       : current->isOpen();
        if (!allowed) {
            outcome = Outcome::NotOpen;
            return false;
        }
        changed = *current;
        changed.status = status;
        // The reason is kept for a refund only; with any other status the stored text is cleared.
        changed.failReason = status == WithdrawStatus::Refunded ? reason : QString();
        changed.updatedTime = QDateTime::currentMSecsSinceEpoch();
        // Other changes carry over the stored arrive time, which is 0 for an order that has not
        // been paid out.
        if (status == WithdrawStatus::Success)
            changed.arriveTime = changed.updatedTime;
        if (!updateOrder(changed, current->status))
            return false;
        // The money left the account when the order was made, so PROCESSING and SUCCESS have
        // nothing to book. Only the two statuses that undo the withdrawal go on.
        if (status != WithdrawStatus::Cancel && status != WithdrawStatus::Refunded)
            return true;
        // The refund goes to the account stored in the order. If it cannot be found, returning
        // false takes the status change back too.
        const std::optional<TradeAccount> account = m_accounts.byId(QString::number(changed.accountId));
        if (!account)
            return false;
        // Returns the full amount, not the payout: an order for 1000 with a fee of 21 gives back
        // 1000.00.
        const TradeOutcome<TradeAccount> refunded =
            m_accounts.bookFunds(*account, changed.money.toString(2), QStringLiteral("WITHDRAW_REFUND"),
                                 QStringLiteral("Withdrawal %1 returned").arg(changed.withdrawNo));
        if (!refunded.ok())
            return false;
        // The cash bonus the withdrawal took comes back with the money.
        return changed.lossCashBonus.sign() <= 0
               || m_accounts
                      .bookCredit(refunded.value(), changed.lossCashBonus.toString(2),
                                  QStringLiteral("Withdrawal %1 returned: cash bonus").arg(changed.withdrawNo))
                      .ok();
    });
    if (kept) {
        m_accounts.engine().publishFundingChanged(changed.userId, changed.withdrawNo, withdrawStatuses().text(changed.status));
        return changed;
    }
    // Reached only when nothing was kept; the cause recorded in the transaction picks the answer.
    switch (outcome) {
    case Outcome::Missing:
        return withdrawRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such withdrawal"));
    case Outcome::NotOpen:
        return withdrawRefusal(broker_terms::kBadRequest, QStringLiteral("This withdrawal can no longer be changed"));
    case Outcome::Failed:
        break;
    }
    return withdrawRefusal(500, QStringLiteral("The withdrawal could not be changed"));
}

// An order whose stored status text is unknown is treated as missing, so review() and cancel()
// answer that there is no such withdrawal.
std::optional<WithdrawOrder> WithdrawDesk::order(const QString& withdrawNo) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kWithdrawOrderColumns.names()
                                      + QStringLiteral(" FROM withdraw_orders WHERE withdraw_no = ? AND") + knownWithdrawals(),
                                  withdrawNo),
                       kWithdrawOrderColumns.reader());
}

// Sorted by the growing id instead of the created time, so orders made in the same millisecond
// still have a fixed place from page to page.
QList<WithdrawOrder> WithdrawDesk::ordersOf(const QString& userId, int offset, int limit) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kWithdrawOrderColumns.names()
                                  + QStringLiteral(" FROM withdraw_orders WHERE user_id = ? AND") + knownWithdrawals()
                                  + QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                              userId, qint64(limit), qint64(offset)),
                   kWithdrawOrderColumns.reader());
}

// Takes a share of the withdrawn money, rounded to cents, but no more than the bonus present. A
// share of 5.00 against a bonus of 3.00 gives 3.00, and against 8.00 it gives 5.00.
ExactDecimal WithdrawDesk::bonusLossOf(const ExactDecimal& money, const ExactDecimal& cashBonus) {
    // The parse result is used unchecked, so kBonusLossFactor must stay a valid decimal text.
    const ExactDecimal share = (money * *ExactDecimal::parse(QString::fromLatin1(kBonusLossFactor))).rounded(2);
    // A negative credit counts as zero, which keeps the loss from turning negative and being
    // booked as a gain.
    const ExactDecimal held = cashBonus.sign() > 0 ? cashBonus : ExactDecimal();
    return share < held ? share : held;
}

// Answers with the account's cash bonus as text with two decimals. A named account that cannot be
// resolved is refused, whereas with an empty id a user without a live account gets "0.00".
TradeOutcome<QString> WithdrawDesk::riskAmountOf(const QString& userId, const QString& accountId) {
    if (!accountId.isEmpty()) {
        const TradeOutcome<TradeAccount> named = m_accounts.resolve(userId, accountId);
        if (!named.ok())
            return named.refusal();
        return named.value().credit.toString(2);
    }
    const TradeOutcome<TradeAccount> live = m_accounts.liveAccount(userId, QString(), TradeRefusal{});
    return live.ok() ? live.value().credit.toString(2) : QStringLiteral("0.00");
}

// The id is sent as text here, while orderJson() sends a number. The commission shows the
// percentage alone, such as "2%"; the fixed part and the minimum only show up in the fee that
// preview() works out.
QJsonObject WithdrawDesk::channelJson(const WithdrawChannel& c) {
    return QJsonObject{{QStringLiteral("id"), QString::number(c.id)},
                       {QStringLiteral("name"), c.name},
                       {QStringLiteral("type"), c.type},
                       {QStringLiteral("icon"), QString()},
                       {QStringLiteral("remark"), c.remark},
                       {QStringLiteral("tag"), c.tag},
                       {QStringLiteral("bottom"), c.bottom.toString()},
                       {QStringLiteral("top"), c.top.toString()},
                       {QStringLiteral("commission"), c.freeOfCharge ? QStringLiteral("0")
                                                                     : c.feeRate.toString() + QStringLiteral("%")}};
}

// Amounts go out as text so that no decimals are lost. The id and the millisecond times are
// doubles, which hold whole numbers exactly up to 2^53. The received amount is sent under two
// keys, exchangeRateMoney and receiveMoney, which must stay equal.
QJsonObject WithdrawDesk::orderJson(const WithdrawOrder& o) {
    return QJsonObject{{QStringLiteral("id"), double(o.id)},
                       {QStringLiteral("withdrawNo"), o.withdrawNo},
                       {QStringLiteral("status"), withdrawStatuses().text(o.status)},
                       {QStringLiteral("orderStatusName"), withdrawStatusName(o.status)},
                       {QStringLiteral("cancelAble"), o.cancelAble()},
                       {QStringLiteral("withdrawMoney"), o.money.toString(2)},
                       {QStringLiteral("withdrawActualMoney"), o.actualMoney.toString()},
                       {QStringLiteral("exchangeRate"), o.rate.toString()},
                       {QStringLiteral("exchangeRateMoney"), o.receiveMoney.toString(2)},
                       {QStringLiteral("receiveMoney"), o.receiveMoney.toString(2)},
                       {QStringLiteral("receiveCurrency"), o.receiveCurrency},
                       {QStringLiteral("handingFee"), o.fee.toString()},
                       {QStringLiteral("lossCashBonus"), o.lossCashBonus.toString(2)},
                       {QStringLiteral("bankName"), o.bankName},
                       {QStringLiteral("cardNo"), o.cardNo},
                       {QStringLiteral("failReason"), o.failReason},
                       {QStringLiteral("createTime"), double(o.createdTime)},
                       {QStringLiteral("actualArriveTime"), double(o.arriveTime)}};
}

} // namespace sandbox
