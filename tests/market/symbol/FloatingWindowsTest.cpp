/*
 * Drives the floating price windows through a real screen: where a new window is placed, how it is
 * dragged, stored and restored, how its price and colour follow ticks, and how a quotation page
 * shrinks into it and grows out again. The tests share one manager, which they replace to act out
 * a restart of the app; the new manager then reads its windows from the user defaults under the
 * signed-in user's key. Storage and sign-in therefore have to be arranged before the manager is
 * replaced. Waits on the network or an animation poll with a spin helper, and the places compared
 * are worked out for a screen of 375 by 667 points.
 */
#include "market/bases/floating/OVRINFloatingWindowDeleteViewzqv.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Label.h"
#include "tests/user/UserScreenSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testing_support::spinFor;
using testing_support::spinUntil;

// The defaults put bid above yc, 1.10000 against 1.00000, so a test that expects grey for such a
// symbol shows that the colour does not come from these two values when the window is made.
OVRINSymbolModelzqv parkedSymbol(const QString& code, const QString& bid = "1.10000", const QString& yc = "1.00000") {
    OVRINSymbolModelzqv symbol;
    symbol.symbolCode = code;
    symbol.bid = bid;
    symbol.yc = yc;
    return symbol;
}

// Gives each test a newly signed-in user and a new manager on a fixed screen size. The helpers
// read the manager's models, the stored list and the window views separately, so a test can tell
// which of the three is out of step.
class FloatingWindowsTest : public usertest::UserScreenSuite {
protected:
    void SetUp() override {
        // The small phone without a notch (only its status bar) the places below are worked
        // out for.
        platform::DeviceProfile profile;
        // The places expected in the tests follow from this size: with windows of 55 points the
        // right column stands at x = 375 - 55 = 320, and the lowest place is y = 667 - 55 = 612.
        // Changing the size means working out the frames again.
        profile.screenSize = QSizeF(375, 667);
        profile.safeArea = QMarginsF(0, 20, 0, 0);
        platform::DeviceProfile::setCurrent(profile);
        UserScreenSuite::SetUp();
        // The page tests open the detail page by its URL, which needs the classes and the routes
        // registered first.
        ovrin_registerMarketClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        OVRINFloatingWindowManagerzqv::replaceSharedManager();
        // Windows are stored under a key that ends in the user's id, so a new user starts with no
        // windows from an earlier test.
        signInNewUser(AccountKind::Email, newEmail());
        settle();
    }
    void TearDown() override {
        // The manager and the socket are shared instances that would outlive the test, so both are
        // replaced before the base class takes its part down.
        OVRINFloatingWindowManagerzqv::replaceSharedManager();
        OVRINQuotationSocketzqv::resetSharedInstance();
        UserScreenSuite::TearDown();
    }
    static OVRINFloatingWindowManagerzqv& manager() { return OVRINFloatingWindowManagerzqv::sharedManager(); }
    // The frames come in the order of the manager's models, which is the order of adding, so a
    // comparison checks the order too.
    static QList<QRectF> frames() {
        QList<QRectF> out;
        for (const auto& model : manager().floatingWindowModels())
            out.append(model->frame);
        return out;
    }
    // Reads what is on disk for the current user, not what the manager holds. Missing or
    // unreadable data parses to a null document, whose array is empty, so a test then sees a size
    // of 0.
    static QJsonArray stored() {
        return QJsonDocument::fromJson(platform::UserDefaults::standard().data(OVRINFloatingWindowManagerzqv::storageKey()))
            .array();
    }
    OVRINFloatingWindowViewzqv* windowOf(const QString& code) { return manager().ovrin_floatingWindowViewWithSymbolCode(code); }
    // A finger's drag of the window by the distance, released there.
    void drag(OVRINFloatingWindowViewzqv* view, const QPointF& by) {
        // The finger takes hold at the centre, so the distance moved by the finger is the distance
        // asked of the window.
        const QPointF start = driver->centerOf(view);
        driver->press(start);
        const int steps = 6;
        // Six equal moves; the last factor is 6/6 = 1, so the finger ends exactly at the full
        // distance. The cast keeps the division from being an integer one, which would give 0 for
        // the first five.
        for (int i = 1; i <= steps; ++i)
            driver->moveTo(start + by * (double(i) / steps));
        // The window takes its final place only on release, so the helper settles before a caller
        // looks at the frame.
        driver->release();
        settle();
    }
};

