#include "surfaces/bases/web/OVRINWKMessageHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "ui/helpers/PhotoAlbum.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "surfaces/bases/web/WebBridgeTrust.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/Images.h"
#include "platform/web/WebView.h"
#include "ui/base/KitHooks.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/input/NSString+Extension.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {

// A body that is no object counts as an object without fields; a field of another type
// than expected counts as absent.
QJsonObject bridgeBody(const platform::ScriptMessage& message) { return message.body.toObject(); }

QString bridgeText(const QJsonObject& body, const QString& key) {
    const QJsonValue value = body.value(key);
    return value.isString() ? value.toString() : QString();
}

// The text, or the empty text when absent.
QString bridgeTextOrEmpty(const QJsonObject& body, const QString& key) {
    const QString text = bridgeText(body, key);
    return text.isNull() ? QString(QLatin1String("")) : text;
}

bool bridgeFlag(const QJsonObject& body, const QString& key) {
    const QJsonValue value = body.value(key);
    return value.isBool() && value.toBool();
}

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QWidget* bridgePageView(platform::WebView* webView) { return webView ? webView->parentWidget() : nullptr; }

} // namespace

OVRINWKMessageHandlerzqv::OVRINWKMessageHandlerzqv(platform::WebView* webView,
                                                   OVRINWebScriptMessageReceiver* messageHandler,
                                                   platform::ViewController* webViewController)
    : m_webView(webView),
      m_messageHandler(messageHandler),
      m_messageHandlerObject(dynamic_cast<QObject*>(messageHandler)),
      m_webViewController(webViewController) {}

OVRINWKMessageHandlerzqv::~OVRINWKMessageHandlerzqv() = default;

const QStringList& OVRINWKMessageHandlerzqv::bridgeMethodArray() {
    static const QStringList names{
        QStringLiteral("close"),          QStringLiteral("getToken"),
        QStringLiteral("getUserInfo"),    QStringLiteral("openPage"),
        QStringLiteral("showLoading"),    QStringLiteral("showLoadingDialog"),
        QStringLiteral("showDialog"),     QStringLiteral("showImages"),
        QStringLiteral("getGeneralHeader"), QStringLiteral("getGeneralUserAndDeviceInfo"),
        QStringLiteral("toast"),          QStringLiteral("getTheme"),
        QStringLiteral("analyseEvent"),   QStringLiteral("rechargeEvent"),
        QStringLiteral("showShareDialog"), QStringLiteral("userInfo"),
        QStringLiteral("getPhoto"),       QStringLiteral("showShareMenu"),
        QStringLiteral("getAppName"),     QStringLiteral("isShowTrade"),
        QStringLiteral("enablBackAndForward"), QStringLiteral("encryptParams"),
        QStringLiteral("encryptParamsWithJson"), QStringLiteral("openTradeAccount"),
        QStringLiteral("saveImage"),      QStringLiteral("pending"),
        QStringLiteral("buy"),            QStringLiteral("sell"),
        QStringLiteral("getThemeColor"),
    };
    return names;
}

