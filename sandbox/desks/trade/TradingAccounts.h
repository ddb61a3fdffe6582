#pragma once

#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace sandbox {

// The users' trading accounts: at most one demo and one live account each. A demo account
// starts with demo funds and runs for a month at a time; a live account starts empty and is
// under review until the user's identity is approved. Each account has an MT5 password,
// kept as a salted hash only; what the broker sends by SMS or e-mail (a new MT5 password,
// the MT5 download link) goes to an outbox that the control endpoints show in place of a
// phone or a mailbox.
class TradingAccounts {
public:
    struct Mail {
        qint64 time = 0;
        QString userId;
        QString accountId;
        QString channel; // "SMS" or "EMAIL"
        QString to;
        QString subject;
        QString body;
    };
    static constexpr int kOutboxLimit = 200;

    TradingAccounts(TradingEngine& engine, SandboxDatabase& database);

    TradingEngine& engine() { return m_engine; }
    UserStore& users() { return m_users; }

    QList<TradeAccount> of(const QString& userId);
    // The user's account of that identifier; refused when it is missing, not the user's or,
    // when a kind is given, of another kind. Never another account in its place.
    TradeOutcome<TradeAccount> resolve(const QString& userId, const QString& accountId,
                                       std::optional<AccountType> kind = std::nullopt);
    // The live account a request acts on: the one it names (as resolve() takes it), or with
    // no name the user's live account; `withoutOne` when the user has none.
    TradeOutcome<TradeAccount> liveAccount(const QString& userId, const QString& accountId, const TradeRefusal& withoutOne);
    // None for an unknown identifier.
    std::optional<TradeAccount> byId(const QString& accountId);
    // The lots of the user's live positions opened in [from, to): each position counts
    // once, with all its lots (held and closed), in the period of its opening, so a
    // position held across a period's end is counted in one period only.
    ExactDecimal liveLotsOpened(const QString& userId, qint64 from, qint64 to);

    // "DEMO" or "LIVE", at one of the offered leverages (the default when empty).
    TradeOutcome<TradeAccount> open(const QString& userId, const QString& type, const QString& leverage);
    // Lowering the leverage while positions are open is refused (code 634); raising it
    // works the open positions' margins out again.
    TradeOutcome<TradeAccount> setLeverage(const TradeAccount& account, const QString& leverage);
    // A demo account runs on for kDemoLifetimeMs from now.
    TradeOutcome<TradeAccount> extendDemo(const TradeAccount& account);
    // Back to the demo funds, with no position open and the equity below the reset limit;
    // pending orders are cancelled, the history kept or dropped.
    TradeOutcome<TradeAccount> resetDemo(const TradeAccount& account, bool keepHistory);
    // What a debit may take from the cash bonus (the credit) once the balance is spent.
    enum class CreditUse { None, AfterBalance };
    // A debit as the ledger booked it: the account after it and the parts taken from the
    // balance and from the credit.
    struct Spending {
        TradeAccount account;
        ExactDecimal fromBalance;
        ExactDecimal fromCredit;
    };
    // The most a debit can take from the account now, never below 0: nothing while the
    // balance is below zero; else with the credit left out, the smaller of the balance and
    // the free margin less the credit; with the credit after the balance, the smaller of
    // balance and credit together and the free margin. So no debit takes the balance or
    // the credit below zero or the margin held uncovered.
    ExactDecimal spendable(const TradeAccount& account, CreditUse use);
    // The one way money leaves an account: refused as a whole (nothing booked) when the
    // amount is more than spendable(); otherwise taken from the balance first and, as far
    // as `use` lets it, the rest from the credit, each part a fund flow of its own (the
    // credit's of type "CREDIT"), in one transaction. The split is decided here, once.
    TradeOutcome<Spending> spend(const TradeAccount& account, const ExactDecimal& amount, CreditUse use,
                                 const QString& type, const QString& description);
    // A deposit (positive) or a debit of the balance (negative: a spend() that leaves the
    // credit alone) booked as a fund flow.
    TradeOutcome<TradeAccount> bookFunds(const TradeAccount& account, const QString& amount, const QString& type,
                                         const QString& description);
    // A cash bonus granted (positive) or taken back (negative, at most the bonus held):
    // the account's credit and its fund flow (of the type, "CREDIT" unless given) in one
    // transaction.
    TradeOutcome<TradeAccount> bookCredit(const TradeAccount& account, const QString& amount,
                                          const QString& description, const QString& type = QString());

    // A new MT5 password, sent to the user's phone or e-mail address; one per minute.
    TradeOutcome<QString> sendPassword(const TradeAccount& account, bool bySms);
    // Code 604 for a wrong current password, 400 for a new one that breaks the rule.
    TradeOutcome<TradeAccount> changePassword(const TradeAccount& account, const QString& currentPassword, const QString& next);
    TradeOutcome<QString> sendDownloadLink(const TradeAccount& account);
    // 8 to 16 characters of at least two kinds: digits, lower-case and upper-case letters,
    // the ASCII punctuation other than the backslash.
    static bool isValidMt5Password(const QString& password);

    // The outbox, oldest first; all of it for an empty user.
    QJsonArray outbox(const QString& userId) const;

private:
    // The account as stored now: a caller's copy may be older (its balance, above all).
    TradeOutcome<TradeAccount> current(const TradeAccount& account);
    void post(const Mail& mail);
    // Where the user's messages of that channel go; empty when the user has none.
    QString destination(const QString& userId, bool bySms);

    TradingEngine& m_engine;
    TradeStore& m_store;
    UserStore m_users;
    QList<Mail> m_outbox;
};

} // namespace sandbox
