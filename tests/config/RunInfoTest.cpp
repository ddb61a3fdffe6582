/*
 * Exercises the object that holds the current region, the settings and the support channels, with
 * the fake server behind it. A region change is followed along its whole path: the model changes,
 * the region is stored as JSON, a notification is posted and the channel list is fetched again.
 * Launch and sign-in changes enter that path through the region the server reports. SetUp()
 * chooses English before replacing the shared instance, because the default region takes its name
 * from the language when the instance is created. The final test checks the resource that supplies
 * the dialling codes.
 */
#include "FakeConfigServer.h"

#include "config/NSBundle+Language.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using platform::NotificationCenter;
using platform::UserDefaults;
using testing_support::spinUntil;

namespace {

class RunInfo : public ::testing::Test {
protected:
    void SetUp() override {
        ::setLanguage("en");
        OVRINRunInfozqv::replaceSharedManager();
        // Registered after the instance is replaced, so posted counts the changes a test makes
        // from then on.
        m_token = NotificationCenter::defaultCenter().addObserver(
            nullptr, kLocationStateChangeNotification, [this](const platform::Notification&) { ++posted; });
    }
    void TearDown() override {
        // The observer's block captures the fixture, so it has to be gone before the fixture is
        // destroyed.
        NotificationCenter::defaultCenter().removeObserver(m_token);
        ::setLanguage(QString());
    }
    // Asks for the instance at each use, because tests replace it midway and a kept reference
    // would still mean the old one.
    OVRINRunInfozqv& info() { return OVRINRunInfozqv::sharedManager(); }
    // A missing or unreadable entry gives an empty object.
    QJsonObject stored() const {
        return QJsonDocument::fromJson(UserDefaults::standard().string(KCurrentRegionInfoKey).toUtf8()).object();
    }
    static OVRINRegionModelzqv region(const QString& code, const QString& desc, const QString& phone) {
        OVRINRegionModelzqv r;
        r.code = code;
        r.desc = desc;
        r.phoneCode = phone;
        return r;
    }

    FakeServerScope server;
    int posted = 0;
    NotificationCenter::Token m_token = 0;
};

} // namespace

TEST_F(RunInfo, FirstLaunchWithoutStoredRegionIsJapanAndStoresNothing) {
    EXPECT_EQ(info().regionModel.code, "JP");
    EXPECT_EQ(info().regionModel.phoneCode, "81");
    EXPECT_EQ(info().regionModel.desc, "Japan");
    EXPECT_TRUE(OVRINRunInfozqv::isJP());
    // The default is not written down, so it is built anew at each creation and can take its name
    // from the language chosen by then.
    EXPECT_FALSE(UserDefaults::standard().contains(KCurrentRegionInfoKey));
    EXPECT_TRUE(info().serviceListArray.isEmpty());
}

TEST_F(RunInfo, TheDefaultRegionsNameFollowsTheLanguage) {
    ::setLanguage("ja");
    OVRINRunInfozqv::replaceSharedManager();
    EXPECT_EQ(info().regionModel.desc, QString::fromUtf8("日本"));
}

TEST_F(RunInfo, SettingsComeFromTheBuiltInTableAndAreRebuiltOnReset) {
    EXPECT_EQ(info().settingModel.appType, "OVRIN");
    EXPECT_EQ(info().settingModel.maxPwdLength, 24);
    EXPECT_EQ(info().settingModel.frontDomain, platform::DeploymentConfig::string("frontDomain"));
    // Remembered for the end of the test, since the deployment values outlive this fixture.
    const QString front = platform::DeploymentConfig::string("frontDomain");
    platform::DeploymentConfig::set("frontDomain", "http://127.0.0.1:1");
    info().regionModel = region("GB", "United Kingdom", "44");
    // Rebuilds the settings from the changed deployment value but leaves the region alone,
    // although GB was set without being stored.
    info().reset();
    EXPECT_EQ(info().settingModel.frontDomain, "http://127.0.0.1:1");
    EXPECT_EQ(info().regionModel.code, "GB");   // the region stays
    platform::DeploymentConfig::set("frontDomain", front);
}

