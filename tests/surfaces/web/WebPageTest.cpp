/*
 * Runs the app's web page through its route, the script bridge, link handling, script panels, back
 * navigation, picture saving and translated pages, and checks both the app's side and the
 * document's. A test typically opens a page, triggers something with a script or a tap, and spins
 * the event loop until the effect can be read back, because page and app talk asynchronously.
 * Bridge answers come from the test page's own record, while orders, opened links and saved
 * pictures come from what the fixture set up. Where nothing should happen, a test sends a later
 * message that is answered at once, or waits a fixed time, before it looks.
 */
#include "WebPageSupport.h"

#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINLocalizedzqv.h"
#include "foundation/util/NSString+Base64.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/Font.h"
#include "platform/web/WebContext.h"
#include "user/screens/settings/OVRINAboutUsViewControllerzqv.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

using testing_support::spinFor;
using testing_support::spinUntil;

// The answers of one call: a list holding its argument list. Built by appending, since
// compilers differ on whether a braced list of one array nests it or copies it.
QJsonArray oneCall(const QJsonArray& arguments) {
    // For example, QJsonArray{"LIGHT"} becomes [["LIGHT"]], and an empty argument list becomes
    // [[]]: one call without arguments. That is not the same as [], which means the page function
    // was not called.
    QJsonArray answers;
    answers.append(arguments);
    return answers;
}

// The class lives in the unnamed namespace, yet the last test, written after that namespace
// closes, can still name it because both are in the same translation unit.
class WebPageTest : public webtest::WebPageSuite {
protected:
    // Taps the button of the app's alert with the title once one shows (the page waits
    // for the panel inside the engine's call, so the tap comes from a timer).
    void tapAlertButtonWhenShown(const QString& title) {
        // The window owns the timer, so a tap whose alert never shows ends with the window instead
        // of firing into a later test.
        auto* timer = new QTimer(window.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this, timer, title] {
            for (auto* alert : window->findChildren<platform::AlertView*>()) {
                for (QAbstractButton* button : alert->buttons()) {
                    if (button->text() == title && button->isVisible()) {
                        // The timer stops before the click, because the click can run code that
                        // shows another alert with the same button, which a further tick would tap
                        // too. It is deleted later since its own signal is still being delivered
                        // here.
                        timer->stop();
                        timer->deleteLater();
                        button->click();
                        // The click may destroy the alert, so the loops must not go on to the
                        // other buttons or alerts they collected before it.
                        return;
                    }
                }
            }
        });
        // Call this before the script that raises the panel: evaluate() spins the event loop until
        // the script has answered, and the timer ticks inside that loop.
        timer->start();
    }
};

// The steps of openWeb() are written out here because it waits for the load, and the given title
// has to be read before the document brings its own.
TEST_F(WebPageTest, TheBrowserRouteLoadsThePageWithItsTitleAndProgress) {
    const QString address = onDomain("/protocol/risk.html");
    // Both values are encoded since they travel as parameters inside another address; the colon,
    // slashes and space in them must not be read as part of the outer one.
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/browser?url=%1&title=%2")
                                                  .arg(qj_stringByURLEncode(address), qj_stringByURLEncode("Given title")),
                                              nav->topViewController()));
    settle();
    auto* page = topPage<OVRINWebViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Given title") << "shown until the document has its own";
    EXPECT_EQ(page->url().toString(), address);
    waitLoaded(page);
    // The title is polled apart from the load, as the controller may take it over a moment after
    // the engine reports it.
    EXPECT_TRUE(spinUntil([&] { return page->title() == "Risk Disclosure"; }));
    EXPECT_EQ(page->progressView(), nullptr) << "the bar goes for good once the first page is in";
    EXPECT_TRUE(evaluate(page, "navigator.userAgent").toString().endsWith(" tradix_iOS/" + platform::DeviceProfile::current().appVersion));
    EXPECT_TRUE(evaluate(page, "document.body.textContent").toString().contains("losing money"));
    renderWeb(page, "web_page_risk_disclosure.png");

    // The next page in the same screen shows no bar.
    evaluate(page, QStringLiteral("location.href = '%1'; 1").arg(onDomain("/tutorial#/about-us")));
    // The script only starts the navigation, so the new document's title is the sign that it has
    // replaced the old one.
    EXPECT_TRUE(spinUntil([&] { return page->title() == "Tutorial"; }, 10000));
    EXPECT_EQ(page->progressView(), nullptr);
    // The part after "#" selects a section by script inside the tutorial page, which can happen
    // after the title is set; hence the heading is polled as well.
    EXPECT_TRUE(spinUntil([&] { return evaluate(page, "document.querySelector('section.shown h1').textContent").toString() == "About us"; }));
}

