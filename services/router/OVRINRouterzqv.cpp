#include "services/router/OVRINRouterzqv.h"

#include <typeinfo>

#include "services/router/OVRINURLQueryHelperzqv.h"
#include "services/router/UIViewController+SWRouterLeftItem.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NSString+Base64.h"
#include "platform/core/Log.h"
#include "platform/core/ModelJson.h"
#include "platform/core/Resources.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"
#include "ui/input/NSString+Extension.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <memory>
#include <typeinfo>

namespace {

const QString kLog = QStringLiteral("router");

// Tells the user that a link cannot be opened.
void showUnknownLinkMessage() {
    auto* toast = OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Error, NSLocalizedString(QStringLiteral("Router_Link_Unknown")),
                                                        QString());
    toast->showToast();
    if (!toast->parentWidget())
        delete toast;
}

// A link no route answers (one of a newer app, or a mistyped one): the user hears that it
// cannot be opened, and the log names its path (never its query).
void tellUnknownLink(const QString& link) {
    const QUrl url(link);
    platform::Log::warn(kLog, QStringLiteral("no route for %1")
                                  .arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)));
    showUnknownLinkMessage();
}

QHash<std::type_index, std::function<QStringList(platform::ViewController&, const QVariantMap&)>>& parameterSetters() {
    static QHash<std::type_index, std::function<QStringList(platform::ViewController&, const QVariantMap&)>> setters;
    return setters;
}

// A parameter's text in a link: JSON for lists and maps, the plain text otherwise.
QString parameterText(const QVariant& value) {
    const int type = value.typeId();
    if (type == QMetaType::QVariantMap)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return value.toString();
}

} // namespace

void OVRINRouterzqv::addParameterSetter(std::type_index type, ParameterSetter setter) {
    parameterSetters().insert(type, std::move(setter));
}

// ---- the route table -------------------------------------------------------------------------

void OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters() {
    bool found = false;
    const QByteArray text = platform::Resources::read(QStringLiteral("Router"), QStringLiteral("geojson"), &found);
    if (!found)
        return;   // reported by the resource lookup; no route opens
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (!doc.isArray()) {
        platform::Log::warn(kLog, QStringLiteral("route table is not a JSON array: %1").arg(error.errorString()));
        return;
    }
    ovrin_doRegisterConfigsRouter(platform::modelsFromJson<OVRINRouterItemzqv>(doc.array()));
}

void OVRINRouterzqv::ovrin_doRegisterConfigsRouter(const QList<OVRINRouterItemzqv>& items) {
    for (const OVRINRouterItemzqv& item : items) {
        if (item.url.isEmpty())
            continue;
        ovrin_registerURLPattern(item.url, [item](const URLPatternRouter::Parameters& parms) {
            ovrin_handleURL(parms.url, parms, item);
        });
    }
}

void OVRINRouterzqv::ovrin_registerURLPattern(const QString& pattern, URLPatternRouter::Handler handler) {
    URLPatternRouter::shared().registerURLPattern(pattern, std::move(handler));
}

// ---- opening ---------------------------------------------------------------------------------

bool OVRINRouterzqv::openURLString(const QString& text) {
    return openURLString(text, nullptr, {});
}

bool OVRINRouterzqv::openURLString(const QString& text, platform::ViewController* from) {
    return openURLString(text, from, {});
}

bool OVRINRouterzqv::openURLString(const QString& text, platform::ViewController* from, const QVariantMap& parms) {
    if (!isEffective(text)) {
        platform::Log::info(kLog, QStringLiteral("router illegal"));
        return false;
    }
    if (text.startsWith(QLatin1String("http"))) {
        const QString browser = urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/browser"))
                                + QStringLiteral("?url=") + qj_stringByURLEncode(text);
        return openURLString(browser, from, parms);
    }
    QString url = text;
    if (url.startsWith(QLatin1String("tradix://")))
        url.replace(QLatin1String("tradix://"), QLatin1String("ovrin://"));
    url = ovrin_generateURLWithPattern(url, parms);

    QVariantMap userInfo;
    if (from)
        userInfo.insert(QZRRouterParameterFromController, QVariant::fromValue(static_cast<QObject*>(from)));
    URLPatternRouter& patterns = URLPatternRouter::shared();
    if (!patterns.canOpenURL(url)) {
        tellUnknownLink(url);
        return false;
    }
    return patterns.openURL(url, userInfo);
}

