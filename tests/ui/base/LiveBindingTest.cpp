// The kit's binding of a page to live states: drawn at once and on every change of what a
// state holds or of its status, read again each time the page appears, an action disabled
// while the server has ended its object, and the page leaving its stack once the object it
// shows was ended.

#include "foundation/livestate/LiveList.h"
#include "platform/ui/view/Button.h"
#include "support/TestSupport.h"
#include "tests/support/ScreenFixture.h"
#include "ui/base/LiveBinding.h"

#include <gtest/gtest.h>

namespace {

struct Deal {
    QString id;
};

class LiveBindingTest : public testing_support::ScreenFixture<> {
protected:
    int reads = 0;
    // The reader finishes inside the call itself, so the list goes live before the call that
    // caused the read returns, and the tests can check status and counts without waiting for an
    // answer.
    LiveList<Deal> deals{[](const Deal& deal) { return deal.id; }, [this](LiveRead read) {
                             ++reads;
                             read.finish(true);
                         }};
};

TEST_F(LiveBindingTest, APageDrawsAtOnceAndOnEveryChangeAndReadsAgainEachTimeItAppears) {
    auto root = show(std::make_shared<platform::ViewController>());
    auto page = std::make_shared<platform::ViewController>();
    int draws = 0;
    // Nothing here deletes the binding. It goes with its page, as the watching test further down
    // shows by releasing the pages.
    auto* live = new LiveBinding(*page);
    live->show(deals, [&] { ++draws; });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(reads, 0) << "not on screen yet";

    push(page);
    EXPECT_EQ(reads, 1);
    // The read delivers no deals, so the second draw comes from the status change alone: one draw
    // from show, one from going live, then a third from the replace below.
    EXPECT_EQ(draws, 2) << "its status moved: read, live";
    deals.replace({{"1"}});
    EXPECT_EQ(draws, 3);

    push(std::make_shared<platform::ViewController>());
    // Covering the page reads nothing. The second read comes when the pop brings the page back,
    // and settle lets that happen before the count is checked.
    EXPECT_EQ(reads, 1);
    nav->popViewController(false);
    settle();
    EXPECT_EQ(reads, 2) << "back on screen";
}

TEST_F(LiveBindingTest, AnActionIsDisabledOnceTheServerEndedItsObjectAndThePageLeaves) {
    auto root = show(std::make_shared<platform::ViewController>());
    deals.replace({{"1"}, {"2"}});
    auto page = std::make_shared<platform::ViewController>();
    auto* close = new platform::Button(page->view());
    auto* live = new LiveBinding(*page);
    live->show(deals, [] {});
    live->enableWhileHeld(deals, QStringLiteral("1"), *close);
    live->leaveWhenEnded(deals, QStringLiteral("1"));
    push(page);
    EXPECT_TRUE(close->isEnabled());

    deals.replace({{"2"}});
    EXPECT_FALSE(close->isEnabled()) << "the server ended the object";
    // The control is disabled within the replace, while leaving the stack may take longer, so the
    // event loop runs before the top page is checked.
    settle();
    EXPECT_EQ(nav->topViewController(), root.get()) << "the page of an ended object leaves";
}

TEST_F(LiveBindingTest, AControlTheBindingDisabledComesBackWithItsObjectAndAPagesOwnDisablingStands) {
    auto page = show(std::make_shared<platform::ViewController>());
    auto* act = new platform::Button(page->view());
    auto* off = new platform::Button(page->view());
    // Disabled before the binding sees it, so the binding has to tell its own disabling from the
    // page's.
    off->setEnabled(false);
    auto* live = new LiveBinding(*page);
    live->enableWhileHeld(deals, QStringLiteral("7"), *act);
    live->enableWhileHeld(deals, QStringLiteral("7"), *off);
    EXPECT_TRUE(act->isEnabled()) << "not known yet: the page decides";

    // A filled list without "7" is what disables the control. An object not known yet leaves it as
    // the page set it.
    deals.replace({{"8"}});
    EXPECT_FALSE(act->isEnabled());
    deals.put({"7"});
    EXPECT_TRUE(act->isEnabled());
    EXPECT_FALSE(off->isEnabled()) << "disabled by the page, not by the binding";

    // Bound to another object: follows that one.
    live->enableWhileHeld(deals, QStringLiteral("9"), *act);
    // The list now holds "8" and "7" but not "9", so binding again disables at once a control that
    // was enabled a moment before.
    EXPECT_FALSE(act->isEnabled());
}

TEST_F(LiveBindingTest, TheBindingsStatusIsTheLeastLiveOfItsStates) {
    auto page = show(std::make_shared<platform::ViewController>());
    LiveList<Deal> failing{[](const Deal& deal) { return deal.id; }, [](LiveRead read) { read.finish(false); }};
    auto* live = new LiveBinding(*page);
    QList<LiveStatus> told;
    QObject::connect(live, &LiveBinding::statusChanged, [&](LiveStatus status) { told.append(status); });
    live->show(deals, [] {});
    EXPECT_EQ(live->status(), LiveStatus::Live);
    // One live state and one failed state give Failed, even though the first list itself is still
    // live.
    live->show(failing, [] {});
    EXPECT_EQ(live->status(), LiveStatus::Failed);
    EXPECT_EQ(told.last(), LiveStatus::Failed);
}

} // namespace

namespace {

TEST_F(LiveBindingTest, AStateIsWatchedWhileABindingShowingItLives) {
    QList<bool> told;
    QObject::connect(&deals, &LiveState::watchedChanged, [&](bool watched) { told.append(watched); });
    auto first = std::make_shared<platform::ViewController>();
    auto second = std::make_shared<platform::ViewController>();
    (new LiveBinding(*first))->show(deals, [] {});
    (new LiveBinding(*second))->show(deals, [] {});
    // Neither page is ever on screen, so being watched depends on the bindings existing and not on
    // their pages appearing.
    EXPECT_TRUE(deals.isWatched());
    first.reset();
    EXPECT_TRUE(deals.isWatched()) << "one screen still shows it";
    second.reset();
    EXPECT_FALSE(deals.isWatched());
    // Two bindings give one true and one false: the signal marks the first binding's arrival and
    // the last one's end, and stays silent in between.
    EXPECT_EQ(told, (QList<bool>{true, false}));
}

} // namespace