// Checks how route parameters are sorted into address, inline text and title. The pages are not
// pushed on the navigation stack, so no window or back end page is involved.
TEST_F(WebPageTest, RouteParametersPickTheAddressTheHtmlOrTheMissingPage) {
    struct Case {
        QVariantMap parms;
        QString url;
        QString html;
        QString title;
    };
    const Case cases[] = {
        {{{"url", "https%3A%2F%2Fh5.example%2Fa%3Fx%3D1"}, {"title", "T%20one"}}, "https://h5.example/a?x=1", "", "T one"},
        {{{"url", "https://h5.example/b"}, {"html", "<p>x</p>"}}, "https://h5.example/b", "", ""},
        // Decoded it is no address; as it came it is.
        {{{"url", "https://h5.example/c%2Fd"}}, "https://h5.example/c/d", "", ""},
        {{{"url", "no address"}, {"html", "%3Cp%3Ehi%3C%2Fp%3E"}}, "", "<p>hi</p>", ""},
        {{{"url", ""}, {"html", ""}, {"title", "Only"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", "Only"},
        // Only web addresses: a local file, a script, inline data or another protocol never load.
        {{{"url", "file:///etc/passwd"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "file%3A%2F%2F%2Fetc%2Fpasswd"}, {"html", "<p>kept</p>"}}, "", "<p>kept</p>", ""},
        {{{"url", "FILE:///etc/hosts"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "javascript:alert(1)"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "data:text/html,<p>x</p>"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "ftp://h5.example/x"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "https:///no-host"}}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
        {{{"url", "HTTPS://h5.example/up"}}, "https://h5.example/up", "", ""},
        {{}, "", "<font size=\"12\" color=\"black\">sorry missing。。。</font>", ""},
    };
    for (const Case& c : cases) {
        // The instance serves as a factory here: instanceWithParms() returns a separate page, and
        // the checks read that one.
        OVRINWebViewControllerzqv maker;
        const auto page = std::dynamic_pointer_cast<OVRINWebViewControllerzqv>(maker.instanceWithParms(c.parms));
        ASSERT_NE(page, nullptr);
        // The row's raw address is printed on failure, because the loop would otherwise not show
        // which case went wrong.
        EXPECT_EQ(page->url().toString(), c.url) << c.parms.value("url").toString().toStdString();
        EXPECT_EQ(page->htmlString(), c.html);
        EXPECT_EQ(page->title(), c.title);
    }
}

// Follows a local file address through the whole route into the engine, where the table above
// stops at the parsed parameters.
TEST_F(WebPageTest, TheBrowserRouteNeverOpensALocalFile) {
    const QString secret = testing_support::testDataDir() + QStringLiteral("/secret.html");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<title>Local</title><p>LOCAL-SECRET</p>");
    // Closing flushes the text to disk. Were the file still empty, finding no trace of it in the
    // page would prove nothing.
    file.close();
    const QString address = QUrl::fromLocalFile(secret).toString();
    // Guards the premise: the route must be handed a real file address for the result to mean
    // something.
    ASSERT_TRUE(address.startsWith("file:///"));
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/browser?url=%1").arg(qj_stringByURLEncode(address)),
                                              nav->topViewController()));
    settle();
    auto* page = topPage<OVRINWebViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->url().isEmpty());
    // Waits for the missing text itself, since an engine that is not loading may simply not have
    // begun. The script tests document.body first, as a document can be without one early on.
    ASSERT_TRUE(spinUntil([&] {
        return page->webView() && !page->webView()->isLoading()
               && evaluate(page, "document.body ? document.body.textContent : ''").toString().contains("sorry missing");
    }, 20000));
    // The whole markup is searched and not just the visible text, so content that was loaded but
    // hidden would be found too.
    EXPECT_FALSE(evaluate(page, "document.documentElement.outerHTML").toString().contains("LOCAL-SECRET"));
    EXPECT_NE(evaluate(page, "location.protocol").toString(), "file:");
}

TEST_F(WebPageTest, TheBridgeAnswersPagesOnTheWebDomain) {
    // The sign-in comes before the page opens, so the page asks for a token that already exists.
    // The returned token is what the answers are compared with.
    const QString token = signInNewUser(AccountKind::Email, newEmail());
    account = OVRINCurrentTradeAccount{"8801", "LIVE", false};
    platform::DeviceProfile profile = platform::DeviceProfile::current();
    // Each of these characters could end or change a JavaScript string literal if it were put into
    // a script as it is. The name has to be set before the page asks for it.
    profile.appName = "Ovrin `quote' \"double\" \\ back\nline";
    platform::DeviceProfile::setCurrent(profile);

    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Bridge test");

    send(page, "getToken");
    // Comparing the whole record also catches a message that was answered twice, which a look at
    // the first answer would miss.
    EXPECT_EQ(waitAnswers(page, "getToken"), oneCall(QJsonArray{token}));
    send(page, "getUserInfo");
    // The first index picks the call and the second its argument. That argument is a text holding
    // JSON, not an object, so it has to be parsed once more.
    const QJsonObject user = QJsonDocument::fromJson(waitAnswers(page, "getUserInfo")[0][0].toString().toUtf8()).object();
    EXPECT_EQ(user.value("id").toString(), session().user()->userId);
    send(page, "getTheme");
    EXPECT_EQ(waitAnswers(page, "getTheme"), oneCall(QJsonArray{"LIGHT"}));
    send(page, "getThemeColor");
    const QJsonObject colours = QJsonDocument::fromJson(waitAnswers(page, "getThemeColor")[0][0].toString().toUtf8()).object();
    EXPECT_TRUE(colours.value("increaseColor").toString().contains(QRegularExpression("^#[0-9a-f]{6}$")));
    EXPECT_TRUE(colours.value("decreaseColor").toString().contains(QRegularExpression("^#[0-9a-f]{6}$")));
    send(page, "getGeneralHeader");
    const QJsonObject header = QJsonDocument::fromJson(waitAnswers(page, "getGeneralHeader")[0][0].toString().toUtf8()).object();
    EXPECT_EQ(header.value("appType").toString(), "OVRIN");
    EXPECT_EQ(header.value("appVersion").toString(), platform::DeviceProfile::current().appVersion);
    send(page, "getGeneralUserAndDeviceInfo");
    const QJsonObject info =
        QJsonDocument::fromJson(waitAnswers(page, "getGeneralUserAndDeviceInfo")[0][0].toString().toUtf8()).object();
    EXPECT_EQ(info.value("token").toString(), token);
    EXPECT_EQ(info.value("header").toObject().value("appType").toString(), "OVRIN");
    EXPECT_EQ(info.value("account").toObject(),
              (QJsonObject{{"accountId", "8801"}, {"accountType", "LIVE"}, {"underReview", false}}));
    // Quotes, backticks, backslashes and line breaks reach the page function unchanged.
    send(page, "getAppName");
    EXPECT_EQ(waitAnswers(page, "getAppName"), oneCall(QJsonArray{profile.appName}));

    // Parameters the app encrypts for the page are read by the back end, with the token
    // and device header the page was given.
    evaluate(page, "echoThroughBackEnd(); 1");
    // Asking through "window." with a null fallback keeps the script from throwing while the name
    // is not defined yet. Until then the value reads as null, isObject() is false and the wait
    // goes on.
    ASSERT_TRUE(spinUntil([&] { return evaluateJson(page, "window.echoAnswer || null").isObject(); }, 10000));
    const QJsonObject echo = evaluateJson(page, "echoAnswer").toObject();
    EXPECT_EQ(echo.value("code").toInt(), 200);
    const QJsonObject read = echo.value("data").toObject();
    // The back end sends back what it read after decryption, so equality here shows that both
    // sides agree on the encryption.
    EXPECT_EQ(read.value("params").toObject(), (QJsonObject{{"symbolCode", "EURUSD"}, {"lots", "0.01"}}));
    EXPECT_TRUE(read.value("encrypted").toBool());
    EXPECT_EQ(read.value("userId").toString(), session().user()->userId);
    EXPECT_EQ(read.value("appType").toString(), "OVRIN") << "the device header the page was given came along";

    send(page, "encryptParamsWithJson");
    const QJsonObject encrypted =
        QJsonDocument::fromJson(waitAnswers(page, "encryptParamsWithJson")[0][0].toString().toUtf8()).object();
    EXPECT_FALSE(encrypted.value("data").toString().isEmpty());
    EXPECT_FALSE(encrypted.value("stamp").toString().isEmpty());
    // Parameters that are no object get no answer.
    send(page, "encryptParams", "{params: '{\"a\":1}', callback: 'cb_encryptParams'}");
    // A missing answer cannot be waited for. Once the later getTheme message has been answered,
    // the earlier message has been taken, and an empty record is meaningful.
    ASSERT_TRUE(bridgeCaughtUp(page));
    EXPECT_TRUE(answers(page, "encryptParams").isEmpty());
    evaluate(page, "window.scrollTo(0, 0); 1");
    renderWeb(page, "web_page_bridge_test.png");
}

TEST_F(WebPageTest, SignedOutTokenAnswersWithNoArgumentAndUnusableAddressesOpenNothing) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    send(page, "getToken");
    // The expected record is [[]]. An empty text passed as the token would give [[""]] and fail.
    EXPECT_EQ(waitAnswers(page, "getToken"), oneCall(QJsonArray())) << "no argument, not an empty text";
    send(page, "getUserInfo");
    EXPECT_EQ(waitAnswers(page, "getUserInfo"), oneCall(QJsonArray()));

    send(page, "openPage", "{url: 'null', callback: 'cb_openPage'}");
    // This body has a callback but no symbolCode, so no order may come of it.
    send(page, "buy", "{callback: 'x'}");
    ASSERT_TRUE(bridgeCaughtUp(page));
    EXPECT_TRUE(answers(page, "openPage").isEmpty());
    // Two controllers are the home screen and this page; an address that had been opened would
    // make it three.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(orders.isEmpty());
}

