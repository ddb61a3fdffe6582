#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>

namespace platform {

// Types created by name: screens, route guards, route handlers, cells. Each folder
// registers its types in a registration function called at start-up. A type may also
// declare the named operations it offers, so callers ask instead of probing.
class TypeRegistry {
public:
    static TypeRegistry& shared();

    template <class Base, class T>
    void add(const QString& name, const QStringList& operations = {}) {
        static_assert(std::is_base_of_v<Base, T>);
        Entry e;
        e.base = std::type_index(typeid(Base));
        e.make = [] { return static_cast<void*>(static_cast<Base*>(new T)); };
        e.operations = QSet<QString>(operations.begin(), operations.end());
        m_entries.insert(name, std::move(e));
    }

    // A new object of the named type, or null when the name is unknown or is not a Base.
    template <class Base>
    std::unique_ptr<Base> create(const QString& name) const {
        auto it = m_entries.constFind(name);
        if (it == m_entries.cend() || it->base != std::type_index(typeid(Base)))
            return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(it->make()));
    }

    bool contains(const QString& name) const { return m_entries.contains(name); }
    template <class Base>
    bool isKind(const QString& name) const {
        auto it = m_entries.constFind(name);
        return it != m_entries.cend() && it->base == std::type_index(typeid(Base));
    }
    bool offers(const QString& name, const QString& operation) const {
        auto it = m_entries.constFind(name);
        return it != m_entries.cend() && it->operations.contains(operation);
    }
    QStringList names() const { return m_entries.keys(); }
    void remove(const QString& name) { m_entries.remove(name); }

private:
    struct Entry {
        std::type_index base = std::type_index(typeid(void));
        std::function<void*()> make;
        QSet<QString> operations;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace platform
