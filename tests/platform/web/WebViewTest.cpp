/*
 * Runs a web view in a visible window and checks script messages, script results, dialog panels,
 * navigation decisions, history and the user agent. Pages are loaded from strings, and the
 * delegate object keeps what it was asked and supplies the answers. Loading and evaluation are
 * asynchronous, so the fixture's helpers spin the event loop until the delegate or the callback
 * has reported. The last test covers the simulated opening of links in other apps and needs no
 * window.
 */
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/Window.h"
#include "platform/web/WebContext.h"
#include "platform/web/WebView.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using testing_support::spinUntil;

// The HTML is handed over as a string, so nothing has to answer at this address; it is what the
// page reports as its own, in messages and in the view's url.
const QUrl kPageBase(QStringLiteral("http://127.0.0.1:9/h5/page.html"));

class Delegates : public QObject, public platform::WebNavigationDelegate, public platform::WebUIDelegate {
public:
    QList<QUrl> asked;
    QStringList cancelledSchemes;
    int finished = 0;
    std::optional<bool> confirmAnswer;
    QString promptSeen;

    platform::NavigationActionPolicy decidePolicyForNavigationAction(platform::WebView&,
                                                                     const platform::NavigationAction& action) override {
        asked.append(action.url);
        // The address was recorded first, so a cancelled navigation can be found in the list too.
        return cancelledSchemes.contains(action.url.scheme()) ? platform::NavigationActionPolicy::Cancel
                                                              : platform::NavigationActionPolicy::Allow;
    }
    void didFinishNavigation(platform::WebView&) override { ++finished; }
    // The answer is copied when the panel opens, so changing confirmAnswer afterwards does not
    // affect a panel already waiting. With no answer set, the panel is declined.
    void runJavaScriptConfirmPanel(platform::WebView&, const QString& message,
                                   std::function<void(bool)> completion) override {
        promptSeen = message;
        // Answered on a later turn, as a person would, while the page waits.
        QTimer::singleShot(20, [completion, answer = confirmAnswer.value_or(false)] { completion(answer); });
    }
    void runJavaScriptTextInputPanel(platform::WebView&, const QString& prompt, const QString& defaultText,
                                     std::function<void(const QString&)> completion) override {
        promptSeen = prompt;
        // Answered at once, unlike the confirm panel. The added "!" tells the panel's answer from
        // the page's own default: "Ann" comes back as "Ann!".
        completion(defaultText + QStringLiteral("!"));
    }
};

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<platform::Window>();
        window->makeKeyAndVisible();
        web = new platform::WebView(window.get());
        web->setGeometry(0, 0, 390, 600);
        web->setNavigationDelegate(&delegates);
        web->setUIDelegate(&delegates);
    }
    void TearDown() override {
        // The view goes first, while the window it was made with still exists. The window is its
        // parent, and destroying that first would take the view along and leave the pointer
        // dangling.
        delete web;
        window.reset();
    }

    void showHtml(const QString& body, const QUrl& base = kPageBase) {
        // The counter runs on over several loads, so the wait is for more than the count before
        // this one. It is read before the load starts, so an early finish is not missed.
        const int before = delegates.finished;
        web->loadHTMLString(QStringLiteral("<!DOCTYPE html><html><head><title>T</title></head><body>%1</body></html>").arg(body),
                            base);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(spinUntil([&] { return delegates.finished > before; }, 20000));
    }
    QVariant evaluate(const QString& script) {
        // The optional tells "no answer yet" from an invalid QVariant, which is a real answer: a
        // script that throws gives one.
        std::optional<QVariant> answer;
        web->evaluateJavaScript(script, [&](const QVariant& value) { answer = value; });
        EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }, 10000)) << script.toStdString();
        return answer.value_or(QVariant());
    }

    std::unique_ptr<platform::Window> window;
    platform::WebView* web = nullptr;
    Delegates delegates;
};

