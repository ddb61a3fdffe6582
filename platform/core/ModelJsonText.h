#pragma once

// The JSON text of a declared model written straight from its fields: the same text as
// modelToJsonText (the compact form of QJsonDocument, keys in their sorted order, numbers
// and escapes as Qt writes them), without building the JSON objects first. Text, flag,
// number, text-list, list, optional and shared model fields are written directly; a field
// of any other kind goes through its JSON value, and a model that adds to its JSON form
// (didWriteJson) through its JSON object.

#include "platform/core/ModelJson.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {

namespace model_text {

// Appends the JSON form of a text (quoted, escaped as QJsonDocument escapes it).
void appendString(QString& out, QStringView text);
void appendNumber(QString& out, double value);
void appendNumber(QString& out, qint64 value);
// Appends the compact JSON text of any JSON value.
void appendJsonValue(QString& out, const QJsonValue& value);

template <Model T>
void appendModel(QString& out, const T& model);
template <class V>
void appendValue(QString& out, const V& value);
template <class E>
void appendValue(QString& out, const QList<E>& list);
template <Model E>
void appendValue(QString& out, const std::shared_ptr<E>& value);
template <class E>
void appendValue(QString& out, const std::optional<E>& value);

template <class V>
void appendValue(QString& out, const V& value) {
    if constexpr (std::is_same_v<V, QString>) {
        if (value.isNull())
            out += QLatin1String("null");
        else
            appendString(out, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        out += value ? QLatin1String("true") : QLatin1String("false");
    } else if constexpr (std::is_same_v<V, qint64> || std::is_same_v<V, int>) {
        appendNumber(out, qint64(value));
    } else if constexpr (std::is_same_v<V, double>) {
        appendNumber(out, value);
    } else if constexpr (std::is_same_v<V, QStringList>) {
        out += u'[';
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (i)
                out += u',';
            appendString(out, value.at(i));
        }
        out += u']';
    } else if constexpr (Model<V>) {
        appendModel(out, value);
    } else {
        appendJsonValue(out, toJsonValue(value));
    }
}

template <class E>
void appendValue(QString& out, const QList<E>& list) {
    if constexpr (std::is_same_v<E, QString>) {
        appendValue<QStringList>(out, list);
    } else {
        out += u'[';
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out += u',';
            appendValue(out, list.at(i));
        }
        out += u']';
    }
}

template <Model E>
void appendValue(QString& out, const std::shared_ptr<E>& value) {
    if (value)
        appendModel(out, *value);
    else
        out += QLatin1String("null");
}

template <class E>
void appendValue(QString& out, const std::optional<E>& value) {
    if (value)
        appendValue(out, *value);
    else
        out += QLatin1String("null");
}

// The fields of T in the order of their keys, as a JSON object holds them; of fields
// under one key, the last one declared (the one an object keeps).
template <Model T>
struct SortedFields {
    using Fields = decltype(T::modelFields());
    static constexpr std::size_t count = Fields::size;
    using Writer = void (*)(QString&, const T&);

    std::array<const char*, count> keys{};
    std::array<Writer, count> writers{};
    std::size_t used = 0;

    SortedFields() {
        const Fields fields = T::modelFields();
        std::array<const char*, count> allKeys{};
        std::array<Writer, count> allWriters{};
        fill(fields, allKeys, allWriters, std::make_index_sequence<count>{});
        std::array<std::size_t, count> order{};
        for (std::size_t i = 0; i < count; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return std::strcmp(allKeys[a], allKeys[b]) < 0; });
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t f = order[i];
            if (used > 0 && std::strcmp(keys[used - 1], allKeys[f]) == 0)
                --used;
            keys[used] = allKeys[f];
            writers[used] = allWriters[f];
            ++used;
        }
    }

    template <std::size_t... I>
    static void fill(const Fields& fields, std::array<const char*, count>& allKeys,
                     std::array<Writer, count>& allWriters, std::index_sequence<I...>) {
        ((allKeys[I] = fieldAt<I>(fields).key), ...);
        ((allWriters[I] = &writeField<I>), ...);
    }

    template <std::size_t I>
    static void writeField(QString& out, const T& model) {
        static const auto member = fieldAt<I>(T::modelFields()).member;
        appendValue(out, model.*member);
    }

    static const SortedFields& shared() {
        static const SortedFields sorted;
        return sorted;
    }
};

template <Model T>
void appendModel(QString& out, const T& model) {
    if constexpr (requires(QJsonObject& object) { model.didWriteJson(object); }) {
        appendJsonValue(out, writeModel(model));
    } else {
        const SortedFields<T>& fields = SortedFields<T>::shared();
        out += u'{';
        for (std::size_t i = 0; i < fields.used; ++i) {
            if (i)
                out += u',';
            out += u'"';
            out += QLatin1String(fields.keys[i]);
            out += QLatin1String("\":");
            fields.writers[i](out, model);
        }
        out += u'}';
    }
}

} // namespace model_text

// The JSON text of a model, as modelToJsonText gives it.
template <Model T>
QString modelJsonText(const T& model) {
    QString out;
    model_text::appendModel(out, model);
    return out;
}

} // namespace platform
