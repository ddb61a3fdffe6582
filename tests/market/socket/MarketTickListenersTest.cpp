#include "market/core/socket/MarketTickListeners.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"

#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Writes "name:code" into a shared log for every tick it hears; may run a step on a tick.
class Heard : public QObject, public OVRINQuotationWebSocketDelegate {
public:
    Heard(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
        m_log.append(m_name + u':' + tick.s);
        if (onTick)
            onTick(tick);
    }
    std::function<void(const OVRINLatestQuotationModelzqv&)> onTick;

private:
    QString m_name;
    QStringList& m_log;
};

OVRINLatestQuotationModelzqv tickOf(const QString& code) {
    OVRINLatestQuotationModelzqv tick;
    tick.s = code;
    tick.a = QStringLiteral("1.5");
    tick.b = QStringLiteral("1.4");
    return tick;
}

QStringList deliverAll(MarketTickListeners& listeners, const QStringList& codes, QStringList& log) {
    log.clear();
    for (const QString& code : codes)
        listeners.deliver(tickOf(code));
    return log;
}

} // namespace

// Whatever the mix of listeners of every tick and of one symbol, each tick reaches exactly
// the listeners that would take it if every listener heard every tick and kept those of its
// symbol, in the order they were added.
TEST(MarketTickListeners, DeliversWhatListenersFilteringEveryTickThemselvesWouldKeepInTheirOrder) {
    const QStringList codes{"EURUSD", "XAUUSD", "XAGUSD", "USDJPY", "GBPUSD", "EURJPY", "US30", ""};
    QRandomGenerator random(71);
    for (int round = 0; round < 40; ++round) {
        QStringList log;
        MarketTickListeners listeners;
        std::vector<std::unique_ptr<Heard>> heard;
        QStringList followed; // "" for every tick
        const int count = 1 + int(random.bounded(12));
        for (int i = 0; i < count; ++i) {
            heard.push_back(std::make_unique<Heard>(QString::number(i), log));
            const QString code = random.bounded(3) == 0 ? QString() : codes.at(random.bounded(codes.size() - 1));
            followed.append(code);
            listeners.add(heard.back().get(), heard.back().get(), code);
        }
        // Some move to another symbol or to every tick, keeping their place.
        for (int i = 0; i < count; ++i) {
            if (random.bounded(4) != 0)
                continue;
            const QString code = random.bounded(3) == 0 ? QString() : codes.at(random.bounded(codes.size() - 1));
            followed[i] = code;
            listeners.follow(heard.at(size_t(i)).get(), code);
        }
        QStringList ticks;
        for (int t = 0; t < 30; ++t)
            ticks.append(codes.at(random.bounded(codes.size())));

        QStringList expected;
        for (const QString& code : ticks)
            for (int i = 0; i < count; ++i)
                if (followed.at(i).isEmpty() || tickOf(code).isFor(followed.at(i)))
                    expected.append(QString::number(i) + u':' + code);
        ASSERT_EQ(deliverAll(listeners, ticks, log), expected) << "round " << round;
        EXPECT_EQ(listeners.count(), count);
    }
}

TEST(MarketTickListeners, AListenerOfOneSymbolHearsEachOfItsTicksAndNoOther) {
    QStringList log;
    MarketTickListeners listeners;
    Heard gold("gold", log), silver("silver", log), all("all", log);
    listeners.add(&gold, &gold, QStringLiteral("XAUUSD"));
    listeners.add(&all, &all, QString());
    listeners.add(&silver, &silver, QStringLiteral("XAGUSD"));
    const QStringList ticks{"XAUUSD", "XAGUSD", "XAUUSDX", "XAUUSD", "xauusd", "EURUSD", "XAGUSD"};
    EXPECT_EQ(deliverAll(listeners, ticks, log),
              (QStringList{"gold:XAUUSD", "all:XAUUSD", "all:XAGUSD", "silver:XAGUSD", "all:XAUUSDX", "gold:XAUUSD",
                           "all:XAUUSD", "all:xauusd", "all:EURUSD", "all:XAGUSD", "silver:XAGUSD"}));
    EXPECT_EQ(listeners.symbolOf(&gold), "XAUUSD");
    EXPECT_EQ(listeners.symbolOf(&all), "");
    EXPECT_FALSE(listeners.symbolOf(&all).isNull());

    // Moved to another symbol, in its place before the listener of every tick.
    listeners.follow(&gold, QStringLiteral("XAGUSD"));
    EXPECT_EQ(deliverAll(listeners, {"XAUUSD", "XAGUSD"}, log),
              (QStringList{"all:XAUUSD", "gold:XAGUSD", "all:XAGUSD", "silver:XAGUSD"}));
    // Back to every tick.
    listeners.follow(&silver, QString());
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), (QStringList{"all:EURUSD", "silver:EURUSD"}));
}

