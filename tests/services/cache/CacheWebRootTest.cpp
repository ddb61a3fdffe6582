/*
 * Checks that the cache keeps addresses of the configured web root without that root, and puts the
 * root of the reading run back in front of them. The fixture changes the process-wide webDomain
 * setting and two cache slots, so it saves the setting and clears the slots around the test. The
 * test writes under one root, looks at the stored text directly, then drops the values held in
 * memory and reads back under the same root and under another.
 */
#include "services/cache/OVRINCacheManager.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// A stored row that names addresses: its picture and its link.
struct WebRootRow {
    QString img;
    QString link;
    OVRIN_MODEL(WebRootRow, OVRIN_FIELD(img), OVRIN_FIELD(link))
};

// One entry holds a list and the other a single shared object, so both shapes of value go through
// the rewriting.
constexpr OVRINCacheEntry<QList<WebRootRow>> kRows{OVRINCacheType::OVRINCacheTypeHomeBanner};
constexpr OVRINCacheEntry<std::shared_ptr<WebRootRow>> kRow{OVRINCacheType::OVRINCacheTypeHomeNotice};

// The two roots differ only in their port, so the port alone shows which root an address was built
// from.
const QString kThisRun = QStringLiteral("http://127.0.0.1:41001/");
const QString kNextRun = QStringLiteral("http://127.0.0.1:52002/");

class CacheWebRoot : public ::testing::Test {
protected:
    void SetUp() override {
        m_webDomain = platform::DeploymentConfig::string(QStringLiteral("webDomain"));
        clear();
    }
    void TearDown() override {
        clear();
        platform::DeploymentConfig::set(QStringLiteral("webDomain"), m_webDomain);
    }
    static void clear() {
        OVRINCacheManager::sharedManager().dropHeldValues();
        for (OVRINCacheType type : {kRows.type, kRow.type})
            platform::UserDefaults::standard().set(OVRINCacheManager::storageKeyForType(type), QVariant());
    }
    static void runOn(const QString& webDomain) { platform::DeploymentConfig::set(QStringLiteral("webDomain"), webDomain); }
    QString m_webDomain;
};

} // namespace

// A back end that listens elsewhere at the next launch (a local one on new ports) still
// answers the addresses of its web root that the caches kept; other addresses stay as
// they were stored.
TEST_F(CacheWebRoot, AddressesOfTheWebRootReadBackAgainstTheWebRootOfTheRunThatReadsThem) {
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    runOn(kThisRun);
    const QList<WebRootRow> rows{{kThisRun + QStringLiteral("assets/banner/gold-week.png"), kThisRun + QStringLiteral("activity/gold-week/")},
                                 {QStringLiteral("https://cdn.example.com/a.png"), QStringLiteral("ovrin://qvx/app/deposit")}};
    caches.set(kRows, rows);
    caches.set(kRow, std::make_shared<WebRootRow>(rows.first()));
    for (OVRINCacheType type : {kRows.type, kRow.type}) {
        // QVariant turns a string into a one-item list, and a list of several strings into an
        // empty string, so the two conversions joined cover either form of storage. Text that
        // appears twice does no harm to the contains checks.
        const QString stored = platform::UserDefaults::standard().object(OVRINCacheManager::storageKeyForType(type)).toString() +
                               platform::UserDefaults::standard().object(OVRINCacheManager::storageKeyForType(type)).toStringList().join(u' ');
        EXPECT_FALSE(stored.contains(QStringLiteral("41001"))) << stored.toStdString();
        EXPECT_TRUE(stored.contains(QStringLiteral("activity/gold-week/"))) << stored.toStdString();
    }

    const struct {
        const char* name;
        QString webDomain;
    } runs[] = {{"the same run", kThisRun}, {"a run on other ports", kNextRun}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        // Without this, get could answer from memory and the stored form would not be read at all.
        caches.dropHeldValues(); // as at the next launch
        runOn(run.webDomain);
        const QList<WebRootRow> read = caches.get(kRows);
        ASSERT_EQ(read.size(), 2);
        EXPECT_EQ(read.at(0).img, run.webDomain + QStringLiteral("assets/banner/gold-week.png"));
        EXPECT_EQ(read.at(0).link, run.webDomain + QStringLiteral("activity/gold-week/"));
        // Neither address of the second row begins with the root, so both must come back unchanged
        // in both runs.
        EXPECT_EQ(read.at(1).img, rows.at(1).img);
        EXPECT_EQ(read.at(1).link, rows.at(1).link);
        const std::shared_ptr<WebRootRow> one = caches.get(kRow);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->link, run.webDomain + QStringLiteral("activity/gold-week/"));
    }
}