TEST_F(FloatingWindowsTest, NewWindowsFillTheRightColumnThenTheLeftThenGoAbove) {
    EXPECT_EQ(manager().defaultRightFloatingWindowFrame(), QRectF(320, 104, 55, 55));
    EXPECT_EQ(manager().defaultLeftFloatingWindowFrame(), QRectF(0, 104, 55, 55));
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD"));
    manager().ovrin_addFloatingWindow(parkedSymbol("GBPUSD"));
    EXPECT_EQ(frames(), (QList<QRectF>{QRectF(320, 104, 55, 55), QRectF(320, 199, 55, 55)})) << "104 + 55 + 40";

    struct Case {
        const char* what;
        QList<QRectF> existing;
        QRectF expected;
    };
    // The numbers follow from a window of 55 and a gap of 40. Between two windows a new one needs
    // bottoms more than 40 + 55 + 55 = 150 apart. Below a column it needs 40 + 55 = 95 points:
    // after a top of 517 the bottom is 572 and 667 - 572 = 95 just fits, while a top of 531 leaves
    // 81. With both columns full it goes 95 above the higher of the two top windows, so 532 gives
    // 437 and 430 gives 335.
    const Case cases[] = {
        {"bottoms 150 apart: no gap", {QRectF(320, 104, 55, 55), QRectF(320, 254, 55, 55)}, QRectF(320, 349, 55, 55)},
        {"bottoms 150.5 apart: the gap", {QRectF(320, 104, 55, 55), QRectF(320, 254.5, 55, 55)}, QRectF(320, 199, 55, 55)},
        {"80 points below the right column: full", {QRectF(320, 532, 55, 55), QRectF(0, 300, 55, 55)}, QRectF(0, 395, 55, 55)},
        {"95 points below: below it, its bottom on the screen's", {QRectF(320, 517, 55, 55), QRectF(0, 300, 55, 55)}, QRectF(320, 612, 55, 55)},
        {"81 points below, but it would reach past the bottom: the left column",
         {QRectF(320, 531, 55, 55), QRectF(0, 300, 55, 55)},
         QRectF(0, 395, 55, 55)},
        {"47 points below the left column, too little for a window: above the higher top",
         {QRectF(320, 532, 55, 55), QRectF(0, 565, 55, 55)},
         QRectF(320, 437, 55, 55)},
        {"both full, the right top higher", {QRectF(320, 532, 55, 55), QRectF(0, 572, 55, 55)}, QRectF(320, 437, 55, 55)},
        {"both full, the left top higher",
         {QRectF(320, 532, 55, 55), QRectF(0, 430, 55, 55), QRectF(0, 572, 55, 55)},
         QRectF(0, 335, 55, 55)},
    };
    for (const Case& c : cases) {
        // The manager and the stored list both have to be cleared between cases. A manager
        // restores what is stored, and a NEW left from the case before would be left alone by the
        // add and keep its old frame.
        OVRINFloatingWindowManagerzqv::replaceSharedManager();
        platform::UserDefaults::standard().remove(OVRINFloatingWindowManagerzqv::storageKey());
        for (int i = 0; i < c.existing.size(); ++i) {
            const QString code = QStringLiteral("SYM%1").arg(i);
            manager().ovrin_addFloatingWindow(parkedSymbol(code));
            // Moves the window from its automatic place to the one the case asks for, so that only
            // the placing of NEW is under test.
            windowOf(code)->setWindowFrame(c.existing.at(i));
        }
        manager().ovrin_addFloatingWindow(parkedSymbol("NEW"));
        // The next line reads through this pointer, so a missing window has to end the test here.
        ASSERT_NE(windowOf("NEW"), nullptr) << c.what;
        EXPECT_EQ(windowOf("NEW")->viewModel()->frame, c.expected) << c.what;
    }
}