OVRINWKMessageHandlerzqv::Handler OVRINWKMessageHandlerzqv::handlerFor(const QString& name) {
    using H = OVRINWKMessageHandlerzqv;
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("close"), &H::close},
        {QStringLiteral("getToken"), &H::getToken},
        {QStringLiteral("getUserInfo"), &H::getUserInfo},
        {QStringLiteral("openPage"), &H::openPage},
        {QStringLiteral("showLoading"), &H::showLoading},
        {QStringLiteral("showLoadingDialog"), &H::showLoadingDialog},
        {QStringLiteral("showDialog"), &H::showDialog},
        {QStringLiteral("showImages"), &H::showImages},
        {QStringLiteral("getGeneralHeader"), &H::getGeneralHeader},
        {QStringLiteral("getGeneralUserAndDeviceInfo"), &H::getGeneralUserAndDeviceInfo},
        {QStringLiteral("toast"), &H::toast},
        {QStringLiteral("getTheme"), &H::getTheme},
        {QStringLiteral("analyseEvent"), &H::analyseEvent},
        {QStringLiteral("rechargeEvent"), &H::rechargeEvent},
        {QStringLiteral("showShareDialog"), &H::showShareDialog},
        {QStringLiteral("userInfo"), &H::userInfo},
        {QStringLiteral("getPhoto"), &H::getPhoto},
        {QStringLiteral("showShareMenu"), &H::showShareMenu},
        {QStringLiteral("getAppName"), &H::getAppName},
        {QStringLiteral("isShowTrade"), &H::isShowTrade},
        {QStringLiteral("enablBackAndForward"), &H::enablBackAndForward},
        {QStringLiteral("encryptParams"), &H::encryptParams},
        {QStringLiteral("encryptParamsWithJson"), &H::encryptParamsWithJson},
        {QStringLiteral("openTradeAccount"), &H::openTradeAccount},
        {QStringLiteral("saveImage"), &H::saveImage},
        {QStringLiteral("pending"), &H::pending},
        {QStringLiteral("buy"), &H::buy},
        {QStringLiteral("sell"), &H::sell},
        {QStringLiteral("getThemeColor"), &H::getThemeColor},
    };
    return handlers.value(name, nullptr);
}

// ---- registration and dispatch -----------------------------------------------------------------

void OVRINWKMessageHandlerzqv::ovrin_addAllScripsMessagHandle() {
    if (!m_webView)
        return;
    platform::WebUserContentController& controller = m_webView->userContentController();
    for (const QString& name : bridgeMethodArray()) {
        controller.addScriptMessageHandler(
            name, [self = QPointer<OVRINWKMessageHandlerzqv>(this)](const platform::ScriptMessage& m) {
                if (self && self->m_messageHandlerObject)
                    self->m_messageHandler->userContentControllerDidReceiveScriptMessage(m);
            });
    }
}

void OVRINWKMessageHandlerzqv::ovrin_removeAllScripsMessageHandler() {
    if (!m_webView)
        return;
    for (const QString& name : bridgeMethodArray())
        m_webView->userContentController().removeScriptMessageHandler(name);
}

bool OVRINWKMessageHandlerzqv::ovrin_canHandleMessageScirptMessage(const platform::ScriptMessage& message) const {
    return bridgeMethodArray().contains(message.name);
}

bool OVRINWKMessageHandlerzqv::ovrin_handleMessageScirptMessage(const platform::ScriptMessage& message) {
    const Handler handler = ovrin_canHandleMessageScirptMessage(message) ? handlerFor(message.name) : nullptr;
    if (!handler)
        return false;
    if (!web_bridge::isAppWebPage(message.frameUrl)) {
        platform::Log::info(QStringLiteral("web"), QStringLiteral("\"%1\" from a page off the web domain (%2) dropped")
                                                       .arg(message.name, message.frameUrl.host()));
        return false;
    }
    QTimer::singleShot(0, this, [this, handler, message] { (this->*handler)(message); });
    return true;
}

// ---- answers ------------------------------------------------------------------------------------

QString OVRINWKMessageHandlerzqv::callBackMethod(const platform::ScriptMessage& message) {
    if (!message.body.isObject())
        return QString();
    return bridgeText(message.body.toObject(), QStringLiteral("callback"));
}

void OVRINWKMessageHandlerzqv::doCallBack(const QString& function, const std::optional<QJsonObject>& parms) {
    doCallBack(function, parms ? compactJson(*parms) : QString());
}

void OVRINWKMessageHandlerzqv::doCallBack(const QString& function, const QString& parmsString) {
    if (function.isEmpty())
        return;
    evaluateAnswer(function, parmsString.isEmpty() ? std::nullopt
                                                   : std::optional<QString>(web_bridge::scriptStringLiteral(parmsString)));
}