// The two halves differ in when the answer is sent: a web address is answered at opening, the
// login route when its page has closed.
TEST_F(WebPageTest, OpenPageOpensAddressesAtOnceAndAnswersTheLoginRouteWhenTheLoginPageCloses) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    send(page, "openPage", QStringLiteral("{url: '%1', callback: 'cb_openPage'}").arg(onDomain("/protocol/legal.html")));
    // Three controllers are the home screen, the first page and the page it opened.
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 3; }));
    auto* second = topPage<OVRINWebViewControllerzqv>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->url().toString(), onDomain("/protocol/legal.html"));
    // The first page is covered now; its answer was sent before.
    nav->popViewController(false);
    settle();
    // The default count of 1 is enough here, and comparing with [[]] shows that there was one
    // answer, without an argument.
    EXPECT_EQ(waitAnswers(page, "openPage"), oneCall(QJsonArray()));

    send(page, "openPage", "{url: 'tradix://qvx/app/login', callback: 'cb_openPage'}");
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 3; }));
    EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "OVRINLoginViewControllerzqv");
    // Gives an early answer time to arrive. The record already holds one entry from the address
    // above, so a size of 1 means nothing was added.
    spinFor(200);
    EXPECT_EQ(answers(page, "openPage").size(), 1) << "no answer while the login page is open";
    nav->popViewController(false);
    settle();
    // Answers pile up in the record, so the login route's answer is the second one, at index 1.
    EXPECT_EQ(waitAnswers(page, "openPage", 2)[1], QJsonArray{}) << "backed out: no argument";
}

