#pragma once

#include "sandbox/desks/trade/TradeRecords.h"
#include "sandbox/desks/trade/TradeValuation.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace sandbox {

class MarketSimulator;
class TradeStore;

// Why the broker refused: the answer code and the message the app shows.
struct TradeRefusal {
    int code = 0;
    QString message;
};

// What an operation of the broker gives: its result, or its refusal.
template <class T>
class TradeOutcome {
public:
    TradeOutcome(T value) : m_value(std::move(value)) {}
    TradeOutcome(TradeRefusal refusal) : m_refusal(std::move(refusal)) {}
    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    const TradeRefusal& refusal() const { return m_refusal; }

private:
    std::optional<T> m_value;
    TradeRefusal m_refusal;
};

// An open position as the market values it now.
struct PositionValue {
    const MarketSymbol* symbol = nullptr;
    SymbolPrices prices;
    ExactDecimal currentPrice; // the price it would close at
    CurrencyRate profitRate;
    ExactDecimal gross;        // price result in the account currency, exact
    ExactDecimal commission;   // in cents
    ExactDecimal storage;      // in cents
    ExactDecimal profit;       // gross - commission + storage
    ExactDecimal margin;
};

// An account's money now. A coupon position's loss is the coupon's, not the account's: its
// floating result counts only while it is a gain, and it holds no margin of the account.
struct AccountCapital {
    ExactDecimal balance;
    ExactDecimal credit;
    ExactDecimal floatingProfit;
    ExactDecimal equity;      // balance + credit + floating profit
    ExactDecimal margin;
    ExactDecimal freeMargin;  // equity - margin
    ExactDecimal marginLevel; // equity / margin x 100, two decimals; 0 without margin
};

// The sandbox's trading server: it opens and closes positions, keeps pending orders and
// stops, values accounts at the simulator's prices and acts as the market moves (pending
// orders fill, stops and take-profits close positions, the margin call warns, the
// stop-out closes). Every operation is one transaction of the trade store, so an answer
// given is kept and a failed one leaves nothing behind. Results the server reaches on its
// own, and the user's own opens and closes, go to the user's topic "/topic/login_<userId>"
// of the market socket as {userId, type, title, content, link}.
class TradingEngine : public QObject {
    Q_OBJECT
public:
    struct MarketOrder {
        QString symbol;
        bool buy = true;
        QString volume;
        QString sl;       // empty: none
        QString tp;
        QString couponId; // a trading coupon of the user that pays for the position
        QString copyId;   // the followed order, kept with the position
    };
    struct PendingOrder {
        QString symbol;
        bool buy = true;
        QString volume;
        QString pendingPrice;
        QString sl;
        QString tp;
    };
    struct PendingChange {
        std::optional<QString> pendingPrice; // none: unchanged
        QString sl;                          // empty: none
        QString tp;
    };

    // What the copy-trading side asks of an order that copies another ("copyId" given):
    // `check` refuses it (the copied order is gone, another symbol ...) or lets it
    // through; `record` keeps the copy's link inside the transaction that stores the
    // position, so both are kept or neither. Without rules a copy is taken as any order.
    struct CopyRules {
        std::function<std::optional<TradeRefusal>(const TradeAccount& account, const MarketOrder& order)> check;
        std::function<bool(const TradeOrder& position)> record;
    };

    // Sets the store's notices: every change the store keeps goes to its user's topic, as a
    // message {userId, type, accountId, orderId, status}.
    TradingEngine(TradeStore& store, MarketSimulator& market, QObject* parent = nullptr);
    ~TradingEngine() override;

    void setCopyRules(CopyRules rules) { m_copyRules = std::move(rules); }
    // Whether its owner may publish an open position for copying (a genius's own position
    // not published yet); false until the copy-trading side sets the reader.
    void setPublishableReader(std::function<bool(const TradeOrder& position)> reader) {
        m_publishableReader = std::move(reader);
    }
    bool mayPublish(const TradeOrder& position) const { return m_publishableReader && m_publishableReader(position); }
    // Whom a copied position copies: the name of the genius who published the order it
    // copies; empty for a position that copies nothing, and until the copy-trading side
    // sets the reader.
    void setCopiedFromReader(std::function<QString(const TradeOrder& position)> reader) {
        m_copiedFromReader = std::move(reader);
    }
    QString copiedFrom(const TradeOrder& position) const {
        return position.copyId.isEmpty() || !m_copiedFromReader ? QString() : m_copiedFromReader(position);
    }

