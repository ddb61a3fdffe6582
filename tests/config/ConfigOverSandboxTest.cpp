// The configuration managers against the local back end, through the network services.

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "config/ConfigRequests.h"
#include "config/NSBundle+Language.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/AppDelegate.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

using platform::NotificationCenter;
using testing_support::SandboxFixture;
using testing_support::spinUntil;
using Switches = OVRINCommonSwitchManagerzqv;
using Front = OVRINFrontConfigManagerzqv;

namespace {

// One back end for the programme's tests; each test signs in users of its own.
class ConfigOverSandbox : public ::testing::Test {
protected:
    // The back end is started once for the whole suite because its state is kept per user, so
    // tests stay apart by using different user ids. If the start fails, the check in SetUp stops
    // each test.
    static void SetUpTestSuite() {
        sandbox = new SandboxFixture({QStringLiteral("--no-market")});
        ASSERT_TRUE(sandbox->start()) << sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() {
        delete sandbox;
        sandbox = nullptr;
    }

    // Locale and language are fixed first, because texts, regions and the device header depend on
    // them. The hooks follow, and the device header is emptied last so that it is built again from
    // this test's hooks and language.
    void SetUp() override {
        ASSERT_TRUE(sandbox && sandbox->isRunning());
        sandbox->useForDeployment();
        m_locale = QLocale();
        QLocale::setDefault(QLocale("en_US"));
        OVRINLocalizedzqv::sharedInstance().setLanguage("en");
        ConfigRequests::install(nullptr);
        // What the start-up installs: the session, the device header and the top-page notice.
        auto& network = OVRINNetworkHooks::shared();
        // The hook reads m_token at each call, so signIn and signOut take effect without
        // installing anything again. Several hooks capture this fixture, and TearDown therefore
        // has to replace them.
        network.token = [this] { return m_token; };
        network.deviceInfoConfig = [] { return OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig(); };
        ConfigHooks::shared().isLogin = [this] { return !m_token.isEmpty(); };
        ConfigHooks::shared().showMessage = [this](const QString& text) { shown.append(text); };
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    }
    // Puts back the process-wide state that SetUp and the tests changed: hooks, device header,
    // default locale and language. Without it the next test would call hooks that point to a
    // destroyed fixture.
    void TearDown() override {
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        ConfigHooks::shared() = ConfigHooks{};
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        QLocale::setDefault(m_locale);
        ::setLanguage(QString());
    }

    // The token is stored before the notification goes out, because observers ask for the session
    // as soon as they hear of the change. A failed sign-in leaves the token empty and returns
    // before anything is posted.
    void signIn(const QString& user) {
        m_token = sandbox->control("POST", "api/session", {{"userId", user}}).toObject().value("token").toString();
        ASSERT_FALSE(m_token.isEmpty());
        NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    }
    // Only the local token is dropped, and the back end is not told. Observers find isLogin false
    // when the notification reaches them.
    void signOut() {
        m_token.clear();
        NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    }
    // How often the back end was asked for a path since the last forgetting.
    static int requestsTo(const QString& path) {
        // Paths are compared whole and each match adds one. The list goes back to the last DELETE
        // on api/requests, so a test that wants an exact number clears it first.
        int count = 0;
        for (const QJsonValue& request : sandbox->control("GET", "api/requests").toArray())
            count += request.toObject().value("path").toString() == path;
        return count;
    }

    static inline SandboxFixture* sandbox = nullptr;
    QString m_token;
    QLocale m_locale;
    QStringList shown;
};

// Asks for the shared manager at every poll, so it follows a manager that was replaced just
// before. The result is false when the wait times out.
bool loaded() {
    return spinUntil([] { return Switches::sharedManager().isSetted; });
}

} // namespace

TEST_F(ConfigOverSandbox, SwitchesLoadChangeAndSurviveARestart) {
    signIn("switch-user");
    Switches::replaceSharedManager();
    ASSERT_TRUE(loaded());
    // A new user starts from the back end's defaults.
    EXPECT_EQ(Switches::switchForTypes({101, 102, 200, 300}), (QList<bool>{false, false, true, false}));

    // updateQuickOpen is given no completion here, so the wait combines the flag of the list
    // update with the setting itself.
    bool done = false;
    OVRINGeneralConfigSettingzqv::updateQuickOpen(true);
    Switches::ovrin_updateSwitchListForTypes({200, 201, 999}, false, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done && OVRINGeneralConfigSettingzqv::enableQuickOpen(); }));
    // 101 is the quick-open switch turned on above, and 200 and 201 were turned off by the list.
    // 202 was not named in either change and must keep its default, which is on.
    EXPECT_EQ(Switches::switchForTypes({101, 200, 201, 202}), (QList<bool>{true, false, false, true}));
    // Reads the back end's own record, so a change made only in local memory would not pass.
    const QJsonObject kept = sandbox->control("GET", "config/switches?user=switch-user").toObject();
    EXPECT_EQ(kept.value("OPEN_QUICK_ORDER").toString(), "ENABLE");
    EXPECT_EQ(kept.value("MARKET_FLUCTUATION_PUSH_MESSAGE").toString(), "DISABLE");
    EXPECT_TRUE(shown.isEmpty());

    // A restart reads the same states back from the back end.
    Switches::replaceSharedManager();
    // The event loop has not turned since the manager was replaced, so no answer can have arrived.
    // Until one does, a switch reads as off, even one that is on at the back end.
    EXPECT_FALSE(Switches::switchForType(101));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(Switches::switchForTypes({101, 200, 201, 202}), (QList<bool>{true, false, false, true}));

    // Another user has switches of their own; signing out turns every switch off.
    signIn("other-user");
    // Both conditions are needed. 101 being off would also hold for a manager that has loaded
    // nothing, while 200 being on shows that this user's defaults have arrived.
    ASSERT_TRUE(spinUntil([] { return !Switches::switchForType(101) && Switches::switchForType(200); }));
    signIn("switch-user");
    ASSERT_TRUE(spinUntil([] { return Switches::switchForType(101); }));
    signOut();
    // There is no wait here: the switches go off while signOut posts its notification. 101 and 202
    // were on just before, so their change is a real one.
    EXPECT_EQ(Switches::switchForTypes({101, 200, 202}), (QList<bool>{false, false, false}));
}

