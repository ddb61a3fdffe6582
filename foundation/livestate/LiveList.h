#pragma once

#include "foundation/livestate/LiveState.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <utility>

// A live state holding a keyed list of server objects (the open positions, the funding
// orders): the list as the server last told it, in the server's order, each object under its
// key. An object that leaves the list (a read no longer brings it, or a message or the user's
// own action removed it) is ended: ended(key) tells the screens that act on it. `reader`
// sends a read and replaces the list with the answer (see LiveState).
//
//   LiveList<OVRINTradePendingModelPtr> pending{[](const auto& order) { return QString::number(order->orderId); },
//                                               [this](LiveRead read) { ... }};
template <class T>
class LiveList : public LiveState {
public:
    using KeyOf = std::function<QString(const T& item)>;
    using Reader = std::function<void(LiveRead read)>;

    LiveList(KeyOf keyOf, Reader reader, QObject* parent = nullptr)
        : LiveState(parent), m_keyOf(std::move(keyOf)), m_reader(std::move(reader)) {}

    const QList<T>& items() const { return m_items; }
    // The object of the key; a default T (null) when none is held.
    T find(const QString& key) const {
        for (const T& item : m_items)
            if (m_keyOf(item) == key)
                return item;
        return T{};
    }
    bool holds(const QString& key) const override {
        for (const T& item : m_items)
            if (m_keyOf(item) == key)
                return true;
        return false;
    }

    // The whole list as the server sent it; the objects it no longer holds are ended.
    void replace(QList<T> items) {
        QSet<QString> kept;
        for (const T& item : items)
            kept.insert(m_keyOf(item));
        QStringList gone;
        for (const T& item : std::as_const(m_items))
            if (const QString key = m_keyOf(item); !kept.contains(key))
                gone.append(key);
        m_items = std::move(items);
        noteChanged();
        for (const QString& key : std::as_const(gone))
            noteEnded(key);
    }
    // One object as the server now has it: in the place of the one of its key, else last.
    void put(T item) {
        const QString key = m_keyOf(item);
        for (T& held : m_items) {
            if (m_keyOf(held) == key) {
                held = std::move(item);
                noteChanged();
                return;
            }
        }
        m_items.append(std::move(item));
        noteChanged();
    }
    // The object of the key is gone from the server; false when none was held.
    bool remove(const QString& key) {
        const qsizetype removed = m_items.removeIf([&](const T& item) { return m_keyOf(item) == key; });
        if (removed == 0)
            return false;
        noteChanged();
        noteEnded(key);
        return true;
    }
    // Tells the screens that held objects changed in place (a figure of theirs moved).
    void touch() { noteChanged(); }

protected:
    void read(LiveRead read) override { m_reader(std::move(read)); }
    void dropHeld() override { m_items.clear(); }

private:
    KeyOf m_keyOf;
    Reader m_reader;
    QList<T> m_items;
};
