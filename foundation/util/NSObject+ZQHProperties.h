#pragma once

// Copying between a model's declared fields (see platform/core/ModelFields.h) and a map
// keyed by field name. Values are converted leniently as in the JSON mapping (a number
// fits a text field and text a number field).
//
//   QVariantMap values = qj_dataDictionary(profile);        // {"nickName": "Ann", ...}
//   qj_setDataDictionary(profile, {{"nickName", "Bo"}});

#include "platform/core/MainQueue.h"
#include "platform/core/ModelJson.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <memory>
#include <type_traits>

namespace zqh_properties_detail {
// Sets every field named by a key; a null value resets the field. Main thread only.
template <platform::Model T>
void applyAttributes(const QVariantMap& dictionary, T& object) {
    for (auto it = dictionary.constBegin(); it != dictionary.constEnd(); ++it) {
        if (it.key().isEmpty())
            continue;
        const QVariant& value = it.value();
        const bool none = !value.isValid() || value.isNull();
        platform::forEachField(object, [&](const char* name, const char*, auto& field) {
            if (it.key() != QLatin1String(name))
                return;
            using F = std::decay_t<decltype(field)>;
            if (none)
                field = F{};
            else
                platform::readJsonValue(field, QJsonValue::fromVariant(value));
        });
    }
}
} // namespace zqh_properties_detail

// The setter name of a field: "set" + the name with its first character upper-cased + ":".
inline QString getSetterSelWithAttibuteName(const QString& attributeName) {
    return QStringLiteral("set%1%2:").arg(attributeName.left(1).toUpper(), attributeName.mid(1));
}

// Sets each field (declared by the model or its bases) named by a key of the dictionary;
// empty keys and keys naming no field are skipped. The fields are set on the main thread:
// at once when called there; from another thread the caller waits until they are set,
// since nothing else keeps the object alive.
template <platform::Model T>
void setAttributes(const QVariantMap& dictionary, T& object) {
    if (platform::MainQueue::isMainThread()) {
        zqh_properties_detail::applyAttributes(dictionary, object);
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { zqh_properties_detail::applyAttributes(dictionary, object); },
        Qt::BlockingQueuedConnection);
}

// For a shared object the work is queued to the main thread without waiting; the queued
// work keeps the object alive.
template <platform::Model T>
void setAttributes(const QVariantMap& dictionary, const std::shared_ptr<T>& object) {
    if (!object)
        return;
    if (platform::MainQueue::isMainThread()) {
        zqh_properties_detail::applyAttributes(dictionary, *object);
        return;
    }
    platform::MainQueue::run([dictionary, object] { zqh_properties_detail::applyAttributes(dictionary, *object); });
}

template <platform::Model T>
void qj_setDataDictionary(T& object, const QVariantMap& dictionary) {
    setAttributes(dictionary, object);
}

// The names of the fields the type itself declares (not its bases'), in declaration order.
template <platform::Model T>
QStringList propertyNames() {
    QStringList names;
    T probe{};
    platform::forEachOwnField(probe, [&](const char* name, const char*, const auto&) { names << QString::fromLatin1(name); });
    return names;
}

// Each named field (own or inherited) to its value; a field that holds none (a null text,
// an empty optional or shared model) reads as "". Names of no field are left out.
template <platform::Model T>
QVariantMap propertiesAndValuesDictionary(const T& object, const QStringList& properties) {
    QVariantMap out;
    platform::forEachField(object, [&](const char* name, const char*, const auto& field) {
        const QString key = QString::fromLatin1(name);
        if (!properties.contains(key))
            return;
        using F = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<F, QString>) {
            out.insert(key, field.isNull() ? QStringLiteral("") : field);
        } else if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, QStringList> ||
                             std::is_same_v<F, QVariantMap> || std::is_same_v<F, QVariantList>) {
            out.insert(key, QVariant::fromValue(field));
        } else {
            // Nested models, lists of them, optionals and shared models through their JSON.
            const QJsonValue json = platform::toJsonValue(field);
            out.insert(key, json.isNull() || json.isUndefined() ? QVariant(QStringLiteral("")) : json.toVariant());
        }
    });
    return out;
}

template <platform::Model T>
QVariantMap qj_dataDictionary(const T& object) {
    return propertiesAndValuesDictionary(object, propertyNames<T>());
}
