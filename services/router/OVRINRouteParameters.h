#pragma once

// The query parameters a screen accepts from a router link. A screen lists them once,
// in the public part of its class, with the field macros of the models:
//
//   class OVRINMessageListViewControllerzqv : public OVRINBaseViewControllerzqv {
//       Q_OBJECT
//   public:
//       QString msgType;
//       QString typeDescription;
//       OVRIN_ROUTE_PARAMETERS(OVRINMessageListViewControllerzqv,
//                              OVRIN_FIELD(msgType), OVRIN_FIELD_KEY(typeDescription, "typeDesc"))
//   };
//
// The query key is the field's JSON key (its own name unless given). When the router
// creates the screen for a route, it sets only these fields, and only when the screen's
// own class lists them: a screen that declares nothing (even if a base class does) gets
// nothing set, and any other query key is ignored. Texts become numbers and booleans as
// in the JSON mapping; lists, maps and models are read from JSON text.

#include "platform/core/ModelFields.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <tuple>
#include <type_traits>

#define OVRIN_ROUTE_PARAMETERS(Type, ...)                                        \
    using ModelSelf = Type;                                                      \
    using RouteParametersOwner = Type;                                           \
    static auto routeParameterFields() { return std::make_tuple(__VA_ARGS__); }

namespace route_parameters {

// True when T's own class lists route parameters (not only a base class).
template <class T>
concept Declared = requires { T::routeParameterFields(); typename T::RouteParametersOwner; }
                   && std::is_same_v<typename T::RouteParametersOwner, T>;

// The query keys T accepts.
template <Declared T>
QStringList keys() {
    QStringList out;
    std::apply([&](const auto&... f) { (out.append(QString::fromLatin1(f.key)), ...); }, T::routeParameterFields());
    return out;
}

template <class V>
bool readText(V& value, const QString& text) {
    if constexpr (std::is_same_v<V, QString> || std::is_arithmetic_v<V>) {
        return platform::readJsonValue(value, QJsonValue(text));
    } else {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        const QJsonValue parsed = doc.isObject()  ? QJsonValue(doc.object())
                                  : doc.isArray() ? QJsonValue(doc.array())
                                                  : QJsonValue(text);
        return platform::readJsonValue(value, parsed);
    }
}

// Sets the declared fields of `screen` whose keys the parameters hold; returns the keys
// that were set. A value that does not fit its field leaves the field as it was.
template <Declared T>
QStringList apply(T& screen, const QVariantMap& parameters) {
    QStringList set;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& field) {
                const auto it = parameters.constFind(QString::fromLatin1(field.key));
                if (it == parameters.cend() || it->isNull())
                    return;
                if (readText(screen.*(field.member), it->toString()))
                    set.append(it.key());
            };
            (one(f), ...);
        },
        T::routeParameterFields());
    return set;
}

} // namespace route_parameters
