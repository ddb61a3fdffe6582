#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "services/router/OVRINRouterItemzqv.h"
#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "services/router/QZRRouterOpenInterceptor.h"
#include "services/router/URLPatternRouter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <concepts>
#include <functional>
#include <typeindex>

namespace platform {
class NavigationController;
}

// Key of the user info of an opening under which the controller it starts from travels.
inline const QString QZRRouterParameterFromController = QStringLiteral("QZRRouterParameterFromController");

// Opens screens by router link: scheme "ovrin", host "qvx", a path and an optional query.
// The route table ("Router", type "geojson") lists the routes; each names the screen to
// create, the guards to pass first, a handler that opens the page itself, and whether the
// screen is pushed or presented. Links written with the scheme "tradix" are rewritten to
// "ovrin"; web addresses open the in-app browser route "/app/browser".
//
// Every class a route names is found by name in the type registry. Each folder registers
// its screens, guards and handlers in its registration function at start-up:
//
//   OVRINRouterzqv::registerClass<OVRINSettingViewControllerzqv>(QStringLiteral("OVRINSettingViewControllerzqv"));
//   OVRINRouterzqv::registerClass<OVRINLoginInterceptorzqv>(QStringLiteral("OVRINLoginInterceptorzqv"));
//
// A screen is a platform::ViewController. It accepts route parameters only as it declares
// them (OVRIN_ROUTE_PARAMETERS, see OVRINRouteParameters.h), or builds itself from the
// whole query (QZRRouterInstanceCreateProtocol). Guards and handlers derive from
// QZRRouterOpenInterceptor. Main thread only.
class OVRINRouterzqv {
public:
    // Operation names the registry records for the classes registered here.
    static inline const QString kInstanceWithParms = QStringLiteral("instanceWithParms:");
    static inline const QString kCheckAccess = QStringLiteral("ovrin_checkHasValidAccessBeforeOpenWithURL:item:");
    static inline const QString kCustomOpen = QStringLiteral("ovrin_customePageOpenHandleWithURL:item:");

    // ---- registration of classes ------------------------------------------------------
    // Registers a screen, guard or handler under the name the route table uses; a later
    // registration of the name replaces the earlier one.
    template <class T>
    static void registerClass(const QString& name) {
        auto& registry = platform::TypeRegistry::shared();
        if constexpr (std::derived_from<T, QZRRouterOpenInterceptor>) {
            registry.add<QZRRouterOpenInterceptor, T>(name, {kCheckAccess, kCustomOpen});
        } else {
            static_assert(std::derived_from<T, platform::ViewController>,
                          "a route class is a screen or derives from QZRRouterOpenInterceptor");
            QStringList operations;
            if constexpr (std::derived_from<T, QZRRouterInstanceCreateProtocol>)
                operations.append(kInstanceWithParms);
            registry.add<platform::ViewController, T>(name, operations);
            if constexpr (route_parameters::Declared<T>) {
                addParameterSetter(typeid(T), [](platform::ViewController& c, const QVariantMap& p) {
                    return route_parameters::apply(static_cast<T&>(c), p);
                });
            }
        }
    }
    // The route parameter keys a screen class declares (empty when it declares none).
    template <class T>
    static QStringList routeParameterKeys() {
        if constexpr (route_parameters::Declared<T>)
            return route_parameters::keys<T>();
        else
            return {};
    }

    // ---- the route table -------------------------------------------------------------
    // Reads the route table resource and registers its routes. Called once at start-up.
    static void ovrin_doRegisterAllDefaultConfigRouters();
    // Registers each item with a `url`, in order.
    static void ovrin_doRegisterConfigsRouter(const QList<OVRINRouterItemzqv>& items);
    static void ovrin_registerURLPattern(const QString& pattern, URLPatternRouter::Handler handler);

    // ---- opening -------------------------------------------------------------------------
    // True when a registered route matched and was run (a guard may still have stopped
    // it). `from` is the controller the screen is shown from; none: the top screen.
    static bool openURLString(const QString& text);
    static bool openURLString(const QString& text, platform::ViewController* from);
    static bool openURLString(const QString& text, platform::ViewController* from, const QVariantMap& parms);

    // Runs a matched route: guards in order, then the handler, or else creates the target.
    static void ovrin_handleURL(const QString& url, const URLPatternRouter::Parameters& routerParms,
                                const OVRINRouterItemzqv& item);
    // Shows `to` from `from` (none: the top screen): 1 presents it in a navigation
    // controller, 2 the same covering the screen, anything else pushes it (or presents it
    // with a close button when there is no navigation controller to push on).
    static void ovrin_transition(qint64 transition, platform::ViewController* from,
                                 const platform::ViewController::Ptr& to);
    // Sets the route parameters the target's class declares from the parameters; returns
    // the keys that were set.
    static QStringList setTarget(platform::ViewController* target, const QVariantMap& parameters);

    // ---- helpers -------------------------------------------------------------------------
    static platform::NavigationController* ovrin_navigationControllerFromController(platform::ViewController* controller);
    // The top visible controller of the key window, or none.
    static platform::ViewController* currentViewController();
    static QVariantMap queryDicFromURL(const QUrl& url);
    // The parsed JSON object or array of the text; null for empty text or a parse error.
    static QVariant paramsFromJson(const QString& text);
    // The URL with the parameters appended as a query, keys and values percent-encoded.
    static QString ovrin_generateURLWithPattern(const QString& url, const QVariantMap& parameters);
    // scheme + "://" + host + path.
    static QString urlWithScheme(const QString& scheme, const QString& host, const QString& path);

private:
    using ParameterSetter = std::function<QStringList(platform::ViewController&, const QVariantMap&)>;
    static void addParameterSetter(std::type_index type, ParameterSetter setter);
};
