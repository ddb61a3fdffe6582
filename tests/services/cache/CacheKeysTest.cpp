/*
 * Checks the text keyForType gives for chosen type numbers, so renumbering or renaming one of
 * those types fails here. The fixture drops the shared manager's held values around the test.
 */
#include "services/cache/OVRINCacheManager.h"

#include <gtest/gtest.h>

namespace {

class FirstScreenCaches : public ::testing::Test {
protected:
    void SetUp() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
    void TearDown() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
};

} // namespace

TEST_F(FirstScreenCaches, KeysByTypeNumber) {
    EXPECT_EQ(OVRINCacheManager::keyForType(0), "OVRINCacheTypeHomeMenu");
    EXPECT_EQ(OVRINCacheManager::keyForType(6), "OVRINCacheTypeMarketsWatchList");
    EXPECT_EQ(OVRINCacheManager::keyForType(7), "OVRINCacheTypeMarketsCategoryList");
    EXPECT_EQ(OVRINCacheManager::keyForType(24), "OVRINCacheTypeMineCapital");
    EXPECT_EQ(OVRINCacheManager::keyForType(28), "OVRINCacheTypeMineBanner");
    // 29 is one past the banner's 28 and has no key, so the answer must be an empty string.
    EXPECT_EQ(OVRINCacheManager::keyForType(29), "");
    EXPECT_EQ(OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMineUserInfo), "OVRINCacheTypeMineUserInfo");
}
