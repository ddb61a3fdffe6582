// The full-window gift animation: one gift at a time in order, the window dimmed by the
// gift's style while it plays, frozen with its room off screen, and a file that does not
// parse dropped from the cache.

#include "live/core/animation/SVGAManager.h"
#include "live/screens/gift/SVGAPlayer.h"
#include "live/screens/gift/SVGAView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/live/LiveTestSupport.h"

#include <QFile>

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

class GiftAnimation : public LiveSuite {
protected:
    void SetUp() override {
        LiveSuite::SetUp();
        const QList<OVRINZegoLiveGiftModel> gifts = giftCatalogue();
        ASSERT_EQ(gifts.size(), 4);
        for (const OVRINZegoLiveGiftModel& gift : gifts)
            (gift.type == QLatin1String("STAR") ? star : gift.type == QLatin1String("ROCKET") ? rocket : plain) = gift;
        ASSERT_TRUE(star.playsAnimation());
        ASSERT_TRUE(rocket.playsAnimation());
        ASSERT_FALSE(plain.playsAnimation());
        window = std::make_unique<platform::View>();
        window->setBackgroundColor(QColor(40, 44, 60));
        window->resize(390, 844);
        view = new SVGAView;
        view->setParent(window.get());
        view->setGeometry(window->rect());
        window->show();
    }
    std::unique_ptr<platform::View> window;
    SVGAView* view = nullptr;
    OVRINZegoLiveGiftModel star, rocket, plain;
};

} // namespace

TEST_F(GiftAnimation, GiftsPlayOneAfterAnotherWithTheirBackdrop) {
    // The rocket is not cached yet: fetched, then played.
    EXPECT_TRUE(SVGAManager::getCache(rocket.fileUrl).isEmpty());
    view->showGiftAnimation(rocket);
    view->showGiftAnimation(plain); // no animation: ignored
    // Offered while the rocket's file is on its way: the star waits its turn.
    view->showGiftAnimation(star);
    EXPECT_EQ(view->waitAnimationArray().size(), 1) << "the star waits";
    ASSERT_TRUE(spinUntil([&] { return view->isAnimating(); }, 10000));
    EXPECT_EQ(view->currentAnimationModel()->type, QStringLiteral("ROCKET"));
    EXPECT_FALSE(SVGAManager::getCache(rocket.fileUrl).isEmpty());
    EXPECT_EQ(view->backgroundColor(), QColor(0, 0, 0, 153)) << "60 % black behind the rocket";
    EXPECT_EQ(view->waitAnimationArray().size(), 1);
    // A frame for a person to look at.
    view->player()->stepToFrame(10);
    const QImage frame = platform::ScreenRender::render(window.get(), 1.0);
    EXPECT_TRUE(frame.save(testing_support::renderPath(QStringLiteral("live_gift_animation.png"))));
    int lit = 0;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8)
            lit += frame.pixelColor(x, y).lightness() > 60 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the gift's picture is drawn over the dimmed window";
    EXPECT_LT(frame.pixelColor(5, 5).lightness(), QColor(40, 44, 60).lightness()) << "the window is dimmed";
    // The rocket ends; the star follows, without a backdrop.
    ASSERT_TRUE(spinUntil([&] {
        return view->isAnimating() && view->currentAnimationModel() && view->currentAnimationModel()->type == "STAR";
    }, 10000));
    EXPECT_EQ(view->backgroundColor().alpha(), 0);
    EXPECT_TRUE(view->waitAnimationArray().isEmpty());
    ASSERT_TRUE(spinUntil([&] { return !view->isAnimating(); }, 5000));
    EXPECT_FALSE(view->currentAnimationModel());
}

TEST_F(GiftAnimation, FreezingStopsAndDropsWhatWaits) {
    view->showGiftAnimation(rocket);
    ASSERT_TRUE(spinUntil([&] { return view->isAnimating(); }, 10000));
    view->showGiftAnimation(star);
    view->showGiftAnimation(star);
    view->setFreeze(true);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FALSE(view->player()->isAnimating());
    EXPECT_TRUE(view->waitAnimationArray().isEmpty());
    EXPECT_EQ(view->backgroundColor().alpha(), 0);
    view->showGiftAnimation(star);
    testing_support::spinFor(100);
    EXPECT_FALSE(view->isAnimating()) << "ignored while frozen";
    view->setFreeze(false);
    view->showGiftAnimation(star);
    ASSERT_TRUE(spinUntil([&] { return view->isAnimating(); }, 10000));
}

TEST_F(GiftAnimation, AFileThatDoesNotParseIsDroppedAndFetchedAgain) {
    bool cached = false;
    SVGAManager::cacheSVGA(star.fileUrl, [&cached](bool ok) { cached = ok; });
    ASSERT_TRUE(spinUntil([&] { return cached; }, 10000));
    {
        QFile file(SVGAManager::getCache(star.fileUrl));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no animation");
    }
    view->showGiftAnimation(star);
    // Parsed off the main thread: the answer comes back, and it is the next gift's turn.
    ASSERT_TRUE(spinUntil([&] { return !view->currentAnimationModel(); }, 10000));
    EXPECT_FALSE(view->isAnimating());
    EXPECT_TRUE(SVGAManager::getCache(star.fileUrl).isEmpty()) << "the broken file is gone";
    // The next offer fetches it again and plays.
    view->showGiftAnimation(star);
    ASSERT_TRUE(spinUntil([&] { return view->isAnimating(); }, 10000));
}

TEST_F(GiftAnimation, AGiftWhoseFileDoesNotComeGivesWayToTheNext) {
    OVRINZegoLiveGiftModel missing = star;
    missing.type = QStringLiteral("MISSING");
    missing.fileUrl = sandbox().httpUrl(QStringLiteral("/live/animation/missing.svga")).toString();
    view->showGiftAnimation(missing);
    view->showGiftAnimation(star);
    EXPECT_EQ(view->waitAnimationArray().size(), 1);
    ASSERT_TRUE(spinUntil([&] {
        return view->isAnimating() && view->currentAnimationModel() && view->currentAnimationModel()->type == "STAR";
    }, 10000));
    EXPECT_TRUE(SVGAManager::getCache(missing.fileUrl).isEmpty());
}
