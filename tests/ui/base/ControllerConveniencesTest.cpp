// Standard bar buttons of a screen, the two share pages and the floating-window frame.

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/ProgressHUD.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/base/UIViewController+FloatingWindow.h"

#include <QPointer>
#include <gtest/gtest.h>

using platform::WidgetFinder;
using testing_support::spinUntil;

namespace {

// What a share page was made with.
struct ShareRequest {
    QString title;
    QImage image;
    QString link;
    // Kept so that a test can call it later, as a share page would when sharing is done.
    std::function<void()> completion;
    // Filled for snapshot pages; link requests leave it null and the margin at 0.
    platform::View* snapView = nullptr;
    double saveButtonRightMargin = 0;
};

class SharePage : public platform::ViewController {};

// Replaces the two share page factories in KitHooks with recorders, so a test sees both what a
// page was asked to show and that it was presented. One sandbox server serves the whole suite,
// while hooks, recorded requests and controllers belong to a single test.
class ControllerConveniences : public kittest::KitScreenFixture {
protected:
    static void SetUpTestSuite() {
        // Created once for the suite and shared through a static pointer. Whatever a test changes
        // in it, such as an added fault, has to be undone between tests.
        sandbox = new testing_support::SandboxFixture(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(sandbox->start()) << sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() {
        delete sandbox;
        sandbox = nullptr;
    }
    void SetUp() override {
        KitScreenFixture::SetUp();
        // A delay left over from an earlier test would slow the next one's downloads, so faults
        // are cleared before each test as well as after it.
        ASSERT_TRUE(sandbox->clearHttpFaults());
        // Two tests load the same square.png. Emptying the memory cache keeps a picture fetched by
        // one from standing in for the delayed download of the other.
        platform::ImageCache::shared().clearMemory();
        // The copy has to be taken before the factories are replaced, or the teardown would put
        // the recorders back.
        saved = KitHooks::shared();
        // The lambda captures the fixture and writes into its lists, so it must not stay in the
        // shared hooks after the test has ended.
        KitHooks::shared().makeShareLinkController = [this](const QString& title, const QImage& image,
                                                            const QString& link, std::function<void()> completion) {
            links.append({title, image, link, std::move(completion)});
            return std::make_shared<SharePage>();
        };
        KitHooks::shared().makeShareSnapController = [this](platform::View* view, double margin) {
            // Title, image, link and completion stay empty, as a snapshot request has none of
            // them.
            snaps.append({{}, {}, {}, {}, view, margin});
            return std::make_shared<SharePage>();
        };
    }
    void TearDown() override {
        // Restored first, while the fixture that the recorders point to still exists.
        KitHooks::shared() = saved;
        sandbox->clearHttpFaults();
        KitScreenFixture::TearDown();
    }

    // A screen pushed over a root in a navigation controller, on screen.
    platform::ViewController* pushedScreen() {
        nav = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
        showRoot(nav);
        auto top = std::make_shared<platform::ViewController>();
        nav->pushViewController(top, false);
        settle();
        return top.get();
    }
    // A view without a HUD and one whose HUD is hidden both count as not shown.
    bool hudShown(platform::ViewController* controller) const {
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(controller->view());
        return hud && hud->isVisible();
    }
    bool sharePageShown(platform::ViewController* controller) const {
        // With nothing presented the cast works on a null pointer and gives null, so the answer is
        // false.
        return dynamic_cast<SharePage*>(controller->presentedViewController()) != nullptr;
    }
    // Turns a server path into a full address on the sandbox, whose base is known once it has
    // started.
    QString imageUrl(const QString& path) const { return sandbox->httpUrl(path).toString(); }

    static testing_support::SandboxFixture* sandbox;
    KitHooks saved;
    QList<ShareRequest> links;
    QList<ShareRequest> snaps;
    std::shared_ptr<platform::NavigationController> nav;
};
testing_support::SandboxFixture* ControllerConveniences::sandbox = nullptr;

} // namespace

// Follows one slot through two owners: the text button is found by its title, tapped, then
// displaced by the image button.
TEST_F(ControllerConveniences, RightTextButtonRunsItsCallbackAndAnImageButtonReplacesIt) {
    platform::ViewController* top = pushedScreen();
    int edits = 0;
    platform::Button* edit = addNormalRightButtonWithText(top, QStringLiteral("Edit"), [&] { ++edits; });
    settle();
    WidgetFinder finder(nav->navigationBar());
    // The search has to return the very button the helper returned, which shows that it is really
    // in the bar and not merely created.
    ASSERT_EQ(finder.find(WidgetFinder::Role::Button, QStringLiteral("Edit")), edit);
    EXPECT_EQ(edit->currentTitleColor(), OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    // Size and weight are compared with a font built the same way, so the test does not depend on
    // the family the platform picks.
    EXPECT_EQ(edit->font().pointSizeF(), platform::Fonts::system(15, platform::FontWeight::Semibold).pointSizeF());
    EXPECT_EQ(edit->font().weight(), platform::Fonts::system(15, platform::FontWeight::Semibold).weight());
    driver->tap(edit);
    EXPECT_EQ(edits, 1);

    const QImage picture = platform::Images::named(QStringLiteral("ovrin_image_close"));
    int closes = 0;
    platform::Button* close = addNormalRightButtonWithImage(top, picture, [&] { ++closes; });
    settle();
    EXPECT_EQ(finder.find(WidgetFinder::Role::Button, QStringLiteral("Edit")), nullptr);
    // Exactly one item: the second helper replaces the list instead of adding to it.
    ASSERT_EQ(top->navigationItem()->rightBarButtonItems().size(), 1);
    EXPECT_EQ(top->navigationItem()->rightBarButtonItem()->customView(), close);
    EXPECT_TRUE(WidgetFinder::isShown(close));
    EXPECT_EQ(close->currentImage().size(), picture.size());
    driver->tap(close);
    EXPECT_EQ(closes, 1);
    // The edit count stays at 1 after the second tap, so the first button's callback is no longer
    // reached.
    EXPECT_EQ(edits, 1);
}

// A null callback has to be accepted. The tap changes nothing: the stack still holds two
// controllers, the root and the pushed screen.
TEST_F(ControllerConveniences, ARightButtonWithoutCallbackShowsButDoesNothing) {
    platform::ViewController* top = pushedScreen();
    platform::Button* done = addNormalRightButtonWithText(top, QStringLiteral("Done"), nullptr);
    settle();
    ASSERT_TRUE(WidgetFinder::isShown(done));
    driver->tap(done);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(WidgetFinder::isShown(done));
}

// The given callback takes the place of the usual pop. After the tap it has run once, and the
// stack still holds two controllers.
TEST_F(ControllerConveniences, TheThinBackArrowTakesTheLeftSideAndRunsTheScreensOwnBackLogic) {
    platform::ViewController* top = pushedScreen();
    int backs = 0;
    addBackLineButtonWithBlock(top, [&] { ++backs; });
    settle();
    platform::BarButtonItem* item = top->navigationItem()->leftBarButtonItem();
    ASSERT_NE(item, nullptr);
    // The arrow is wrapped as the item's custom view, so it is reached through the item and cast
    // back to a button.
    auto* arrow = qobject_cast<platform::Button*>(item->customView());
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->currentImage().isNull());
    ASSERT_TRUE(WidgetFinder::isShown(arrow));
    driver->tap(arrow);
    settle();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(nav->viewControllers().size(), 2);

    top->setTitle(QStringLiteral("Personal data"));
    addNormalRightButtonWithText(top, QStringLiteral("Save"), nullptr);
    settle();
    const QString path = testing_support::renderPath(QStringLiteral("base_bar_buttons.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));
}

// Covers texts that spell out a null value as well as a null string. For each of them the call has
// to end without any visible effect.
TEST_F(ControllerConveniences, AnAddressThatIsNoUsableTextShowsNeitherHudNorSharePage) {
    for (const QString& address : {QStringLiteral("null"), QStringLiteral("nil"), QStringLiteral("NULL"),
                                   QStringLiteral("NSNull"), QString()}) {
        SCOPED_TRACE(address.toStdString());
        shareWithTitle(screen.get(), QStringLiteral("Gold"), address, QStringLiteral("https://example.com/x"));
        // Checked before settling, because a HUD would be up as soon as the call returns, as the
        // download test shows. The share page is checked afterwards, since it could come later.
        EXPECT_FALSE(hudShown(screen.get()));
        settle();
        EXPECT_TRUE(links.isEmpty());
        EXPECT_FALSE(sharePageShown(screen.get()));
    }
}

TEST_F(ControllerConveniences, ThePictureIsDownloadedUnderAHudThenTheSharePageOpensWithIt) {
    // The 300 ms delay keeps the download open long enough to see the state in between: HUD
    // visible and no page requested yet.
    ASSERT_TRUE(sandbox->addHttpFault({{"action", "delay"}, {"delayMs", 300}, {"path", "/images/*"}}));
    const QString link = QStringLiteral("https://example.com/invite?code=7");
    shareWithTitle(screen.get(), QStringLiteral("Invite"), imageUrl(QStringLiteral("/images/square.png")), link);
    EXPECT_TRUE(hudShown(screen.get()));
    EXPECT_TRUE(links.isEmpty());

    ASSERT_TRUE(spinUntil([&] { return !links.isEmpty(); }, 10000));
    EXPECT_FALSE(hudShown(screen.get()));
    EXPECT_TRUE(sharePageShown(screen.get()));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].title, QStringLiteral("Invite"));
    EXPECT_EQ(links[0].link, link);
    // The size shows that the picture that arrived was handed on, and not an empty image.
    EXPECT_EQ(links[0].image.size(), QSize(24, 24));
}

// Neither path yields a picture. The page still has to open with title and link intact and a null
// image, and the HUD has to go away as it does after a success.
TEST_F(ControllerConveniences, AFailedDownloadStillOpensTheSharePageWithoutAPicture) {
    const QString link = QStringLiteral("https://example.com/a");
    for (const QString& path : {QStringLiteral("/images/none.png"), QStringLiteral("/index.html")}) {
        SCOPED_TRACE(path.toStdString());
        // The list is emptied for each path, otherwise the wait below would end at once on the
        // request from the pass before.
        links.clear();
        shareWithTitle(screen.get(), QStringLiteral("News"), imageUrl(path), link);
        ASSERT_TRUE(spinUntil([&] { return !links.isEmpty(); }, 10000));
        EXPECT_TRUE(links[0].image.isNull());
        EXPECT_EQ(links[0].title, QStringLiteral("News"));
        EXPECT_EQ(links[0].link, link);
        EXPECT_FALSE(hudShown(screen.get()));
        EXPECT_TRUE(sharePageShown(screen.get()));
        // Dismissed so that the next pass starts without a presented page and its check cannot
        // succeed on the old one.
        screen->dismissViewController(false);
        settle();
    }
}

// The delay makes the order certain: the screen is released while its picture is still on the way.
TEST_F(ControllerConveniences, AScreenGoneBeforeTheDownloadEndsOpensNothing) {
    ASSERT_TRUE(sandbox->addHttpFault({{"action", "delay"}, {"delayMs", 200}, {"path", "/images/*"}}));
    auto gone = std::make_shared<platform::ViewController>();
    // The QPointer turns null when the object is destroyed. It proves that the pending download
    // does not keep the screen alive.
    QPointer<platform::ViewController> watch = gone.get();
    shareWithTitle(gone.get(), QStringLiteral("Late"), imageUrl(QStringLiteral("/images/square.png")),
                   QStringLiteral("https://example.com/b"));
    gone.reset();
    settle();
    ASSERT_TRUE(watch.isNull());
    ASSERT_TRUE(testing_support::answersIn()); // the late download
    settle();
    // Even the factory must not be called, so the check is on the recorded requests and not on a
    // presented page.
    EXPECT_TRUE(links.isEmpty());
}

// With a picture already in hand there is nothing to wait for, so the page is expected right after
// the call, without settling.
TEST_F(ControllerConveniences, SharePagesArePresentedAtOnceWithWhatTheScreenGave) {
    const QImage picture(10, 10, QImage::Format_ARGB32);
    int shared = 0;
    shareWithTitle(screen.get(), QStringLiteral("Title"), picture, QStringLiteral("https://example.com/c"),
                   [&] { ++shared; });
    EXPECT_TRUE(sharePageShown(screen.get()));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].image.size(), QSize(10, 10));
    ASSERT_TRUE(links[0].completion);
    // Calling the recorded completion by hand shows that the screen's callback was passed through
    // to the page.
    links[0].completion();
    EXPECT_EQ(shared, 1);
    screen->dismissViewController(false);
    settle();