TEST_F(WebPageTest, DialogsLoadingToastShareMenuAndOrders) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);

    send(page, "showDialog");
    ASSERT_TRUE(spinUntil([&] { return showsText("Tap a button: its callback shows below."); }));
    tap(finder().find(platform::WidgetFinder::Role::Button, "Cancel"));
    // The argument is a single text containing JSON, which is why its quotes are escaped here.
    EXPECT_EQ(waitAnswers(page, "showDialog"), oneCall(QJsonArray{"{\"cancel\":\"xxx\"}"}));
    send(page, "showDialog");
    ASSERT_TRUE(spinUntil([&] { return finder().find(platform::WidgetFinder::Role::Button, "OK") != nullptr; }));
    tap(finder().find(platform::WidgetFinder::Role::Button, "OK"));
    // The Cancel answer stays in the record at index 0, so the wait asks for two and reads the
    // newer one. OK answers without an argument, unlike Cancel.
    EXPECT_EQ(waitAnswers(page, "showDialog", 2)[1], QJsonArray{});

    send(page, "showLoadingDialog", "{isShow: true}");
    EXPECT_TRUE(spinUntil([&] { return showsText("请稍后..."); }));
    send(page, "showLoadingDialog", "{isShow: false}");
    // This also clears the screen of the loading text before the toast is looked for.
    EXPECT_TRUE(spinUntil([&] { return !showsText("请稍后..."); }));
    send(page, "toast");
    EXPECT_TRUE(spinUntil([&] { return showsText("Hello from the bridge test page"); }));

    EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), nullptr);
    send(page, "showShareMenu");
    ASSERT_TRUE(spinUntil([&] { return page->navigationItem()->rightBarButtonItem() != nullptr; }));
    send(page, "showShareMenu", "{isShow: false}");
    // The button is meant to stay, so there is no change to wait for. The catch-up shows that the
    // hide request was taken before the button is checked.
    ASSERT_TRUE(bridgeCaughtUp(page));
    EXPECT_NE(page->navigationItem()->rightBarButtonItem(), nullptr) << "hiding is not a thing: the button stays";

    // Four messages are sent but three orders are expected: the pending one, the buy and the last
    // sell. The sell with the number 42 as its code drops out. A call without a body leaves the
    // parameters to the test page.
    send(page, "pending");
    send(page, "buy", "{symbolCode: 'XAUUSD'}");
    send(page, "sell", "{symbolCode: 42}");
    send(page, "sell");
    ASSERT_TRUE(spinUntil([&] { return orders.size() == 3; }));
    // Reaching three orders does not rule out a fourth that is still on its way, so the bridge is
    // drained before the count is asserted.
    ASSERT_TRUE(bridgeCaughtUp(page));
    ASSERT_EQ(orders.size(), 3) << "a code that is no text is absent";
    EXPECT_EQ(orders[0].symbolCode, "EURUSD");
    EXPECT_EQ(orders[0].side, 1) << "a pending order from a page is on the sell side";
    EXPECT_TRUE(orders[0].pending);
    EXPECT_EQ(orders[0].lots, "0.01");
    EXPECT_EQ(orders[0].version, "analyze");
    EXPECT_EQ(orders[1].symbolCode, "XAUUSD");
    // Side 0 is a buy and side 1 a sell, as recorded by the fixture from the order side's number.
    EXPECT_EQ(orders[1].side, 0);
    EXPECT_FALSE(orders[1].pending);
    EXPECT_EQ(orders[2].side, 1);
    EXPECT_FALSE(orders[2].pending);
}

