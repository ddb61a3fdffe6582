#pragma once

#include "foundation/network/OVRINNetworkHooks.h"
#include "support/SandboxFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>

namespace network_test {

// One sandbox for a whole test suite (it is reset before each test), and the network
// layer's hooks pointed at it: front domain, a realistic device dictionary, the session
// token and the account, localised texts from a small table, alerts counted.
class SandboxSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static testing_support::SandboxFixture& sandbox() { return *s_sandbox; }

    // Signs a user in on the sandbox and makes the session's token the app's.
    QString signIn(const QString& userId, bool restricted = false);
    // The API requests the sandbox saw since the test began, decrypted.
    QJsonArray requests() const;
    QJsonObject lastRequest(const QString& path) const;

    static QVariantMap deviceInfo();

    QString m_token;
    QString m_accountId;
    QList<OVRINAccountRestrictedAlertzqv> m_alerts;

private:
    static std::unique_ptr<testing_support::SandboxFixture> s_sandbox;
};

// Localised texts of the keys the network layer shows.
QString localizedText(const QString& key);

} // namespace network_test
