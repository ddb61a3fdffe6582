/*
 * Checks the built-in settings, the choices kept in the user defaults, quick follow, the switch
 * that keeps the screen on, and the customer service calls. Much of the state is shared by the
 * whole process, so the quick follow test resets the hooks and the KeepScreenOn fixture ends the
 * watch and enables the idle timer after each test. The screen switch has two sides: a stored
 * "ENABLE" or "DISABLE", and a watch in the manager that holds the idle timer disabled while it
 * runs.
 */
#include "config/ConfigHooks.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINScreenBrightManagerzqv.h"
#include "config/OVRINUdeskManagerzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

using platform::AppState;

TEST(GeneralConfig, SettingTableComesFromBuiltInValuesAndTheDeployment) {
    const QVariantMap s = OVRINGeneralConfigSettingzqv::settingConfig();
    EXPECT_EQ(s.size(), 8);
    EXPECT_EQ(s.value("appType").toString(), "OVRIN");
    EXPECT_EQ(s.value("minPwdLength").toInt(), 8);
    EXPECT_EQ(s.value("maxPwdLength").toInt(), 24);
    EXPECT_EQ(s.value("phoneLength").toInt(), 3);
    EXPECT_EQ(s.value("appstoreID").toString(), platform::DeploymentConfig::string("appstoreID"));
    EXPECT_EQ(s.value("appstoreID").toString().size(), 10);
    // Joined by plain concatenation: front and socket without a trailing "/", web with one.
    EXPECT_FALSE(s.value("frontDomain").toString().isEmpty());
    // A trailing slash here, joined to a path such as "/front/common/config", would give a double
    // slash.
    EXPECT_FALSE(s.value("frontDomain").toString().endsWith('/'));
    EXPECT_FALSE(s.value("market_socketUrl").toString().endsWith('/'));
    EXPECT_TRUE(s.value("webDomain").toString().endsWith('/'));
    EXPECT_EQ(OVRINGeneralConfigSettingzqv::themeConfig().size(), 34);
}

TEST(GeneralConfig, RecentChoicesAreStoredWhole) {
    // Needs user defaults without an earlier choice; a missing entry reads as a null string.
    EXPECT_TRUE(OVRINGeneralConfigSettingzqv::ovrin_localSelectCacheRegion().isNull());
    OVRINGeneralConfigSettingzqv::ovrin_updateLocalSelectRegion("JP,GB");
    // The trailing comma is kept on purpose in the checks below: the list is stored as given,
    // neither split nor trimmed.
    OVRINGeneralConfigSettingzqv::ovrin_updateLocalSelectBank("12,7,");
    OVRINGeneralConfigSettingzqv::ovrin_old_updateLocalSelectBank("3");
    EXPECT_EQ(platform::UserDefaults::standard().string("kRegionCommonSelectCodeCache"), "JP,GB");
    EXPECT_EQ(platform::UserDefaults::standard().string("kBankCommonSelectIdCache"), "12,7,");
    // The old bank list has a key of its own, so storing "3" leaves "12,7," in place.
    EXPECT_EQ(platform::UserDefaults::standard().string("kOldBankCommonSelectIdCache"), "3");
    EXPECT_EQ(OVRINGeneralConfigSettingzqv::ovrin_localSelectCacheBank(), "12,7,");
    EXPECT_EQ(OVRINGeneralConfigSettingzqv::ovrin_old_localSelectCacheBank(), "3");
}

TEST(GeneralConfig, QuickFollowReadsTheSignedInUsersFlag) {
    // Starts as the opposite of the expected answer, so the check also fails if the block is not
    // called before the function returns.
    bool answer = true;
    OVRINGeneralConfigSettingzqv::ovrin_enableQuickFollow([&](bool on) { answer = on; });
    EXPECT_FALSE(answer);   // nobody signed in

    ConfigHooks::shared().isLogin = [] { return true; };
    ConfigHooks::shared().autoFollowFlag = [] { return true; };
    OVRINGeneralConfigSettingzqv::ovrin_enableQuickFollow([&](bool on) { answer = on; });
    EXPECT_TRUE(answer);
    // The hooks belong to the whole process; left in place they would make later tests run as
    // signed in.
    ConfigHooks::shared() = ConfigHooks{};
}

class KeepScreenOn : public ::testing::Test {
protected:
    // The watch ends first, because a running watch turns the idle timer off again as soon as it
    // is enabled.
    void TearDown() override {
        OVRINScreenBrightManagerzqv::sharedManager().endNotifing();
        AppState::shared().setIdleTimerDisabled(false);
    }
};

TEST_F(KeepScreenOn, IsOnUntilTurnedOffAndThenTheIdleTimerStaysEnabled) {
    // With nothing stored, the setting counts as on.
    EXPECT_TRUE(OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright());
    OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(true);
    EXPECT_EQ(platform::UserDefaults::standard().string(kSettingScreenBrightKey), "ENABLE");
    EXPECT_TRUE(AppState::shared().isIdleTimerDisabled());

    OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(false);
    EXPECT_EQ(platform::UserDefaults::standard().string(kSettingScreenBrightKey), "DISABLE");
    EXPECT_FALSE(OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright());
    EXPECT_FALSE(AppState::shared().isIdleTimerDisabled());
    EXPECT_FALSE(OVRINScreenBrightManagerzqv::sharedManager().isWatching());
    // Enabling the timer once more is the probe for a leftover watch, which would set it back to
    // disabled.
    AppState::shared().setIdleTimerDisabled(false);
    EXPECT_FALSE(AppState::shared().isIdleTimerDisabled());

    // The stored text is compared exactly: lower case reads as off, although a missing entry reads
    // as on.
    platform::UserDefaults::standard().set(kSettingScreenBrightKey, "enable");
    EXPECT_FALSE(OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright());
}

TEST_F(KeepScreenOn, WhileWatchingAScreenCannotEnableTheIdleTimer) {
    OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(true);
    AppState::shared().setIdleTimerDisabled(false);
    EXPECT_TRUE(AppState::shared().isIdleTimerDisabled());
}

TEST_F(KeepScreenOn, StartingOnEveryActivationAndStoppingOnceLeavesNoWatch) {
    auto& manager = OVRINScreenBrightManagerzqv::sharedManager();
    // Repeated starts must not add up, since one endNotifing() has to end them all.
    for (int activation = 0; activation < 3; ++activation)
        OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(true);
    manager.endNotifing();
    EXPECT_FALSE(manager.isWatching());
    AppState::shared().setIdleTimerDisabled(false);
    EXPECT_FALSE(AppState::shared().isIdleTimerDisabled());
}

TEST_F(KeepScreenOn, AReleasedManagerStopsWatchingAndEnablesTheIdleTimer) {
    {
        // A local manager instead of the shared one, so that leaving the block runs its
        // destructor.
        OVRINScreenBrightManagerzqv manager;
        // Disabled beforehand, so the enabled timer seen after the block is the manager's doing.
        AppState::shared().setIdleTimerDisabled(true);
        manager.startNotifing();
    }
    EXPECT_FALSE(AppState::shared().isIdleTimerDisabled());
    AppState::shared().setIdleTimerDisabled(false);
    EXPECT_FALSE(AppState::shared().isIdleTimerDisabled());
}

// The block is not run, so a caller cannot rely on it for a step that has to happen.
TEST(CustomerService, OperationsReturnAtOnceAndDoNothing) {
    bool called = false;
    OVRINUdeskManagerzqv::configUdesk();
    OVRINUdeskManagerzqv::ovrin_gotoUdeskMessageChatController(nullptr, [&] { called = true; });
    EXPECT_FALSE(called);
}
