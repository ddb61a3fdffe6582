#pragma once

// A go-between with a weak reference to its target: whatever is forwarded through it
// reaches the target while the target lives and is dropped afterwards. Repeating timers
// fire at a proxy so that they do not keep their screen alive.

#include <QObject>
#include <QPointer>
#include <type_traits>

template <class Target>
class ZQHProxy {
    static_assert(std::is_base_of_v<QObject, Target>, "the target is watched as a QObject");

public:
    explicit ZQHProxy(Target* target) : m_target(target) {}

    Target* target() const { return m_target.data(); }
    void setTarget(Target* target) { m_target = target; }

    // Calls the member on the target; does nothing once the target is gone.
    template <class Method, class... Args>
    void forwardInvocation(Method method, Args&&... args) const {
        if (Target* target = m_target.data())
            (target->*method)(std::forward<Args>(args)...);
    }

private:
    QPointer<Target> m_target;
};
