#include "FakeConfigServer.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "platform/core/NotificationCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using Switches = OVRINCommonSwitchManagerzqv;
using testing_support::spinUntil;

namespace {

const QString kList = "/common/switch/getSwitchList";
const QString kUpdate = "/common/switch/updateSwitch";
const QString kUpdateList = "/common/switch/updateSwitchList";

class SwitchManager : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigHooks::shared().isLogin = [this] { return !server->user.isEmpty(); };
        ConfigHooks::shared().showMessage = [this](const QString& text) { shown.append(text); };
    }
    void TearDown() override { ConfigHooks::shared() = ConfigHooks{}; }

    // A new launch: a fresh manager that loads at once.
    Switches& launch() {
        Switches::replaceSharedManager();
        return Switches::sharedManager();
    }
    bool loaded() {
        const int before = server->count(kList);
        return spinUntil([&] { return Switches::sharedManager().isSetted || server->count(kList) > before; }) &&
               spinUntil([&] { return Switches::sharedManager().isSetted; }, 500);
    }
    void signIn(const QString& user) {
        server->user = user;
        platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    }
    void signOut() {
        server->user.clear();
        platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    }

    FakeServerScope server;
    QStringList shown;
};

} // namespace

TEST(SwitchAnswer, IsReadByKeyWithExactStatus) {
    const QJsonArray list{QJsonObject{{"type", "OPEN_QUICK_ORDER"}, {"status", "ENABLE"}},
                          QJsonObject{{"type", "OPEN_QUICK_CLOSE"}, {"status", "enable"}},
                          QJsonValue("noise"),
                          QJsonObject{{"type", "TRADE_DATA"}, {"status", "DISABLE"}},
                          QJsonObject{{"type", "OPEN_QUICK_ORDER"}, {"status", "DISABLE"}}};
    const QJsonObject single{{"type", "MARKET_ALARM"}, {"status", "ENABLE"}};
    const std::tuple<ConfigAnswer, const char*, bool> cases[] = {
        {{200, "", list}, "OPEN_QUICK_ORDER", true},   // the first match decides
        {{200, "", list}, "OPEN_QUICK_CLOSE", false},  // lower case is off
        {{200, "", list}, "TRADE_DATA", false},
        {{200, "", list}, "MARKET_ALARM", false},      // missing is off
        {{200, "", single}, "MARKET_ALARM", true},
        {{200, "", single}, "OPEN_QUICK_ORDER", false},
        {{500, "", single}, "MARKET_ALARM", false},
        {{200, "", QJsonValue()}, "MARKET_ALARM", false},
        {{200, "", QJsonValue("ENABLE")}, "MARKET_ALARM", false},
    };
    for (const auto& [answer, key, expected] : cases)
        EXPECT_EQ(enabelForKey(answer, key), expected) << key;
}

TEST(SwitchAnswer, IsReadFromANetworkEnvelopeToo) {
    const auto envelope = [](const char* body) {
        return OVRINResponseResultzqv::responseResultWithOCResponseObject(QByteArray(body), std::nullopt);
    };
    const auto single = envelope(R"({"code":200,"msg":"success","data":{"type":"MARKET_ALARM","status":"ENABLE"}})");
    EXPECT_TRUE(enabelForKey(single, "MARKET_ALARM"));
    EXPECT_FALSE(enabelForKey(single, "TRADE_DATA"));
    EXPECT_FALSE(enabelForKey(envelope(R"({"code":401,"msg":"Please sign in","data":{"type":"MARKET_ALARM","status":"ENABLE"}})"),
                              "MARKET_ALARM"));
    EXPECT_FALSE(enabelForKey(envelope("<html>busy</html>"), "MARKET_ALARM"));
}

TEST_F(SwitchManager, LoadsEveryKnownSwitchInOneRequestAtCreation) {
    server->user = "u1";
    server->switchStatus["u1"] = {{"OPEN_QUICK_ORDER", "ENABLE"}, {"FRONT_NOTICE", "ENABLE"}, {"TRADE_DATA", "DISABLE"}};
    auto& manager = launch();
    ASSERT_EQ(manager.modelsArray.size(), 20);
    EXPECT_EQ(manager.modelsArray.at(4).keyString, "MARKET_ALARM");
    ASSERT_TRUE(loaded());
    ASSERT_EQ(server->count(kList), 1);
    const QString types = server->callsTo(kList).first().params.value("types").toString();
    EXPECT_TRUE(types.startsWith("AUTO_FOLLOW_ORDER,OPEN_QUICK_ORDER,"));
    EXPECT_TRUE(types.endsWith(",FRONT_MESSAGE_BONUS"));
    EXPECT_EQ(types.split(',').size(), 20);

    EXPECT_TRUE(Switches::switchForType(101));
    EXPECT_TRUE(Switches::switchForType(400));
    EXPECT_FALSE(Switches::switchForType(103));
    EXPECT_EQ(Switches::switchForTypes({100, 101, 999}), (QList<bool>{false, true, false}));
    EXPECT_TRUE(OVRINGeneralConfigSettingzqv::enableQuickOpen());
    EXPECT_FALSE(OVRINGeneralConfigSettingzqv::ovrin_enableQuickClose());
    EXPECT_EQ(server->count(kList), 1);   // loaded: questions are answered from memory
    EXPECT_EQ(Switches::modelForType(999), nullptr);
}

