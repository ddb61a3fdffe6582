#pragma once

// Reading lists without range failures, and mapping them.

#include <QList>
#include <QVariant>
#include <optional>
#include <type_traits>

// The element at the index; none when the index is not below the count.
template <class T>
std::optional<T> ovrin_objectOrNilAtIndex(const QList<T>& list, quint64 index) {
    if (index >= quint64(list.size()))
        return std::nullopt;
    return list.at(qsizetype(index));
}

namespace safe_array_detail {
template <class V>
struct Mapped {
    using Type = V;
    static bool isNil(const V&) { return false; }
    static const V& value(const V& v) { return v; }
};
template <class V>
struct Mapped<std::optional<V>> {
    using Type = V;
    static bool isNil(const std::optional<V>& v) { return !v.has_value(); }
    static const V& value(const std::optional<V>& v) { return *v; }
};
template <class V>
struct Mapped<V*> {
    using Type = V*;
    static bool isNil(V* v) { return v == nullptr; }
    static V* value(V* v) { return v; }
};
template <>
struct Mapped<QVariant> {
    using Type = QVariant;
    static bool isNil(const QVariant& v) { return !v.isValid(); }
    static const QVariant& value(const QVariant& v) { return v; }
};
} // namespace safe_array_detail

// The callback's answer for each element, in order, in a new list with the list's count
// as capacity; an answer that is nil (an empty optional, a null pointer, an invalid
// QVariant) adds nothing.
template <class T, class F>
auto ovrin_map(const QList<T>& list, F&& callback) {
    using Answer = std::decay_t<std::invoke_result_t<F&, const T&>>;
    using M = safe_array_detail::Mapped<Answer>;
    QList<typename M::Type> out;
    out.reserve(list.size());
    for (const T& element : list) {
        const Answer answer = callback(element);
        if (!M::isNil(answer))
            out.append(M::value(answer));
    }
    return out;
}
