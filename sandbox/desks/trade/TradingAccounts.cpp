/*
 * Opens users' demo and live accounts and changes their leverage, demo term, funds, cash bonus and
 * MT5 password. A change to an existing account starts from the stored record, which current reads
 * again, then checks the request, alters a copy and writes it in one transaction with the orders
 * or fund flows that belong to it. Refusals come back inside a TradeOutcome. Equity and free
 * margin come from the engine at current prices, contact addresses from the user store. Messages
 * to the user are only gathered in a bounded list, which outbox reads out.
 */
#include "sandbox/desks/trade/TradingAccounts.h"

#include "sandbox/transport/http/RequestFields.h"

#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/PasswordHash.h"

#include <QDateTime>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>

namespace sandbox {
namespace {

qint64 accountsNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

TradeRefusal accountsRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

// A password of ten characters that passes the MT5 rule: letters of both cases, digits and
// a symbol, in random order.
QString accountsNewPassword() {
    // The sets leave out l, o, I, O, 0 and 1, which are easily misread when a password is typed
    // from a message. Each symbol here is also one that isValidMt5Password counts as a symbol.
    static const QString lower = QStringLiteral("abcdefghijkmnpqrstuvwxyz");
    static const QString upper = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
    static const QString digits = QStringLiteral("23456789");
    static const QString symbols = QStringLiteral("!#$%&*+-=?@^_");
    QRandomGenerator* random = QRandomGenerator::system();
    const auto pick = [random](const QString& set) { return set.at(int(random->bounded(quint32(set.size())))); };
    QString password;
    // Four lower-case letters, three capitals, two digits and one symbol make the ten characters,
    // so each kind is present whatever the random numbers are.
    for (int i = 0; i < 4; ++i)
        password += pick(lower);
    for (int i = 0; i < 3; ++i)
        password += pick(upper);
    for (int i = 0; i < 2; ++i)
        password += pick(digits);
    password += pick(symbols);
    // A Fisher-Yates shuffle: each place, from the last down, swaps with a random place at or
    // before it. Without it the kinds would stand in the same fixed order in every password.
    for (qsizetype i = password.size() - 1; i > 0; --i)
        std::swap(password[i], password[qsizetype(random->bounded(quint32(i + 1)))]);
    return password;
}

// "44-7700900123" -> "44-77*****123"; "anna@example.com" -> "a***@example.com".
QString accountsMasked(const QString& destination) {
    const qsizetype at = destination.indexOf(u'@');
    // The star count is fixed, so a masked e-mail address does not tell how long the name before
    // the @ is.
    if (at > 0)
        return destination.left(1) + QStringLiteral("***") + destination.mid(at);
    if (destination.size() <= 6)
        return destination;
    return destination.left(5) + QString(destination.size() - 8, u'*') + destination.right(3);
}

} // namespace

TradingAccounts::TradingAccounts(TradingEngine& engine, SandboxDatabase& database)
    : m_engine(engine), m_store(engine.store()), m_users(database) {}

QList<TradeAccount> TradingAccounts::of(const QString& userId) { return m_store.accountsOf(userId); }

// Turns an account id from a request into a record the user owns, and of the wanted kind if one is
// given. Requests that name an account depend on the owner check made here; current does not
// repeat it.
TradeOutcome<TradeAccount> TradingAccounts::resolve(const QString& userId, const QString& accountId,
                                                    std::optional<AccountType> kind) {
    if (accountId.isEmpty())
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Choose a trading account"));
    const std::optional<TradeAccount> account = byId(accountId);
    // Another user's account gets the same answer as an unknown id, so the reply does not reveal
    // that the account exists.
    if (!account || account->userId != userId)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such trading account"));
    if (kind && account->type != *kind)
        return accountsRefusal(broker_terms::kBadRequest, *kind == AccountType::Live
                                                              ? QStringLiteral("This needs your live account")
                                                              : QStringLiteral("This needs your demo account"));
    return *account;
}

// With an id, the account must be the user's own and live, and resolve words the refusal. Without
// one, the user's first live account is taken, and the caller's own refusal is returned if there
// is none.
TradeOutcome<TradeAccount> TradingAccounts::liveAccount(const QString& userId, const QString& accountId,
                                                        const TradeRefusal& withoutOne) {
    if (!accountId.isEmpty())
        return resolve(userId, accountId, AccountType::Live);
    for (const TradeAccount& account : of(userId))
        if (account.type == AccountType::Live)
            return account;
    return withoutOne;
}

// Reads the record again because the caller's copy may be old. updateAccount writes balance,
// credit, leverage, password and more together, so a change built on an old copy would undo
// whatever was booked since. Only the id of the given record is used.
TradeOutcome<TradeAccount> TradingAccounts::current(const TradeAccount& account) {
    const std::optional<TradeAccount> stored = m_store.account(account.id);
    if (!stored)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such trading account"));
    return *stored;
}

// Text that is no id number gives none, just as an unknown id does, so callers have one case to
// handle.
std::optional<TradeAccount> TradingAccounts::byId(const QString& accountId) {
    const std::optional<qint64> id = idNumber(accountId);
    return id ? m_store.account(*id) : std::nullopt;
}

// Makes the account and, for a demo, its starting funds, then posts the login and password. A user
// holds at most one account of each kind here, and a second request for the same kind is refused.
TradeOutcome<TradeAccount> TradingAccounts::open(const QString& userId, const QString& typeText,
                                                 const QString& leverageText) {
    const std::optional<AccountType> type = accountTypeFromText(typeText);
    if (!type)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("accountType must be DEMO or LIVE"));
    int leverage = broker_terms::kDefaultLeverage;
    if (!leverageText.isEmpty()) {
        // Text that is no number converts to 0 and is then judged against the offered leverages
        // like any other value. Empty text does not come here and keeps the default.
        leverage = leverageText.toInt();
        if (!broker_terms::leverageOptions().contains(leverage))
            return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Leverage 1:%1 is not offered").arg(leverageText));
    }
    for (const TradeAccount& held : m_store.accountsOf(userId))
        if (held.type == *type)
            return accountsRefusal(broker_terms::kBadRequest,
                                   QStringLiteral("You already have a %1 account")
                                       .arg(*type == AccountType::Demo ? QStringLiteral("demo") : QStringLiteral("live")));
    const QString password = accountsNewPassword();
    const QString hash = PasswordHash::make(password);
    // An empty hash means hashing failed. Stopping here keeps an account without a usable password
    // out of the store.
    if (hash.isEmpty())
        return accountsRefusal(500, QStringLiteral("The account could not be opened"));

