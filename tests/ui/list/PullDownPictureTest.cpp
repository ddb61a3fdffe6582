// The pull-down header of a list decodes its loading picture when it first shows.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/ScrollView.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/LoadingPicture.h"

#include <gtest/gtest.h>

using platform::RefreshComponent;
using platform::RefreshHeader;

namespace {

qsizetype shownFrames(const RefreshHeader* header) { return header->imageView()->animatedImage().frames.size(); }

} // namespace

TEST(PullDownPicture, IsMadeWhenTheHeaderFirstShowsAndStaysForEveryState) {
    const qsizetype frames = ovrin_loadingPicture(1500).frames.size();
    ASSERT_GT(frames, 1);
    const struct {
        const char* how;
        std::function<void(platform::ScrollView&)> show;
        RefreshComponent::State shownState;
    } cases[] = {
        {"pulled into view", [](platform::ScrollView& s) { s.setContentOffset(QPointF(0, -20)); },
         RefreshComponent::State::Idle},
        {"refreshing by itself", [](platform::ScrollView& s) { ovrin_startPullDownRefresh(&s); },
         RefreshComponent::State::Refreshing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        platform::ScrollView scroll;
        scroll.resize(375, 600);
        scroll.setContentSize(QSizeF(375, 2000));
        scroll.show();
        int refreshes = 0;
        ovrin_addPullDownResreshHandler(&scroll, [&refreshes] { ++refreshes; });
        RefreshHeader* header = RefreshHeader::of(&scroll);
        ASSERT_NE(header, nullptr);
        // Above the content, and scrolled further away: nothing decoded or shown yet.
        EXPECT_EQ(shownFrames(header), 0);
        scroll.setContentOffset(QPointF(0, 300));
        EXPECT_EQ(shownFrames(header), 0);
        scroll.setContentOffset(QPointF(0, 0));
        EXPECT_EQ(shownFrames(header), 0);

        c.show(scroll);
        EXPECT_EQ(header->state(), c.shownState);
        EXPECT_EQ(shownFrames(header), frames);
        EXPECT_TRUE(header->imageView()->isAnimating());
        // Every later state shows the same picture.
        ovrin_stopPullDownRefresh(&scroll);
        scroll.setContentOffset(QPointF(0, 0));
        EXPECT_EQ(header->state(), RefreshComponent::State::Idle);
        EXPECT_EQ(shownFrames(header), frames);
        ovrin_startPullDownRefresh(&scroll);
        EXPECT_EQ(header->state(), RefreshComponent::State::Refreshing);
        EXPECT_EQ(shownFrames(header), frames);
        EXPECT_GE(refreshes, 1);
        ovrin_stopPullDownRefresh(&scroll);
    }
}