TEST_F(WebViewTest, RegisteredNamesReceiveWhatTheMainFramePostsWithItsAddress) {
    QList<platform::ScriptMessage> messages;
    // Registered before the page is loaded, because the page posts from an inline script while it
    // is still being read.
    web->userContentController().addScriptMessageHandler("getToken", [&](const platform::ScriptMessage& m) {
        messages.append(m);
    });
    showHtml(QStringLiteral(
        "<script>"
        "window.webkit.messageHandlers.getToken.postMessage({callback: 'cb', n: [1, 'two', null]});"
        "window.webkit.messageHandlers.notRegistered.postMessage({callback: 'x'});"
        "window.webkit.messageHandlers.getToken.postMessage('plain');"
        "window.webkit.messageHandlers.getToken.postMessage(function () {});"
        "</script>"));
    // The page posts four times, but one post goes to a name without a handler, so exactly three
    // arrive.
    ASSERT_TRUE(spinUntil([&] { return messages.size() == 3; }, 10000));
    EXPECT_EQ(messages[0].name, "getToken");
    EXPECT_EQ(messages[0].frameUrl, kPageBase);
    const QJsonObject body = messages[0].body.toObject();
    EXPECT_EQ(body.value("callback").toString(), "cb");
    EXPECT_EQ(body.value("n").toArray(), (QJsonArray{1, "two", QJsonValue::Null}));
    EXPECT_EQ(messages[1].body.toString(), "plain");
    EXPECT_TRUE(messages[2].body.isNull()) << "a value JSON cannot carry arrives as null";

    // Unregistered, the same post reaches nobody.
    web->userContentController().removeScriptMessageHandler("getToken");
    evaluate("window.webkit.messageHandlers.getToken.postMessage({late: true}); 1");
    // A message that does not come gives no signal, so the test waits a fixed time before it
    // counts again.
    testing_support::spinFor(200);
    EXPECT_EQ(messages.size(), 3);
}

TEST_F(WebViewTest, FramesInsideThePageAndForgedEventsCannotPost) {
    QList<platform::ScriptMessage> messages;
    web->userContentController().addScriptMessageHandler("toast", [&](const platform::ScriptMessage& m) {
        messages.append(m);
    });
    // The frame cannot post, so it reports what it sees through the parent's title. Of the three
    // events, the first names a handler but has no body, the second carries an object instead of
    // text, and the third is a list of two strings whose second, 1],[2, is not JSON by itself.
    showHtml(QStringLiteral(
        "<iframe srcdoc=\"<script>parent.document.title = 'frame sees ' + typeof window.webkit;</script>\"></iframe>"
        "<script>"
        "document.dispatchEvent(new CustomEvent('ovrin-script-message', {detail: '[\\\"toast\\\"]'}));"
        "document.dispatchEvent(new CustomEvent('ovrin-script-message', {detail: {x: 1}}));"
        "document.dispatchEvent(new CustomEvent('ovrin-script-message', {detail: '[\\\"toast\\\", \\\"1],[2\\\"]'}));"
        "</script>"));
    ASSERT_TRUE(spinUntil([&] { return web->title().startsWith("frame sees"); }, 10000));
    EXPECT_EQ(web->title(), "frame sees undefined");
    // The title can change before every event has been handled, so extra messages get time to
    // arrive before the count.
    testing_support::spinFor(300);
    // Only the last forged event had the right shape; its body text is no single value.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].body.isNull());
}

TEST_F(WebViewTest, ScriptsRunInThePageAndPanelsWaitForTheirAnswer) {
    showHtml(QStringLiteral("<p id='p'>hello</p>"));
    EXPECT_EQ(evaluate("document.getElementById('p').textContent + 1").toString(), "hello1");
    // A script that throws still answers, with an invalid value, so evaluate does not run into its
    // timeout.
    EXPECT_FALSE(evaluate("no_such_function()").isValid());

    delegates.confirmAnswer = true;
    // The page's script stands still inside confirm until the panel is answered from a timer. That
    // timer can fire because evaluate spins the event loop; a plain blocking wait would never end.
    EXPECT_EQ(evaluate("confirm('Sure?') ? 'yes' : 'no'").toString(), "yes");
    EXPECT_EQ(delegates.promptSeen, "Sure?");
    delegates.confirmAnswer = false;
    EXPECT_EQ(evaluate("confirm('Again?') ? 'yes' : 'no'").toString(), "no");
    EXPECT_EQ(evaluate("prompt('Name', 'Ann')").toString(), "Ann!");
    EXPECT_EQ(delegates.promptSeen, "Name");
}

