#pragma once

#include "platform/core/TypeRegistry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

// Reports, as a programmer's error of the owner, that nothing is registered under the
// identifier for the place where a view was wanted (a debug build stops there); where the
// program goes on, a plain view stands in.
void reportMissingReusable(const QString& owner, const QString& what, const QString& identifier, const QString& where);

// The registrations and waiting views behind a list's dequeue calls, for one kind of
// reusable view (cells, or header and footer views). A view is made by the factory
// registered under its identifier, tagged with that identifier, and put back here when
// it leaves sight; the next dequeue of the identifier hands it out again after
// prepareForReuse(). V has reuseIdentifier(), setReuseIdentifier() and prepareForReuse().
template <class V>
class ReusePool {
public:
    using Factory = std::function<V*()>;

    void registerFactory(const QString& identifier, Factory factory) {
        m_factories.insert(identifier, std::move(factory));
    }
    // A type added to the type registry under the name (as a V), registered under the
    // identifier, or under the name itself. False when the registry has no such type.
    bool registerClass(const QString& className, const QString& identifier) {
        if (!TypeRegistry::shared().isKind<V>(className))
            return false;
        registerFactory(identifier.isEmpty() ? className : identifier,
                        [className]() -> V* { return TypeRegistry::shared().create<V>(className).release(); });
        return true;
    }
    bool isRegistered(const QString& identifier) const { return m_factories.contains(identifier); }

    // A waiting view of the identifier, or a new one from its factory (hidden, owned by
    // the parent); null when neither.
    V* dequeue(const QString& identifier, QWidget* parent) {
        auto waiting = m_waiting.find(identifier);
        if (waiting != m_waiting.end() && !waiting->isEmpty()) {
            V* view = waiting->takeLast();
            view->prepareForReuse();
            return view;
        }
        auto factory = m_factories.constFind(identifier);
        if (factory == m_factories.cend())
            return nullptr;
        V* view = (*factory)();
        return view ? adopt(view, identifier, parent) : nullptr;
    }
    // Takes in a view made elsewhere (a stand-in for an identifier nothing is registered
    // under) as if its factory had made it.
    V* adopt(V* view, const QString& identifier, QWidget* parent) {
        view->setReuseIdentifier(identifier);
        view->hide();
        view->setParent(parent);
        ++m_created;
        return view;
    }
    // Views made or taken in since the pool was created.
    int createdCount() const { return m_created; }

    // Keeps a view that left sight for its identifier (once); false when it has no
    // identifier and so cannot be reused.
    bool put(V* view) {
        const QString& identifier = view->reuseIdentifier();
        if (identifier.isEmpty())
            return false;
        QList<V*>& waiting = m_waiting[identifier];
        if (!waiting.contains(view))
            waiting.append(view);
        return true;
    }

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<V*>> m_waiting;
    int m_created = 0;
};

} // namespace platform
