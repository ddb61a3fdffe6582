/*
 * Checks the kit's ready-made jumps to a web page, customer service, live chat and the login page.
 * The fixture swaps the shared hooks for recorders and installs a fake configuration server, so a
 * jump ends in a list entry or a page that the test can inspect. Hooks, server and run info
 * manager are shared state, so SetUp prepares them for each test and TearDown restores, clears or
 * replaces them again. The live chat jump also depends on earlier taps, because it uses the
 * service list that a previous one fetched.
 */
#include "config/ConfigRequests.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/base/UIViewController+Jump.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The customer-service list as the server would answer it, once asked.
class ServiceListServer : public ConfigRequests {
public:
    int supportListCalls = 0;
    QJsonArray list;

    // Answers inside the call with whatever the list holds at that moment, so a later change to
    // the list is seen only at the next request.
    void getServieSupportList(Completion completion) override {
        ++supportListCalls;
        completion({200, QStringLiteral("ok"), list});
    }
    void getCommonSwitchWithTypes(const QStringList&, Completion c) override { refuse(c); }
    void updateCommonSwitchWithType(const QString&, bool, Completion c) override { refuse(c); }
    void updateCommonSwitchListWithTypes(const QString&, bool, Completion c) override { refuse(c); }
    void getFrontConfig(const QStringList&, Completion c) override { refuse(c); }
    void getFrontConfigText(const QStringList&, Completion c) override { refuse(c); }
    void getUserRegion(Completion c) override { refuse(c); }

private:
    // A refused request still completes, with status 500 and a null value, so its caller gets an
    // answer.
    static void refuse(const Completion& c) { c({500, QStringLiteral("not here"), QJsonValue()}); }
};

// The login page of the sign-in area, as far as the kit sees it.
class LoginPage : public platform::ViewController {
public:
    explicit LoginPage(std::function<void()> deallocBlock) : m_deallocBlock(std::move(deallocBlock)) {}
    // The callback runs when the last shared pointer to the page is gone, so it tells the test
    // that the page was released and not merely hidden.
    ~LoginPage() override {
        if (m_deallocBlock)
            m_deallocBlock();
    }

private:
    std::function<void()> m_deallocBlock;
};

struct OpenedLink {
    QString url;
    // Kept for comparing addresses. It does not keep the controller alive.
    platform::ViewController* from = nullptr;
    QVariantMap parms;
};

class StandardJumps : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        // Copied before the hooks are overwritten. The lambdas below capture this fixture, so they
        // must not stay in the shared hooks once the fixture is gone.
        saved = KitHooks::shared();
        KitHooks::shared().openURL = [this](const QString& url, platform::ViewController* from, const QVariantMap& p) {
            opened.append({url, from, p});
            return true;
        };
        KitHooks::shared().showLiveChat = [this](const QString& info) { chats.append(info); };
        KitHooks::shared().makeLoginController = [](std::function<void()> deallocBlock) {
            return std::make_shared<LoginPage>(std::move(deallocBlock));
        };
        server = std::make_shared<ServiceListServer>();
        ConfigRequests::install(server);
        OVRINRunInfozqv::replaceSharedManager();
    }
    void TearDown() override {
        KitHooks::shared() = saved;
        ConfigRequests::install(nullptr);
        OVRINRunInfozqv::replaceSharedManager();
        KitScreenFixture::TearDown();
    }

    KitHooks saved;
    QList<OpenedLink> opened;
    QStringList chats;
    std::shared_ptr<ServiceListServer> server;
};

TEST_F(StandardJumps, WebPageGoesThroughTheBrowserRoute) {
    ovrin_gotoWebViewController(screen.get(), QStringLiteral("https://h5.example.com/a b?x=1&y=中"),
                                QStringLiteral("Rules & terms"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].url, QStringLiteral("tradix://qvx/app/browser"));
    EXPECT_EQ(opened[0].from, screen.get());
    EXPECT_EQ(opened[0].parms.value(QStringLiteral("url")).toString(),
              QStringLiteral("https://h5.example.com/a b?x=1&y=中"));
    EXPECT_EQ(opened[0].parms.value(QStringLiteral("title")).toString(), QStringLiteral("Rules & terms"));

    ovrin_gotoWebViewController(screen.get(), QStringLiteral("https://h5.example.com"), QString());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].parms.value(QStringLiteral("title")).toString(), QStringLiteral(""));
    // The value of an absent key also converts to an empty string, so this check is what shows
    // that the title was sent at all.
    EXPECT_TRUE(opened[1].parms.contains(QStringLiteral("title")));
}