    const qint64 now = accountsNowMs();
    TradeAccount fields;
    fields.userId = userId;
    fields.type = *type;
    fields.leverage = leverage;
    fields.createdTime = now;
    fields.passwordHash = hash;
    if (*type == AccountType::Demo) {
        fields.groupId = QStringLiteral("DEMO");
        fields.balance = ExactDecimal::of(broker_terms::kDemoBalance);
        fields.expireTime = now + broker_terms::kDemoLifetimeMs;
    } else {
        fields.groupId = QStringLiteral("STANDARD");
    }
    // Declared outside the transaction because the stored record, with its new id, is needed
    // afterwards for the message and the result.
    std::optional<TradeAccount> made;
    const bool stored = m_store.transaction([&] {
        made = m_store.insertAccount(fields);
        if (!made)
            return false;
        // The starting balance is booked as a flow too, so that the account's fund history
        // accounts for its money. An account that starts at zero has nothing to book. The flow
        // needs the id that insertAccount has just given.
        return made->balance.isZero()
               || m_store.insertFundFlow(FundFlow{0, made->id, made->balance, now, QStringLiteral("DEMO_FUNDS"),
                                                  QStringLiteral("Demo account funds")});
    });
    if (!stored)
        return accountsRefusal(500, QStringLiteral("The account could not be opened"));
    // Posted only after the account is stored, so no message names an account that was not kept. A
    // user without an e-mail address still gets the account but no message; sendPassword can later
    // set and deliver a new password.
    const QString to = destination(userId, false);
    if (!to.isEmpty())
        post(Mail{now, userId, made->accountId(), QStringLiteral("EMAIL"), to, QStringLiteral("Your MT5 account"),
                  QStringLiteral("Your %1 account %2 is open. MT5 login: %3, password: %4")
                      .arg(typeText.toLower(), made->accountId(), made->mtId(), password)});
    return *made;
}