TEST_F(RunInfo, RegionPredicatesCompareTheCodeExactly) {
    const std::tuple<const char*, bool (*)(), bool> cases[] = {
        {"IN", &OVRINRunInfozqv::isIn, true}, {"in", &OVRINRunInfozqv::isIn, false},
        {"AU", &OVRINRunInfozqv::isAU, true}, {"BR", &OVRINRunInfozqv::isBR, true},
        {"AR", &OVRINRunInfozqv::isAR, true}, {"GB", &OVRINRunInfozqv::isGBFRGEITEtc, true},
        {"SK", &OVRINRunInfozqv::isGBFRGEITEtc, true}, {"IE", &OVRINRunInfozqv::isGBFRGEITEtc, true},
        {"gb", &OVRINRunInfozqv::isGBFRGEITEtc, false}, {"US", &OVRINRunInfozqv::isGBFRGEITEtc, false},
        {"PT", &OVRINRunInfozqv::isPT, true}, {"DE", &OVRINRunInfozqv::isDE, true},
    };
    for (const auto& [code, predicate, expected] : cases) {
        // Written straight into the model: updateRegion() would also store and announce each of
        // these codes.
        info().regionModel.code = code;
        EXPECT_EQ(predicate(), expected) << code;
        EXPECT_TRUE(OVRINRunInfozqv::is(code));
    }
}

TEST_F(RunInfo, AStoredRegionIsReadAtCreation) {
    // The entry has to be in place before the instance is replaced, since it is read at creation.
    UserDefaults::standard().set(KCurrentRegionInfoKey, R"({"code":"BR","desc":"Brazil","phoneCode":"55"})");
    OVRINRunInfozqv::replaceSharedManager();
    EXPECT_EQ(info().regionModel.code, "BR");
    EXPECT_TRUE(OVRINRunInfozqv::isBR());

    // Text that cannot be parsed is treated like no entry, which leads back to Japan.
    UserDefaults::standard().set(KCurrentRegionInfoKey, "not json");
    OVRINRunInfozqv::replaceSharedManager();
    EXPECT_EQ(info().regionModel.code, "JP");
}

TEST_F(RunInfo, ARegionWithoutDiallingCodeTakesItFromTheResourceIsStoredAndAnnounced) {
    server->supportList = QJsonArray{QJsonObject{{"contactType", "LIVE_CHAT"}, {"info", "chat"}}};
    info().updateRegion(region("GB", "United Kingdom", QString()));
    EXPECT_EQ(info().regionModel.phoneCode, "44");
    EXPECT_EQ(stored(), (QJsonObject{{"code", "GB"}, {"desc", "United Kingdom"}, {"phoneCode", "44"}}));
    // Checked without turning the main loop: the notification goes out during updateRegion(),
    // while the channels arrive later.
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(OVRINRunInfozqv::isGB());
    // The channel list follows the change.
    ASSERT_TRUE(spinUntil([&] { return !info().serviceListArray.isEmpty(); }));
    EXPECT_EQ(server->count("/front/common/support"), 1);

    // A restart reads what was stored.
    OVRINRunInfozqv::replaceSharedManager();
    // The dialling code was stored along with the region, so both come back after a restart.
    EXPECT_EQ(info().regionModel.code, "GB");
    EXPECT_EQ(info().regionModel.phoneCode, "44");
}

TEST_F(RunInfo, ARegionWithTheCurrentCodeChangesNothing) {
    // The code alone decides whether this is a change. Both the name and the dialling code differ
    // here, yet they are ignored, and nothing is stored, posted or fetched.
    info().updateRegion(region("JP", "Nippon", "0081"));
    EXPECT_EQ(info().regionModel.phoneCode, "81");
    EXPECT_EQ(posted, 0);
    EXPECT_FALSE(UserDefaults::standard().contains(KCurrentRegionInfoKey));
    EXPECT_EQ(server->count("/front/common/support"), 0);
}

TEST_F(RunInfo, AnUnknownCodeKeepsAnEmptyDiallingCodeAndLeavesItOutOfTheStore) {
    info().updateRegion(region("ZZ", QString(), QString()));
    EXPECT_TRUE(info().regionModel.phoneCode.isEmpty());
    // The name is empty as well, and empty fields are left out, so only the code remains.
    EXPECT_EQ(stored(), (QJsonObject{{"code", "ZZ"}}));
    EXPECT_EQ(posted, 1);
}

TEST_F(RunInfo, LaunchSyncsTheServersRegionAndChannels) {
    // Without a user the fake counts as signed out and would not reach the region stored for "u1".
    server->user = "u1";
    server->regions["u1"] = QJsonObject{{"code", "DE"}, {"desc", "Germany"}};
    server->supportList = QJsonArray{
        QJsonObject{{"contactType", "EMAIL"}, {"info", "help@example.com"}},
        QJsonObject{{"contactType", "LIVE_CHAT"}, {"info", "chat"}},
        QJsonObject{{"contactType", "SOMETHING_NEW"}},
    };
    info().initConfig();
    // Region and channels come in separate answers, so the wait covers both.
    ASSERT_TRUE(spinUntil([&] { return posted == 1 && info().serviceListArray.size() == 3; }));
    // The server sent no dialling code for DE, so 49 was filled in from the region resource.
    EXPECT_EQ(info().regionModel.phoneCode, "49");
    EXPECT_EQ(stored().value("code").toString(), "DE");
    // The number is derived from contactType: EMAIL gives 2 and LIVE_CHAT gives 8. An unknown name
    // gives 0, but the entry stays in the list.
    EXPECT_EQ(info().serviceListArray.at(0).u_type, 2);
    EXPECT_EQ(info().ovrin_serviceModelWithType(8)->info, "chat");
    EXPECT_EQ(info().serviceListArray.at(2).u_type, 0);
    EXPECT_FALSE(info().ovrin_serviceModelWithType(3).has_value());
}

