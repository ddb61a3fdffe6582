/*
 * Follows one setting through the layers of the configuration, from weakest to strongest: shipped
 * values, overlay file, sandbox ports, values set at run time. The file and the ports are named by
 * environment variables and take effect on reload(), so each change to them is followed by one.
 */
#include "platform/core/DeploymentConfig.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

using platform::DeploymentConfig;

TEST(DeploymentConfig, ShippedValuesOverlaidByFileEnvironmentAndRuntime) {
    DeploymentConfig::reload();
    EXPECT_TRUE(DeploymentConfig::string("frontDomain").startsWith("http"));
    EXPECT_EQ(DeploymentConfig::secret("requestKeyTable").size(), 24);

    QTemporaryFile overlay;
    ASSERT_TRUE(overlay.open());
    overlay.write(R"({"frontDomain": "https://front.example", "adjustAppToken": "tok"})");
    // Closing writes the buffered text out, so that reload() can read it by name; the file itself
    // stays until `overlay` is destroyed.
    overlay.close();
    qputenv("OVRIN_DEPLOYMENT", overlay.fileName().toUtf8());
    qputenv("OVRIN_SANDBOX_PORTS", R"({"http": 40123})");
    DeploymentConfig::reload();
    // The local back end's ports win over the file: it is the back end this run started.
    EXPECT_EQ(DeploymentConfig::string("frontDomain"), "http://127.0.0.1:40123");
    EXPECT_EQ(DeploymentConfig::string("webDomain"), "http://127.0.0.1:40123/");
    EXPECT_EQ(DeploymentConfig::string("market_socketUrl"), "ws://127.0.0.1:40123");
    EXPECT_EQ(DeploymentConfig::string("adjustAppToken"), "tok");

    DeploymentConfig::set("frontDomain", "http://127.0.0.1:1");
    EXPECT_EQ(DeploymentConfig::string("frontDomain"), "http://127.0.0.1:1");
    // An invalid QVariant takes the run-time value away, and the layer below shows through again.
    DeploymentConfig::set("frontDomain", QVariant());
    EXPECT_EQ(DeploymentConfig::string("frontDomain"), "http://127.0.0.1:40123");

    // The environment belongs to the whole process, so it is cleared and reloaded for the tests
    // that follow.
    qunsetenv("OVRIN_DEPLOYMENT");
    qunsetenv("OVRIN_SANDBOX_PORTS");
    DeploymentConfig::reload();
    EXPECT_FALSE(DeploymentConfig::contains("adjustAppToken"));
}