// Stores the new leverage on the account and on its open positions together, so that margins are
// not worked out from a mixture of old and new values.
TradeOutcome<TradeAccount> TradingAccounts::setLeverage(const TradeAccount& given, const QString& leverageText) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    bool numeric = false;
    const int leverage = leverageText.toInt(&numeric);
    if (!numeric || !broker_terms::leverageOptions().contains(leverage))
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Leverage 1:%1 is not offered").arg(leverageText));
    const QList<TradeOrder> positions = m_store.ordersOf(account.id, OrderStatus::Open);
    // Lower leverage means more margin for the same position: an amount of 100000 needs 1000 at
    // 1:100 but 2000 at 1:50. Raising it, or asking for the same value again, is allowed with
    // positions open.
    if (leverage < account.leverage && !positions.isEmpty())
        return accountsRefusal(broker_terms::kLeverageRefused,
                               QStringLiteral("Close your open positions before lowering the leverage"));
    TradeAccount changed = account;
    changed.leverage = leverage;
    const bool kept = m_store.transaction([&] {
        if (!m_store.updateAccount(changed))
            return false;
        for (TradeOrder position : positions) {
            const MarketSymbol* symbol = marketSymbol(position.symbol);
            // A position's leverage is derived from its symbol as well as the account's, so it can
            // differ from the number asked for. A position whose symbol is no longer known keeps
            // the leverage it has.
            position.leverage = symbol ? leverageFor(*symbol, leverage) : position.leverage;
            if (!m_store.updateOrder(position))
                return false;
        }
        return true;
    });
    if (!kept)
        return accountsRefusal(500, QStringLiteral("The leverage could not be stored"));
    return changed;
}

// Gives a demo account a full lifetime counted from now; the time left is not added on top. An
// account already past its expiry starts again in the same way.
TradeOutcome<TradeAccount> TradingAccounts::extendDemo(const TradeAccount& given) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    if (!account.isDemo())
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Only a demo account runs for a limited time"));
    TradeAccount changed = account;
    // The later time wins, so an extension cannot shorten an account whose stored expiry lies
    // further ahead.
    changed.expireTime = std::max(account.expireTime, accountsNowMs() + broker_terms::kDemoLifetimeMs);
    if (!m_store.transaction([&] { return m_store.updateAccount(changed); }))
        return accountsRefusal(500, QStringLiteral("The demo account could not be extended"));
    return changed;
}