TEST_F(FloatingWindowsTest, FiveAtMostOnePerSymbolAndAWindowShowsItsBidInGreyFirst) {
    const QStringList codes{"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "BTCUSD"};
    for (const QString& code : codes)
        manager().ovrin_addFloatingWindow(parkedSymbol(code));
    // The sixth symbol is refused: the count stays at five and the user sees a tip.
    manager().ovrin_addFloatingWindow(parkedSymbol("US30"));
    EXPECT_EQ(manager().floatingWindowModels().size(), 5);
    EXPECT_TRUE(spinUntil([&] { return showsText(NSLocalizedString("Float_Window_Max_Tip")); }));
    // The different bid makes an overwritten price visible: the window would show 9.9 instead of
    // 1.10000.
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD", "9.9"));
    EXPECT_EQ(windowOf("EURUSD")->viewModel()->price, "1.10000") << "a symbol with a window is left alone";

    OVRINFloatingWindowViewzqv* first = windowOf("EURUSD");
    EXPECT_EQ(first->contentL()->text(), "EURUSD\n1.10000");
    EXPECT_EQ(first->contentL()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(0)) << "grey until the first price";
    // On the right edge the rounded corners face the screen, so they are the left ones; on the
    // left edge it is the other way round.
    EXPECT_EQ(first->roundedCorners(), platform::Corner::Left);
    render("floating_windows_five.png");

    manager().ovrin_deleteFloatingWindow("GBPUSD");
    // Deleting writes the list at once, with no call to persistence() here.
    EXPECT_EQ(stored().size(), 4);
    manager().ovrin_addFloatingWindow(parkedSymbol("US30"));
    EXPECT_TRUE(manager().ovrin_judgeHasSymbolWithCode("US30"));
    // The five stood at 104, 199, 294, 389 and 484. Without the second, the bottoms at 159 and 349
    // are 190 apart, more than the 150 a gap needs, so the new window goes there and not below the
    // last.
    EXPECT_EQ(windowOf("US30")->viewModel()->frame, QRectF(320, 199, 55, 55)) << "the freed place";
}

TEST_F(FloatingWindowsTest, ADraggedWindowStaysOnScreenSnapsToAnEdgeOrGoesOnTheTarget) {
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD"));
    manager().ovrin_addFloatingWindow(parkedSymbol("XAUUSD"));
    OVRINFloatingWindowViewzqv* view = windowOf("EURUSD");
    auto* target = manager().floatingWindowDeleteView();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->y(), window->height()) << "waiting below the screen";

    // Past the left and top edges: stopped there, then on the left edge.
    drag(view, QPointF(-500, -500));
    // The limit at the top is the screen's edge, not the safe area: y reaches 0 although the
    // status bar takes 20 points.
    EXPECT_EQ(view->viewModel()->frame, QRectF(0, 0, 55, 55));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 55, 55));
    EXPECT_EQ(view->roundedCorners(), platform::Corner::Right);
    EXPECT_EQ(stored().at(0).toObject().value("frame").toArray(), (QJsonArray{0, 0, 55, 55})) << "stored after the drag";

    // Released where its snapped place would cover another window: back where it began.
    drag(view, QPointF(330, 199));
    // The drag would end on the right edge at (320, 199), exactly where XAUUSD stands. A taken
    // place is not searched around; the window returns to the frame it had before the drag.
    EXPECT_EQ(view->viewModel()->frame, QRectF(0, 0, 55, 55));

    // The centre on the centre line goes right.
    view->setWindowFrame(QRectF(375 / 2.0 - 27.5, 300, 55, 55));
    // x is 187.5 - 27.5 = 160, so the centre lies exactly on 187.5 and shows which side a tie goes
    // to. The height is kept.
    EXPECT_EQ(manager().ovrin_calculateFinalFrame(*view), QRectF(320, 300, 55, 55));

    // Onto the target: it lights, takes the window and slides away.
    view->setWindowFrame(QRectF(0, 0, 55, 55));
    const QPointF start = driver->centerOf(view);
    // The gesture is written out here because drag() releases at its end, and the lit target can
    // only be checked while the finger is still down.
    driver->press(start);
    driver->moveTo(start + QPointF(10, 10));
    driver->moveTo(QPointF(187, 650));
    settle();
    EXPECT_TRUE(target->highlighted());
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 to reach the edge.
    EXPECT_EQ(target->geometry().bottom() + 1, window->height()) << "shown while dragging";
    EXPECT_TRUE(target->circleView()->isVisible());
    render("floating_window_over_delete_target.png");
    driver->release();
    settle();
    EXPECT_FALSE(manager().ovrin_judgeHasSymbolWithCode("EURUSD"));
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(target->y(), window->height());
}

