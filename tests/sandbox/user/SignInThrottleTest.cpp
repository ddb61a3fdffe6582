// Wrong passwords slow down their source (an address with its device), by a wait that
// doubles up to a ceiling; an address's devices together have a larger allowance; a right
// password clears its source only; quiet sources are forgotten.

#include "sandbox/desks/user/SignInThrottle.h"

#include <gtest/gtest.h>

using sandbox::SignInThrottle;

namespace {

struct ThrottleClock {
    qint64 now = 1'000'000;
};

} // namespace

TEST(SignInThrottle, EachWrongPasswordAfterTheFreeOnesDoublesTheSourcesWait) {
    ThrottleClock clock;
    SignInThrottle throttle([&clock] { return clock.now; });
    for (int i = 0; i < SignInThrottle::kSourceTries; ++i) {
        EXPECT_EQ(throttle.waitMs("10.0.0.1", "phone"), 0) << i;
        throttle.failed("10.0.0.1", "phone");
    }
    const qint64 expected[] = {30'000, 60'000, 120'000, 240'000, 480'000, 900'000, 900'000};
    for (const qint64 wait : expected) {
        EXPECT_EQ(throttle.waitMs("10.0.0.1", "phone"), wait);
        // Other sources, on the same address or not, are not slowed by it.
        EXPECT_EQ(throttle.waitMs("10.0.0.1", "tablet"), 0);
        EXPECT_EQ(throttle.waitMs("10.0.0.2", "phone"), 0);
        clock.now += wait;
        EXPECT_EQ(throttle.waitMs("10.0.0.1", "phone"), 0);
        throttle.failed("10.0.0.1", "phone");
    }
    // A right password clears the source.
    throttle.succeeded("10.0.0.1", "phone");
    EXPECT_EQ(throttle.waitMs("10.0.0.1", "phone"), 0);
}

TEST(SignInThrottle, AnAddressThatChangesDevicesIsSlowedAsAWhole) {
    ThrottleClock clock;
    SignInThrottle throttle([&clock] { return clock.now; });
    for (int i = 0; i < SignInThrottle::kAddressTries; ++i) {
        const QString device = QStringLiteral("device-%1").arg(i);
        EXPECT_EQ(throttle.waitMs("10.0.0.9", device), 0) << i;
        throttle.failed("10.0.0.9", device);
    }
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "yet-another"), SignInThrottle::kFirstWaitMs);
    EXPECT_EQ(throttle.waitMs("10.0.0.8", "device-0"), 0) << "another address is not";
    // Once quiet for long enough, everything is forgotten.
    clock.now += SignInThrottle::kForgetMs + SignInThrottle::kFirstWaitMs;
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "yet-another"), 0);
    throttle.failed("10.0.0.9", "yet-another");
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "yet-another"), 0) << "counting starts again";
}

TEST(SignInThrottle, AnAccountSignedInFromAnAddressIsSlowedOnItsOwnThereNeverShutByIt) {
    ThrottleClock clock;
    SignInThrottle throttle([&clock] { return clock.now; });
    throttle.succeeded("10.0.0.9", "alices-phone", "alice");
    for (int i = 0; i < SignInThrottle::kAddressTries; ++i)
        throttle.failed("10.0.0.9", QStringLiteral("device-%1").arg(i), QStringLiteral("guess-%1").arg(i));
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "bobs-phone", "bob"), SignInThrottle::kFirstWaitMs) << "never signed in here";
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "alices-tablet", "alice"), 0) << "signed in here before";
    // Wrong passwords on her account from the address, a new device each, slow it there.
    for (int i = 0; i < SignInThrottle::kSourceTries; ++i) {
        EXPECT_EQ(throttle.waitMs("10.0.0.9", "alices-tablet", "alice"), 0) << i;
        throttle.failed("10.0.0.9", QStringLiteral("other-%1").arg(i), "alice");
    }
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "alices-tablet", "alice"), SignInThrottle::kFirstWaitMs);
    clock.now += SignInThrottle::kFirstWaitMs;
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "alices-tablet", "alice"), 0) << "slowed, not shut";
    throttle.succeeded("10.0.0.9", "alices-tablet", "alice");
    // Known for a while only.
    clock.now += SignInThrottle::kKnownMs;
    for (int i = 0; i < SignInThrottle::kAddressTries; ++i)
        throttle.failed("10.0.0.9", QStringLiteral("later-%1").arg(i), QStringLiteral("guess-%1").arg(i));
    EXPECT_EQ(throttle.waitMs("10.0.0.9", "alices-tablet", "alice"), SignInThrottle::kFirstWaitMs);
}
