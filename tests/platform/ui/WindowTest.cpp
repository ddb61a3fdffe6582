/*
 * Checks a window's size and insets, the stacking of its layers, its reaction to native X11
 * events, the replacement of its root, and the pixels of fully composed screens. The tests share
 * the fixture's window and a journal in which the test screens write their lifecycle steps by
 * name; taking the journal's lines empties it, so a test can drop what happened during its setup.
 * The rendering test reads single pixels of an image of the window and saves each picture for
 * inspection by eye.
 */
#include "ControllerTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <xcb/xcb.h>

using namespace platform;
using namespace uitest;

namespace {

using WindowTest = ScreenTest;

TEST_F(WindowTest, PhoneSizedWithSafeAreaAndStatusBar) {
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_EQ(window->safeAreaInsets(), QMargins(0, 47, 0, 34));
    auto root = screen("Root", journal);
    showRoot(root);
    // The root fills the whole window, status bar included; it learns from the insets, not from
    // its geometry, that the top 47 and bottom 34 are taken.
    EXPECT_EQ(root->view()->geometry(), QRect(0, 0, 390, 844));
    EXPECT_EQ(root->safeAreaInsets(), QMargins(0, 47, 0, 34));
    EXPECT_TRUE(window->statusBarView()->isVisible());
    EXPECT_EQ(window->statusBarView()->geometry(), QRect(0, 0, 390, 47));
    EXPECT_EQ(Window::keyWindow(), window.get());
    EXPECT_EQ(journal.take(), QStringList({"Root.didLoad", "Root.willAppear", "Root.didAppear"}));
}

TEST_F(WindowTest, AWindowDestroyedByAnotherClientCloses) {
    showRoot(screen("Root", journal));
    Window other;
    other.show();
    // Both have to be visible first, or the wait for an invisible window below would succeed
    // without any event.
    ASSERT_TRUE(window->isVisible() && other.isVisible());
    // What the X server sends when another client destroys the window.
    auto destroy = [](QWidget& target) {
        // The event is built by hand and given straight to Qt's native event filters, so the real
        // window still exists on the server and only the reaction to the message is tested.
        xcb_destroy_notify_event_t event{};
        event.response_type = XCB_DESTROY_NOTIFY;
        // The event field names the window that reports, the window field the one destroyed. For a
        // window that hears of its own end they are the same.
        event.event = event.window = xcb_window_t(target.winId());
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    };
    destroy(*window);
    EXPECT_TRUE(testing_support::spinUntil([&] { return !window->isVisible(); }));
    // The filter sees events of every window in the process, so the id has to be compared: only
    // the named window may close.
    EXPECT_TRUE(other.isVisible());
    // Other events of the window change nothing.
    xcb_generic_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &unmap, &result);
    // Nothing signals that a window stayed open, so a short spin gives a mistaken close the time
    // to show.
    testing_support::spinFor(20);
    EXPECT_TRUE(other.isVisible());
    destroy(other);
    EXPECT_TRUE(testing_support::spinUntil([&] { return !other.isVisible(); }));
}

TEST_F(WindowTest, ProfileWithoutNotchHasNoInsets) {
    DeviceProfile small;
    small.screenSize = QSizeF(375, 667);
    small.safeArea = QMarginsF(0, 20, 0, 0);
    small.statusBarHeight = 20;
    // Has to come before the window below is built, which takes its size and insets from the
    // current profile.
    DeviceProfile::setCurrent(small);
    Window other;
    EXPECT_EQ(other.size(), QSize(375, 667));
    EXPECT_EQ(other.safeAreaInsets(), QMargins(0, 20, 0, 0));
}

