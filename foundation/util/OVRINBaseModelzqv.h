#pragma once

// Base of the data models. A model declares its fields with OVRIN_MODEL (see
// platform/core/ModelFields.h) and gets copying and archiving over them:
//
//   struct OVRINSymbolModelzqv : OVRINBaseModelzqv {
//       QString symbolCode;
//       OVRIN_MODEL(OVRINSymbolModelzqv, OVRIN_FIELD(symbolCode))
//   };
//   auto copy = OVRINBaseModelzqv::copyWithZone(symbol);
//   QByteArray bytes = OVRINBaseModelzqv::archivedData(symbol);
//
// Both work over the fields the model's own type declares: fields declared by a base
// model type are not carried (they keep their initial values in a copy or an unarchived
// object). The archive is keyed by the field's name with a leading underscore
// ("_symbolCode"); numbers are stored as numbers, nested models as nested archives.
//
// A model may replace the generic archiving with its own two coding members:
//   void encodeWithCoder(QJsonObject& coder) const;
//   void initWithCoder(const QJsonObject& coder);

#include "platform/core/ModelJson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <type_traits>

namespace ovrin_model_detail {
template <class V> struct IsList : std::false_type {};
template <class E> struct IsList<QList<E>> : std::true_type { using Element = E; };
template <class V> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type { using Element = E; };
template <class V> struct IsShared : std::false_type {};
template <class E> struct IsShared<std::shared_ptr<E>> : std::true_type { using Element = E; };

template <class T>
concept OwnEncoder = requires(const T& model, QJsonObject& coder) { model.encodeWithCoder(coder); };
template <class T>
concept OwnDecoder = requires(T& model, const QJsonObject& coder) { model.initWithCoder(coder); };

template <class V> V copyValue(const V& value);
template <class V> std::optional<QJsonValue> archiveValue(const V& value);
template <class V> bool unarchiveValue(V& out, const QJsonValue& value);
} // namespace ovrin_model_detail

class OVRINBaseModelzqv {
public:
    // A new model of the same type with copies of the fields its own type declares.
    // Nested models (held by value or shared) are copied the same way; lists and maps are
    // the copy's own.
    template <platform::Model T>
    static T copyWithZone(const T& model) {
        T copy{};
        platform::applyFields(T::modelOwnFields(), [&](const auto&... f) {
            ((copy.*(f.member) = ovrin_model_detail::copyValue(model.*(f.member))), ...);
        });
        return copy;
    }
    // Values here have no separate immutable form: the same as copyWithZone.
    template <platform::Model T>
    static T mutableCopyWithZone(const T& model) {
        return copyWithZone(model);
    }

    // Writes the model's own fields into the coder under "_" + field name.
    template <platform::Model T>
    static void encodeWithCoder(const T& model, QJsonObject& coder) {
        if constexpr (ovrin_model_detail::OwnEncoder<T>) {
            model.encodeWithCoder(coder);
        } else {
            platform::forEachOwnField(model, [&](const char* name, const char*, const auto& value) {
                if (const auto encoded = ovrin_model_detail::archiveValue(value))
                    coder.insert(QLatin1Char('_') + QLatin1String(name), *encoded);
            });
        }
    }
    // A new model filled from the coder; missing keys leave fields at their initial values.
    template <platform::Model T>
    static T initWithCoder(const QJsonObject& coder) {
        T model{};
        if constexpr (ovrin_model_detail::OwnDecoder<T>) {
            model.initWithCoder(coder);
        } else {
            platform::forEachOwnField(model, [&](const char* name, const char*, auto& value) {
                const auto it = coder.constFind(QLatin1Char('_') + QLatin1String(name));
                if (it != coder.constEnd() && !it->isNull())
                    ovrin_model_detail::unarchiveValue(value, *it);
            });
        }
        return model;
    }

    // The archive of a model (or a list of models) as bytes, and back. Bytes that hold no
    // archive of that shape give none.
    template <class V>
    static QByteArray archivedData(const V& root) {
        const auto encoded = ovrin_model_detail::archiveValue(root);
        if (!encoded)
            return {};
        QJsonDocument doc = encoded->isArray() ? QJsonDocument(encoded->toArray())
                                               : QJsonDocument(encoded->toObject());
        return doc.toJson(QJsonDocument::Compact);
    }
    template <class V>
    static std::optional<V> unarchivedObject(const QByteArray& data) {
        const QJsonDocument doc = QJsonDocument::fromJson(data);
        const QJsonValue value = doc.isArray() ? QJsonValue(doc.array())
                                 : doc.isObject() ? QJsonValue(doc.object())
                                                  : QJsonValue();
        V out{};
        if (value.isUndefined() || !ovrin_model_detail::unarchiveValue(out, value))
            return std::nullopt;
        return out;
    }
};

namespace ovrin_model_detail {

template <class V>
V copyValue(const V& value) {
    if constexpr (platform::Model<V>) {
        return OVRINBaseModelzqv::copyWithZone(value);
    } else if constexpr (IsShared<V>::value) {
        using E = typename IsShared<V>::Element;
        if constexpr (platform::Model<E>)
            return value ? std::make_shared<E>(OVRINBaseModelzqv::copyWithZone(*value)) : nullptr;
        else
            return value;
    } else if constexpr (IsOptional<V>::value) {
        return value ? V(copyValue(*value)) : std::nullopt;
    } else {
        return value;   // texts, numbers, lists and maps: the copy owns its value
    }
}

template <class V>
std::optional<QJsonValue> archiveValue(const V& value) {
    if constexpr (platform::Model<V>) {
        QJsonObject coder;
        OVRINBaseModelzqv::encodeWithCoder(value, coder);
        return QJsonValue(coder);
    } else if constexpr (IsShared<V>::value || IsOptional<V>::value) {
        if (!value)
            return std::nullopt;
        return archiveValue(*value);
    } else if constexpr (IsList<V>::value) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(archiveValue(element).value_or(QJsonValue(QJsonValue::Null)));
        return QJsonValue(array);
    } else if constexpr (std::is_same_v<V, QString>) {
        if (value.isNull())
            return std::nullopt;   // none stays none
        return QJsonValue(value);
    } else {
        return platform::toJsonValue(value);
    }
}

template <class V>
bool unarchiveValue(V& out, const QJsonValue& value) {
    if constexpr (platform::Model<V>) {
        if (!value.isObject())
            return false;
        out = OVRINBaseModelzqv::initWithCoder<V>(value.toObject());
        return true;
    } else if constexpr (IsShared<V>::value) {
        using E = typename IsShared<V>::Element;
        E element{};
        if (!unarchiveValue(element, value))
            return false;
        out = std::make_shared<E>(std::move(element));
        return true;
    } else if constexpr (IsOptional<V>::value) {
        typename IsOptional<V>::Element element{};
        if (!unarchiveValue(element, value))
            return false;
        out = std::move(element);
        return true;
    } else if constexpr (IsList<V>::value) {
        if (!value.isArray())
            return false;
        V list;
        for (const QJsonValue& item : value.toArray()) {
            typename IsList<V>::Element element{};
            if (item.isNull() || unarchiveValue(element, item))
                list.append(std::move(element));
        }
        out = std::move(list);
        return true;
    } else {
        return platform::readJsonValue(out, value);
    }
}

} // namespace ovrin_model_detail