void OVRINWKMessageHandlerzqv::evaluateAnswer(const QString& function, const std::optional<QString>& argumentExpression) {
    const QString script = web_bridge::guardedCallScript(function, argumentExpression);
    if (m_webView && !script.isEmpty())
        m_webView->evaluateJavaScript(script);
}

// ---- handlers -------------------------------------------------------------------------------------

void OVRINWKMessageHandlerzqv::close(const platform::ScriptMessage&) {
    if (onCloseWebViewBlock)
        onCloseWebViewBlock();
}

void OVRINWKMessageHandlerzqv::getToken(const platform::ScriptMessage& message) {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    doCallBack(callBackMethod(message), session.isLogin() ? session.token() : QString());
}

void OVRINWKMessageHandlerzqv::getUserInfo(const platform::ScriptMessage& message) {
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    doCallBack(callBackMethod(message), user ? platform::modelToJsonText(*user) : QString());
}

void OVRINWKMessageHandlerzqv::openPage(const platform::ScriptMessage& message) {
    const QJsonObject body = bridgeBody(message);
    const QString url = bridgeTextOrEmpty(body, QStringLiteral("url"));
    const QString callback = bridgeTextOrEmpty(body, QStringLiteral("callback"));
    if (!isEffective(url))
        return;
    const QString login = OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                        QStringLiteral("/app/login"));
    if (url == login) {
        // The answer waits until the login page has gone; it is lost when this page went first.
        ovrin_jumpToLoginControllerAndCloseBlock(m_webViewController, platform::guarded(this, [this, callback] {
            const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
            if (session.isLogin())
                doCallBack(callback, QJsonObject{{QStringLiteral("token"), session.token()}});
            else
                doCallBack(callback, std::nullopt);
        }));
        return;
    }
    OVRINRouterzqv::openURLString(url, m_webViewController);
    doCallBack(callback, std::nullopt);
}

void OVRINWKMessageHandlerzqv::showLoading(const platform::ScriptMessage& message) {
    QWidget* view = bridgePageView(m_webView);
    if (!view)
        return;
    if (bridgeFlag(bridgeBody(message), QStringLiteral("isShow")))
        showHUDLoading(view);
    else
        dismissHUDLoading(view);
}

void OVRINWKMessageHandlerzqv::showLoadingDialog(const platform::ScriptMessage& message) {
    QWidget* view = bridgePageView(m_webView);
    if (!view)
        return;
    const QJsonObject body = bridgeBody(message);
    if (!bridgeFlag(body, QStringLiteral("isShow"))) {
        dismissHUDLoading(view);
        return;
    }
    const QString tips = bridgeText(body, QStringLiteral("tips"));
    showHUDLoading(view, isEffective(tips) ? tips : QStringLiteral("请稍后..."));
}

void OVRINWKMessageHandlerzqv::showDialog(const platform::ScriptMessage& message) {
    if (!m_webViewController)
        return;
    const QJsonObject body = bridgeBody(message);
    const QString negativeCallback = bridgeTextOrEmpty(body, QStringLiteral("negativeCallback"));
    const QString positiveCallback = bridgeTextOrEmpty(body, QStringLiteral("positiveCallback"));
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        bridgeText(body, QStringLiteral("title")), bridgeTextOrEmpty(body, QStringLiteral("desc")),
        {OVRINAlertActionzqv::actionWithTitle(bridgeTextOrEmpty(body, QStringLiteral("negativeStr")), 0,
                                              platform::guarded(this, [this, negativeCallback] {
                                                  doCallBack(negativeCallback,
                                                             QJsonObject{{QStringLiteral("cancel"), QStringLiteral("xxx")}});
                                              })),
         OVRINAlertActionzqv::actionWithTitle(bridgeTextOrEmpty(body, QStringLiteral("positiveStr")), 1,
                                              platform::guarded(this, [this, positiveCallback] {
                                                  doCallBack(positiveCallback, std::nullopt);
                                              }))});
    alert->showAlertViewStyleOnParentController(m_webViewController);
}