TEST_F(FloatingWindowsTest, EachUsersWindowsComeBackAtTheirNextSignInAndAfterARestart) {
    // Read now, because the id is needed for the storage key after this user has signed out.
    const QString firstUser = session().user()->userId;
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD"));
    manager().ovrin_addFloatingWindow(parkedSymbol("XAUUSD", "2300.00", "2310.00"));
    windowOf("XAUUSD")->setWindowFrame(QRectF(0, 250, 55, 55));
    // Writes the moved frame before the restart, so the next manager finds y = 250 and not the
    // place given on adding.
    manager().persistence();
    EXPECT_EQ(OVRINFloatingWindowManagerzqv::storageKey(), "kFloatingWindowCacheKey_" + firstUser);

    // A restart: the windows come back as the manager is made, where they were.
    OVRINFloatingWindowManagerzqv::replaceSharedManager();
    ASSERT_EQ(manager().floatingWindowModels().size(), 2);
    EXPECT_EQ(windowOf("XAUUSD")->geometry(), QRect(0, 250, 55, 55));
    EXPECT_EQ(windowOf("XAUUSD")->viewModel()->targetViewController, nullptr) << "no page survives a restart";
    // The price refresh puts the back end's prices in.
    ASSERT_TRUE(spinUntil([&] { return windowOf("XAUUSD")->viewModel()->price != "2300.00"; }, 10000));
    EXPECT_TRUE(windowOf("XAUUSD")->contentL()->text().startsWith("XAUUSD\n"));

    session().logout();
    settle();
    EXPECT_TRUE(manager().floatingWindowModels().isEmpty());
    // The models are gone as soon as the logout settles, but the views may leave the overlay a
    // little later, so either state is accepted first and then waited for.
    EXPECT_TRUE(window->overlayLayer()->findChildren<OVRINFloatingWindowViewzqv*>().isEmpty() ||
                spinUntil([&] { return window->overlayLayer()->findChildren<OVRINFloatingWindowViewzqv*>().isEmpty(); }));

    signInNewUser(AccountKind::Email, newEmail());
    EXPECT_TRUE(manager().floatingWindowModels().isEmpty()) << "another user has none";
    // This window is stored under the second user's key, so it must leave the first user's list of
    // two as it was.
    manager().ovrin_addFloatingWindow(parkedSymbol("USDJPY"));
    session().logout();

    // The first user again.
    const QByteArray stored = platform::UserDefaults::standard().data("kFloatingWindowCacheKey_" + firstUser);
    // The key is spelled out with the first user's id because storageKey() follows the session,
    // which no longer belongs to that user.
    EXPECT_EQ(QJsonDocument::fromJson(stored).array().size(), 2);
}

TEST_F(FloatingWindowsTest, WindowsStoredOffThisScreenComeBackInsideIt) {
    // Stored on a larger screen, or altered: past the right and bottom edges, above the top,
    // at another size.
    const QJsonArray list{
        QJsonObject{{"frame", QJsonArray{700, 900, 55, 55}}, {"price", "1.1"}, {"yc", "1.0"}, {"symbolCode", "EURUSD"}},
        QJsonObject{{"frame", QJsonArray{0, -30, 400, 400}}, {"price", "2300"}, {"yc", "2310"}, {"symbolCode", "XAUUSD"}},
    };
    // Stored before the manager is replaced, since the new one reads the list when it is made.
    platform::UserDefaults::standard().set(OVRINFloatingWindowManagerzqv::storageKey(),
                                           QJsonDocument(list).toJson(QJsonDocument::Compact));
    OVRINFloatingWindowManagerzqv::replaceSharedManager();
    // Each frame is brought back to 55 by 55 and then inside the screen: 700 becomes 375 - 55 =
    // 320, 900 becomes 667 - 55 = 612, and -30 becomes 0. The order of the list is kept.
    EXPECT_EQ(frames(), (QList<QRectF>{QRectF(320, 612, 55, 55), QRectF(0, 0, 55, 55)}));
    EXPECT_EQ(windowOf("EURUSD")->geometry(), QRect(320, 612, 55, 55));
    EXPECT_EQ(windowOf("XAUUSD")->geometry(), QRect(0, 0, 55, 55));
}