TEST(MarketTickListeners, RemovedAndDestroyedListenersHearNothingMore) {
    QStringList log;
    MarketTickListeners listeners;
    Heard kept("kept", log), removed("removed", log);
    auto destroyed = std::make_unique<Heard>("destroyed", log);
    listeners.add(&removed, &removed, QStringLiteral("EURUSD"));
    listeners.add(&removed, &removed, QString());
    listeners.add(destroyed.get(), destroyed.get(), QStringLiteral("EURUSD"));
    listeners.add(&kept, &kept, QStringLiteral("EURUSD"));
    listeners.remove(&removed);
    listeners.remove(nullptr);
    EXPECT_TRUE(listeners.symbolOf(&removed).isNull());
    destroyed.reset();
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), QStringList{"kept:EURUSD"});
    EXPECT_EQ(listeners.count(), 1) << "the destroyed listener's entry is dropped at the tick";
    // Moving one that was never added adds nothing.
    listeners.follow(&removed, QStringLiteral("EURUSD"));
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), QStringList{"kept:EURUSD"});
    listeners.clear();
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), QStringList{});
}

// What listeners do to the list while a tick is handed round takes effect for the next tick.
TEST(MarketTickListeners, ChangesMadeDuringATickTakeEffectFromTheNextTick) {
    QStringList log;
    MarketTickListeners listeners;
    Heard first("first", log), second("second", log), third("third", log), late("late", log);
    auto doomed = std::make_unique<Heard>("doomed", log);
    listeners.add(&first, &first, QStringLiteral("EURUSD"));
    listeners.add(&second, &second, QString());
    listeners.add(doomed.get(), doomed.get(), QStringLiteral("EURUSD"));
    listeners.add(&third, &third, QStringLiteral("EURUSD"));
    bool changed = false;
    first.onTick = [&](const OVRINLatestQuotationModelzqv&) {
        if (std::exchange(changed, true))
            return;
        listeners.add(&late, &late, QStringLiteral("EURUSD")); // heard from the next tick on
        listeners.follow(&third, QStringLiteral("USDJPY"));   // no longer hears this one
        doomed.reset();                                       // destroyed: never called again
    };
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), (QStringList{"first:EURUSD", "second:EURUSD"}));
    EXPECT_EQ(deliverAll(listeners, {"EURUSD", "USDJPY"}, log),
              (QStringList{"first:EURUSD", "second:EURUSD", "late:EURUSD", "second:USDJPY", "third:USDJPY"}));

    // A listener that removes another one before its turn.
    first.onTick = nullptr;
    second.onTick = [&](const OVRINLatestQuotationModelzqv&) { listeners.remove(&late); };
    EXPECT_EQ(deliverAll(listeners, {"EURUSD"}, log), (QStringList{"first:EURUSD", "second:EURUSD"}));
}

// Many symbols, short codes and long ones alike at both ends: each listener still hears its
// own symbol's ticks and no other's.
TEST(MarketTickListeners, ManySymbolsAndCodesAlikeAtBothEndsAreToldApart) {
    QStringList codes{"A", "B", "AB", "BA", "ABC", "ABCD", "ABCE", "US30", "US500"};
    for (int i = 0; i < 300; ++i)
        codes.append(QStringLiteral("EUR%1USD").arg(i, 3, 10, QLatin1Char('0')));
    for (int i = 0; i < 20; ++i)
        codes.append(QStringLiteral("XAU") + QString(i + 1, u'Z') + QStringLiteral("USD"));
    QStringList log;
    MarketTickListeners listeners;
    std::vector<std::unique_ptr<Heard>> heard;
    for (const QString& code : codes) {
        heard.push_back(std::make_unique<Heard>(code, log));
        listeners.add(heard.back().get(), heard.back().get(), code);
    }
    QStringList ticks = codes;
    ticks.append({"C", "ABCF", "EUR300USD", "XAUUSD", "EUR00USD"}); // nobody's
    QStringList expected;
    for (const QString& code : codes)
        expected.append(code + u':' + code);
    EXPECT_EQ(deliverAll(listeners, ticks, log), expected);
}