TEST_F(WebViewTest, TitleProgressHistoryAndNavigationDecisions) {
    QStringList titles;
    QList<double> progress;
    QList<bool> backStates;
    QObject::connect(web, &platform::WebView::titleChanged, [&](const QString& t) { titles.append(t); });
    QObject::connect(web, &platform::WebView::estimatedProgressChanged, [&](double p) { progress.append(p); });
    QObject::connect(web, &platform::WebView::canGoBackChanged, [&](bool b) { backStates.append(b); });

    showHtml(QStringLiteral("<a id='tel' href='tel:+441234'>call</a><a id='next' href='#second'>next</a>"));
    EXPECT_TRUE(titles.contains("T"));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 1.0);
    EXPECT_FALSE(web->isLoading());
    EXPECT_FALSE(web->canGoBack());

    delegates.cancelledSchemes = {"tel"};
    evaluate("document.getElementById('tel').click(); 1");
    // The click only starts the navigation, and the decision is asked for later, so the test waits
    // for the tel address to be recorded.
    ASSERT_TRUE(spinUntil([&] { return !delegates.asked.isEmpty() && delegates.asked.last().scheme() == "tel"; }));
    EXPECT_EQ(web->url(), kPageBase) << "a cancelled navigation leaves the page";

    evaluate("document.title = 'Changed'; 1");
    ASSERT_TRUE(spinUntil([&] { return titles.last() == "Changed"; }));

    const QUrl second("http://127.0.0.1:9/h5/second.html");
    showHtml(QStringLiteral("<p>second</p>"), second);
    ASSERT_TRUE(spinUntil([&] { return web->canGoBack(); }));
    // One entry in all: neither the first load nor the cancelled tel link reported a change, only
    // the second page did.
    EXPECT_EQ(backStates, QList<bool>{true});
    web->goBack();
    ASSERT_TRUE(spinUntil([&] { return backStates.size() == 2; }));
    EXPECT_EQ(backStates.last(), false);
    EXPECT_EQ(web->url(), kPageBase);
    EXPECT_TRUE(web->canGoForward());
    EXPECT_TRUE(spinUntil([&] { return web->title() == "T"; }));
}

TEST_F(WebViewTest, TheUserAgentIsSharedAndCanBeExtended) {
    const QString base = platform::WebContext::defaultUserAgent();
    ASSERT_FALSE(base.isEmpty());
    platform::WebContext::setCustomUserAgent(base + " tradix_iOS/1.0.0");
    showHtml(QStringLiteral("<p>ua</p>"));
    EXPECT_EQ(evaluate("navigator.userAgent").toString(), base + " tradix_iOS/1.0.0");
    // Taking the custom agent away brings the default back. The setting is shared by the whole
    // process and would otherwise carry over into later tests.
    platform::WebContext::setCustomUserAgent(QString());
    EXPECT_EQ(platform::WebContext::userAgent(), base);
}

TEST(ExternalAppsTest, SimulatedSchemesOpenAndAreRecorded) {
    auto& apps = platform::ExternalApps::shared();
    // QUrl turns schemes into lower case, so "TEL" can only match tel: if the simulated names are
    // compared without regard to case.
    apps.simulate({"TEL", "fb"});
    EXPECT_TRUE(apps.canOpenURL(QUrl("tel:+44123")));
    EXPECT_TRUE(apps.canOpenURL(QUrl("fb://")));
    EXPECT_FALSE(apps.canOpenURL(QUrl("tg://")));
    EXPECT_FALSE(apps.canOpenURL(QUrl("no-scheme-here")));
    EXPECT_TRUE(apps.openURL(QUrl("tel:+44123")));
    EXPECT_FALSE(apps.openURL(QUrl("whatsapp://send")));
    // The refused whatsapp address is not in the list: only links that were opened are recorded.
    EXPECT_EQ(apps.openedURLs(), QList<QUrl>{QUrl("tel:+44123")});
    // The object is shared by the process, so both the schemes and the record have to be emptied
    // for tests that follow.
    apps.clearSimulation();
    EXPECT_TRUE(apps.openedURLs().isEmpty());
}

} // namespace
