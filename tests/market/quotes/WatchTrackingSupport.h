#pragma once

// What the watch list, add screen and AI tracking tests share: the quote screens' suite
// with a user signed in to the back end (or not), and the back end's stored state.

#include "QuotesTestSupport.h"

#include "foundation/network/OVRINNetworkHooks.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonArray>

namespace quotestest {

// Stands in for the sign-in page the routes open.
class LoginPageStub : public platform::ViewController {};

class SignedInQuotesSuite : public QuotesScreenSuite {
protected:
    void SetUp() override {
        QuotesScreenSuite::SetUp();
        ovrin_registerWebClasses();
        ovrin_registerQuotesClasses();
        OVRINRouterzqv::registerClass<LoginPageStub>(QStringLiteral("OVRINLoginViewControllerzqv"));
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        OVRINNetworkHooks::shared().token = [] { return OVRINUserManagerzqv::sharedManager().token(); };
        platform::UserDefaults::standard().remove(kAITrackingKey);
        OVRINTrackingManagerzqv::resetSharedManager();
        // The live lists follow the trading-account manager: each test starts without one,
        // so no sign-in of an earlier test is still being synced when its ticks arrive.
        OVRINTradeAccountManagerzqv::resetSharedManager();
    }
    void TearDown() override {
        QuotesScreenSuite::TearDown();
        OVRINTrackingManagerzqv::resetSharedManager();
        OVRINTradeAccountManagerzqv::resetSharedManager();
        OVRINUserManagerzqv::replaceSharedManager();
        OVRINNetworkHooks::shared().token = nullptr;
    }
    void signIn(const QString& userId) {
        const QString token =
            sandbox().control("POST", QStringLiteral("api/session"), {{"userId", userId}}).toObject().value("token").toString();
        ASSERT_FALSE(token.isEmpty());
        OVRINUserManagerzqv::sharedManager().onUpdateToken(token);
    }
    // The quotation manager holds the market's categories.
    static void loadCategories() {
        bool loaded = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&](const auto&) { loaded = true; });
        ASSERT_TRUE(testing_support::spinUntil([&] { return loaded; }));
    }
    LoginPageStub* openedLogin() const {
        return nav ? dynamic_cast<LoginPageStub*>(nav->topViewController()) : nullptr;
    }
    static QStringList storedWatchList(const QString& userId) {
        QStringList codes;
        for (const QJsonValue& c : sandbox().control("GET", QStringLiteral("market/watchlist?userId=") + userId).toArray())
            codes.append(c.toString());
        return codes;
    }
    // The text of the message HUD on the key window or the view, if one shows.
    static QString hudText(QWidget* view) {
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(view);
        return hud && hud->label() ? hud->label()->text() : QString();
    }
    // The back end fails the next request of the path (the app reads a server error).
    static void refuseNext(const QString& path) {
        ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", path}, {"count", 1}}));
    }
};

} // namespace quotestest
