#pragma once

#include "market/core/model/OVRINLatestQuotationModelzqv.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstring>
#include <memory>
#include <vector>

class OVRINQuotationWebSocketDelegate;

// The listeners of a market socket's ticks: each hears every tick, or only the ticks of the
// one symbol it follows. A tick goes to the listeners of every tick and to those of its
// symbol, found by the symbol's code, so a row that shows one symbol is not called for
// every other symbol's ticks. Each is called in the order the listeners were added, every
// tick synchronously.
//
// Listeners are held weakly, as the multicast delegate holds them: one that is destroyed is
// never called again (also in the middle of a delivery) and its entry is dropped at the
// next tick. A listener added while a tick is delivered is not called for that tick; one
// removed or moved to another symbol is not called for it any more. The same listener may
// be added more than once. Main thread.
class MarketTickListeners {
public:
    MarketTickListeners() = default;
    MarketTickListeners(const MarketTickListeners&) = delete;
    MarketTickListeners& operator=(const MarketTickListeners&) = delete;

    // Appends a listener of every tick (an empty code) or of the symbol's ticks.
    void add(QObject* object, OVRINQuotationWebSocketDelegate* listener, const QString& symbolCode);
    // Every entry of the listener follows the symbol from now on (an empty code: every
    // tick), keeping its place among the listeners. A listener not added is not added.
    void follow(const OVRINQuotationWebSocketDelegate* listener, const QString& symbolCode);
    void remove(const OVRINQuotationWebSocketDelegate* listener);
    void clear();

    // Entries, destroyed listeners not yet dropped included.
    qsizetype count() const;
    // The code the listener's first entry follows: empty for every tick, null when the
    // listener is not among them.
    QString symbolOf(const OVRINQuotationWebSocketDelegate* listener) const;

    // Hands the tick to the listeners of every tick and of its symbol, in the order they
    // were added.
    void deliver(const OVRINLatestQuotationModelzqv& tick);

private:
    struct Entry {
        quint64 order;
        QPointer<QObject> object;
        OVRINQuotationWebSocketDelegate* listener;
        QString code;
        OVRINQuotationWebSocketDelegate* live() const { return object ? listener : nullptr; }
    };
    using Entries = QList<std::shared_ptr<Entry>>;

    // The listeners of one symbol, in a table of open addressing by the code's hash. A
    // symbol's slot stays once made (there are as many as symbols ever followed).
    struct Slot {
        bool used = false;
        size_t hash = 0;
        QString code;
        Entries entries;
    };
    static size_t hashOf(const QChar* code, qsizetype size);
    // The slot of the code, or null when no listener ever followed it.
    const Slot* slotOf(const QString& code) const;
    Entries& entriesOf(const QString& code);
    template <class Visit>
    void forEachSymbolList(Visit visit);

    void insert(std::shared_ptr<Entry> entry);
    void dropGone();

    Entries m_everyTick;
    std::vector<Slot> m_slots; // a power of two long, at most half of them used
    qsizetype m_usedSlots = 0;
    quint64 m_nextOrder = 0;
};
