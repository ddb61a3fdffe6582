/*
 * Runs the front configuration manager against the fake server and checks which values it fetches,
 * when it fetches again and what it hands to callers. The fixture fills the server first, launch()
 * then puts a new shared manager in place, and answered() turns the main loop until the answers
 * are in. Call counts carry much of the proof: one fetch is two calls, one for configuration
 * values and one for texts, so totals of 2, 4 and 6 stand for one, two and three fetches. Tests
 * that look at the time before an answer set holdAnswers and later release the answers themselves.
 */
#include "FakeConfigServer.h"

#include "config/OVRINFrontConfigManagerzqv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using Front = OVRINFrontConfigManagerzqv;
using testing_support::spinUntil;

namespace {

const QString kConfig = "/front/common/config";
const QString kText = "/front/common/text";

class FrontConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is a real boolean while the other two carry JSON as text, so both kinds of
        // configuration value are covered.
        server->configValues = {
            {"liveDisplaySwitch", true},
            {"followerRewardRule", R"([{"level":1,"rate":"0.05"},{"level":2,"rate":"0.08"}])"},
            {"inviteReward", R"({"amount":"20"})"},
        };
        // One plain sentence, one list and one object written as JSON text; the other text types
        // have no entry here.
        server->texts = {
            {"followOrderRule", "Followers copy the genius's orders in proportion."},
            {"followOrderPartRule", R"([{"text":"Copy ","bold":false},{"text":"at your own risk","bold":true}])"},
            {"bonusRule", R"({"title":"Bonus rules","lines":["one","two"]})"},
        };
    }
    // Set holdAnswers or forced answers before calling this: the manager has already sent its two
    // launch calls by the time a test goes on.
    Front& launch() {
        Front::replaceSharedManager();
        return Front::sharedManager();
    }
    // Both conditions are needed. The count is reached as soon as a call is recorded, before its
    // answer arrives, and nothing is owed before the first call either. The count runs from the
    // start of the test, so a second fetch waits for 4, not 2.
    bool answered(int calls) {
        return spinUntil([&] { return server->calls.size() >= calls && server->answersOwed() == 0; });
    }
    // Built together with the fixture, so the fake is installed before SetUp() fills it and before
    // launch() creates the manager.
    FakeServerScope server;
};

} // namespace

TEST_F(FrontConfig, LaunchFetchesEveryValueFromBothCalls) {
    auto& front = launch();
    // Types such as 100 or 104 are numbers to look up, not positions in these 13 entries.
    ASSERT_EQ(front.modelsArray.size(), 13);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(server->callsTo(kConfig).first().params.value("keys"), "liveDisplaySwitch,followerRewardRule,inviteReward");
    EXPECT_TRUE(server->callsTo(kText).first().params.value("keys").toString().startsWith("followOrderRule,profitRankingRule,"));
    EXPECT_EQ(front.ovrin_modelForType(0)->result, QVariant(true));
    EXPECT_EQ(front.ovrin_modelForType(1)->result.toList().at(1).toMap().value("rate"), "0.08");
    EXPECT_EQ(front.ovrin_modelForType(2)->result.toMap().value("amount"), "20");
    // The server has no text for this type, so the result stays an invalid QVariant instead of
    // becoming an empty string.
    EXPECT_FALSE(front.ovrin_modelForType(101)->result.isValid());
}

TEST_F(FrontConfig, ValuesAreHandedOutByType) {
    auto& front = launch();
    ASSERT_TRUE(answered(2));
    const std::pair<qint64, QVariant> cases[] = {
        {100, QString("Followers copy the genius's orders in proportion.")},   // prose stays text
        {102, QVariantList{QVariantMap{{"text", "Copy "}, {"bold", false}},
                           QVariantMap{{"text", "at your own risk"}, {"bold", true}}}},   // JSON list decoded
        {104, QVariantMap{{"title", "Bonus rules"}, {"lines", QVariantList{"one", "two"}}}},
        {0, true},
    };
    for (const auto& [type, expected] : cases) {
        QStringList order;
        QVariant value;
        front.ovrin_getResultWithType(
            type, [&](const QVariant& v) { order << "result"; value = v; }, [&] { order << "start"; },
            [&] { order << "end"; });
        EXPECT_EQ(order, (QStringList{"start", "result", "end"})) << type;   // at once
        EXPECT_EQ(value, expected) << type;
    }
    // Still the two launch calls: loaded values are handed out without asking the server.
    EXPECT_EQ(server->calls.size(), 2);
}

TEST_F(FrontConfig, AnUnknownTypeCallsNoBlock) {
    auto& front = launch();
    bool called = false;
    front.ovrin_getResultWithType(999, [&](const QVariant&) { called = true; }, [&] { called = true; }, [&] { called = true; });
    // Waiting for the launch answers shows that no block is called late either.
    ASSERT_TRUE(spinUntil([&] { return server->answersOwed() == 0; }));
    EXPECT_FALSE(called);
}

