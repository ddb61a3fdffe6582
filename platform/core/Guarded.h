#pragma once

#include <QPointer>
#include <utility>

namespace platform {

// A callback that runs `fn` only while `object` is alive: completions, timers and
// animations that may outlive the object that asked for them.
template <class T, class Fn>
auto guarded(T* object, Fn fn) {
    return [p = QPointer<T>(object), fn = std::move(fn)](auto&&... args) mutable {
        if (p)
            fn(std::forward<decltype(args)>(args)...);
    };
}

} // namespace platform
