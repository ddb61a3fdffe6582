#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/web/WebView.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class OVRINEncryptMethod;

// Who receives the messages of the registered names: the web page, which hands each to
// the bridge and then to its owner's hook.
class OVRINWebScriptMessageReceiver {
public:
    virtual ~OVRINWebScriptMessageReceiver() = default;
    virtual void userContentControllerDidReceiveScriptMessage(const platform::ScriptMessage& message) = 0;
};

// The script bridge of the in-app web page: the fixed list of message names pages may
// post, one handler per name, and the way the app answers: by calling the page's global
// function named in the body's "callback" with one string argument (or none).
//
// Only pages on the app's own web domain are answered (see WebBridgeTrust.h): a message
// from any other page is dropped whatever its name, so such a page gets no token, user
// data, device header, encryption, order entry, route opening or photo saving. Handlers
// run on a later turn of the main loop than the message's delivery. Main thread only.
class OVRINWKMessageHandlerzqv : public QObject {
    Q_OBJECT
public:
    OVRINWKMessageHandlerzqv(platform::WebView* webView, OVRINWebScriptMessageReceiver* messageHandler,
                             platform::ViewController* webViewController);
    ~OVRINWKMessageHandlerzqv() override;

    // The 29 names, in registration order.
    static const QStringList& bridgeMethodArray();

    // Registers, or removes, every name with the web view; the page does it as it comes on
    // and leaves the screen.
    void ovrin_addAllScripsMessagHandle();
    void ovrin_removeAllScripsMessageHandler();

    bool ovrin_canHandleMessageScirptMessage(const platform::ScriptMessage& message) const;
    // Schedules the name's handler when the name is known and the page that posted it is
    // on the web domain; false (and nothing done) otherwise.
    bool ovrin_handleMessageScirptMessage(const platform::ScriptMessage& message);

    // The body's "callback" text; null when absent or the body is no object.
    static QString callBackMethod(const platform::ScriptMessage& message);
    // Calls the page function with the compact JSON of the object; none calls it with no
    // argument. Nothing happens for an empty function name.
    void doCallBack(const QString& function, const std::optional<QJsonObject>& parms);
    // Calls the page function with the text as its one string argument; a null or empty
    // text calls it with no argument.
    void doCallBack(const QString& function, const QString& parmsString);

    // Starts order entry for the symbol: type 0 buy, 1 sell, 2 a pending order (sell side).
    void ovrin_quickTranscation(const QString& symbolCode, int type);

    // The page's close action, run by "close".
    std::function<void()> onCloseWebViewBlock;
    // Set by "enablBackAndForward"; read by nothing.
    bool disableBackAndForward = true;

    platform::WebView* webView() const { return m_webView; }
    platform::ViewController* webViewController() const { return m_webViewController; }

    // ---- one handler per name ---------------------------------------------------------------
    void close(const platform::ScriptMessage& message);
    void getToken(const platform::ScriptMessage& message);
    void getUserInfo(const platform::ScriptMessage& message);
    void openPage(const platform::ScriptMessage& message);
    void showLoading(const platform::ScriptMessage& message);
    void showLoadingDialog(const platform::ScriptMessage& message);
    void showDialog(const platform::ScriptMessage& message);
    void showImages(const platform::ScriptMessage& message);
    void getGeneralHeader(const platform::ScriptMessage& message);
    void getGeneralUserAndDeviceInfo(const platform::ScriptMessage& message);
    void toast(const platform::ScriptMessage& message);
    void getTheme(const platform::ScriptMessage& message);
    void analyseEvent(const platform::ScriptMessage& message);
    void rechargeEvent(const platform::ScriptMessage& message);
    void showShareDialog(const platform::ScriptMessage& message);
    void userInfo(const platform::ScriptMessage& message);
    void getPhoto(const platform::ScriptMessage& message);
    void showShareMenu(const platform::ScriptMessage& message);
    void getAppName(const platform::ScriptMessage& message);
    void isShowTrade(const platform::ScriptMessage& message);
    void enablBackAndForward(const platform::ScriptMessage& message);
    void encryptParams(const platform::ScriptMessage& message);
    void encryptParamsWithJson(const platform::ScriptMessage& message);
    void openTradeAccount(const platform::ScriptMessage& message);
    void saveImage(const platform::ScriptMessage& message);
    void pending(const platform::ScriptMessage& message);
    void buy(const platform::ScriptMessage& message);
    void sell(const platform::ScriptMessage& message);
    void getThemeColor(const platform::ScriptMessage& message);

private:
    using Handler = void (OVRINWKMessageHandlerzqv::*)(const platform::ScriptMessage&);
    static Handler handlerFor(const QString& name);
    void encrypt(const platform::ScriptMessage& message, OVRINEncryptMethod method);
    void evaluateAnswer(const QString& function, const std::optional<QString>& argumentExpression);

    QPointer<platform::WebView> m_webView;
    OVRINWebScriptMessageReceiver* m_messageHandler;
    QPointer<QObject> m_messageHandlerObject;
    QPointer<platform::ViewController> m_webViewController;
};
