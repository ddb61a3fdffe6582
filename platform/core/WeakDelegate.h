#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <cstddef>

namespace platform {

// A delegate, data source or other listener held without owning it: it reads as null
// once its object is destroyed. The listener is a QObject that also implements I.
template <class I>
class WeakDelegate {
public:
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, I>
    void set(D* listener) {
        m_listener = listener;
        m_object = listener;
    }
    void set(std::nullptr_t) {
        m_listener = nullptr;
        m_object = nullptr;
    }
    // For a listener known only through I: kept when it is a QObject, otherwise read as null.
    void setIfObject(I* listener) {
        m_object = dynamic_cast<QObject*>(listener);
        m_listener = m_object ? listener : nullptr;
    }
    I* get() const { return m_object ? m_listener : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* m_listener = nullptr;
    QPointer<QObject> m_object;
};

} // namespace platform
