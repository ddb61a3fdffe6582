#pragma once

#include "sandbox/desks/market/MarketHistory.h"
#include "sandbox/desks/market/MarketHistoryStore.h"
#include "sandbox/desks/market/MarketSymbols.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <random>

namespace sandbox {

class StompBroker;

// The simulated market: a seeded random walk per symbol. Every step moves each symbol that
// trades once, records its bid into the price history and publishes its tick and the
// exchange rates on the market broker. The same seed gives the same prices, step for step.
//
// With trading hours on, a symbol moves only while its market is open; a symbol may also
// be opened or closed by hand (tests), whatever its hours.
//
// With a store attached, the history is kept as it is made (every move's minute at once)
// and a simulator attached to a store that holds one continues it: the same history before
// the first start, the live minutes since, and every symbol's price where it was left.
class MarketSimulator : public QObject {
    Q_OBJECT
public:
    struct Quote {
        const MarketSymbol* symbol = nullptr;
        qint64 bid = 0; // points
        qint64 ask = 0;
        qint64 time = 0; // ms since 1970 of the last move
        QString bidText() const { return pointsToText(bid, symbol->digits); }
        QString askText() const { return pointsToText(ask, symbol->digits); }
    };
    struct Rate {
        QString currency;
        QString ask;
        QString bid;
    };

    static constexpr int kRateDigits = 8; // digits of rates taken as 1 / price

    MarketSimulator(StompBroker* broker, quint64 seed, QObject* parent = nullptr);

    void start(int intervalMs);
    void stop();
    void setInterval(int intervalMs) { m_timer.setInterval(qMax(1, intervalMs)); }
    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    // Ticks and rates go out on the topics without a quote group (the group "") and on
    // the topics of each further group listed. A group's ask is the bid plus the spread
    // times the group's percentage (quoteGroups()).
    void setQuoteGroups(const QStringList& groups) { m_groups = groups; }
    const QStringList& quoteGroups() const { return m_groups; }

    // Trading hours: off, every symbol trades at every moment.
    void setTradingHours(bool on);
    bool tradingHours() const { return m_tradingHours; }
    // Opens or closes a symbol by hand; none goes back to its trading hours.
    void setOpenOverride(const QString& code, std::optional<bool> open);
    // Whether the symbol trades at the moment (ms since 1970), and when it opens next (0
    // while it is open).
    bool isOpen(const MarketSymbol& symbol, qint64 ms) const;
    qint64 nextOpenTime(const MarketSymbol& symbol, qint64 ms) const;

    // Moves every symbol that trades once and publishes.
    void step();
    // Puts a symbol's bid at a chosen price (points; the ask follows at the spread), records
    // it and publishes the prices of the symbols that trade: how tests and a person trying
    // the app reach a stop or a pending price. False for an unknown symbol or a bid below
    // one point.
    bool setBid(const QString& code, qint64 bid);
    // Publishes the current prices of every symbol and every rate; returns the number of
    // MESSAGE frames that went out.
    int publish();
    // Sends a body on the per-user topic (trade results); returns the frames sent.
    int publishToUser(const QString& userId, const QByteArray& body);
    // Tells the user's topic that an object of the user's changed: a message {userId, type,
    // and the fields naming what changed}; returns the frames sent.
    int publishChange(const QString& userId, const QString& type, QJsonObject fields = {});
    // Sends a message on a public topic ("/topic/public_..."), whatever every user sees
    // changed; returns the frames sent.
    int publishPublic(const QString& topic, const QJsonObject& message);

    std::optional<Quote> quote(const QString& code) const;
    // The ask of the quote in a quote group, in points.
    static qint64 askInGroup(const Quote& quote, const QString& group);
    QList<Quote> quotes() const;
    QList<Rate> rates() const;
    quint64 steps() const { return m_steps; }

    // The bids recorded as bars, with the history before the start.
    MarketHistory& history() { return m_history; }
    // Keeps the history in the store from now on, after taking up the one the store holds
    // (not owned; set before the market runs).
    void attachStore(MarketHistoryStore* store);

    // The tick of one quote as its JSON body: {"s":"EURUSD","t":...,"a":"1.08532","b":"1.08520"}
    // (in a quote group: that group's ask).
    static QByteArray tickBody(const Quote& quote, const QString& group = QString());
    static QByteArray rateBody(const Rate& rate);

    // Topics of the market socket.
    static QString tickTopic(const QString& group, const MarketSymbol& symbol);
    static QString rateTopic(const QString& group, const QString& currency);
    static QString userTopic(const QString& userId);

signals:
    // After every move of the prices (a step, or a bid put by hand), once they have gone out:
    // where the broker checks its stops, pending orders and price alerts.
    void pricesMoved();

private:
    void move(Quote& quote);
    // Writes the minutes the last moves changed.
    void keepHistory();

    StompBroker* m_broker;
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_normal{0.0, 1.0};
    QList<Quote> m_quotes;
    QHash<QString, qsizetype> m_index;
    QStringList m_groups{QString()};
    bool m_tradingHours = false;
    QHash<QString, bool> m_openOverrides;
    MarketHistory m_history;
    MarketHistoryStore* m_store = nullptr;
    QTimer m_timer{this};   // a child: it goes with the simulator to the server's thread
    quint64 m_steps = 0;
};

} // namespace sandbox