    TradeStore& store() { return m_store; }
    MarketSimulator& market() { return m_market; }
    TradePrices pricesNow() const;

    // A live account is usable once the user's identity is approved; a demo account until
    // it expires. The refusal says why not.
    bool isUnderReview(const TradeAccount& account);
    std::optional<TradeRefusal> usabilityRefusal(const TradeAccount& account, qint64 nowMs);

    std::optional<PositionValue> value(const TradeOrder& position, const TradeAccount& account,
                                       const TradePrices& prices) const;
    ExactDecimal marginOf(const TradeOrder& position, const ExactDecimal& lots) const;
    AccountCapital capital(const TradeAccount& account, const TradePrices& prices);

    TradeOutcome<TradeOrder> openPosition(const TradeAccount& account, const MarketOrder& order);
    TradeOutcome<TradeOrder> placePending(const TradeAccount& account, const PendingOrder& order);
    // Closes the lots given (all of them when empty) at the market; the deal keeps the
    // reason given ("Closed by you" when empty) and the user's trade result the title given
    // ("Position closed" when empty).
    TradeOutcome<TradeDeal> closePosition(const TradeAccount& account, qint64 orderId, const QString& lots,
                                          const QString& reason = QString(), const QString& title = QString());
    // Closes the whole of an open position, of whichever account, for a reason of the
    // server's, and tells its user with a trade result of that type and title.
    TradeOutcome<TradeDeal> closeForServer(qint64 orderId, const QString& reason, const QString& resultType,
                                           const QString& title);
    // Replaces both stops; "0" or empty removes one.
    TradeOutcome<TradeOrder> setStops(const TradeAccount& account, qint64 orderId, const QString& sl, const QString& tp);
    TradeOutcome<TradeOrder> changePending(const TradeAccount& account, qint64 orderId, const PendingChange& change);
    TradeOutcome<TradeOrder> cancelPending(const TradeAccount& account, qint64 orderId);
    // The broker's own cancel of a pending order, of whichever account: its user hears a
    // failed trade result with the reason given.
    TradeOutcome<TradeOrder> cancelPendingForServer(qint64 orderId, const QString& reason);

    // Pays a claimable loss protection of the user: the loss of the deal it is bound to, up
    // to its value, onto that deal's account (a "LOSS_PROTECTION" fund flow) in one
    // transaction; a repeated claim is refused and pays nothing. The protection as paid.
    TradeOutcome<LossProtection> claimLossProtection(const QString& userId, qint64 protectionId);

    // What the server does as the prices move: fills pending orders, closes positions at
    // their stops, at a coupon's limit and at the stop-out, warns at the margin call and
    // books the swaps of rollovers that have passed. Runs on every price move.
    void checkOrders();
    // Books one rollover's swaps at that moment onto every position open before it; returns
    // how many positions were charged, -1 when the database refused (nothing is booked).
    int rollover(qint64 atMs);
    // Books the rollovers since the last one booked (none before the first check).
    void bookDueRollovers(qint64 nowMs);