// Puts a demo account back to its starting balance without credit, and cancels its pending orders.
// Open positions must be closed first, since their profit or loss would otherwise be booked on the
// fresh funds.
TradeOutcome<TradeAccount> TradingAccounts::resetDemo(const TradeAccount& given, bool keepHistory) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    if (!account.isDemo())
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Only a demo account's funds can be reset"));
    if (!m_store.ordersOf(account.id, OrderStatus::Open).isEmpty())
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Close all positions before resetting the funds"));
    const ExactDecimal limit = ExactDecimal::of(broker_terms::kDemoResetBelow);
    // Equity exactly at the limit is refused too; it has to be below.
    if (m_engine.capital(account, m_engine.pricesNow()).equity >= limit)
        return accountsRefusal(broker_terms::kBadRequest,
                               QStringLiteral("The funds can be reset while the equity is below %1 USD").arg(limit.toString(2)));
    const qint64 now = accountsNowMs();
    TradeAccount changed = account;
    changed.balance = ExactDecimal::of(broker_terms::kDemoBalance);
    changed.credit = ExactDecimal();
    // Clearing the flag lets a later margin call on the new funds be told again.
    changed.marginCallSent = false;
    const bool kept = m_store.transaction([&] {
        // Cancelling comes before the history is deleted: the cancelled orders then count as ended
        // and go with the rest. The other way round they would stay behind in an emptied history.
        for (TradeOrder order : m_store.ordersOf(account.id, OrderStatus::Pending)) {
            order.status = OrderStatus::Cancelled;
            order.endTime = now;
            order.endReason = QStringLiteral("RESET");
            if (!m_store.updateOrder(order))
                return false;
        }
        if (!keepHistory) {
            // The read mark pointed at a deal that is now deleted. It is set inside the
            // transaction but before updateAccount, so both the stored and the returned record
            // carry it.
            changed.lastReadDealId = 0;
            if (!m_store.deleteDeals(account.id) || !m_store.deleteFundFlows(account.id)
                || !m_store.deleteEndedOrders(account.id))
                return false;
        }
        // The flow has to match the history that remains. With an old balance of 120 and a
        // starting balance of 10000, a kept history gets 9880, the difference; an emptied one gets
        // the whole 10000, as nothing stands before it.
        const ExactDecimal moved = keepHistory ? changed.balance - account.balance : changed.balance;
        return m_store.updateAccount(changed)
               && m_store.insertFundFlow(FundFlow{0, account.id, moved, now, QStringLiteral("DEMO_RESET"),
                                                  QStringLiteral("Demo funds reset")});
    });
    if (!kept)
        return accountsRefusal(500, QStringLiteral("The demo funds could not be reset"));
    return changed;
}

// Adds up the lots of positions opened on the user's accounts other than demo ones, from `from` up
// to but not including `to`, in ms. The opening time decides: lots closed after the range still
// count if the position was opened within it.
ExactDecimal TradingAccounts::liveLotsOpened(const QString& userId, qint64 from, qint64 to) {
    // Enough for any user of the sandbox; the stores keep the newest first.
    constexpr int kEndedOrders = 1000;
    ExactDecimal lots;
    TradeStore& store = m_engine.store();
    // An open position counts what it still holds plus what its deals closed; an ended one counts
    // its deals alone. With 0.60 lots still held and 0.40 closed, the position counts as 1.00.
    // This relies on the volume of an open order being what is left of it.
    const auto count = [&](const TradeOrder& order, bool held) {
        // An order without an opening time never became a position and adds nothing. Leaving out
        // the end of the range keeps two adjoining ranges from counting one position twice.
        if (order.openTime <= 0 || order.openTime < from || order.openTime >= to)
            return;
        if (held)
            lots += order.volume;
        for (const TradeDeal& deal : store.dealsOfOrder(order.id))
            lots += deal.volume;
    };
    for (const TradeAccount& account : of(userId)) {
        if (account.isDemo())
            continue;
        for (const TradeOrder& open : store.ordersOf(account.id, OrderStatus::Open))
            count(open, true);
        for (const TradeOrder& ended : store.endedOrdersOf(account.id, kEndedOrders))
            count(ended, false);
    }
    return lots;
}