void OVRINWKMessageHandlerzqv::showImages(const platform::ScriptMessage&) {
    // Accepted as pages send it ("imgList", "index"); no image viewer is shown for it.
}

void OVRINWKMessageHandlerzqv::getGeneralHeader(const platform::ScriptMessage& message) {
    doCallBack(callBackMethod(message),
               QJsonObject::fromVariantMap(OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig()));
}

void OVRINWKMessageHandlerzqv::getGeneralUserAndDeviceInfo(const platform::ScriptMessage& message) {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    const std::optional<OVRINWebViewControllerzqv::CurrentAccount> account = OVRINWebViewControllerzqv::currentAccount();
    const QJsonObject info{
        {QStringLiteral("token"), session.isLogin() ? session.token() : QStringLiteral("")},
        {QStringLiteral("header"), QJsonObject::fromVariantMap(OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig())},
        {QStringLiteral("account"),
         QJsonObject{{QStringLiteral("accountId"), account ? account->accountId : QStringLiteral("")},
                     {QStringLiteral("accountType"), account ? account->accountType : QStringLiteral("")},
                     {QStringLiteral("underReview"), account && account->underReview}}},
    };
    doCallBack(callBackMethod(message), info);
}

void OVRINWKMessageHandlerzqv::toast(const platform::ScriptMessage& message) {
    const QString text = bridgeText(bridgeBody(message), QStringLiteral("message"));
    if (!text.isEmpty())
        UIViewHud::showHUDMessage(text);
}

void OVRINWKMessageHandlerzqv::getTheme(const platform::ScriptMessage& message) {
    doCallBack(callBackMethod(message), QStringLiteral("LIGHT"));
}

void OVRINWKMessageHandlerzqv::analyseEvent(const platform::ScriptMessage& message) {
    const QJsonObject body = bridgeBody(message);
    const QString eventId = bridgeText(body, QStringLiteral("eventId"));
    if (!eventId.isEmpty())
        OVRINAnalyticszqv::logEventWithToken(eventId, body.value(QStringLiteral("map")).toObject().toVariantMap());
}

void OVRINWKMessageHandlerzqv::rechargeEvent(const platform::ScriptMessage&) {
    // The screen that opened the page acts on it through the page's message hook.
}

void OVRINWKMessageHandlerzqv::showShareDialog(const platform::ScriptMessage& message) {
    const QJsonObject body = bridgeBody(message);
    shareWithTitle(m_webViewController, bridgeTextOrEmpty(body, QStringLiteral("title")),
                   bridgeTextOrEmpty(body, QStringLiteral("imgUrl")), bridgeTextOrEmpty(body, QStringLiteral("link")));
}

void OVRINWKMessageHandlerzqv::userInfo(const platform::ScriptMessage&) {}

void OVRINWKMessageHandlerzqv::getPhoto(const platform::ScriptMessage&) {
    // Read as a page sends it ("type", "callback"); no picker is shown for it.
}

void OVRINWKMessageHandlerzqv::showShareMenu(const platform::ScriptMessage& message) {
    const QJsonObject body = bridgeBody(message);
    if (!bridgeFlag(body, QStringLiteral("isShow")) || !m_webViewController)
        return;
    const QString title = bridgeTextOrEmpty(body, QStringLiteral("title"));
    const QString link = bridgeTextOrEmpty(body, QStringLiteral("link"));
    const QString imgUrl = bridgeTextOrEmpty(body, QStringLiteral("imgUrl"));
    QPointer<platform::ViewController> page = m_webViewController;
    addNormalRightButtonWithImage(m_webViewController,
                                  platform::Images::named(QStringLiteral("ovrin_image_living_share")),
                                  [page, title, link, imgUrl] {
                                      if (page)
                                          shareWithTitle(page.data(), title, imgUrl, link);
                                  });
}

