// The page-load overlay and the HUD as screens use them on their views.

#include "tests/support/TestClock.h"
#include "config/OVRINBundleExzqv.h"
#include "../KitScreenFixture.h"

#include "platform/ui/image/ImageView.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <gtest/gtest.h>

namespace {

// Exercises the page-load overlay and the HUD through the view that carries them: a test shows a
// state on the host, then looks the result up from that same host. A pointer kept from an earlier
// lookup tells reuse from replacement. Overlay tests hand a config to the display call and read
// the overlay's parts; HUD tests set up a test clock before the first HUD call and move it by
// hand, so timed hiding takes no real waiting. The screen, window and driver come from the
// fixture.
class PageStates : public kittest::KitScreenFixture {
protected:
    platform::View* host() { return screen->view(); }
};

} // namespace

TEST_F(PageStates, LoadingThenEmptyReusesTheOverlayAndDismissOnANeverUsedHostIsHarmless) {
    auto* other = new platform::View;
    host()->addSubview(other);
    // This view never showed a state, so there is nothing to remove; the call must neither fail
    // nor attach an overlay as a side effect.
    ovrin_dismissLoadingView(other);
    EXPECT_EQ(ovrin_attachedPageLoadView(other), nullptr);

    ovrin_displayLoadingView(host());
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(host());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->indicatorView()->isHidden());
    EXPECT_TRUE(overlay->textLable()->isHidden());
    EXPECT_EQ(overlay->geometry(), host()->rect());

    ovrin_displayPageLoading(host(), OVRINPageLoadConfigzqv::emptyConfig());
    // The same pointer means the overlay was reconfigured, not rebuilt. Whatever the loading state
    // switched on must therefore be switched off here: the spinner is checked as both hidden and
    // stopped, since a hidden one could still be animating.
    EXPECT_EQ(ovrin_attachedPageLoadView(host()), overlay);
    EXPECT_TRUE(overlay->indicatorView()->isHidden());
    EXPECT_FALSE(overlay->indicatorView()->isAnimating());
    EXPECT_FALSE(overlay->imageView()->isHidden());
    EXPECT_FALSE(overlay->textLable()->isHidden());
    // This config has neither a button title nor a callback, and so offers no button.
    EXPECT_TRUE(overlay->retryButton()->isHidden());
}

TEST_F(PageStates, ATitledButtonRemovesTheOverlayFirstThenRunsTheCallbackOnce) {
    int runs = 0;
    // Starts as true, so a false at the end can come only from the callback having run and found
    // no overlay.
    bool attachedWhenRun = true;
    auto config = OVRINPageLoadConfigzqv::emptyConfig([&] {
        ++runs;
        attachedWhenRun = ovrin_attachedPageLoadView(host()) != nullptr;
    });
    // The title is set on the finished config but before it is displayed.
    config->buttonTitle = QStringLiteral("Open a position");
    ovrin_displayPageLoading(host(), config);
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(host());
    ASSERT_FALSE(overlay->retryButton()->isHidden());
    driver->tap(overlay->retryButton());
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(attachedWhenRun);
    // The callback shows nothing new, so the host must also be left without an overlay afterwards.
    EXPECT_EQ(ovrin_attachedPageLoadView(host()), nullptr);
}

TEST_F(PageStates, OffsetMovesTheGroupAndTheOverlayTakesTheHostsBackground) {
    // The colour is set before the overlay is shown, because the overlay is expected to have the
    // host's colour right after the display call.
    host()->setBackgroundColor(QColor("#F7F7F7"));
    auto config = OVRINPageLoadConfigzqv::failedConfig();
    config->offsetY = -50;
    ovrin_displayPageLoading(host(), config);
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(host());
    EXPECT_EQ(overlay->backgroundColor(), QColor("#F7F7F7"));
    // A negative offset moves the group up: with the overlay's centre at y 300, the group's centre
    // belongs at 250. One point of tolerance allows for rounding to whole points.
    EXPECT_NEAR(overlay->contentView()->geometry().center().y() - overlay->rect().center().y(), -50, 1);
    // A config without an offset must bring the group back to the centre; an overlay that kept the
    // earlier -50 would fail here.
    ovrin_displayPageLoading(host(), OVRINPageLoadConfigzqv::failedConfig());
    EXPECT_NEAR(overlay->contentView()->geometry().center().y(), overlay->rect().center().y(), 1);
}

TEST_F(PageStates, TheBaseScreenShowsTheLoadingOverlayWhenItHasNoListAndHidesIt) {
    auto base = std::make_shared<OVRINBaseViewControllerzqv>();
    showRoot(base);
    // The precondition of the test: with no skeletons to show, showSkeleton() has to fall back on
    // the overlay, and hiddenSkeleton() has to remove it again.
    EXPECT_TRUE(base->skeletons().isEmpty());
    base->showSkeleton();
    ASSERT_NE(ovrin_attachedPageLoadView(base->view()), nullptr);
    EXPECT_TRUE(ovrin_attachedPageLoadView(base->view())->config()->isLoading);
    base->hiddenSkeleton();
    EXPECT_EQ(ovrin_attachedPageLoadView(base->view()), nullptr);
}