TEST_F(WindowTest, LayersStayInOrderAboveEveryScreen) {
    auto root = screen("Root", journal);
    showRoot(root);
    auto presented = screen("Presented", journal);
    root->presentViewController(presented, false);
    // Later children are drawn above earlier ones, so a larger index means nearer to the viewer.
    const QList<QWidget*> order = window->subviews();
    const auto at = [&](QWidget* w) { return order.indexOf(w); };
    // A presented view sits in a layer of its own, and it is that layer, not the view, that is a
    // child of the window.
    QWidget* presentedLayer = presented->view()->parentWidget();
    EXPECT_LT(at(root->view()), at(presentedLayer));
    EXPECT_LT(at(presentedLayer), at(window->overlayLayer()));
    EXPECT_LT(at(window->overlayLayer()), at(window->inputViewLayer()));
    EXPECT_LT(at(window->inputViewLayer()), at(window->statusBarView()));
    // Which screen a widget belongs to.
    auto* inRoot = new View(root->view());
    auto* inPresented = new View(presented->view());
    EXPECT_EQ(window->screenViewOf(inRoot), root->view());
    EXPECT_EQ(window->screenViewOf(inPresented), presented->view());
    EXPECT_EQ(window->screenViewOf(window->overlayLayer()), nullptr);
}

TEST_F(WindowTest, ReplacingTheRootTakesItsPresentationsAway) {
    auto first = screen("First", journal);
    showRoot(first);
    auto sheet = screen("Sheet", journal);
    first->presentViewController(sheet, false);
    // Drops the lines of the setup, so that those read at the end come from the replacement alone.
    journal.take();
    // A QPointer turns null when its object is deleted. With the test's own reference given up in
    // the next line, only the presentation can keep the sheet alive, so a null pointer later
    // proves that it was let go.
    QPointer<ViewController> watch(sheet.get());
    sheet.reset();
    auto second = screen("Second", journal);
    window->setRootViewController(second);
    settle();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(window->topMostViewController(), second.get());
    EXPECT_TRUE(second->view()->isVisible());
    const QStringList lines = journal.take();
    EXPECT_TRUE(lines.contains("Second.didAppear"));
    EXPECT_TRUE(lines.contains("Sheet.didDisappear"));
    EXPECT_TRUE(lines.contains("Sheet.destroyed"));
}

// Icons for the tabs: a ring, drawn in black (tinted by the bar).
QImage ring() {
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that drawing uses logical units: 48 pixels at ratio 2 are
    // 24 units, and the ring from 4 to 20 leaves a margin of 4 on each side.
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(QRectF(4, 4, 16, 16));
    return image;
}

// Some rows of text on a screen, as a list page would show them.
void fillRows(View* view, const QStringList& rows, int top) {
    view->setBackgroundColor(QColor("#f5f6f8"));
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = new View(view);
        row->setBackgroundColor(Qt::white);
        // Rows are 56 high but 57 apart, so one pixel of the background shows between them as a
        // divider. With top 12 the third row starts at 12 + 2 * 57 = 126.
        row->setGeometry(0, top + i * 57, 390, 56);
        auto* label = new QLabel(rows.at(i), row);
        label->setGeometry(16, 0, 358, 56);
        QFont f = label->font();
        f.setPixelSize(16);
        label->setFont(f);
        // Qt keeps a child hidden when it is added to a parent that is already on screen, so row
        // and label are shown explicitly; some callers fill a screen after it was shown.
        row->show();
        label->show();
    }
}

// Saves a picture for a person to look at when OVRIN_RENDER_DIR names a folder, and
// always into the test's own folder.
void keep(Window* window, const QString& name) {
    const QString dir = qEnvironmentVariable("OVRIN_RENDER_DIR");
    EXPECT_TRUE(ScreenRender::savePng(window, QDir(testing_support::testDataDir()).filePath(name)));
    if (!dir.isEmpty())
        ScreenRender::savePng(window, QDir(dir).filePath(name));
}