TEST_F(FrontConfig, AValueAskedBeforeTheLaunchFetchAnsweredIsFetchedOnItsOwn) {
    server->holdAnswers = true;
    auto& front = launch();
    QStringList order;
    QVariant value;
    front.ovrin_getResultWithType(
        104, [&](const QVariant& v) { order << "result"; value = v; }, [&] { order << "start"; }, [&] { order << "end"; });
    // Nothing is loaded and the answers are held, so result and end have to wait.
    EXPECT_EQ(order, QStringList{"start"});
    ASSERT_EQ(server->calls.size(), 4);
    EXPECT_EQ(server->calls.at(2).path, kConfig);
    // Fetching one value still goes to both endpoints; the one that does not own the key gets an
    // empty key list.
    EXPECT_EQ(server->calls.at(2).params.value("keys"), "");
    EXPECT_EQ(server->calls.at(3).path, kText);
    EXPECT_EQ(server->calls.at(3).params.value("keys"), "bonusRule");
    server->holdAnswers = false;
    server->release();
    ASSERT_TRUE(spinUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (QStringList{"start", "result", "end"}));
    EXPECT_EQ(value.toMap().value("title"), "Bonus rules");
}

TEST_F(FrontConfig, AFailedFetchHandsOverNoValue) {
    server->forced[kText] = ConfigAnswer{500, "Network error", QJsonValue()};
    auto& front = launch();
    ASSERT_TRUE(answered(2));
    bool got = false;
    // Starts out valid, so an invalid value below must have come from the block.
    QVariant value = "unset";
    front.ovrin_getResultWithType(105, [&](const QVariant& v) { got = true; value = v; });
    ASSERT_TRUE(spinUntil([&] { return got; }));
    EXPECT_FALSE(value.isValid());
    // Two launch calls and two more: after a failed fetch the value is still missing, so asking
    // for it tries again.
    EXPECT_EQ(server->calls.size(), 4);
}

TEST_F(FrontConfig, AMissingConfigKeyClearsItsValueWhileAMissingTextKeepsIt) {
    auto& front = launch();
    ASSERT_TRUE(answered(2));
    server->configValues.remove("inviteReward");
    server->texts.remove("bonusRule");
    front.ovrin_requestFrontConfig();
    ASSERT_TRUE(answered(4));
    EXPECT_FALSE(front.ovrin_modelForType(2)->result.isValid());
    EXPECT_EQ(front.ovrin_modelForType(104)->result.toMap().value("title"), "Bonus rules");
    // A config value that is not JSON text is no value.
    front.handle(QJsonObject{{"followerRewardRule", "plain words"}}, {"followerRewardRule"});
    EXPECT_FALSE(front.ovrin_modelForType(1)->result.isValid());
}

TEST_F(FrontConfig, ALanguageChangeDropsEveryValueAndFetchesThemAgain) {
    auto& front = launch();
    ASSERT_TRUE(answered(2));
    server->texts["followOrderRule"] = QString::fromUtf8("跟单者按比例复制高手的订单。");
    // Held so that the dropped values can be seen before the new answers fill them.
    server->holdAnswers = true;
    front.config();
    EXPECT_FALSE(front.ovrin_modelForType(100)->result.isValid());
    EXPECT_EQ(server->calls.size(), 4);
    QVariant value;
    front.ovrin_getResultWithType(100, [&](const QVariant& v) { value = v; });
    EXPECT_EQ(server->calls.size(), 6);   // asked before the new answers: fetched once more
    server->holdAnswers = false;
    server->release();
    ASSERT_TRUE(spinUntil([&] { return value.isValid(); }));
    EXPECT_EQ(value.toString(), QString::fromUtf8("跟单者按比例复制高手的订单。"));
}

// Valid JSON is not enough: 12 and a quoted word parse as JSON values but are neither list nor
// object. A QJsonValue that is already an object gives nothing as well, because the input has to
// be text.
TEST(FrontConfigJson, OnlyTextHoldingAnObjectOrListDecodes) {
    EXPECT_EQ(Front::json2Object(QJsonValue("[1,2]")), (QVariantList{1, 2}));
    EXPECT_EQ(Front::json2Object(QJsonValue(R"({"a":"b"})")).toMap().value("a"), "b");
    EXPECT_FALSE(Front::json2Object(QJsonValue("12")).isValid());
    EXPECT_FALSE(Front::json2Object(QJsonValue("\"text\"")).isValid());
    EXPECT_FALSE(Front::json2Object(QJsonValue("{broken")).isValid());
    EXPECT_FALSE(Front::json2Object(QJsonValue(QJsonObject{{"a", 1}})).isValid());
    EXPECT_FALSE(Front::json2Object(QJsonValue()).isValid());
}