TEST_F(RunInfo, FailedAnswersChangeNothing) {
    server->user = "u1";
    server->regions["u1"] = QJsonObject{{"code", "DE"}};
    server->forced["/user/region"] = ConfigAnswer{500, "Network error", QJsonValue()};
    server->forced["/front/common/support"] = ConfigAnswer{403, "refused", QJsonValue()};
    // One entry put in beforehand, so a failed answer that emptied the list would be noticed.
    info().serviceListArray = {OVRINServiceModelzqv{}};
    info().initConfig();
    ASSERT_TRUE(spinUntil([&] { return server->calls.size() == 2; }));
    // Recorded calls do not mean delivered answers; checking earlier would pass before the
    // failures had arrived.
    ASSERT_TRUE(spinUntil([&] { return server->answersOwed() == 0; }));
    EXPECT_EQ(info().regionModel.code, "JP");
    EXPECT_EQ(info().serviceListArray.size(), 1);
    EXPECT_EQ(posted, 0);
}

TEST_F(RunInfo, SignInAndSignOutBothAskForTheRegionAgain) {
    // Makes sure the instance exists and listens before the first notification is posted.
    info();
    NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    EXPECT_EQ(server->count("/user/region"), 2);
    // A replaced instance no longer listens.
    OVRINRunInfozqv::replaceSharedManager();
    NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    // Three and not four: the new instance asks once, and the replaced one stays silent.
    EXPECT_EQ(server->count("/user/region"), 3);
}

TEST_F(RunInfo, ServiceModelWithTypeOnAnEmptyListIsNone) {
    EXPECT_FALSE(info().ovrin_serviceModelWithType(8).has_value());
    // UDESK has the number 0, the same as an unknown name, so "live_chat" in lower case cannot be
    // told from it by number alone.
    const std::pair<const char*, qint64> types[] = {
        {"UDESK", 0}, {"PHONE", 1}, {"WHATSAPP", 3}, {"FACEBOOK_MESSENGER", 4}, {"LINE", 5}, {"SKYPE", 6},
        {"ZALO", 7}, {"OFFICIAL_GROUP", 9}, {"AGENT", 10}, {"live_chat", 0},
    };
    for (const auto& [contact, type] : types)
        EXPECT_EQ(platform::modelFromJson<OVRINServiceModelzqv>(QJsonObject{{"contactType", contact}}).u_type, type) << contact;
}

TEST(RegionResource, HasOneWellFormedEntryPerCountry) {
    bool found = false;
    const QJsonDocument doc = QJsonDocument::fromJson(platform::Resources::read("Region", "geojson", &found));
    // The flag tells a missing resource from one that is present but empty.
    ASSERT_TRUE(found);
    ASSERT_TRUE(doc.isArray());
    const QList<OVRINRegionModelzqv> regions = platform::modelsFromJson<OVRINRegionModelzqv>(doc.array());
    EXPECT_GT(regions.size(), 200);
    const QRegularExpression code("^[A-Z]{2}$"), digits("^[0-9]{1,4}$");
    QSet<QString> codes;
    for (const OVRINRegionModelzqv& r : regions) {
        EXPECT_TRUE(code.match(r.code).hasMatch()) << r.code.toStdString();
        EXPECT_TRUE(digits.match(r.phoneCode).hasMatch()) << r.code.toStdString();
        EXPECT_FALSE(r.desc.isEmpty()) << r.code.toStdString();
        // Codes must be unique, because a dialling code is looked up by country code and a
        // duplicate would make the result ambiguous.
        EXPECT_FALSE(codes.contains(r.code)) << r.code.toStdString();
        codes.insert(r.code);
    }
    const std::pair<const char*, const char*> samples[] = {{"JP", "81"}, {"VN", "84"}, {"US", "1"}, {"AE", "971"}, {"PS", "970"}};
    for (const auto& [country, phone] : samples)
        EXPECT_EQ(OVRINRunInfozqv::phoneCodeFromRegionResource(country), phone) << country;
    // An unknown country gives a null string, which is how the region "ZZ" above ends up without a
    // dialling code.
    EXPECT_TRUE(OVRINRunInfozqv::phoneCodeFromRegionResource("ZZ").isNull());
}