TEST_F(FloatingWindowsTest, TicksKeepTheBadgeCurrentAndColouredByRiseOrFall) {
    OVRINQuotationSocketzqv::sharedInstance().connect();
    // The prices below reach the windows through this stream, so it has to be subscribed before
    // the first one is posted.
    ASSERT_TRUE(spinUntil([] { return OVRINQuotationSocketzqv::sharedInstance().priceStream().isSubscribed(); }, 10000));
    // bid and yc start equal in both windows, so the colour after a tick depends only on the price
    // that the test posts.
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD", "1.08000", "1.08000"));
    manager().ovrin_addFloatingWindow(parkedSymbol("GBPUSD", "1.27000", "1.27000"));
    OVRINFloatingWindowViewzqv* euro = windowOf("EURUSD");
    OVRINFloatingWindowViewzqv* pound = windowOf("GBPUSD");
    // Each hears its own symbol's ticks from the market socket.
    EXPECT_EQ(OVRINQuotationSocketzqv::sharedInstance().followedSymbol(euro), "EURUSD");
    EXPECT_EQ(OVRINQuotationSocketzqv::sharedInstance().followedSymbol(pound), "GBPUSD");

    ASSERT_TRUE(sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.08500"}}).isObject());
    ASSERT_TRUE(spinUntil([&] { return euro->viewModel()->price == "1.08500"; }, 10000));
    EXPECT_EQ(euro->contentL()->text(), "EURUSD\n1.08500");
    EXPECT_EQ(euro->contentL()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(1));
    EXPECT_EQ(euro->symbolModel()->bid, "1.08500");
    const QString poundText = pound->contentL()->text();
    OVRINLatestQuotationModelzqv other;
    other.s = "EURUSD";
    other.a = "9.9";
    other.b = "9.8";
    // The EURUSD tick is handed straight to the pound's window, past the socket, so it is the
    // window's own check of the symbol that keeps the text.
    pound->ovrin_socket_onReceivedLatestQuotation(other);
    EXPECT_EQ(pound->contentL()->text(), poundText) << "another symbol's tick changes nothing";

    ASSERT_TRUE(sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.07500"}}).isObject());
    ASSERT_TRUE(spinUntil([&] { return euro->viewModel()->price == "1.07500"; }, 10000));
    EXPECT_EQ(euro->contentL()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(2));
    ASSERT_TRUE(sandbox().control("POST", "market/price", {{"code", "GBPUSD"}, {"bid", "1.27400"}}).isObject());
    ASSERT_TRUE(spinUntil([&] { return pound->viewModel()->price == "1.27400"; }, 10000));
    EXPECT_EQ(pound->contentL()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(1));
    render("floating_windows_live_prices.png");
    ASSERT_TRUE(sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.08000"}}).isObject());
    ASSERT_TRUE(spinUntil([&] { return euro->viewModel()->price == "1.08000"; }, 10000));
    // The last tick went up from 1.07500 to 1.08000 and the badge still turns grey: the colour
    // compares with yc, 1.08000, and not with the price before.
    EXPECT_EQ(euro->contentL()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(0)) << "equal: grey";
}

TEST_F(FloatingWindowsTest, APageParksInItsWindowAndGrowsOutOfItAgain) {
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/quotation/detail?symbolCode=XAUUSD", nav->topViewController()));
    settle();
    auto* page = topPage<OVRINQuotationDetailPagerControllerzqv>();
    ASSERT_NE(page, nullptr);
    // Keeps the page alive through the whole test, so the plain pointer stays valid after the
    // navigation stack lets go of it, and gives the window's own pointer something to be compared
    // with.
    const platform::ViewController::Ptr held = page->sharedFromThis();
    EXPECT_FALSE(manager().ovrin_judgeHasSymbolWithCode("XAUUSD"));

    // Parked: the page shrinks into a new window and leaves the stack; the window keeps it.
    page->chart()->toggleFloatingWindow();
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }));
    OVRINFloatingWindowViewzqv* view = windowOf("XAUUSD");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewModel()->targetViewController, held);
    EXPECT_EQ(view->alpha(), 1);

    // A tap grows the same page out of the window; the window hides while it shows.
    driver->tap(view);
    settle();
    ASSERT_TRUE(spinUntil([&] { return nav->topViewController() == page; }));
    // The window is hidden by its alpha and stays with the manager, so the page has a place to
    // shrink back to.
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(manager().ovrin_judgeHasSymbolWithCode("XAUUSD"));

    // Back: it shrinks into the window again.
    nav->backButtonTapped();
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(view->alpha(), 1);
    // The same page is shown again at the next tap, so the shrink must leave no mask, transparency
    // or blocked input on it.
    EXPECT_TRUE(page->view()->maskPath().isEmpty());
    EXPECT_EQ(page->view()->alpha(), 1);
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());

    // Closing the window from its page: the page shrinks and the window goes after it.
    driver->tap(view);
    settle();
    ASSERT_TRUE(spinUntil([&] { return nav->topViewController() == page; }));
    page->chart()->toggleFloatingWindow();
    // The window is the target of the shrink, so it is removed only afterwards, and the test has
    // to wait for that.
    ASSERT_TRUE(spinUntil([&] { return !manager().ovrin_judgeHasSymbolWithCode("XAUUSD"); }, 5000));
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(FloatingWindowsTest, ARestoredWindowMakesItsPageOnTheFirstTapAndKeepsIt) {
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD"));
    // Only the frame, price, yc and code are stored, so the restored window has no page until it
    // is tapped.
    OVRINFloatingWindowManagerzqv::replaceSharedManager();
    OVRINFloatingWindowViewzqv* view = windowOf("EURUSD");
    ASSERT_NE(view, nullptr);
    driver->tap(view);
    settle();
    auto* page = topPage<OVRINQuotationDetailPagerControllerzqv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->symbolModel()->symbolCode, "EURUSD");
    // The window's model now owns the page, which is why the pointer can still be compared after
    // the pop below.
    EXPECT_EQ(view->viewModel()->targetViewController.get(), page);

    // The user moved the parked page to another symbol: the window takes it back.
    page->resetSymbolCode("GBPUSD");
    nav->popViewController(false);
    settle();
    driver->tap(view);
    settle();
    // The pointer shows that the page was reused and not made anew; the next line shows that its
    // symbol was set back from GBPUSD to the window's own.
    ASSERT_EQ(topPage<OVRINQuotationDetailPagerControllerzqv>(), page);
    EXPECT_EQ(page->symbolModel()->symbolCode, "EURUSD");
}

