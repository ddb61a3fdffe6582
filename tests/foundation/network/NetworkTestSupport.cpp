/*
 * Runs the network tests against a live sandbox server that a whole suite shares. Before a test
 * the server's state and request log are cleared and the shared hooks are rebuilt to read the
 * fixture's own members, so a token stored by signIn reaches the network layer through them. Tests
 * then send requests and read back what the server saw through its control interface. The hooks
 * and the cached device header are process-wide, so both are put back after a test.
 */
#include "NetworkTestSupport.h"

#include "foundation/network/OVRINNetworkConfig.h"

#include <gtest/gtest.h>

namespace network_test {

std::unique_ptr<testing_support::SandboxFixture> SandboxSuite::s_sandbox;

QString localizedText(const QString& key) {
    static const QHash<QString, QString> texts{
        {"Net_Error", "Network error, please try again later"},
        {"Account_Restricted", "Account restricted"},
        {"Account_Restricted_Desc", "Your account has been restricted."},
        {"Setting_Service_Title", "Customer service"},
        {"Btn_Cancel", "Cancel"},
        {"Msg_Failed", "Failed"},
        {"Keyed_NotSent", "Nothing was sent"},
        {"Keyed_Unknown", "Not known yet whether it went through"},
    };
    // A key missing from the table comes back as itself, so a test shows which text was asked for.
    return texts.value(key, key);
}

void SandboxSuite::SetUpTestSuite() {
    s_sandbox = std::make_unique<testing_support::SandboxFixture>(QStringList{QStringLiteral("--no-market")});
    ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
}

void SandboxSuite::TearDownTestSuite() { s_sandbox.reset(); }

void SandboxSuite::SetUp() {
    ASSERT_TRUE(sandbox().isRunning());
    ASSERT_TRUE(sandbox().reset());
    // Empties the request log, so that requests() and lastRequest() can't find an entry left by an
    // earlier test.
    sandbox().control("DELETE", QStringLiteral("api/requests"));
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
    hooks = OVRINNetworkHooks{};
    const QString domain = sandbox().frontDomain();
    hooks.frontDomain = [domain] { return domain; };
    hooks.deviceInfoConfig = [] { return deviceInfo(); };
    // Reads the member at call time: a signIn in the middle of a test takes effect without setting
    // the hook again.
    hooks.token = [this] { return m_token; };
    hooks.currentAccountId = [this] { return m_accountId; };
    hooks.localizedString = [](const QString& key) { return localizedText(key); };
    hooks.showAccountRestrictedAlert = [this](const OVRINAccountRestrictedAlertzqv& alert) { m_alerts.append(alert); };
}

void SandboxSuite::TearDown() {
    // The hooks capture this fixture's pointer, so they must be dropped before the fixture is
    // destroyed.
    OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
}

QVariantMap SandboxSuite::deviceInfo() {
    return {{"appType", "OVRIN"},          {"apiVersion", "14"},       {"appVersion", "1.0.0"},
            {"os", "IOS"},                 {"osVersion", "17.4"},      {"deviceId", "A1B2C3D4_0000_1111_2222_333344445555"},
            {"aliasId", "A1B2C3D4_0000_1111_2222_333344445555"},       {"origin", "IOS"},
            {"appChannel", "appstore"},    {"channel", "appstore"},    {"manufacturer", "Apple"},
            {"model", "iPhone15,2"},       {"zoneOffset", 9},          {"locale", "en"},
            {"sysRegion", "JP"},           {"idfa", ""},               {"idfv", ""},
            {"adid", ""}};
}

QString SandboxSuite::signIn(const QString& userId, bool restricted) {
    const QJsonValue answer = sandbox().control("POST", QStringLiteral("api/session"),
                                                {{"userId", userId}, {"restricted", restricted}});
    // Sets the token only; m_accountId stays as the test left it. An answer without a token gives
    // an empty string.
    m_token = answer.toObject().value("token").toString();
    return m_token;
}

QJsonArray SandboxSuite::requests() const { return sandbox().control("GET", QStringLiteral("api/requests")).toArray(); }

QJsonObject SandboxSuite::lastRequest(const QString& path) const {
    const QJsonArray all = requests();
    // Walks back from the newest entry, so a repeated path gives its latest request; no match
    // gives an empty object.
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (all.at(i).toObject().value("path").toString() == path)
            return all.at(i).toObject();
    return {};
}

} // namespace network_test
