#pragma once

// JSON mapping of declared models (see ModelFields.h). Lenient like the phone's model
// mappers: a number is accepted where text is declared and text where a number is,
// missing keys, nulls and values of the wrong shape leave the field's default, unknown
// keys are ignored; nested models, lists, optionals and shared models are mapped.

#include "platform/core/ModelFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <concepts>
#include <memory>
#include <optional>

namespace platform {

// ---- scalar conversions ---------------------------------------------------------

// Text of a JSON number as a person writes it: 12 not 12.0, 0.1 not 0.1000000000000000055.
QString jsonNumberText(double value);
bool readJsonValue(QString& out, const QJsonValue& v);
bool readJsonValue(bool& out, const QJsonValue& v);
bool readJsonValue(qint64& out, const QJsonValue& v);
bool readJsonValue(int& out, const QJsonValue& v);
bool readJsonValue(double& out, const QJsonValue& v);
bool readJsonValue(QStringList& out, const QJsonValue& v);
bool readJsonValue(QVariantMap& out, const QJsonValue& v);
bool readJsonValue(QVariantList& out, const QJsonValue& v);
bool readJsonValue(QVariant& out, const QJsonValue& v);
bool readJsonValue(QJsonObject& out, const QJsonValue& v);
bool readJsonValue(QJsonArray& out, const QJsonValue& v);
bool readJsonValue(QJsonValue& out, const QJsonValue& v);

QJsonValue toJsonValue(const QString& v);
QJsonValue toJsonValue(bool v);
QJsonValue toJsonValue(qint64 v);
QJsonValue toJsonValue(int v);
QJsonValue toJsonValue(double v);
QJsonValue toJsonValue(const QStringList& v);
QJsonValue toJsonValue(const QVariantMap& v);
QJsonValue toJsonValue(const QVariantList& v);
QJsonValue toJsonValue(const QVariant& v);
QJsonValue toJsonValue(const QJsonObject& v);
QJsonValue toJsonValue(const QJsonArray& v);
QJsonValue toJsonValue(const QJsonValue& v);

// ---- models ---------------------------------------------------------------------

template <Model T> bool readJsonValue(T& out, const QJsonValue& v);
template <Model T> QJsonValue toJsonValue(const T& v);
template <class E> bool readJsonValue(std::optional<E>& out, const QJsonValue& v);
template <class E> QJsonValue toJsonValue(const std::optional<E>& v);
template <Model E> bool readJsonValue(std::shared_ptr<E>& out, const QJsonValue& v);
template <Model E> QJsonValue toJsonValue(const std::shared_ptr<E>& v);
template <class E> bool readJsonValue(QList<E>& out, const QJsonValue& v);
template <class E> QJsonValue toJsonValue(const QList<E>& v);

template <Model T>
void readModel(T& model, const QJsonObject& object);
template <Model T>
QJsonObject writeModel(const T& model);
// A model may refuse a JSON object after its fields are read, in a member
//   bool modelCustomTransformFromDictionary(const QJsonObject& object);
// A refused element is left out of the list it was read for.
template <Model T>
bool acceptsModel(T& model, const QJsonObject& object) {
    if constexpr (requires { { model.modelCustomTransformFromDictionary(object) } -> std::convertible_to<bool>; })
        return model.modelCustomTransformFromDictionary(object);
    else
        return true;
}

template <Model T>
bool readJsonValue(T& out, const QJsonValue& v) {
    if (!v.isObject())
        return false;
    const QJsonObject object = v.toObject();
    readModel(out, object);
    return acceptsModel(out, object);
}
template <Model T>
QJsonValue toJsonValue(const T& v) {
    return writeModel(v);
}

template <class E>
bool readJsonValue(std::optional<E>& out, const QJsonValue& v) {
    E value{};
    if (!readJsonValue(value, v))
        return false;
    out = std::move(value);
    return true;
}
template <class E>
QJsonValue toJsonValue(const std::optional<E>& v) {
    return v ? toJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

template <Model E>
bool readJsonValue(std::shared_ptr<E>& out, const QJsonValue& v) {
    if (!v.isObject())
        return false;
    auto value = std::make_shared<E>();
    const QJsonObject object = v.toObject();
    readModel(*value, object);
    if (!acceptsModel(*value, object))
        return false;
    out = std::move(value);
    return true;
}
template <Model E>
QJsonValue toJsonValue(const std::shared_ptr<E>& v) {
    return v ? QJsonValue(writeModel(*v)) : QJsonValue(QJsonValue::Null);
}

// Lists: elements that cannot be read are skipped.
template <class E>
bool readJsonValue(QList<E>& out, const QJsonValue& v) {
    if (!v.isArray())
        return false;
    const QJsonArray array = v.toArray();
    QList<E> list;
    list.reserve(array.size());
    for (const QJsonValue& item : array) {
        E element{};
        if (readJsonValue(element, item))
            list.append(std::move(element));
    }
    out = std::move(list);
    return true;
}
template <class E>
QJsonValue toJsonValue(const QList<E>& v) {
    QJsonArray array;
    for (const E& e : v)
        array.append(toJsonValue(e));
    return array;
}

// A model whose fields follow from others finishes its mapping in a member
//   void didReadJson(const QJsonObject& object);
// called after the declared fields have been read.
template <Model T>
void readModel(T& model, const QJsonObject& object) {
    forEachField(model, [&](const char*, const char* key, auto& value) {
        const auto it = object.constFind(QLatin1String(key));
        if (it != object.constEnd())
            readJsonValue(value, *it);
    });
    if constexpr (requires { model.didReadJson(object); })
        model.didReadJson(object);
}

// A model with values that follow from its fields adds them to its JSON form in a member
//   void didWriteJson(QJsonObject& object) const;
// called after the declared fields have been written.
template <Model T>
QJsonObject writeModel(const T& model) {
    QJsonObject object;
    forEachField(model, [&](const char*, const char* key, const auto& value) {
        object.insert(QLatin1String(key), toJsonValue(value));
    });
    if constexpr (requires { model.didWriteJson(object); })
        model.didWriteJson(object);
    return object;
}

// ---- conveniences ---------------------------------------------------------------

template <Model T>
T modelFromJson(const QJsonObject& object) {
    T model{};
    readModel(model, object);
    return model;
}

template <Model T>
QList<T> modelsFromJson(const QJsonArray& array) {
    QList<T> list;
    readJsonValue(list, QJsonValue(array));
    return list;
}

// JSON text of a model, and back. A text that is not a JSON object gives none.
template <Model T>
QString modelToJsonText(const T& model) {
    return QString::fromUtf8(QJsonDocument(writeModel(model)).toJson(QJsonDocument::Compact));
}
template <Model T>
std::optional<T> modelFromJsonText(const QString& text) {
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return modelFromJson<T>(doc.object());
}

template <Model T>
QVariantMap modelToMap(const T& model) {
    return writeModel(model).toVariantMap();
}
template <Model T>
T modelFromMap(const QVariantMap& map) {
    return modelFromJson<T>(QJsonObject::fromVariantMap(map));
}

// Sets the field declared with `name` from text (a route parameter, say): numbers and
// booleans are parsed from the text, maps and lists from JSON text. Returns false when
// the model declares no such field or the text does not fit it.
template <Model T>
bool setModelField(T& model, const QString& name, const QString& text) {
    bool found = false, ok = false;
    forEachField(model, [&](const char* fieldName, const char*, auto& value) {
        if (found || name != QLatin1String(fieldName))
            return;
        found = true;
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, QString> || std::is_arithmetic_v<V>) {
            ok = readJsonValue(value, QJsonValue(text));
        } else {
            const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
            const QJsonValue parsed = doc.isObject() ? QJsonValue(doc.object())
                                      : doc.isArray() ? QJsonValue(doc.array())
                                                      : QJsonValue(text);
            ok = readJsonValue(value, parsed);
        }
    });
    return found && ok;
}

template <Model T>
bool hasModelField(const QString& name) {
    bool found = false;
    T probe{};
    forEachField(probe, [&](const char* fieldName, const char*, const auto&) {
        found = found || name == QLatin1String(fieldName);
    });
    return found;
}

} // namespace platform