void OVRINWKMessageHandlerzqv::getAppName(const platform::ScriptMessage& message) {
    doCallBack(callBackMethod(message), platform::DeviceProfile::current().appName);
}

void OVRINWKMessageHandlerzqv::isShowTrade(const platform::ScriptMessage&) {
    // Read as a page sends it ("callback"); answered by nothing.
}

void OVRINWKMessageHandlerzqv::enablBackAndForward(const platform::ScriptMessage& message) {
    disableBackAndForward = bridgeFlag(bridgeBody(message), QStringLiteral("enable"));
}

void OVRINWKMessageHandlerzqv::encrypt(const platform::ScriptMessage& message, OVRINEncryptMethod method) {
    const QJsonValue params = bridgeBody(message).value(QStringLiteral("params"));
    if (!params.isObject())
        return;
    const QVariantMap encrypted = OVRINNetworkConfig::encryptRequestArgument(params.toObject().toVariantMap(), method);
    doCallBack(callBackMethod(message), QJsonObject::fromVariantMap(encrypted));
}

void OVRINWKMessageHandlerzqv::encryptParams(const platform::ScriptMessage& message) { encrypt(message, OVRINEncryptMethod::Form); }

void OVRINWKMessageHandlerzqv::encryptParamsWithJson(const platform::ScriptMessage& message) { encrypt(message, OVRINEncryptMethod::Json); }

void OVRINWKMessageHandlerzqv::openTradeAccount(const platform::ScriptMessage&) {
    // "LIVE" or "DEMO" is read and compared only; no account-opening step follows.
}

void OVRINWKMessageHandlerzqv::saveImage(const platform::ScriptMessage& message) {
    const QUrl address(bridgeText(bridgeBody(message), QStringLiteral("image")));
    if (!address.isValid() || address.isEmpty())
        return;
    platform::ImageLoader::shared().load(address, platform::guarded(this, [this](const platform::ImageLoadResult& result) {
        if (!result.isSuccess())
            return;   // no data or no picture: nothing is shown
        const PhotoAlbumSaveResult saved = photo_album::saveImage(result.image.firstFrame());
        if (!saved.isSuccess()) {
            UIViewHud::showHUDMessage(saved.errorDescription);
            return;
        }
        if (QWidget* view = bridgePageView(m_webView))
            showHUDSuccess(view, NSLocalizedString(QStringLiteral("Msg_Successful")));
    }));
}

void OVRINWKMessageHandlerzqv::ovrin_quickTranscation(const QString& symbolCode, int type) {
    // type: 0 buy, 1 sell, 2 a pending order (on the sell side).
    KitHooks::startQuickTranscation(symbolCode, type == 0 ? OrderSide::Buy : OrderSide::Sell, QStringLiteral("0.01"),
                                    QString(), QString(), type == 2, QStringLiteral("analyze"));
}

void OVRINWKMessageHandlerzqv::pending(const platform::ScriptMessage& message) {
    const QString code = bridgeText(bridgeBody(message), QStringLiteral("symbolCode"));
    if (!code.isEmpty())
        ovrin_quickTranscation(code, 2);
}

void OVRINWKMessageHandlerzqv::buy(const platform::ScriptMessage& message) {
    const QString code = bridgeText(bridgeBody(message), QStringLiteral("symbolCode"));
    if (!code.isEmpty())
        ovrin_quickTranscation(code, 0);
}

void OVRINWKMessageHandlerzqv::sell(const platform::ScriptMessage& message) {
    const QString code = bridgeText(bridgeBody(message), QStringLiteral("symbolCode"));
    if (!code.isEmpty())
        ovrin_quickTranscation(code, 1);
}

void OVRINWKMessageHandlerzqv::getThemeColor(const platform::ScriptMessage& message) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    doCallBack(callBackMethod(message), QJsonObject{{QStringLiteral("increaseColor"), hexStringFromColor(theme.increasePriceColor)},
                                                    {QStringLiteral("decreaseColor"), hexStringFromColor(theme.decreasePriceColor)}});
}
