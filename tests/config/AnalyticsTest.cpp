/*
 * Checks how analytics events are turned into a token and text parameters before they reach the
 * attribution service. The fixture puts a recording tracker in place of the service, so each
 * logged event lands in a list that the tests read back. The signed-in user comes from the shared
 * ConfigHooks, which signIn fills and the teardown resets.
 */
#include "config/ConfigHooks.h"
#include "config/OVRINAnalyticszqv.h"
#include "platform/core/DeploymentConfig.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& e) { tracked.append(e); });
    }
    void TearDown() override {
        // The tracker captures this fixture, so it must be removed before the fixture is
        // destroyed.
        OVRINAnalyticszqv::setTracker(nullptr);
        ConfigHooks::shared() = ConfigHooks{};
    }
    // An absent key gives a null string, while a key sent with an empty value gives an empty one
    // that is not null. Tests tell the two apart with isNull.
    static QString param(const AttributionEvent& e, const QString& key) {
        for (const auto& [k, v] : e.callbackParameters) {
            if (k == key)
                return v;
        }
        return QString();
    }
    void signIn(const QString& id) {
        ConfigHooks::shared().isLogin = [] { return true; };
        // The id is captured by value because the hook is called after signIn has returned.
        ConfigHooks::shared().userId = [id] { return id; };
    }
    QList<AttributionEvent> tracked;
};

} // namespace

TEST_F(Analytics, EveryEventNameIsSentUnderItsConfiguredToken) {
    const QVariantMap configured = platform::DeploymentConfig::value("attributionEventTokens").toMap();
    const QStringList names = OVRINAnalyticszqv::eventNames();
    ASSERT_EQ(names.size(), 29);
    QSet<QString> tokens;
    const QRegularExpression shape("^[a-z0-9]{6}$");
    for (const QString& name : names) {
        const QString token = OVRINAnalyticszqv::eventTokenForEvent(name);
        // A name without a configured token would compare against an empty string here; the
        // six-character shape check below catches that case.
        EXPECT_EQ(token, configured.value(name).toString()) << name.toStdString();
        EXPECT_TRUE(shape.match(token).hasMatch()) << name.toStdString();
        tokens.insert(token);
        OVRINAnalyticszqv::logEvent(name);
        ASSERT_FALSE(tracked.isEmpty());
        EXPECT_EQ(tracked.last().token, token);
    }
    // The set drops duplicates, so 29 entries mean that no two names share a token.
    EXPECT_EQ(tokens.size(), 29);
    EXPECT_EQ(OVRINAnalyticszqv::eventTokenMaps().size(), 29);
}

TEST_F(Analytics, EmptyNamesSendNothingAndUnmappedNamesAreTheirOwnToken) {
    OVRINAnalyticszqv::logEvent("");
    OVRINAnalyticszqv::logEvent(QString(), {{"a", 1}});
    OVRINAnalyticszqv::logEventWithToken("", {});
    EXPECT_TRUE(tracked.isEmpty());

    // A name outside the configured map is sent as its own token rather than dropped.
    OVRINAnalyticszqv::logEvent("page_promo_seen");
    ASSERT_EQ(tracked.size(), 1);
    EXPECT_EQ(tracked.last().token, "page_promo_seen");

    OVRINAnalyticszqv::logEventWithToken("h5tok1", {{"from", "h5"}});
    EXPECT_EQ(tracked.last().token, "h5tok1");
    EXPECT_EQ(param(tracked.last(), "from"), "h5");
}

TEST_F(Analytics, EveryEventCarriesTheSignedInUser) {
    OVRINAnalyticszqv::logEvent("kyc", {{"tradix_userId", "forged"}});
    // Signed out, the caller's id is replaced by an empty text, and the key is still sent, as the
    // isNull check shows.
    EXPECT_EQ(param(tracked.last(), "tradix_userId"), "");
    EXPECT_FALSE(param(tracked.last(), "tradix_userId").isNull());

    signIn("10086");
    OVRINAnalyticszqv::logEvent("kyc", {{"tradix_userId", "forged"}});
    EXPECT_EQ(param(tracked.last(), "tradix_userId"), "10086");
    // One parameter in total means the caller's entry was replaced, not sent beside the real one.
    EXPECT_EQ(tracked.last().callbackParameters.size(), 1);
}

TEST_F(Analytics, ParametersAreHandedOnAsTexts) {
    signIn("7");
    OVRINAnalyticszqv::logEvent("login", {{"method", "google"}});
    EXPECT_EQ(tracked.last().token, OVRINAnalyticszqv::eventTokenForEvent("login"));
    EXPECT_EQ(param(tracked.last(), "method"), "google");

    // A bool becomes "true", an invalid QVariant reads as an empty text, and the number 2 below
    // becomes "2".
    OVRINAnalyticszqv::logEvent("watch_select", {{"symbolId", "EURUSD"}, {"isAdd", true}, {"note", QVariant()}});
    EXPECT_EQ(param(tracked.last(), "isAdd"), "true");
    EXPECT_EQ(param(tracked.last(), "note"), "");
    OVRINAnalyticszqv::logEvent("switch_rise_fall_color", {{"index", 2}});
    EXPECT_EQ(param(tracked.last(), "index"), "2");
    OVRINAnalyticszqv::logEvent("edit_sltp", {{"symboldId", "XAUUSD"}});
    EXPECT_EQ(param(tracked.last(), "symboldId"), "XAUUSD");
}

TEST_F(Analytics, AFailingServiceNeverDisturbsTheCaller) {
    // The exception is thrown inside the tracker, so logEvent has to catch it before it reaches
    // the caller.
    OVRINAnalyticszqv::setTracker([](const AttributionEvent&) { throw std::runtime_error("service down"); });
    EXPECT_NO_THROW(OVRINAnalyticszqv::logEvent("start"));
}