TEST_F(ConfigOverSandbox, ASignedOutChangeIsRefusedShownAndStillCompletes) {
    Switches::replaceSharedManager();
    bool done = false;
    // The completion has to run after a refusal too, since a caller may be waiting for it to leave
    // its busy state.
    OVRINGeneralConfigSettingzqv::ovrin_updateQuickFollow(true, [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_FALSE(Switches::switchForType(100));
    // Comparing the whole list also proves that the message was shown once.
    EXPECT_EQ(shown, QStringList{"Please sign in"});
    // Signed out, the load is refused too: nothing counts as loaded.
    EXPECT_FALSE(Switches::sharedManager().isSetted);
}

TEST_F(ConfigOverSandbox, FrontValuesByTypeAndAgainInTheNewLanguage) {
    Front::replaceSharedManager();
    auto& front = Front::sharedManager();
    // Waits for one low type and one from 100 upwards, because the checks below read both groups
    // directly without any further waiting.
    ASSERT_TRUE(spinUntil([&] {
        return front.ovrin_modelForType(104)->result.isValid() && front.ovrin_modelForType(1)->result.isValid();
    }));
    EXPECT_EQ(front.ovrin_modelForType(0)->result, QVariant("ENABLE"));
    EXPECT_EQ(front.ovrin_modelForType(1)->result.toList().size(), 3);                 // reward tiers
    EXPECT_EQ(front.ovrin_modelForType(2)->result.toMap().value("currency"), "USD");
    EXPECT_EQ(front.ovrin_modelForType(100)->result.typeId(), QMetaType::QVariantList); // rule paragraphs
    const QVariantList copyRules = front.ovrin_modelForType(102)->result.toList(); // the copy rules' paragraphs
    ASSERT_EQ(copyRules.size(), 3);
    EXPECT_EQ(copyRules.at(0).toMap().value("type"), "title");
    EXPECT_EQ(copyRules.at(1).toMap().value("type"), "text");
    EXPECT_FALSE(copyRules.at(1).toMap().value("text").toString().isEmpty());
    EXPECT_EQ(front.ovrin_modelForType(109)->result.toMap().value("reward"), "50");
    QVariant bonus;
    // The value is already loaded, so the callback runs before this call returns and bonus can be
    // read at once.
    front.ovrin_getResultWithType(104, [&](const QVariant& value) { bonus = value; });
    // The bonus rules' seven paragraphs, handed over at once.
    ASSERT_EQ(bonus.typeId(), QMetaType::QVariantList);
    EXPECT_EQ(bonus.toList().size(), 7);
    EXPECT_TRUE(bonus.toList().first().toString().startsWith("Bonuses are credited"));

    // A language change: the app rebuild empties the device header and starts over.
    OVRINLocalizedzqv::sharedInstance().setLanguage("zh-Hans");
    // The order matters: the language is switched first, then the header is emptied, and only then
    // does config() send its requests. With the old header still in place, the back end would be
    // told the old language.
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    front.config();
    // config() drops the old values immediately, so text in the former language is not served
    // while the new one loads.
    EXPECT_FALSE(front.ovrin_modelForType(104)->result.isValid());
    QVariant chinese;
    // With no value present, the callback is kept until the answer arrives. This is the other path
    // of the call made above for the English text.
    front.ovrin_getResultWithType(104, [&](const QVariant& value) { chinese = value; });
    ASSERT_TRUE(spinUntil([&] { return chinese.isValid(); }));
    EXPECT_TRUE(chinese.toList().value(0).toString().contains(QString::fromUtf8("赠金")));
    ASSERT_TRUE(spinUntil([&] { return front.ovrin_modelForType(100)->result.isValid(); }));
    EXPECT_TRUE(front.ovrin_modelForType(100)->result.toList().first().toMap().value(QStringLiteral("text")).toString().startsWith(
        QString::fromUtf8("高手")));
}

TEST_F(ConfigOverSandbox, RegionSyncStoresAnnouncesAndRefreshesTheChannels) {
    int posted = 0;
    // The observer counts region announcements, and each later step checks for an exact total. The
    // returned token is what removes it at the end, before the counter it refers to goes out of
    // scope.
    const auto token = NotificationCenter::defaultCenter().addObserver(
        nullptr, kLocationStateChangeNotification, [&](const platform::Notification&) { ++posted; });
    ASSERT_FALSE(sandbox->control("POST", "config/region", {{"user", "region-user"}, {"code", "VN"}}).isUndefined());
    // The Japanese locale has to be set before the manager is replaced, because the new one takes
    // its built-in region from it.
    QLocale::setDefault(QLocale("ja_JP"));
    OVRINRunInfozqv::replaceSharedManager();
    auto& info = OVRINRunInfozqv::sharedManager();
    ASSERT_EQ(info.regionModel.code, "JP");   // nothing stored yet: the built-in default

    // Launch signed in: the user's region, then the channels of that region.
    m_token = sandbox->control("POST", "api/session", {{"userId", "region-user"}}).toObject().value("token").toString();
    // The token was set directly instead of through signIn, so no login notification was posted.
    // The single announcement awaited below therefore comes from initConfig itself.
    info.initConfig();
    // The channels are loaded for the region, so they arrive after it. Waiting for the
    // announcement alone would let the channel checks run too early.
    ASSERT_TRUE(spinUntil([&] { return posted == 1 && info.ovrin_serviceModelWithType(7).has_value(); }));
    EXPECT_EQ(info.regionModel.code, "VN");
    EXPECT_EQ(info.regionModel.phoneCode, "84");
    // The quotes are part of the searched text, so the code must be stored as a quoted value and
    // not just occur inside a longer word.
    EXPECT_TRUE(platform::UserDefaults::standard().string(KCurrentRegionInfoKey).contains("\"VN\""));
    EXPECT_TRUE(info.ovrin_serviceModelWithType(8).has_value());   // live chat

    // The server's region without a dialling code takes the one of the "Region" resource.
    ASSERT_FALSE(sandbox->control("POST", "config/region",
                                  {{"user", "region-user"}, {"code", "GB"}, {"phoneCode", ""}}).isUndefined());
    // The user stays the same; the login notification only makes the manager ask for the region
    // again, which has become GB on the back end.
    NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    ASSERT_TRUE(spinUntil([&] { return posted == 2 && info.ovrin_serviceModelWithType(4).has_value(); }));
    EXPECT_EQ(info.regionModel.phoneCode, "44");
    // Type 7 was there for VN and is gone for GB, so a new channel list replaces the old one
    // instead of being merged into it.
    EXPECT_FALSE(info.ovrin_serviceModelWithType(7).has_value());
    // The new manager is read without any wait, so region and dialling code can only come from the
    // stored copy.
    OVRINRunInfozqv::replaceSharedManager();
    EXPECT_EQ(OVRINRunInfozqv::sharedManager().regionModel.phoneCode, "44");   // stored with the filled-in code
    EXPECT_TRUE(OVRINRunInfozqv::isGB());

    // The same code again announces nothing; signing out places the device by its own region.
    sandbox->control("DELETE", "api/requests");
    NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    // The request being counted does not mean its answer has been handled. Only after answersIn
    // does an unchanged total of 2 show that the same code was not announced again.
    ASSERT_TRUE(spinUntil([] { return requestsTo("/user/region") == 1; }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(posted, 2);
    // The locale is still ja_JP, so the region goes from GB back to JP, and this change of code
    // brings the third announcement.
    signOut();
    ASSERT_TRUE(spinUntil([&] { return posted == 3; }));
    EXPECT_TRUE(OVRINRunInfozqv::isJP());
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(ConfigOverSandbox, TheDeviceHeaderCarriesTheLanguageAndRegionTheServerReads) {
    OVRINLocalizedzqv::sharedInstance().setLanguage("zh-Hant-TW");
    QVariantMap device = OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig();
    EXPECT_EQ(device.size(), 18);
    EXPECT_EQ(device.value("locale"), "zh-Hant-TW");
    // The system region follows the en_US locale set in SetUp, not the app language, which is set
    // to Taiwan's Chinese here.
    EXPECT_EQ(device.value("sysRegion"), "US");
    EXPECT_EQ(device.value("appType"), "OVRIN");
    EXPECT_EQ(device.value("deviceId"), device.value("aliasId"));
    // The zone offset is the only number; every other entry must be a string, even when it has no
    // value. An unset idfa is therefore an empty text and not an invalid QVariant.
    for (auto it = device.cbegin(); it != device.cend(); ++it) {
        const int expected = it.key() == "zoneOffset" ? QMetaType::Double : QMetaType::QString;
        EXPECT_EQ(it.value().typeId(), expected) << it.key().toStdString();
    }
    EXPECT_EQ(device.value("idfa"), "");   // no application delegate yet
    OVRINLocalizedzqv::sharedInstance().setLanguage("pt-PT");
    // Creating the delegate is enough for the header code to find it, as nothing is handed over.
    // It must stay in scope while its two ids are read.
    AppDelegate app;
    app.setIdfa("6D92078A-8246-4BA4-AE5B-76104861E7DC");
    app.setIdfv("0F6C1B0E-2D0B-4C59-9F27-2C3F4B0C9A11");
    device = OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig();
    EXPECT_EQ(device.value("locale"), "pt");
    EXPECT_EQ(device.value("idfa"), "6D92078A-8246-4BA4-AE5B-76104861E7DC");
    EXPECT_EQ(device.value("idfv"), "0F6C1B0E-2D0B-4C59-9F27-2C3F4B0C9A11");

    // What the back end received with a request.
    sandbox->control("DELETE", "api/requests");
    // Asks through the real network service, so the check covers the header as the back end
    // received it and not just the map built locally.
    bool done = false;
    ConfigRequests::shared().getUserRegion([&](const ConfigAnswer&) { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    // Only the region's: an answer an earlier test left in flight may come in meanwhile.
    QJsonArray seen;
    for (const QJsonValue& request : sandbox->control("GET", "api/requests").toArray())
        if (request.toObject().value("path").toString().contains(QLatin1String("/user/region")))
            seen.append(request);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().toObject().value("device").toObject().value("locale").toString(), "pt");
}

TEST(DeviceHeader, LanguageAndZoneAreWrittenAsTheServerExpects) {
    // Most codes are cut to the language, such as "pt-BR" to "pt" and "zh-Hans" to "zh".
    // "zh-Hant-TW" is sent whole, and an empty code stays empty.
    const std::pair<const char*, const char*> locales[] = {
        {"en", "en"}, {"pt-BR", "pt"}, {"zh-Hans", "zh"}, {"zh-Hant-TW", "zh-Hant-TW"}, {"", ""}};
    for (const auto& [code, sent] : locales)
        EXPECT_EQ(OVRINGeneralConfigSettingzqv::networkLocale(code), sent) << code;
    // Hours are rounded to one decimal: 5 h 45 min is 20700 seconds or 5.75 hours, which is sent
    // as 5.8. West of Greenwich the sign is kept, so -12600 seconds gives -3.5.
    const std::pair<int, double> zones[] = {{8 * 3600, 8}, {5 * 3600 + 1800, 5.5}, {-(3 * 3600 + 1800), -3.5},
                                            {5 * 3600 + 45 * 60, 5.8}, {0, 0}};
    for (const auto& [seconds, hours] : zones) {
        // A zone made from fixed seconds keeps the result independent of the machine's own zone
        // and of daylight saving.
        const QDateTime at(QDate(2024, 5, 20), QTime(9, 0), QTimeZone(seconds));
        EXPECT_DOUBLE_EQ(OVRINGeneralConfigSettingzqv::zoneOffsetHours(at), hours) << seconds;
    }
}