    auto* card = new platform::View(screen->view());
    showShareWithSnapView(screen.get(), card);
    EXPECT_TRUE(sharePageShown(screen.get()));
    screen->dismissViewController(false);
    settle();
    showShareWithSnapView(screen.get(), card, 40);
    ASSERT_EQ(snaps.size(), 2);
    EXPECT_EQ(snaps[0].snapView, card);
    // The first call gave no margin and gets the default of 27; the second passes 40 explicitly.
    EXPECT_EQ(snaps[0].saveButtonRightMargin, 27);
    EXPECT_EQ(snaps[1].saveButtonRightMargin, 40);
}

// The frame is kept per controller: after one has been set, a fresh controller still reports an
// empty rectangle. The width of 150.5 shows that fractions survive.
TEST_F(ControllerConveniences, TheFloatingWindowFrameIsZeroUntilSet) {
    EXPECT_EQ(qzr_apearFrame(screen.get()), QRectF(0, 0, 0, 0));
    setQzr_apearFrame(screen.get(), QRectF(10, 20, 150.5, 80));
    EXPECT_EQ(qzr_apearFrame(screen.get()), QRectF(10, 20, 150.5, 80));
    EXPECT_EQ(qzr_apearFrame(std::make_shared<platform::ViewController>().get()), QRectF());
}