// The most that can leave the account now, never below zero. It works from the record it is given
// and does not read it again, so pass a current one, as spend does.
ExactDecimal TradingAccounts::spendable(const TradeAccount& account, CreditUse use) {
    const ExactDecimal zero;
    // An account that owes (a hedge's loss booked while its other leg is open) spends
    // nothing, not even its cash bonus, until the balance is back at zero.
    if (account.balance.sign() < 0)
        return zero;
    const AccountCapital capital = m_engine.capital(account, m_engine.pricesNow());
    const ExactDecimal balance = std::max(capital.balance, zero);
    const ExactDecimal credit = std::max(capital.credit, zero);
    // Free margin limits both cases, so that money holding up open positions stays. Credit is part
    // of it, and is taken off when it may not be spent. With balance 100, credit 50 and free
    // margin 120, spending without credit allows 70, and with it 120.
    const ExactDecimal most = use == CreditUse::None ? std::min(balance, capital.freeMargin - credit)
                                                     : std::min(balance + credit, capital.freeMargin);
    return std::max(most, zero);
}

// Takes money out of the account, from the balance first and from the credit only for the rest.
// The result tells the two parts apart, so the caller knows how much of the cash bonus was used.
TradeOutcome<TradingAccounts::Spending> TradingAccounts::spend(const TradeAccount& given, const ExactDecimal& amount,
                                                               CreditUse use, const QString& type,
                                                               const QString& description) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    // An amount has at most two decimals, so 1.005 is refused rather than rounded.
    if (amount.sign() <= 0 || amount.scale() > 2)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("amount must be money above 0"));
    if (amount > spendable(account, use))
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("The balance is not enough"));
    const ExactDecimal zero;
    Spending spent;
    // For 120 out of a balance of 100 and a credit of 50, the balance gives 100 and the credit 20.
    spent.fromBalance = std::min(amount, std::max(account.balance, zero));
    spent.fromCredit = amount - spent.fromBalance;
    spent.account = account;
    spent.account.balance -= spent.fromBalance;
    spent.account.credit -= spent.fromCredit;
    const QString kind = !type.isEmpty() ? type : QStringLiteral("WITHDRAW");
    const qint64 now = accountsNowMs();
    // Each part gets its own flow, with a negative amount, and a part of zero gets none. The
    // credit part is booked as CREDIT whatever type the caller gave, which keeps bonus money apart
    // from the user's own in the history.
    const bool kept = m_store.transaction([&] {
        return m_store.updateAccount(spent.account)
               && (spent.fromBalance.isZero()
                   || m_store.insertFundFlow(FundFlow{0, account.id, -spent.fromBalance, now, kind, description}))
               && (spent.fromCredit.isZero()
                   || m_store.insertFundFlow(FundFlow{0, account.id, -spent.fromCredit, now, QStringLiteral("CREDIT"),
                                                      QStringLiteral("%1: from the cash bonus").arg(description)}));
    });
    if (!kept)
        return accountsRefusal(500, QStringLiteral("The funds could not be booked"));
    return spent;
}

// Books a signed amount on the balance: above zero it is added, below zero it is taken out through
// spend. An empty type or description falls back to a standard one.
TradeOutcome<TradeAccount> TradingAccounts::bookFunds(const TradeAccount& given, const QString& amountText,
                                                      const QString& type, const QString& description) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    const std::optional<ExactDecimal> amount = ExactDecimal::parse(amountText);
    if (!amount || amount->isZero() || amount->scale() > 2)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("amount must be money other than 0"));
    // The amount is turned positive because spend expects what is to be taken. Going through spend
    // applies the free-margin limit, and CreditUse::None keeps the cash bonus out of what may be
    // withdrawn.
    if (amount->sign() < 0) {
        const TradeOutcome<Spending> spent = spend(account, -*amount, CreditUse::None, type,
                                                   !description.isEmpty() ? description : QStringLiteral("Withdrawal"));
        if (!spent.ok())
            return spent.refusal();
        return spent.value().account;
    }
    TradeAccount changed = account;
    changed.balance += *amount;
    const QString kind = !type.isEmpty() ? type : amount->sign() > 0 ? QStringLiteral("DEPOSIT") : QStringLiteral("WITHDRAW");
    const QString text = !description.isEmpty() ? description : amount->sign() > 0 ? QStringLiteral("Deposit")
                                                                                   : QStringLiteral("Withdrawal");
    const bool kept = m_store.transaction([&] {
        return m_store.updateAccount(changed)
               && m_store.insertFundFlow(FundFlow{0, account.id, *amount, accountsNowMs(), kind, text});
    });
    if (!kept)
        return accountsRefusal(500, QStringLiteral("The funds could not be booked"));
    return changed;
}