TEST_F(SwitchManager, BeforeTheFirstAnswerEveryQuestionStartsALoad) {
    server->user = "u1";
    server->switchStatus["u1"] = {{"OPEN_QUICK_ORDER", "ENABLE"}};
    server->holdAnswers = true;
    launch();
    EXPECT_FALSE(Switches::switchForType(101));
    EXPECT_EQ(Switches::switchForTypes({101, 102}), (QList<bool>{false, false}));
    EXPECT_EQ(server->count(kList), 3);
    server->release();
    EXPECT_TRUE(Switches::sharedManager().isSetted);
    EXPECT_TRUE(Switches::switchForType(101));
    EXPECT_EQ(server->count(kList), 3);
}

TEST_F(SwitchManager, AFailedLoadChangesNothingAndTheNextQuestionRetries) {
    server->forced[kList] = ConfigAnswer{500, "Network error", QJsonValue()};
    launch();
    ASSERT_TRUE(spinUntil([&] { return server->count(kList) == 1; }));
    ASSERT_TRUE(spinUntil([&] { return server->answersOwed() == 0; }));
    EXPECT_FALSE(Switches::sharedManager().isSetted);
    Switches::switchForType(101);
    EXPECT_EQ(server->count(kList), 2);
}

TEST_F(SwitchManager, ASingleObjectAnswerTurnsThatSwitchOnAndEveryOtherOff) {
    server->forced[kList] = ConfigAnswer{200, "", QJsonObject{{"type", "OPEN_QUICK_ORDER"}, {"status", "ENABLE"}}};
    auto& manager = launch();
    for (auto& m : manager.modelsArray)
        m.on = true;
    ASSERT_TRUE(loaded());
    for (const auto& m : manager.modelsArray)
        EXPECT_EQ(m.on, m.type == 101) << m.type;
}

TEST_F(SwitchManager, ChangesSurviveARestartAndFollowTheSignedInUser) {
    server->user = "u1";
    launch();
    ASSERT_TRUE(loaded());
    bool done = false;
    Switches::ovrin_updateSwitchForType(201, true, [&] { done = true; });
    EXPECT_FALSE(Switches::switchForType(201));   // memory changes only once the server accepts
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_TRUE(Switches::switchForType(201));
    EXPECT_EQ(server->callsTo(kUpdate).last().params.value("status"), "ENABLE");
    EXPECT_EQ(server->callsTo(kUpdate).last().params.value("type"), "MARKET_FLUCTUATION_PUSH_MESSAGE");

    done = false;
    Switches::ovrin_updateSwitchListForTypes({100, 999, 103}, true, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(server->callsTo(kUpdateList).last().params.value("types"), "AUTO_FOLLOW_ORDER,TRADE_DATA");
    EXPECT_EQ(Switches::switchForTypes({100, 103}), (QList<bool>{true, true}));

    // Restart: the states come back from the server.
    launch();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(Switches::switchForTypes({100, 103, 201, 202}), (QList<bool>{true, true, true, false}));

    // Another user has their own switches; signing out clears them without reloading.
    signIn("u2");
    ASSERT_TRUE(spinUntil([&] { return !Switches::switchForType(201); }));
    signIn("u1");
    ASSERT_TRUE(spinUntil([&] { return Switches::switchForType(201); }));
    const int loads = server->count(kList);
    signOut();
    EXPECT_EQ(Switches::switchForTypes({100, 103, 201}), (QList<bool>{false, false, false}));
    EXPECT_FALSE(OVRINGeneralConfigSettingzqv::enableQuickOpen());
    EXPECT_EQ(server->count(kList), loads);
}

TEST_F(SwitchManager, ARefusedChangeKeepsTheStateShowsTheMessageAndStillCompletes) {
    server->user = "u1";
    launch();
    ASSERT_TRUE(loaded());
    server->forced[kUpdate] = ConfigAnswer{1001, "Not allowed for this account", QJsonValue()};
    bool done = false;
    OVRINGeneralConfigSettingzqv::ovrin_updateQuickFollow(true, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_FALSE(Switches::switchForType(100));
    EXPECT_EQ(shown, QStringList{"Not allowed for this account"});

    server->forced[kUpdateList] = ConfigAnswer{500, "Network error", QJsonValue()};
    done = false;
    Switches::ovrin_updateSwitchListForTypes({200, 201}, true, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(Switches::switchForTypes({200, 201}), (QList<bool>{false, false}));
    EXPECT_EQ(shown.last(), "Network error");
}

TEST_F(SwitchManager, NothingToChangeSendsNothingAndNeverCallsBack) {
    launch();
    bool called = false;
    Switches::ovrin_updateSwitchForType(999, true, [&] { called = true; });
    Switches::ovrin_updateSwitchListForTypes({998, 999}, true, [&] { called = true; });
    Switches::ovrin_updateSwitchListForTypes({}, false, [&] { called = true; });
    ASSERT_TRUE(spinUntil([&] { return server->answersOwed() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(server->count(kUpdate) + server->count(kUpdateList), 0);
}

TEST_F(SwitchManager, QuickTradingShortcutsAreSwitchesOneAndTwo) {
    server->user = "u1";
    launch();
    ASSERT_TRUE(loaded());
    OVRINGeneralConfigSettingzqv::updateQuickOpen(true);
    OVRINGeneralConfigSettingzqv::ovrin_updateQuickClose(true);
    ASSERT_TRUE(spinUntil([&] { return OVRINGeneralConfigSettingzqv::ovrin_enableQuickClose(); }));
    EXPECT_TRUE(OVRINGeneralConfigSettingzqv::enableQuickOpen());
    EXPECT_EQ(server->switchStatus["u1"].value("OPEN_QUICK_ORDER"), "ENABLE");
    EXPECT_EQ(server->switchStatus["u1"].value("OPEN_QUICK_CLOSE"), "ENABLE");
}