TEST_F(PageStates, AMessageReplacesTheSpinnerInPlaceAndHidesItselfTwoSecondsLater) {
    testing_support::TestClock clock;
    dismissHUDLoading(host());
    EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);

    showHUDLoading(host());
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(host());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Indeterminate);
    EXPECT_EQ(hud->indicator()->color(), QColor(Qt::white));

    showHUDMessage(host(), QStringLiteral("Saved"));
    // The message must change the HUD that is already up. A second HUD beside it would leave the
    // spinner turning behind the text.
    EXPECT_EQ(platform::ProgressHUD::forView(host()), hud);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Text);
    EXPECT_EQ(hud->label()->text(), "Saved");
    EXPECT_EQ(hud->bezelView()->cornerRadius(), 4);

    // Both sides of the limit are checked: at 1999 ms the message is still up, and one more
    // millisecond makes 2000 and removes it.
    clock.advance(1999);
    EXPECT_EQ(platform::ProgressHUD::forView(host()), hud);
    clock.advance(1);
    EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);
}

TEST_F(PageStates, SuccessWithoutTextAndTheKeyWindowMessage) {
    testing_support::TestClock clock;
    showHUDSuccess(host());
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(host());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::CustomView);
    EXPECT_TRUE(hud->label()->text().isEmpty());
    dismissHUDLoading(host());
    EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);

    // Without a host the message goes to the key window. The lookup is by the exact view, so the
    // host inside that window reports no HUD.
    UIViewHud::showHUDMessage(QStringLiteral("Copied"));
    EXPECT_NE(platform::ProgressHUD::forView(window.get()), nullptr);
    EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);
    clock.advance(2000);
    EXPECT_EQ(platform::ProgressHUD::forView(window.get()), nullptr);
}

// A message has its two seconds from when it is shown, also after another one, and a load
// that starts over a message or a success mark replaces it with a spinner, which stays
// until the load is dismissed.
TEST_F(PageStates, EachMessageHasItsTimeAndALoadOverAMessageIsASpinnerUntilDismissed) {
    testing_support::TestClock clock;
    showHUDMessage(host(), QStringLiteral("First"));
    clock.advance(1500);
    showHUDMessage(host(), QStringLiteral("Second"));
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(host());
    ASSERT_NE(hud, nullptr);
    // The first message is shown at 0 ms and the second at 1500. This step reaches 2500, past the
    // first one's end at 2000, so a leftover timer would already have closed the HUD; the next
    // step reaches 3500, the second one's own end.
    clock.advance(1000);
    EXPECT_EQ(platform::ProgressHUD::forView(host()), hud) << "the second message has its own two seconds";
    clock.advance(1000);
    EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);

    for (const bool success : {false, true}) {
        SCOPED_TRACE(success ? "over a success mark" : "over a message");
        if (success)
            showHUDSuccess(host(), QStringLiteral("Copied"));
        else
            showHUDMessage(host(), QStringLiteral("Watching is paused"));
        // Half of the two seconds is used up when the load starts. The 1000 ms left fall well
        // inside the 3000 advanced below, so a hide timer that was not cancelled would take the
        // spinner away.
        clock.advance(1000);
        showHUDLoading(host());
        hud = platform::ProgressHUD::forView(host());
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Indeterminate);
        // Matters most in the success pass, where the mark was a custom view that must not stay on
        // in the spinner.
        EXPECT_EQ(hud->customView(), nullptr);
        EXPECT_EQ(hud->label()->text(), NSLocalizedString(QStringLiteral("Load_Loading")));
        EXPECT_EQ(hud->margin(), 20) << "a spinner of its own, not the message's box";
        clock.advance(3000);
        EXPECT_EQ(platform::ProgressHUD::forView(host()), hud) << "a spinner waits for its load";
        dismissHUDLoading(host());
        EXPECT_EQ(platform::ProgressHUD::forView(host()), nullptr);
    }
}

TEST_F(PageStates, EveryStateShowsAShippedPictureAndTheLoadingOneTurns) {
    // The loading state animates the shipped picture: frames of 22 points, looping.
    ovrin_displayLoadingView(host());
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(host());
    ASSERT_NE(overlay, nullptr);
    const platform::AnimatedImage& loading = overlay->indicatorView()->animatedImage();
    ASSERT_GE(loading.frames.size(), 8);
    EXPECT_EQ(loading.firstFrame().deviceIndependentSize().toSize(), QSize(22, 22));
    EXPECT_EQ(loading.loopCount, 0);
    // The tolerance is one millisecond per frame, room for rounding each frame's delay: 30 frames
    // may total 1970 to 2030 ms.
    EXPECT_NEAR(loading.totalDurationMs(), 2000, loading.frames.size());   // one turn in 2 seconds
    EXPECT_TRUE(overlay->indicatorView()->isAnimating());
    // The first and the middle frame lie half a turn apart, so differing pictures show that the
    // image turns and is not one still repeated.
    EXPECT_NE(loading.frames.first(), loading.frames.at(loading.frames.size() / 2));

    const OVRINPageLoadConfigzqv::Ptr states[] = {
        OVRINPageLoadConfigzqv::emptyConfig(),     OVRINPageLoadConfigzqv::failedConfig(),
        OVRINPageLoadConfigzqv::netErrorConfig(),  OVRINPageLoadConfigzqv::noMessageConfig(),
        OVRINPageLoadConfigzqv::ovrin_noPositionConfig(),
    };
    QSet<QString> names;
    for (const auto& state : states) {
        ovrin_displayPageLoading(host(), state);
        // The overlay pointer taken during loading is still used here, which relies on the display
        // call reusing it.
        EXPECT_FALSE(overlay->imageView()->image().isNull()) << state->imageName.toStdString();
        EXPECT_EQ(overlay->imageView()->image().deviceIndependentSize().toSize(), QSize(123, 131));
        names.insert(state->imageName);
    }
    EXPECT_EQ(names.size(), 4);   // failed and network error share theirs
}
