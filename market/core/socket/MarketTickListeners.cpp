#include "market/core/socket/MarketTickListeners.h"

#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

// Fibonacci hashing's multiplier, 2^64 over the golden ratio.
constexpr quint64 kTickCodeMultiplier = 11400714819323198485ULL;

bool isHeldCode(const QString& held, const QChar* code, qsizetype size) {
    return held.size() == size && std::memcmp(held.constData(), code, size_t(size) * sizeof(QChar)) == 0;
}

} // namespace

// Codes are a few letters long: of four or more, the first four and the last four (which
// overlap below eight) are read as two words; shorter ones letter by letter.
size_t MarketTickListeners::hashOf(const QChar* code, qsizetype size) {
    quint64 hash = quint64(size);
    if (size >= 4) {
        quint64 front, back;
        std::memcpy(&front, code, sizeof front);
        std::memcpy(&back, code + size - 4, sizeof back);
        hash ^= front ^ std::rotl(back, 29);
    } else {
        for (qsizetype i = 0; i < size; ++i)
            hash = hash * 65599 + code[i].unicode();
    }
    return size_t(hash * kTickCodeMultiplier);
}

const MarketTickListeners::Slot* MarketTickListeners::slotOf(const QString& code) const {
    if (m_slots.empty())
        return nullptr;
    const QChar* text = code.constData();
    const qsizetype size = code.size();
    const size_t hash = hashOf(text, size);
    const size_t mask = m_slots.size() - 1;
    // The high bits of the product are the well mixed ones.
    for (size_t at = (hash >> 40) & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (!slot.used)
            return nullptr;
        if (slot.hash == hash && isHeldCode(slot.code, text, size))
            return &slot;
    }
}

MarketTickListeners::Entries& MarketTickListeners::entriesOf(const QString& code) {
    if (const Slot* found = slotOf(code))
        return const_cast<Slot*>(found)->entries;
    if (2 * (m_usedSlots + 1) > qsizetype(m_slots.size())) {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max<size_t>(16, 2 * m_slots.size())));
        const size_t mask = m_slots.size() - 1;
        for (Slot& slot : old) {
            if (!slot.used)
                continue;
            size_t at = (slot.hash >> 40) & mask;
            while (m_slots[at].used)
                at = (at + 1) & mask;
            m_slots[at] = std::move(slot);
        }
    }
    const size_t hash = hashOf(code.constData(), code.size());
    const size_t mask = m_slots.size() - 1;
    size_t at = (hash >> 40) & mask;
    while (m_slots[at].used)
        at = (at + 1) & mask;
    Slot& slot = m_slots[at];
    slot = Slot{true, hash, code, {}};
    ++m_usedSlots;
    return slot.entries;
}

template <class Visit>
void MarketTickListeners::forEachSymbolList(Visit visit) {
    for (Slot& slot : m_slots)
        if (slot.used)
            visit(slot.entries);
}

void MarketTickListeners::add(QObject* object, OVRINQuotationWebSocketDelegate* listener, const QString& symbolCode) {
    if (!object || !listener)
        return;
    insert(std::make_shared<Entry>(Entry{m_nextOrder++, QPointer<QObject>(object), listener, symbolCode}));
}

// Entries keep the order they were added in within each list: a new one goes after every
// older one of its list.
void MarketTickListeners::insert(std::shared_ptr<Entry> entry) {
    Entries& list = entry->code.isEmpty() ? m_everyTick : entriesOf(entry->code);
    qsizetype at = list.size();
    while (at > 0 && list.at(at - 1)->order > entry->order)
        --at;
    list.insert(at, std::move(entry));
}

void MarketTickListeners::follow(const OVRINQuotationWebSocketDelegate* listener, const QString& symbolCode) {
    if (!listener)
        return;
    // The entries that move are replaced by new ones, each in its old place in the order; the
    // old ones, which a delivery in progress may hold, are cleared so that the tick being
    // delivered does not reach the listener as a listener of its old symbol.
    QList<std::shared_ptr<Entry>> moved;
    auto take = [&](Entries& list) {
        list.removeIf([&](const std::shared_ptr<Entry>& entry) {
            if (entry->listener != listener || entry->code == symbolCode)
                return false;
            moved.append(entry);
            return true;
        });
    };
    take(m_everyTick);
    forEachSymbolList(take);
    for (const std::shared_ptr<Entry>& old : moved) {
        insert(std::make_shared<Entry>(Entry{old->order, old->object, old->listener, symbolCode}));
        old->object.clear();
        old->listener = nullptr;
    }
}

void MarketTickListeners::remove(const OVRINQuotationWebSocketDelegate* listener) {
    if (!listener)
        return;
    auto drop = [listener](Entries& list) {
        list.removeIf([listener](const std::shared_ptr<Entry>& entry) {
            if (entry->listener != listener)
                return false;
            entry->object.clear();
            entry->listener = nullptr;
            return true;
        });
    };
    drop(m_everyTick);
    forEachSymbolList(drop);
}

void MarketTickListeners::clear() {
    auto drop = [](Entries& list) {
        for (const std::shared_ptr<Entry>& entry : list) {
            entry->object.clear();
            entry->listener = nullptr;
        }
    };
    drop(m_everyTick);
    forEachSymbolList(drop);
    m_everyTick.clear();
    m_slots.clear();
    m_usedSlots = 0;
}

qsizetype MarketTickListeners::count() const {
    qsizetype n = m_everyTick.size();
    for (const Slot& slot : m_slots)
        n += slot.entries.size();
    return n;
}

QString MarketTickListeners::symbolOf(const OVRINQuotationWebSocketDelegate* listener) const {
    const Entry* first = nullptr;
    auto look = [&](const Entries& list) {
        for (const std::shared_ptr<Entry>& entry : list)
            if (entry->listener == listener && (!first || entry->order < first->order))
                first = entry.get();
    };
    look(m_everyTick);
    for (const Slot& slot : m_slots)
        look(slot.entries);
    if (!first)
        return QString();
    return first->code.isEmpty() ? QStringLiteral("") : first->code;
}

void MarketTickListeners::deliver(const OVRINLatestQuotationModelzqv& tick) {
    // Copies of the lists as they are now (shared, not copied entry by entry): listeners may
    // add, remove or move listeners while they are called.
    const Entries every = m_everyTick;
    Entries own;
    if (m_usedSlots != 0) {
        if (const Slot* slot = slotOf(tick.s))
            own = slot->entries;
    }
    bool metGone = false;
    auto call = [&](const std::shared_ptr<Entry>& entry) {
        if (OVRINQuotationWebSocketDelegate* listener = entry->live())
            listener->ovrin_socket_onReceivedLatestQuotation(tick);
        else
            metGone = true;
    };
    // Both lists are in the order of adding: merged, every listener comes in its turn.
    qsizetype i = 0, j = 0;
    while (i < every.size() && j < own.size())
        call(every.at(i)->order < own.at(j)->order ? every.at(i++) : own.at(j++));
    for (; i < every.size(); ++i)
        call(every.at(i));
    for (; j < own.size(); ++j)
        call(own.at(j));
    if (metGone)
        dropGone();
}

void MarketTickListeners::dropGone() {
    auto gone = [](const std::shared_ptr<Entry>& entry) { return !entry->live(); };
    m_everyTick.removeIf(gone);
    forEachSymbolList([&](Entries& list) { list.removeIf(gone); });
}