    // Tells the user's topic that a deposit or withdrawal of the user changed status, by
    // whatever cause (the provider, the back office, the user): a message of type "FUNDING"
    // with the order's number and its status, shown as no toast. (The changes of the user's
    // accounts, orders, money and identity check are told by the store's notices: messages of
    // type "ACCOUNT", "ORDER", "FUNDS" and "IDENTITY".)
    void publishFundingChanged(const QString& userId, const QString& orderNo, const QString& status);
    // Sends a trade result to the user's topic.
    void publishResult(const QString& userId, const QString& type, const QString& title, const QString& content,
                       const QString& link);

private:
    // A message of a change on the topic of the account's user, with its account.
    void publishOfAccount(qint64 accountId, const QString& type, QJsonObject fields);
    void publishChange(const QString& userId, const QString& type, QJsonObject fields);

signals:
    // A change of the user's trading objects was told on the user's topic (its type:
    // "ACCOUNT", "ORDER", "FUNDS", "IDENTITY", "FUNDING"): what other desks derive from them
    // (a coupon's or a task's progress, a friend's referral steps) changed with them.
    void userObjectsChanged(const QString& userId, const QString& type);
    // A position was closed to its last lot (by its user, at a stop, at the stop-out or by
    // the server), once the close is stored.
    void positionClosed(qint64 orderId);
    // Part of an open position was closed (by its user or by the server); lots stay open.
    void positionReduced(qint64 orderId);

private:
    // What every new order starts from: the stored account, the prices now, the symbol and
    // its quote, and the order with its side, lots, stops and margin terms filled in; or
    // why it cannot be placed at all.
    struct OrderGround {
        TradeAccount account;
        TradePrices prices;
        const MarketSymbol& symbol;
        SymbolPrices quote;
        TradeOrder order;
    };
    TradeOutcome<OrderGround> orderGround(const TradeAccount& account, const QString& symbol, const QString& volume, bool buy,
                                          const QString& sl, const QString& tp);
    // Code 803 when the order's margin at that price is more than the free margin, or while
    // the balance is below zero (no new margin is taken from an account that owes).
    std::optional<TradeRefusal> marginRefusal(const OrderGround& ground, const ExactDecimal& openPrice);
    // Closes lots of a position inside the caller's transaction; the deal, or none when the
    // database refused.
    std::optional<TradeDeal> closeLots(TradeAccount& account, TradeOrder& position, const ExactDecimal& lots,
                                       const PositionValue& value, const QString& closeType, const QString& reason,
                                       qint64 nowMs);
    // What a stop keeps its distance from: the market's closing price or a pending price.
    enum class StopReference { Market, PendingPrice };
    std::optional<TradeRefusal> stopsRefusal(const MarketSymbol& symbol, bool buy, StopReference kind,
                                             const ExactDecimal& reference, const std::optional<ExactDecimal>& sl,
                                             const std::optional<ExactDecimal>& tp) const;
    std::optional<TradeRefusal> demoLimitRefusal(const TradeAccount& account, const MarketSymbol& symbol,
                                                 bool countPending);
    // Inside the caller's transaction: binds the user's oldest unbound loss protection to a
    // position just opened on the live account with the account's own money; false when the
    // database refused.
    bool bindLossProtection(const TradeAccount& account, const TradeOrder& position, qint64 nowMs);
    // Inside the caller's transaction: the deal that closed a protected position makes the
    // protection claimable (a loss) or spent (none); false when the database refused.
    bool settleLossProtection(const TradeOrder& position, const TradeDeal& deal);
    void checkAccount(qint64 accountId, const TradePrices& prices);
    void fillPending(TradeAccount& account, TradeOrder order, const SymbolPrices& prices, const TradePrices& all);
    // Closes a whole position for the server's own reason and tells the user; false when
    // the database refused (the account is read again).
    bool closeByBroker(TradeAccount& account, TradeOrder position, const PositionValue& value, const QString& closeType,
                       const QString& reason, const QString& title, const QString& resultType = QString());
    // Margin call and stop-out.
    void watchMargin(TradeAccount& account, const TradePrices& prices);
    // Inside the caller's transaction, after a position closed: with no position of the
    // account's own money left open, a balance below zero is put back to zero, booked once
    // as a "NEGATIVE_BALANCE_PROTECTION" fund flow of what is left; while another is open
    // (a hedge's other leg, whose result stands against the debt) it stays as it is. False
    // when the database refused.
    bool writeOffNegativeBalance(TradeAccount& account, const QString& closeType, qint64 nowMs);

    TradeStore& m_store;
    MarketSimulator& m_market;
    CopyRules m_copyRules;
    std::function<bool(const TradeOrder&)> m_publishableReader;
    std::function<QString(const TradeOrder&)> m_copiedFromReader;
    bool m_checking = false;
};

} // namespace sandbox