TEST_F(WebPageTest, CloseTakesThePageOutAndACoveredPageIsNotHeard) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    // An empty controller on top covers the page without closing it, so scripts can still run in
    // it through the pointer.
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settle();
    send(page, "getTheme");
    // A fixed wait is needed because bridgeCaughtUp() relies on getTheme being answered, which is
    // just what must not happen here.
    spinFor(300);
    EXPECT_TRUE(answers(page, "getTheme").isEmpty()) << "names are unregistered while the page is covered";
    nav->popViewController(false);
    settle();
    send(page, "getTheme");
    // A size of 1 also shows that the message sent while covered was dropped, not kept and
    // answered on return.
    EXPECT_EQ(waitAnswers(page, "getTheme").size(), 1);

    // The flag is captured by reference, so it must outlive the block. After the close the page
    // pointer is no longer used, because the page may be gone.
    bool closed = false;
    page->onPageCloseBlock = [&closed] { closed = true; };
    send(page, "close");
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(nav->topViewController(), home.get());
    EXPECT_TRUE(spinUntil([&] { return closed; })) << "the page is let go";
}

// The page comes from the same back end under the name "localhost", so its content equals the
// on-domain page's and the host name makes the difference.
TEST_F(WebPageTest, APageOffTheWebDomainIsRefusedEveryMessageAndNeverSeesTheToken) {
    signInNewUser(AccountKind::Email, newEmail());
    OVRINWebViewControllerzqv* page = openWeb(offDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(evaluate(page, "H5.inApp()").toBool()) << "the page can post; the app does not listen";
    // The block sees messages even when the page is refused. Counting them shows that they reached
    // the app, so the empty records below are not due to a page that sent nothing.
    QList<platform::ScriptMessage> seen;
    page->didReceiveScriptMessageBlock = [&seen](const platform::ScriptMessage& m) { seen.append(m); };

    evaluate(page, "sendAll(); send('close'); 1");
    // The count covers everything sendAll() posts plus the separate close.
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 29; }));
    // Leaves time for a late answer. The catch-up helper is of no use on this page, as it waits
    // for an answer the page must not get.
    spinFor(500);
    for (const QString& name : OVRINWKMessageHandlerzqv::bridgeMethodArray())
        EXPECT_TRUE(answers(page, name).isEmpty()) << name.toStdString();
    EXPECT_EQ(nav->topViewController(), page) << "not even closed";
    EXPECT_TRUE(orders.isEmpty());
    EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), nullptr);
    EXPECT_FALSE(showsText("Hello from the bridge test page"));
    // The messages include saveImage, so an empty album folder shows that this one was refused as
    // well.
    EXPECT_TRUE(QDir(platform::PhotoLibrary::folder()).entryList(QDir::Files).isEmpty());

    // Nor do the session's changes reach it.
    session().logout();
    // Logging out, signing in and changing the account each would call a function in an on-domain
    // page; one check after the wait covers all three.
    signInNewUser(AccountKind::Email, newEmail());
    account = OVRINCurrentTradeAccount{"8802", "DEMO", false};
    tellAccountChanged();
    spinFor(300);
    EXPECT_TRUE(pageCalls(page).isEmpty());
    evaluate(page, "window.scrollTo(0, 0); 1");
    renderWeb(page, "web_page_off_domain_refused.png");
}

TEST_F(WebPageTest, SignInSignOutAndAccountChangesReachTheOnDomainPage) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    // The sign-in comes after the page has opened, as the page has to be there to hear about it.
    const QString token = signInNewUser(AccountKind::Email, newEmail());
    ASSERT_TRUE(spinUntil([&] { return !pageCalls(page).isEmpty(); }));
    EXPECT_EQ(pageCalls(page)[0].toObject(), (QJsonObject{{"name", "onLoginChanged"}, {"value", token}}));
    // The trading-account manager tells its listeners as it syncs the new user's accounts
    // too: each step below waits for the page call that step makes.
    const auto nextCall = [&](qsizetype seen) -> QJsonObject {
        // On a timeout an empty object is returned, so the comparisons that follow fail with a
        // clear message instead of reading an old call.
        if (!spinUntil([&] { return pageCalls(page).size() > seen; }))
            return {};
        return pageCalls(page).last().toObject();
    };

    // The count is taken before the trigger. Taken afterwards it could already include the new
    // call, and the wait would run out.
    qsizetype seen = pageCalls(page).size();
    tellAccountChanged();
    QJsonObject call = nextCall(seen);
    EXPECT_EQ(call.value("name").toString(), "onAccountChanged");
    EXPECT_EQ(call.value("value").toObject(), (QJsonObject{{"accountId", ""}, {"accountType", ""}, {"underReview", false}}))
        << "an object, not a text, with empty fields while there is no account";
    // With this account set, the next call carries "9001", "DEMO" and true, in place of the empty
    // fields sent while there was none.
    account = OVRINCurrentTradeAccount{"9001", "DEMO", true};
    seen = pageCalls(page).size();
    tellAccountChanged();
    call = nextCall(seen);
    EXPECT_EQ(call.value("value").toObject(), (QJsonObject{{"accountId", "9001"}, {"accountType", "DEMO"}, {"underReview", true}}));

    seen = pageCalls(page).size();
    session().logout();
    ASSERT_TRUE(spinUntil([&] {
        const QJsonArray calls = pageCalls(page);
        // All calls since the logout are searched, because an account call may arrive next to the
        // login call and the last entry need not be the one wanted. The empty value stands for
        // being signed out.
        for (qsizetype i = seen; i < calls.size(); ++i)
            if (calls[i].toObject() == QJsonObject{{"name", "onLoginChanged"}, {"value", ""}})
                return true;
        return false;
    }));
}