// Gives cash bonus for an amount above zero and takes it back for one below. The balance is not
// touched; the flow is booked as CREDIT unless the caller names another type.
TradeOutcome<TradeAccount> TradingAccounts::bookCredit(const TradeAccount& given, const QString& amountText,
                                                       const QString& description, const QString& type) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    const std::optional<ExactDecimal> amount = ExactDecimal::parse(amountText);
    if (!amount || amount->isZero() || amount->scale() > 2)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("amount must be money other than 0"));
    // Keeps the credit from falling below zero: with 50 held, -60 is refused, while -50 passes and
    // leaves nothing.
    if (amount->sign() < 0 && account.credit < -*amount)
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("No more than the cash bonus held can be taken back"));
    TradeAccount changed = account;
    changed.credit += *amount;
    const QString text = !description.isEmpty() ? description : QStringLiteral("Cash bonus");
    const bool kept = m_store.transaction([&] {
        return m_store.updateAccount(changed)
               && m_store.insertFundFlow(FundFlow{0, account.id, *amount, accountsNowMs(),
                                                  type.isEmpty() ? QStringLiteral("CREDIT") : type, text});
    });
    if (!kept)
        return accountsRefusal(500, QStringLiteral("The cash bonus could not be booked"));
    return changed;
}

// Sets a new random password and posts it by SMS or e-mail. The old one cannot be sent, as only
// its hash is stored, and it stops working once the new hash is kept.
TradeOutcome<QString> TradingAccounts::sendPassword(const TradeAccount& given, bool bySms) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    // The address is looked up before anything changes, so a user who cannot be reached keeps the
    // present password.
    const QString to = destination(account.userId, bySms);
    if (to.isEmpty())
        return accountsRefusal(broker_terms::kBadRequest, bySms ? QStringLiteral("Bind a phone number first")
                                                                : QStringLiteral("Bind an e-mail address first"));
    const qint64 now = accountsNowMs();
    // The wait counts from the last password sent by this method, over either channel, as both
    // share one time. The remaining ms are rounded up to seconds: 1500 shows as 2, and 1 shows as
    // 1, not 0.
    const qint64 wait = account.lastPasswordMail + broker_terms::kPasswordMailIntervalMs - now;
    if (wait > 0)
        return accountsRefusal(broker_terms::kBadRequest,
                               QStringLiteral("Please wait %1 s before asking again").arg((wait + 999) / 1000));
    const QString password = accountsNewPassword();
    TradeAccount changed = account;
    changed.passwordHash = PasswordHash::make(password);
    changed.lastPasswordMail = now;
    // The hash and the time of sending are stored together before the message is posted. If
    // storing fails, no message goes out with a password that would not work.
    if (changed.passwordHash.isEmpty() || !m_store.transaction([&] { return m_store.updateAccount(changed); }))
        return accountsRefusal(500, QStringLiteral("The password could not be sent"));
    post(Mail{now, account.userId, account.accountId(), bySms ? QStringLiteral("SMS") : QStringLiteral("EMAIL"), to,
              QStringLiteral("Your MT5 password"),
              QStringLiteral("The new password of MT5 account %1 is %2").arg(account.mtId(), password)});
    return QStringLiteral("Your MT5 password was sent to %1").arg(accountsMasked(to));
}

