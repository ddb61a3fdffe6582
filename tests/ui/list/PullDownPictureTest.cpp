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
    // A list whose top inset is as tall as the header (room for a filter bar over it) keeps
    // the header in that inset while it rests at its first row.
    const double tall = RefreshHeader::kHeight;
    const struct {
        const char* how;
        double topInset;
        std::function<void(platform::ScrollView&)> show;
        RefreshComponent::State shownState;
    } cases[] = {
        {"pulled into view", 0, [](platform::ScrollView& s) { s.setContentOffset(QPointF(0, -20)); },
         RefreshComponent::State::Idle},
        {"pulled past its top inset", tall,
         [tall](platform::ScrollView& s) { s.setContentOffset(QPointF(0, -tall - 20)); },
         RefreshComponent::State::Idle},
        {"refreshing by itself", 0, [](platform::ScrollView& s) { ovrin_startPullDownRefresh(&s); },
         RefreshComponent::State::Refreshing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        platform::ScrollView scroll;
        scroll.resize(375, 600);
        scroll.setContentSize(QSizeF(375, 2000));
        scroll.setContentInset(QMarginsF(0, c.topInset, 0, 0));
        scroll.show();
        int refreshes = 0;
        ovrin_addPullDownResreshHandler(&scroll, [&refreshes] { ++refreshes; });
        RefreshHeader* header = RefreshHeader::of(&scroll);
        ASSERT_NE(header, nullptr);
        // Above the content, scrolled further away, and back at the first row: nothing
        // decoded or shown yet.
        EXPECT_EQ(shownFrames(header), 0);
        scroll.setContentOffset(QPointF(0, 300));
        EXPECT_EQ(shownFrames(header), 0);
        scroll.setContentOffset(QPointF(0, -c.topInset));
        EXPECT_EQ(shownFrames(header), 0);

        c.show(scroll);
        EXPECT_EQ(header->state(), c.shownState);
        EXPECT_EQ(shownFrames(header), frames);
        EXPECT_TRUE(header->imageView()->isAnimating());
        // Every later state shows the same picture.
        ovrin_stopPullDownRefresh(&scroll);
        scroll.setContentOffset(QPointF(0, -c.topInset));
        EXPECT_EQ(header->state(), RefreshComponent::State::Idle);
        EXPECT_EQ(shownFrames(header), frames);
        ovrin_startPullDownRefresh(&scroll);
        EXPECT_EQ(header->state(), RefreshComponent::State::Refreshing);
        EXPECT_EQ(shownFrames(header), frames);
        EXPECT_GE(refreshes, 1);
        ovrin_stopPullDownRefresh(&scroll);
    }
}