TEST_F(WebPageTest, SystemLinksGoToTheirAppsAndOtherSchemesStayInThePage) {
    // "telegram" and "ovrin" are listed as having an app on purpose: when they are not opened, it
    // is the page's own choice and not the lack of an app. "upi" has none.
    platform::ExternalApps::shared().simulate({"tel", "mailto", "telegram", "ovrin"});
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/help-center/#/help"));
    ASSERT_NE(page, nullptr);
    const QUrl before = page->webView()->url();
    const QString links[] = {"tel:+442071234567", "telegram://msg?text=hi", "upi://pay?pa=x@upi", "mailto:help@example.com",
                             "ovrin://qvx/app/login"};
    for (const QString& link : links) {
        evaluate(page, QStringLiteral("location.href = '%1'; 1").arg(link));
        // Each link gets time to be handled before the next one sets the location again and could
        // replace it.
        spinFor(150);
    }
    // Only "tel:" and "mailto:" links with an app go out; a scheme that merely begins with
    // "tel" does not, and the router's own scheme opens no app screen.
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs(),
              (QList<QUrl>{QUrl("tel:+442071234567"), QUrl("mailto:help@example.com")}));
    // None of the five links may have moved the page itself, including the two that were handed to
    // other apps.
    EXPECT_EQ(page->webView()->url(), before);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(WebPageTest, ScriptPanelsAreTheAppsAlerts) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/help-center/#/help"));
    ASSERT_NE(page, nullptr);
    // The tap is armed first, because confirm() holds the script until the panel is answered and
    // evaluate() does not return before that.
    tapAlertButtonWhenShown("Confirm");
    EXPECT_EQ(evaluate(page, "confirm('Leave the page?') ? 'yes' : 'no'").toString(), "yes");
    // Lets the alert go away before the next tap is armed, so the timer does not find a button of
    // the old one.
    settle();
    tapAlertButtonWhenShown("Cancel");
    EXPECT_EQ(evaluate(page, "confirm('Leave the page?') ? 'yes' : 'no'").toString(), "no");
    settle();
    tapAlertButtonWhenShown("Got it");
    EXPECT_EQ(evaluate(page, "alert('Saved'); 'after'").toString(), "after");
    settle();

    // The prompt's field starts with the default text; the prompt text is its placeholder.
    QString placeholder;
    // The field exists only while the alert is up, which is while evaluate() is still waiting, so
    // a second timer has to read it from inside that wait.
    auto* watcher = new QTimer(window.get());
    QObject::connect(watcher, &QTimer::timeout, window.get(), [&] {
        // The first reading is kept and later ticks leave it alone. Placeholder and text are
        // joined, giving "Your name|Ann".
        if (auto* field = window->findChild<platform::TextField*>("alertTextField"); field && placeholder.isEmpty())
            placeholder = field->placeholder() + "|" + field->text();
    });
    // This runs every 10 ms against 20 ms for the tap, so the field is read before the alert is
    // confirmed.
    watcher->start(10);
    tapAlertButtonWhenShown("Confirm");
    EXPECT_EQ(evaluate(page, "prompt('Your name', 'Ann')").toString(), "Ann");
    // The lambda holds references to local variables, so the timer must not tick after the test
    // body has ended.
    watcher->stop();
    EXPECT_EQ(placeholder, "Your name|Ann");

    // A page that cannot show a panel now still gets its answer.
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settle();
    // No tap is armed here: the answer has to come by itself, and it is the same as Cancel.
    // Without it the script would hang until evaluate() gives up.
    EXPECT_EQ(evaluate(page, "confirm('Covered?') ? 'yes' : 'no'").toString(), "no");
}

TEST_F(WebPageTest, TheBackButtonWalksThePagesHistoryBeforeLeaving) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/help-center/#/help"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->interactivePopDisabled());
    page->loadUrl(QUrl(onDomain("/protocol/legal.html")), QString());
    // Both conditions are needed, as the new title and the history entry may not arrive at the
    // same moment.
    ASSERT_TRUE(spinUntil([&] { return page->title() == "Legal Notice" && page->webView()->canGoBack(); }, 10000));
    EXPECT_TRUE(page->interactivePopDisabled()) << "the swipe back is off while the page has history";

    nav->backButtonTapped();
    ASSERT_TRUE(spinUntil([&] { return page->title() == "Help Center"; }, 10000));
    // The first tap went back inside the page, from the legal notice to the help center, so the
    // navigation stack is unchanged.
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_TRUE(spinUntil([&] { return !page->interactivePopDisabled(); }));

    // With no history left, the same button now pops the screen, and only the home controller
    // remains.
    nav->backButtonTapped();
    EXPECT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }));
}