TEST_F(WindowTest, ScreensRenderWithTheirBarsAndBackdrop) {
    NavigationBarAppearance look;
    look.backgroundColor = QColor("#1f6fe5");
    look.titleColor = Qt::white;
    look.shadowColor = Qt::transparent;

    // A pushed screen under an opaque navigation bar, inside a tab bar.
    auto markets = screen("Markets", journal);
    markets->setTitle("Markets");
    auto detail = screen("Detail", journal);
    detail->setTitle("EUR/USD");
    auto* star = new QLabel("\u2606");
    star->setStyleSheet("color: white; font-size: 22px;");
    star->resize(30, 30);
    detail->navigationItem()->setRightBarButtonItem(new BarButtonItem(star));
    auto nav = std::make_shared<NavigationController>(markets);
    nav->navigationBar()->setStandardAppearance(look);
    nav->navigationBar()->setTintColor(Qt::white);
    // With an opaque bar the content starts below it instead of running underneath, which the row
    // check further down relies on.
    nav->navigationBar()->setTranslucent(false);
    QList<ViewController::Ptr> tabs{nav};
    const QStringList names{"Markets", "Trade", "Community", "Me"};
    // Starts at 1 because the first tab is the navigation controller built above; the next loop
    // then gives all four their titles, icons and tags.
    for (int i = 1; i < names.size(); ++i) {
        auto tabRoot = screen(names.at(i), journal);
        fillRows(tabRoot->view(), {names.at(i)}, 100);
        tabs.append(std::make_shared<NavigationController>(tabRoot));
    }
    for (int i = 0; i < tabs.size(); ++i) {
        tabs.at(i)->tabBarItem()->setTitle(names.at(i));
        tabs.at(i)->tabBarItem()->setImage(ring());
        tabs.at(i)->tabBarItem()->setTag(100 + i);
    }
    tabs.at(1)->tabBarItem()->setBadgeValue("3");
    tabs.at(3)->tabBarItem()->setShowsBadgeDot(true);
    auto tabBar = std::make_shared<TabBarController>();
    tabBar->setViewControllers(tabs);
    showRoot(tabBar);
    fillRows(markets->view(), {"EUR/USD  1.08412", "GBP/USD  1.27120", "XAU/USD  2331.50", "US30  39120.4"}, 12);
    fillRows(detail->view(), {"Bid 1.08412", "Ask 1.08425", "Spread 1.3"}, 12);
    nav->pushViewController(detail, false);
    // The push is not animated, and pending layout is done here, so the picture shows the final
    // positions.
    window->layoutIfNeeded();

    QImage shot = window->renderToImage();
    // The bar's colour runs up under the status bar; the screen's rows start below it.
    EXPECT_EQ(shot.pixelColor(300, 20), look.backgroundColor);
    EXPECT_EQ(shot.pixelColor(300, 70), look.backgroundColor);
    // The bars end at 91 and the rows start 12 lower, so 123 is 20 into the first row, which is 56
    // high. At x 300 the short text on the left does not reach.
    EXPECT_EQ(shot.pixelColor(300, 91 + 12 + 20), QColor(Qt::white));
    keep(window.get(), "nav-navigation.png");

    // The tabs with a number badge and a dot; the pushed screen hid nothing here.
    nav->popToRootViewController(false);
    tabBar->setSelectedIndex(0);
    shot = window->renderToImage();
    // A button's geometry is relative to the tab bar, so it is moved by the bar's position to
    // match coordinates in the picture.
    const QRect tradeTab = tabBar->tabBar()->buttonAt(1)->geometry().translated(tabBar->tabBar()->pos());
    int red = 0;
    for (int y = tradeTab.top(); y <= tradeTab.bottom(); ++y)
        for (int x = tradeTab.left(); x <= tradeTab.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts clearly red pixels instead of testing one point, since the digit and the
            // smoothed edges of the badge mix in other colours.
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 100);
    keep(window.get(), "nav-tabbar.png");

    // A centred alert over the dimmed screen.
    auto* alert = new AlertView("Close position", "Close 0.10 lots of EUR/USD at the market price?");
    alert->addAction("Cancel", AlertView::ActionStyle::Cancel);
    alert->addAction("Close", AlertView::ActionStyle::Destructive);
    markets->presentViewController(std::make_shared<AlertPresentationController>(alert), false);
    shot = window->renderToImage();
    // 422 is half of 844, so a vertically centred card covers this point with white.
    EXPECT_EQ(shot.pixelColor(70, 422), QColor(Qt::white));
    // The bar's blue is 0xe5, or 229. The test asks only that the dimming lowers it, not by how
    // much.
    EXPECT_LT(shot.pixelColor(300, 70).blue(), look.backgroundColor.blue());
    keep(window.get(), "nav-modal.png");
}

} // namespace
