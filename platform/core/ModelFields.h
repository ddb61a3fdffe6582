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

#include <tuple>
#include <type_traits>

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

template <class T>
concept Model = requires { T::modelFields(); };

// Calls fn(name, key, value&) for every field of the model (inherited fields first).
template <Model T, class Fn>
void forEachField(T& model, Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); },
               T::modelFields());
}
template <Model T, class Fn>
void forEachField(const T& model, Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); },
               T::modelFields());
}
// The same over the fields the type itself declares, without those of a base model.
template <Model T, class Fn>
void forEachOwnField(const T& model, Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); },
               T::modelOwnFields());
}
template <Model T, class Fn>
void forEachOwnField(T& model, Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f.name, f.key, model.*(f.member)), ...); },
               T::modelOwnFields());
}

} // namespace platform

#define OVRIN_FIELD(member) ::platform::field(#member, #member, &ModelSelf::member)
#define OVRIN_FIELD_KEY(member, jsonKey) ::platform::field(#member, jsonKey, &ModelSelf::member)

#define OVRIN_MODEL(Type, ...)                                                   \
    using ModelSelf = Type;                                                      \
    static auto modelOwnFields() { return std::make_tuple(__VA_ARGS__); }        \
    static auto modelFields() { return modelOwnFields(); }

#define OVRIN_MODEL_DERIVED(Type, Base, ...)                                     \
    using ModelSelf = Type;                                                      \
    static auto modelOwnFields() { return std::make_tuple(__VA_ARGS__); }        \
    static auto modelFields() { return std::tuple_cat(Base::modelFields(), modelOwnFields()); }