// Escape is the phone's back button on the desktop, also while a field of the page has the
// focus (where the engine keeps the keys to itself).
TEST_F(WebPageTest, EscapeLeavesThePageWhileItsFieldHasTheFocus) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/protocol/legal.html"));
    ASSERT_NE(page, nullptr);
    waitLoaded(page);
    ASSERT_EQ(nav->viewControllers().size(), 2);
    QWidget* engine = page->webView()->engineView();
    ASSERT_TRUE(engine);
    // A widget can hold the keyboard focus only in an active window, so this comes before
    // setFocus().
    window->activateWindow();
    engine->setFocus();
    // The script adds an input field, focuses it and returns whether the document agrees, so the
    // key press below really happens with a field in use.
    EXPECT_TRUE(evaluate(page, "var f = document.createElement('input'); document.body.appendChild(f); f.focus();"
                               " document.activeElement === f")
                    .toBool());
    // The engine may hand its focus to an inner widget, and keyClick() delivers to exactly the
    // widget it is given. The focus proxy is the first choice, then a child that has the focus,
    // and the engine view itself if there is neither.
    QWidget* focused = engine->focusProxy() ? engine->focusProxy() : engine;
    for (QWidget* child : engine->findChildren<QWidget*>())
        if (child->hasFocus())
            focused = child;
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }, 5000));
}

TEST_F(WebPageTest, SaveImageWritesToTheAlbumAndARefusedSaveSaysSo) {
    OVRINWebViewControllerzqv* page = openWeb(onDomain("/test/#/index"));
    ASSERT_NE(page, nullptr);
    send(page, "saveImage");
    ASSERT_TRUE(spinUntil([&] { return showsText("Successful"); }, 10000));
    const QStringList saved = QDir(platform::PhotoLibrary::folder()).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    // Reading the file back as an image shows that a real picture was written and not just a file
    // with some bytes.
    EXPECT_FALSE(QImage(QDir(platform::PhotoLibrary::folder()).filePath(saved[0])).isNull());
    // The message has to be gone before the next part, which checks that it does not show; a
    // leftover would look like a success.
    EXPECT_TRUE(spinUntil([&] { return !showsText("Successful"); }, 5000));

    // A folder that cannot be made: the save fails and says so.
    const QString blocker = testing_support::testDataDir() + "/blocked";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::PhotoLibrary::setFolder(blocker + "/Pictures");
    send(page, "saveImage");
    ASSERT_TRUE(spinUntil([&] { return showsText(NSLocalizedString("Msg_SaveFailed")); }, 10000));
    EXPECT_FALSE(showsText("Successful"));

    // An address without a picture does nothing at all.
    send(page, "saveImage", QStringLiteral("{image: '%1'}").arg(onDomain("/protocol/risk.html")));
    // Nothing visible is expected, so a fixed wait stands in for a condition.
    spinFor(500);
    EXPECT_FALSE(showsText("Successful"));
}

// About, Statement: the page keeps the statement's title (the engine names a text without a
// title of its own "about:blank") and shows the text as the app's pages do: the app's font,
// size and title colour within the side margins, the font element's own size given way.
TEST_F(WebPageTest, TheStatementIsTitledAndStyledAsTheAppsPages) {
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/aboutus"), nav->topViewController()));
    settle();
    auto* about = topPage<OVRINAboutUsViewControllerzqv>();
    ASSERT_TRUE(about);
    const QList<OVRINAboutUsViewControllerzqv::Row> rows = about->rowKinds();
    // The row is looked up by kind, so reordering the list does not break the test. indexOf()
    // gives -1 for a missing row, which the next check stops before it is used as an index.
    const int statement = int(rows.indexOf(OVRINAboutUsViewControllerzqv::Row::Statement));
    ASSERT_GE(statement, 0);
    about->didSelectRow(*about->tableView(), platform::IndexPath(0, statement));
    settle();
    auto* page = topPage<OVRINWebViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(spinUntil([&] { return page->webView() && !page->webView()->isLoading(); }, 20000));
    // Gives a title reported late by the engine the chance to replace the statement's own before
    // it is checked.
    spinFor(300);
    EXPECT_EQ(page->title(), NSLocalizedString(QStringLiteral("AboutUs_Statement_iOS")));
    // Comparing the first 20 characters is enough to recognise the statement, whatever the page
    // does with markup or line breaks further on.
    EXPECT_TRUE(evaluate(page, "document.body.textContent").toString().contains(
        NSLocalizedString(QStringLiteral("AboutUs_Statement_Content_iOS")).left(20)));
    const QString family = platform::Fonts::system(15).family();
    // The computed value can be a list of families or have quotes around a name, so it is searched
    // and not compared.
    EXPECT_TRUE(evaluate(page, "getComputedStyle(document.querySelector('font')).fontFamily").toString().contains(family))
        << evaluate(page, "getComputedStyle(document.querySelector('font')).fontFamily").toString().toStdString();
    EXPECT_EQ(evaluate(page, "getComputedStyle(document.querySelector('font')).fontSize").toString(), "15px");
    EXPECT_EQ(evaluate(page, "getComputedStyle(document.body).marginLeft").toString(), "15px");
    // A page laid out for a wider viewport and then scaled down would report a different width
    // from that of its view.
    EXPECT_EQ(evaluate(page, "document.documentElement.clientWidth").toInt(), page->webView()->width())
        << "as wide as the screen";
    renderWeb(page, "web_page_statement.png");
}

