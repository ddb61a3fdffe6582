#pragma once

// Model field declarations. A model lists its fields once; JSON mapping, copying,
// archiving, conversion to a map and setting a field by name all follow from it:
//
//   struct OVRINSymbolModelzqv {
//       QString symbolCode;
//       qint64 digits = 0;
//       QList<OVRINTickModelzqv> ticks;
//       OVRIN_MODEL(OVRINSymbolModelzqv,
//                   OVRIN_FIELD(symbolCode), OVRIN_FIELD(digits),
//                   OVRIN_FIELD_KEY(ticks, "tickList"))
//   };
//
// A model derived from another model lists only its own fields with
// OVRIN_MODEL_DERIVED(Type, Base, ...); the base's fields come first.

#include <cstddef>
#include <utility>

namespace platform {

template <class C, class M>
struct Field {
    const char* name;   // the field's own name
    const char* key;    // its key in JSON
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> field(const char* name, const char* key, M C::*member) {
    return {name, key, member};
}

// The fields of a model, in their order. A plain aggregate rather than a std::tuple: every
// file that reads or writes a model instantiates its field list, and a tuple of dozens of
// fields costs the compiler seconds there (its constructors' constraints) where this costs
// next to nothing.
namespace field_list_detail {
template <std::size_t I, class F>
struct Slot {
    F field;
};
template <class Indexes, class... Fs>
struct Slots;
template <std::size_t... Is, class... Fs>
struct Slots<std::index_sequence<Is...>, Fs...> : Slot<Is, Fs>... {};

template <std::size_t I, class F>
constexpr const F& fieldOf(const Slot<I, F>& slot) {
    return slot.field;
}
} // namespace field_list_detail

template <class... Fs>
struct FieldList : field_list_detail::Slots<std::index_sequence_for<Fs...>, Fs...> {
    static constexpr std::size_t size = sizeof...(Fs);
};

template <class... Fs>
constexpr FieldList<Fs...> fieldList(Fs... fields) {
    return {{{fields}...}};
}

// The I-th field of the list.
template <std::size_t I, class List>
constexpr const auto& fieldAt(const List& list) {
    return field_list_detail::fieldOf<I>(list);
}

namespace field_list_detail {
template <class... Fs, std::size_t... Is, class Fn>
constexpr decltype(auto) apply(const FieldList<Fs...>& list, std::index_sequence<Is...>, Fn& fn) {
    return fn(static_cast<const Slot<Is, Fs>&>(list).field...);
}
} // namespace field_list_detail

// fn(field...) over every field of the list, in order.
template <class... Fs, class Fn>
constexpr decltype(auto) applyFields(const FieldList<Fs...>& list, Fn&& fn) {
    return field_list_detail::apply(list, std::index_sequence_for<Fs...>{}, fn);
}

// The fields of the first list, then those of the second.
template <class... As, class... Bs>
constexpr FieldList<As..., Bs...> joinFields(const FieldList<As...>& first, const FieldList<Bs...>& second) {
    return applyFields(first, [&](const As&... a) {
        return applyFields(second, [&](const Bs&... b) { return fieldList(a..., b...); });
    });
}

template <class T>
concept Model = requires { T::modelFields(); };

// Calls fn(name, key, value&) for every field of the model (inherited fields first).
template <Model T, class Fn>
void forEachField(T& model, Fn&& fn) {
    applyFields(T::modelFields(), [&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); });
}
template <Model T, class Fn>
void forEachField(const T& model, Fn&& fn) {
    applyFields(T::modelFields(), [&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); });
}
// The same over the fields the type itself declares, without those of a base model.
template <Model T, class Fn>
void forEachOwnField(const T& model, Fn&& fn) {
    applyFields(T::modelOwnFields(), [&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); });
}
template <Model T, class Fn>
void forEachOwnField(T& model, Fn&& fn) {
    applyFields(T::modelOwnFields(), [&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); });
}

} // namespace platform

#define OVRIN_FIELD(member) ::platform::field(#member, #member, &ModelSelf::member)
#define OVRIN_FIELD_KEY(member, jsonKey) ::platform::field(#member, jsonKey, &ModelSelf::member)

#define OVRIN_MODEL(Type, ...)                                                  \
    using ModelSelf = Type;                                                     \
    static auto modelOwnFields() { return ::platform::fieldList(__VA_ARGS__); } \
    static auto modelFields() { return modelOwnFields(); }

#define OVRIN_MODEL_DERIVED(Type, Base, ...)                                    \
    using ModelSelf = Type;                                                     \
    static auto modelOwnFields() { return ::platform::fieldList(__VA_ARGS__); } \
    static auto modelFields() { return ::platform::joinFields(Base::modelFields(), modelOwnFields()); }