TEST_F(StandardJumps, CustomerServiceOpensFromTheTopScreen) {
    ovrin_gotoDefaultCustomServiceController(screen.get());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].url, QStringLiteral("ovrin://qvx/app/service"));
    // The jump was given a screen but passes none on with the link.
    EXPECT_EQ(opened[0].from, nullptr);
    EXPECT_TRUE(opened[0].parms.isEmpty());
}

TEST_F(StandardJumps, LiveChatWaitsForTheServiceList) {
    server->list = QJsonArray{
        QJsonObject{{QStringLiteral("contactType"), QStringLiteral("PHONE")}, {QStringLiteral("info"), QStringLiteral("+1 555")}},
    };
    // No list yet: the tap only asks for it.
    gotoLiveChat(screen.get());
    // The server has answered by now, but the tap had no list to look in when it was made, so the
    // answer serves the next tap.
    EXPECT_TRUE(chats.isEmpty());
    EXPECT_EQ(server->supportListCalls, 1);

    // A list without the live chat: asked again, still nothing shown.
    gotoLiveChat(screen.get());
    EXPECT_TRUE(chats.isEmpty());
    EXPECT_EQ(server->supportListCalls, 2);

    server->list.append(QJsonObject{{QStringLiteral("contactType"), QStringLiteral("LIVE_CHAT")},
                                    {QStringLiteral("info"), QStringLiteral("license-7781")}});
    ASSERT_EQ(OVRINServiceModelzqv::typeForContactType(QStringLiteral("LIVE_CHAT")), 8);
    gotoLiveChat(screen.get());
    // The third tap still finds the phone-only list that the earlier requests brought. Its own
    // request fetches the new entry, which takes the count to 3 and lets the fourth tap succeed.
    EXPECT_TRUE(chats.isEmpty());
    EXPECT_EQ(server->supportListCalls, 3);
    // The list has arrived: the next tap opens the chat without asking again.
    gotoLiveChat(screen.get());
    EXPECT_EQ(chats, QStringList{QStringLiteral("license-7781")});
    EXPECT_EQ(server->supportListCalls, 3);
}

TEST_F(StandardJumps, LoginPageRunsItsCallbackOnceClosed) {
    auto home = std::make_shared<platform::ViewController>();
    auto nav = std::make_shared<platform::NavigationController>(home);
    showRoot(nav);
    int closed = 0;
    ovrin_jumpToLoginControllerAndCloseBlock(home.get(), [&] { ++closed; });
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_NE(dynamic_cast<LoginPage*>(nav->topViewController()), nullptr);
    EXPECT_EQ(closed, 0);

    nav->popViewController(false);
    // The pop drops the stack's hold on the page, but the release may come a little later, so the
    // test spins until the destructor has run the callback.
    ASSERT_TRUE(testing_support::spinUntil([&] { return closed == 1; }));
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(StandardJumps, WithoutTheAppsHooksNothingOpens) {
    KitHooks::shared() = KitHooks();
    EXPECT_FALSE(KitHooks::openURLString(QStringLiteral("ovrin://qvx/app/service"), nullptr));
    ovrin_gotoWebViewController(screen.get(), QStringLiteral("https://x"), QStringLiteral("x"));
    EXPECT_TRUE(opened.isEmpty());
    int closed = 0;
    ovrin_jumpToLoginControllerAndCloseBlock(screen.get(), [&] { ++closed; });
    // No login page was made, so its callback is not run either. Callers cannot count on the
    // callback unless the page has opened.
    EXPECT_EQ(closed, 0);
}

} // namespace