TEST_F(WebPageTest, AnAddressThatIsNoUrlShowsTheFailureAlert) {
    // The page starts with inline text and the title "Kept", so the failed load below has an
    // earlier state that must survive.
    auto page = OVRINWebViewControllerzqv::initWithHtmlString("<p>x</p>", "Kept");
    nav->pushViewController(page, false);
    settle();
    // An empty QUrl is not valid. The alert has to show, and the title passed along, "Other", must
    // not be taken over.
    page->loadUrl(QUrl(), "Other");
    EXPECT_TRUE(spinUntil([&] { return showsText("Failed"); }));
    EXPECT_EQ(page->title(), "Kept");
}

} // namespace

// The shared calendar event in the app's language: the back end's name and description of
// the event and the page's own words, the figures as they are.
TEST_F(WebPageTest, TheSharedCalendarEventSpeaksTheAppsLanguage) {
    // Three days ahead, which is 259,200,000 ms. The LL suffix makes the product 64 bits wide.
    const qint64 when = QDateTime::currentMSecsSinceEpoch() + 3LL * 24 * 3600 * 1000;
    const QJsonObject release = sandbox()
                                    .control("POST", "calendar/event",
                                             {{"indicator", "US_NFP"}, {"eventTime", when}, {"forecast", "180"}, {"previous", "175"}})
                                    .toObject();
    // The share address is built from this id, so without it the cases below would have nothing to
    // open.
    ASSERT_FALSE(release.value("id").toString().isEmpty());
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    // The language belongs to a shared instance that other tests use too, so it is remembered here
    // and set back at the end.
    const QString before = localized.currentLanguage();
    struct Case {
        const char* code;
        const char* title;
        const char* description;
        const char* forecast;
    };
    // The forecast was posted as "180" and shows as "180K" in each row; just the word before it
    // changes with the language. Some descriptions give only the beginning of the sentence, which
    // is why they are compared with startsWith().
    const Case cases[] = {
        {"ja", "非農業部門雇用者数", "前月の農業部門を除く就業者数の増減です。", "予想 180K"},
        {"de", "Beschäftigung außerhalb der Landwirtschaft", "Die Veränderung der Zahl der Beschäftigten im Vormonat",
         "Prognose 180K"},
        {"zh-Hant-TW", "非農就業人數", "上月除農業以外的就業人數變化。", "預期 180K"},
        {"en", "Non-Farm Payrolls", "The change in the number of people employed during the previous month", "Forecast 180K"},
    };
    for (const Case& c : cases) {
        // Adds the language code to each failure in this round, as the same checks run for all the
        // rows.
        SCOPED_TRACE(c.code);
        // Set before the address is built and the page opened, so both are made under the new
        // language.
        localized.setLanguage(QString::fromUtf8(c.code));
        OVRINWebViewControllerzqv* page = openWeb(
            OVRINH5Url::ovrin_calendarShareUrl(release.value("calendarEconomicId").toString(), release.value("id").toString()));
        ASSERT_NE(page, nullptr);
        const QString title = QString::fromUtf8(c.title);
        // Polled, since the page's script may fill in the event after the document has loaded. On
        // failure the body text is printed to show what was there instead.
        EXPECT_TRUE(spinUntil([&] { return evaluate(page, "document.getElementById('title').textContent").toString() == title; }))
            << evaluate(page, "document.body.textContent").toString().toStdString();
        EXPECT_TRUE(evaluate(page, "document.getElementById('content').textContent").toString().startsWith(QString::fromUtf8(c.description)));
        EXPECT_EQ(evaluate(page, "document.getElementById('forecast').textContent").toString(), QString::fromUtf8(c.forecast));
        EXPECT_EQ(evaluate(page, "document.documentElement.lang").toString(), QString::fromUtf8(c.code));
        renderWeb(page, QStringLiteral("web_page_calendar_share_%1.png").arg(QString::fromUtf8(c.code)));
        // Each round starts from the home screen again; otherwise the pages would pile up on the
        // stack.
        nav->popViewController(false);
        settle();
    }
    localized.setLanguage(before);
}