TEST_F(FloatingWindowsTest, TheSpreadAndShrinkRunTheirCourse) {
    manager().ovrin_addFloatingWindow(parkedSymbol("XAUUSD", "2331.40", "2310.00"));
    manager().ovrin_addFloatingWindow(parkedSymbol("EURUSD"));
    OVRINFloatingWindowViewzqv* view = windowOf("XAUUSD");
    render("floating_windows_over_screen.png");

    // The frames between start and end matter here, so animations run for this test and are
    // switched off again at its end.
    platform::Animations::setEnabled(true);
    driver->tap(view);
    // Midway the page is a growing circle over the darkened screen below.
    ASSERT_TRUE(spinUntil([&] {
        // There may be no such page on top yet while the tap is being handled, so the pointer is
        // checked before its mask is read.
        auto* page = topPage<OVRINQuotationDetailPagerControllerzqv>();
        return page && !page->view()->maskPath().isEmpty() &&
               page->view()->maskPath().boundingRect().width() > 150;
    }));
    render("floating_window_spread.png");
    auto* page = topPage<OVRINQuotationDetailPagerControllerzqv>();
    // Both ends are awaited: the mask is taken off the page, and the navigation reports its
    // transition over. Only then can the dimming view be expected to be gone.
    ASSERT_TRUE(spinUntil([&] { return page->view()->maskPath().isEmpty() && !nav->isTransitioning(); }));
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(window->findChild<platform::View*>("floatingTransitionDim"), nullptr);
    render("floating_window_page_grown.png");

    nav->backButtonTapped();
    // This wait must come first. Before the shrink starts the mask is empty and its width is 0, so
    // the check for a width below 200 would pass at once and the picture would show the full page.
    ASSERT_TRUE(spinUntil([&] { return !page->view()->maskPath().isEmpty(); }));
    ASSERT_TRUE(spinUntil([&] { return page->view()->maskPath().boundingRect().width() < 200; }));
    render("floating_window_shrink.png");
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1 && !nav->isTransitioning(); }));
    EXPECT_TRUE(spinUntil([&] { return view->alpha() == 1; }));
    platform::Animations::setEnabled(false);
}

} // namespace