// Replaces the password with one the user chose, after checking the present one against the stored
// hash. No message is posted, and the wait for sendPassword is left as it was.
TradeOutcome<TradeAccount> TradingAccounts::changePassword(const TradeAccount& given, const QString& currentPassword,
                                                           const QString& next) {
    const TradeOutcome<TradeAccount> stored = current(given);
    if (!stored.ok())
        return stored.refusal();
    const TradeAccount& account = stored.value();
    if (!PasswordHash::verify(currentPassword, account.passwordHash))
        return accountsRefusal(broker_terms::kWrongPassword, QStringLiteral("The current password is wrong"));
    if (!isValidMt5Password(next))
        return accountsRefusal(broker_terms::kBadRequest,
                               QStringLiteral("Use 8 to 16 characters of at least two kinds: digits, lower-case letters, "
                                              "upper-case letters, symbols"));
    TradeAccount changed = account;
    changed.passwordHash = PasswordHash::make(next);
    if (changed.passwordHash.isEmpty() || !m_store.transaction([&] { return m_store.updateAccount(changed); }))
        return accountsRefusal(500, QStringLiteral("The password could not be changed"));
    return changed;
}

// Changes nothing in the store, so the given record is used as it is, without reading it again
// through current.
TradeOutcome<QString> TradingAccounts::sendDownloadLink(const TradeAccount& account) {
    const QString to = destination(account.userId, false);
    if (to.isEmpty())
        return accountsRefusal(broker_terms::kBadRequest, QStringLiteral("Bind an e-mail address first"));
    post(Mail{accountsNowMs(), account.userId, account.accountId(), QStringLiteral("EMAIL"), to,
              QStringLiteral("Download MT5"),
              QStringLiteral("Install MT5 from https://www.ovrin.example/download/mt5 and sign in with login %1.")
                  .arg(account.mtId())});
    return QStringLiteral("The download link was sent to %1").arg(accountsMasked(to));
}

// Asks for 8 to 16 characters of at least two of four kinds: "abcdefgh" has one kind and fails,
// "abcdefg1" has two and passes.
bool TradingAccounts::isValidMt5Password(const QString& password) {
    if (password.size() < 8 || password.size() > 16)
        return false;
    static const QString symbols = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~");
    bool digit = false, lower = false, upper = false, symbol = false;
    // Only unaccented letters and the digits 0 to 9 count towards a kind. Any other character,
    // such as a space or an accented letter, adds to the length but to no kind, and is not
    // refused.
    for (const QChar c : password) {
        digit |= c >= u'0' && c <= u'9';
        lower |= c >= u'a' && c <= u'z';
        upper |= c >= u'A' && c <= u'Z';
        symbol |= symbols.contains(c);
    }
    return int(digit) + int(lower) + int(upper) + int(symbol) >= 2;
}

// Lists the messages oldest first, for one user, or for everyone when the user id is empty.
QJsonArray TradingAccounts::outbox(const QString& userId) const {
    QJsonArray out;
    for (const Mail& mail : m_outbox) {
        if (!userId.isEmpty() && mail.userId != userId)
            continue;
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53, far beyond
        // present times in ms.
        out.append(QJsonObject{{QStringLiteral("time"), double(mail.time)},
                               {QStringLiteral("userId"), mail.userId},
                               {QStringLiteral("accountId"), mail.accountId},
                               {QStringLiteral("channel"), mail.channel},
                               {QStringLiteral("to"), mail.to},
                               {QStringLiteral("subject"), mail.subject},
                               {QStringLiteral("body"), mail.body}});
    }
    return out;
}

// Appends the message and drops the oldest ones beyond the limit, so the list cannot grow without
// end. Nothing is written to the store here.
void TradingAccounts::post(const Mail& mail) {
    m_outbox.append(mail);
    while (m_outbox.size() > kOutboxLimit)
        m_outbox.removeFirst();
}

// Empty both for an unknown user and for one without that address. Callers test for empty before
// they post, so no message is queued without a recipient.
QString TradingAccounts::destination(const QString& userId, bool bySms) {
    const std::optional<UserStore::User> user = m_users.findById(userId);
    if (!user)
        return QString();
    return bySms ? user->mobile : user->email;
}

} // namespace sandbox
