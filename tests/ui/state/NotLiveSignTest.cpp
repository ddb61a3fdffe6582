// The kit's not-live sign on a page: the bar shows while any of its sources is not live and
// goes once all of them are live again, telling the page each time the word turns; it lies
// under the page's header and follows it; a figure's colour is the not-live grey meanwhile.

#include "../KitScreenFixture.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/livestate/LiveValue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/View.h"
#include "ui/state/NotLiveSign.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kPricesChanged = QStringLiteral("NotLiveSignTestPricesChanged");

class NotLiveSignTest : public kittest::KitScreenFixture {
protected:
    bool barShown(const kit::NotLiveSign& sign) const { return sign.bar()->isVisible(); }

    bool pricesLive = true;
    bool roomLive = true;
};

} // namespace

TEST_F(NotLiveSignTest, ShowsWhileAnySourceIsNotLiveAndTellsThePageWhenTheWordTurns) {
    QList<bool> told;
    auto* sign = new kit::NotLiveSign(*screen->view(),
                                      {LiveSource::posting(kPricesChanged, [this] { return pricesLive; }),
                                       LiveSource{[this] { return roomLive; }, {}}},
                                      [&](bool live) { told.append(live); });
    EXPECT_TRUE(sign->isLive());
    EXPECT_FALSE(barShown(*sign));

    pricesLive = false;
    platform::NotificationCenter::defaultCenter().post(kPricesChanged);
    EXPECT_FALSE(sign->isLive());
    EXPECT_TRUE(barShown(*sign));
    EXPECT_EQ(platform::WidgetFinder::textOf(sign->bar()), QStringLiteral("Not live: reconnecting…"));

    // Another source down meanwhile, the first back: still not live, nothing new to tell.
    roomLive = false;
    sign->recheck();
    pricesLive = true;
    platform::NotificationCenter::defaultCenter().post(kPricesChanged);
    EXPECT_TRUE(barShown(*sign));
    roomLive = true;
    sign->recheck();
    EXPECT_FALSE(barShown(*sign));
    EXPECT_EQ(told, (QList<bool>{false, true}));
}

TEST_F(NotLiveSignTest, TheBarLiesUnderThePagesHeaderAndFollowsIt) {
    auto* header = new platform::View;
    auto* holder = new platform::View;
    screen->view()->addSubview(holder);
    holder->setFrame(QRect(0, 40, 390, 100));
    holder->addSubview(header);
    header->setFrame(QRect(0, 10, 390, 44));
    pricesLive = false;
    auto* sign = new kit::NotLiveSign(*screen->view(), {LiveSource{[this] { return pricesLive; }, {}}});
    sign->setBelow(header);
    ASSERT_TRUE(barShown(*sign));
    EXPECT_EQ(sign->bar()->geometry(), QRect(0, 94, screen->view()->width(), 28));
    // The header's holder moves (a list scrolls it): the bar goes with it.
    holder->move(0, 0);
    EXPECT_EQ(sign->bar()->y(), 54);
    sign->setText(QStringLiteral("Reconnecting…"));
    EXPECT_EQ(platform::WidgetFinder::textOf(sign->bar()), QStringLiteral("Reconnecting…"));
}

TEST(NotLiveSignColours, AFigureIsInItsLiveColourOnlyWhileLive) {
    const QColor rise(Qt::red);
    EXPECT_EQ(kit::NotLiveSign::figureColour(rise, true), rise);
    EXPECT_EQ(kit::NotLiveSign::figureColour(rise, false), OVRINThemeManagerzqv::sharedManager().kit.notLiveFigure);
}

// A live state a page shows: a read on its way is no outage; a failed read is at once; a
// state Stale for longer than the grace is too; and it is live again once read.
TEST_F(NotLiveSignTest, FollowsALiveStatesStatusWithAGraceForAReadOnItsWay) {
    QList<LiveRead> out;
    LiveValue<QString> state{[&](LiveRead read) { out.append(read); }};
    auto* sign = new kit::NotLiveSign(*screen->view(), {kit::NotLiveSign::stateSource(state)});
    EXPECT_FALSE(barShown(*sign)) << "a state nobody asked for yet";
    state.refresh(RefreshCause::Shown);
    EXPECT_FALSE(barShown(*sign)) << "its first read is on its way";
    out.takeFirst().finish(false);
    EXPECT_TRUE(barShown(*sign)) << "the read failed";
    state.refresh(RefreshCause::OwnAction);
    const LiveRead read = out.takeFirst();
    state.set(QStringLiteral("read"));
    read.finish(true);
    EXPECT_FALSE(barShown(*sign));

    state.clear();
    state.refresh(RefreshCause::Shown);
    EXPECT_FALSE(barShown(*sign));
    EXPECT_TRUE(testing_support::spinUntil([&] { return barShown(*sign); }, 5000)) << "Stale past the grace";
    out.takeFirst().finish(true);
    EXPECT_FALSE(barShown(*sign));
}