void OVRINRouterzqv::ovrin_handleURL(const QString& urlText, const URLPatternRouter::Parameters& routerParms,
                                     const OVRINRouterItemzqv& item) {
    QUrl url(urlText);
    if (!url.isValid())
        url = QUrl();
    auto& registry = platform::TypeRegistry::shared();

    for (const QString& name : item.interceptors) {
        if (!registry.offers(name, kCheckAccess))
            continue;
        const auto guard = registry.create<QZRRouterOpenInterceptor>(name);
        if (guard && !guard->ovrin_checkHasValidAccessBeforeOpenWithURL(url, item))
            return;
    }

    if (!item.handler.isEmpty()) {
        if (registry.offers(item.handler, kCustomOpen)) {
            if (const auto handler = registry.create<QZRRouterOpenInterceptor>(item.handler))
                handler->ovrin_customePageOpenHandleWithURL(url, item);
        }
        return;
    }

    const QVariantMap parameters = queryDicFromURL(url);
    platform::ViewController::Ptr controller(registry.create<platform::ViewController>(item.target));
    if (!controller) {
        // A route whose screen this build leaves out (the developer pages of a release
        // build) is, for the user, a link that cannot be opened.
        if (!item.target.isEmpty()) {
            platform::Log::warn(kLog, QStringLiteral("no screen registered as %1").arg(item.target));
            showUnknownLinkMessage();
        }
        return;
    }
    if (registry.offers(item.target, kInstanceWithParms)) {
        auto* builder = dynamic_cast<QZRRouterInstanceCreateProtocol*>(controller.get());
        controller = builder ? builder->instanceWithParms(parameters) : nullptr;
    } else {
        setTarget(controller.get(), parameters);
    }
    if (!controller)
        return;

    auto* from = qobject_cast<platform::ViewController*>(
        routerParms.userInfo.value(QZRRouterParameterFromController).value<QObject*>());
    ovrin_transition(item.transition, from, controller);
}

void OVRINRouterzqv::ovrin_transition(qint64 transition, platform::ViewController* from,
                                      const platform::ViewController::Ptr& to) {
    if (!to)
        return;
    platform::ViewController* source = from ? from : currentViewController();
    if (!source) {
        platform::Log::warn(kLog, QStringLiteral("no screen to show %1 from").arg(to->metaObject()->className()));
        return;
    }
    if (transition == 1 || transition == 2) {
        auto nav = std::make_shared<platform::NavigationController>(to);
        if (transition == 2) {
            // The navigation controller is what is presented, so it carries the style.
            to->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
            nav->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
        }
        source->presentViewController(nav, true);
        return;
    }
    if (platform::NavigationController* nav = ovrin_navigationControllerFromController(source)) {
        // A second tap on what opened a page, landing while that page still slides in, opens
        // no second one: a page of the same kind on its way in is the page asked for.
        if (platform::ViewController* coming = nav->isTransitioning() ? nav->topViewController() : nullptr;
            coming && typeid(*coming) == typeid(*to)) {
            platform::Log::info(kLog, QStringLiteral("%1 is on its way in already").arg(to->metaObject()->className()));
            return;
        }
        to->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(to, true);
        return;
    }
    auto nav = std::make_shared<platform::NavigationController>(to);
    source->presentViewController(nav, true);
    ovrin_zqh_addLeftCloseBarButtonForPresentinNavigation(to.get());
}

QStringList OVRINRouterzqv::setTarget(platform::ViewController* target, const QVariantMap& parameters) {
    if (!target || parameters.isEmpty())
        return {};
    const auto it = parameterSetters().constFind(std::type_index(typeid(*target)));
    if (it == parameterSetters().cend())
        return {};
    return (*it)(*target, parameters);
}

// ---- helpers ---------------------------------------------------------------------------------

platform::NavigationController* OVRINRouterzqv::ovrin_navigationControllerFromController(platform::ViewController* controller) {
    if (!controller)
        return nullptr;
    if (auto* nav = qobject_cast<platform::NavigationController*>(controller))
        return nav;
    return controller->navigationController();
}

platform::ViewController* OVRINRouterzqv::currentViewController() {
    return CommonKit::currentViewController();
}

QVariantMap OVRINRouterzqv::queryDicFromURL(const QUrl& url) {
    return OVRINURLQueryHelperzqv::queryDicFromURL(url);
}

QVariant OVRINRouterzqv::paramsFromJson(const QString& text) {
    if (text.isEmpty())
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        platform::Log::warn(kLog, QStringLiteral("OVRINRouterzqv [Error] Wrong URL Query Format: \n%1").arg(error.errorString()));
        return {};
    }
    return doc.toVariant();
}

QString OVRINRouterzqv::ovrin_generateURLWithPattern(const QString& url, const QVariantMap& parameters) {
    if (parameters.isEmpty())
        return url;
    QStringList pairs;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        pairs.append(qj_stringByURLEncode(it.key()) + QLatin1Char('=') + qj_stringByURLEncode(parameterText(it.value())));
    const QString query = pairs.join(QLatin1Char('&'));
    if (query.isEmpty())
        return url;
    // A URL with a query of its own gets the pairs added to it, not a second "?".
    return url + (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + query;
}

QString OVRINRouterzqv::urlWithScheme(const QString& scheme, const QString& host, const QString& path) {
    return QStringLiteral("%1://%2%3").arg(scheme, host, path);
}
