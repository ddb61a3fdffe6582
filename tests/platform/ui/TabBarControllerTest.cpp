/*
 * Runs a TabBarController with five tabs, each a NavigationController around one logged screen,
 * and checks selection, delegate calls, badges and how the tab bar hides, slides and returns with
 * pushes and pops. The screens write their life cycle into a shared journal, which the fixture
 * empties once the first tab is up, so a test reads only its own events. Geometry is mostly
 * compared in window coordinates, because the bar moves to another parent while it slides. The
 * last part leaves the controller out and draws a TabBar directly, to see which pictures given by
 * name are rendered and when.
 */
#include "ControllerTestSupport.h"

#include "platform/core/Resources.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/VectorPictureCache.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QTemporaryDir>

using namespace platform;
using namespace uitest;

namespace {

// The image starts with undefined pixels, so it is cleared before painting. The 2-point margin
// leaves a 20 by 20 block of pure colour, which the badge test can count by pixel.
QImage square(const QColor& color) {
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(2, 2, 20, 20), color);
    return image;
}

class TabsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const QStringList names{"Home", "Markets", "Trade", "Community", "Me"};
        // Matched to the names by position and deliberately unlike the indexes: tag 104 belongs to
        // Community at index 3. Mixing up tag and index would therefore show in the tests.
        const QList<int> tags{103, 100, 101, 104, 102};
        for (int i = 0; i < names.size(); ++i) {
            auto root = screen(names.at(i), journal);
            roots.append(root);
            auto nav = std::make_shared<NavigationController>(root);
            nav->tabBarItem()->setTitle(" " + names.at(i) + " ");
            nav->tabBarItem()->setImage(square(Qt::black));
            nav->tabBarItem()->setSelectedImage(square(Qt::red));
            // Without this flag the red of the selected image could not be relied on in the drawn
            // bar.
            nav->tabBarItem()->setSelectedImageKeepsColors(true);
            nav->tabBarItem()->setTag(tags.at(i));
            navs.append(nav);
        }
        tabs = std::make_shared<TabBarController>();
        tabs->setViewControllers({navs.begin(), navs.end()});
        showRoot(tabs);
        // Showing the root has already logged the first screen's appearance. Taking the journal
        // here throws that away, so that tests can compare exact lists.
        journal.take();
    }
    // Both lists run in tab order: roots.at(i) is the first screen inside navs.at(i). They also
    // keep the controllers alive when a test replaces one of them in the tab controller.
    QList<std::shared_ptr<LoggingScreen>> roots;
    QList<ViewController::Ptr> navs;
    std::shared_ptr<TabBarController> tabs;
};

TEST_F(TabsTest, SelectingATabSwapsTheScreensWithTheirLifeCycle) {
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // The bar is 49 points high plus the 34 of the bottom safe area, so it runs from y 761 to the
    // window's end at 844.
    EXPECT_EQ(tabs->tabBar()->geometry(), QRect(0, 844 - 49 - 34, 390, 49 + 34));
    tabs->setSelectedIndex(1);
    // Markets.didLoad turns up only now, so a tab's screen is loaded when first selected. The
    // arriving screen is told that it will appear before the leaving one hears that it will
    // disappear, and its didAppear comes last.
    EXPECT_EQ(journal.take(), QStringList({"Markets.didLoad", "Markets.willAppear", "Home.willDisappear",
                                           "Home.didDisappear", "Markets.didAppear"}));
    EXPECT_FALSE(roots.at(0)->view()->isVisible());
    EXPECT_TRUE(roots.at(1)->view()->isVisible());
    // An index out of range changes nothing.
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(TabsTest, SelectByTagAndFindItems) {
    EXPECT_TRUE(tabs->selectItemWithTag(104));
    EXPECT_EQ(tabs->selectedIndex(), 3);
    // A tag that no item carries returns false and leaves the selection as it was.
    EXPECT_FALSE(tabs->selectItemWithTag(105));
    EXPECT_EQ(tabs->selectedIndex(), 3);
    ASSERT_TRUE(tabs->itemWithTag(102));
    EXPECT_EQ(tabs->itemWithTag(102)->title(), " Me ");
    EXPECT_EQ(tabs->itemWithTag(99), nullptr);
}

class VetoDelegate : public QObject, public TabBarControllerDelegate {
public:
    QStringList seen;
    bool tradeAllowed = false;
    // The controller handed in is the tab's navigation controller, so the screen is recognised by
    // the object name of the first one on its stack. This works only with tabs that are
    // NavigationControllers, as the cast result is used unchecked.
    bool tabBarControllerShouldSelect(TabBarController&, ViewController* c) override {
        auto* nav = qobject_cast<NavigationController*>(c);
        return tradeAllowed || nav->viewControllers().first()->objectName() != "Trade";
    }
    // Writes down the index as it stands during the call, which also checks that the selection is
    // already updated when the delegate hears of it.
    void tabBarControllerDidSelect(TabBarController& tabs, ViewController*) override {
        seen << QString::number(tabs.selectedIndex());
    }
};

TEST_F(TabsTest, TappingTabsAsksTheDelegateAndReTappingGoesBackToTheRoot) {
    VetoDelegate delegate;
    tabs->setDelegate(&delegate);
    ScreenDriver driver(window.get());
    // Button 2 is Trade, which the delegate refuses. The later comparison with just "1" shows that
    // the refused tap was not reported as a selection either.
    driver.tap(tabs->tabBar()->buttonAt(2));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    driver.tap(tabs->tabBar()->buttonAt(1));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(delegate.seen, QStringList({"1"}));

    auto nav = std::static_pointer_cast<NavigationController>(navs.at(1));
    nav->pushViewController(screen("Detail", journal), false);
    // Markets is already selected, so this tap must take its stack back to the root. The pop may
    // take time, so the stack size is polled.
    driver.tap(tabs->tabBar()->buttonAt(1));
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 1; }));
}

TEST_F(TabsTest, HidesBottomBarWhenPushedHidesTheTabBarUntilPoppedBack) {
    auto nav = std::static_pointer_cast<NavigationController>(navs.at(0));
    auto detail = screen("Detail", journal);
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    // The lower edge of the pushed screen reaches the window's bottom, so it has taken over the
    // bar's room. Its bottom safe area shrinks from 83 to 34 to match.
    EXPECT_EQ(detail->view()->mapTo(window.get(), QPoint(0, detail->view()->height())).y(), 844);
    EXPECT_EQ(detail->safeAreaInsets().bottom(), 34);
    // Screens pushed above it keep the bar hidden.
    nav->pushViewController(screen("More", journal), false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    nav->popToRootViewController(false);
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    // A translucent tab bar keeps the screen's content above it through the safe area.
    EXPECT_EQ(roots.at(0)->safeAreaInsets().bottom(), 49 + 34);
}

TEST_F(TabsTest, TheTabBarSlidesAwayWithThePushThatHidesItAndBackWithThePop) {
    // The slide can only be sampled while a transition takes time.
    Animations::setEnabled(true);
    auto nav = std::static_pointer_cast<NavigationController>(navs.at(0));
    auto detail = screen("Detail", journal);
    detail->setHidesBottomBarWhenPushed(true);
    View* home = roots.at(0)->view();
    TabBar* bar = tabs->tabBar();
    // Remembered before the push, as the fixed y to compare with during the slide and as the place
    // the bar must return to.
    const QPoint barAtRest = bar->mapTo(window.get(), QPoint(0, 0));
    // While the screens slide, the bar keeps its place at the bottom edge, moves sideways
    // with the screen it belongs to and lies under the screen that covers it.
    auto followsHome = [&](View* above) {
        const QWidget* host = bar->parentWidget();
        return bar->isVisible() && host == above->parentWidget()
            && host->children().indexOf(bar) < host->children().indexOf(above)
            && bar->mapTo(window.get(), QPoint(0, 0)) == QPoint(home->mapTo(window.get(), QPoint(0, 0)).x(), barAtRest.y());
    };

    // Samples the bar while the screens slide, until the transition ends.
    auto slideFollowsHome = [&] {
        int samples = 0, strays = 0;
        const bool ended = testing_support::spinUntil([&] {
            if (nav->isTransitioning() && home->x() != 0) {
                ++samples;
                strays += !followsHome(detail->view());
            }
            return !nav->isTransitioning();
        });
        return ended && samples > 0 && strays == 0;
    };

    nav->pushViewController(detail, true);
    EXPECT_TRUE(slideFollowsHome());
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(bar->isVisible());
    // During the slide the bar was a sibling of the screens. Even though hidden now, it has to be
    // back in the controller's own view.
    EXPECT_EQ(bar->parentWidget(), tabs->view());

    nav->popViewController(true);
    EXPECT_TRUE(slideFollowsHome());
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), tabs->view());
    EXPECT_EQ(bar->mapTo(window.get(), QPoint(0, 0)), barAtRest);
    EXPECT_FALSE(tabs->isTabBarSliding());
}

TEST_F(TabsTest, ABackSwipeBringsTheTabBarBackOnlyWhenItPops) {
    auto nav = std::static_pointer_cast<NavigationController>(navs.at(0));
    auto detail = screen("Detail", journal);
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, false);
    TabBar* bar = tabs->tabBar();
    ASSERT_FALSE(bar->isVisible());
    ScreenDriver driver(window.get());
    // A slow drag that stops early puts the screen back: the bar stays hidden.
    driver.swipe(QPointF(150, 500), QPointF(190, 500), 100, 5, 200);
    EXPECT_EQ(nav->topViewController(), detail.get());
    EXPECT_FALSE(tabs->isTabBarSliding());
    EXPECT_EQ(bar->parentWidget(), tabs->view());
    EXPECT_FALSE(bar->isVisible());
    // A full swipe pops, and the bar is back in place.
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), roots.at(0).get());
    EXPECT_FALSE(tabs->isTabBarSliding());
    EXPECT_EQ(bar->parentWidget(), tabs->view());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->mapTo(window.get(), QPoint(0, bar->height())).y(), 844);
}

TEST_F(TabsTest, BadgesShowAsDotsAndNumbers) {
    TabBarItem* me = tabs->itemWithTag(102);
    TabBarItem* trade = tabs->itemWithTag(101);
    // The button's rectangle in the bar is used directly as an area of pixels, so it relies on the
    // default rendering having one pixel for each point.
    const QRect meRect = tabs->tabBar()->buttonAt(4)->geometry();
    const QImage before = tabs->tabBar()->renderToImage();
    me->setShowsBadgeDot(true);
    trade->setBadgeValue("3");
    const QImage after = tabs->tabBar()->renderToImage();
    // Counts strongly red pixels, thresholds leaving out black icons and faint edges. The loops
    // include the last row and column because QRect's bottom() and right() lie inside the
    // rectangle.
    auto redPixels = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    };
    // Home is the selected tab, so only its icon is red. Me still shows the black one, and red
    // found there later must come from the badge.
    EXPECT_EQ(redPixels(before, meRect), 0);
    EXPECT_GT(redPixels(after, meRect), 20);
    EXPECT_GT(redPixels(after, tabs->tabBar()->buttonAt(2)->geometry()), 100);
    me->setShowsBadgeDot(false);
    EXPECT_EQ(redPixels(tabs->tabBar()->renderToImage(), meRect), 0);
}

TEST_F(TabsTest, ReplacingATabsRootKeepsItsPushedScreens) {
    auto nav = std::static_pointer_cast<NavigationController>(navs.at(4));
    tabs->setSelectedIndex(4);
    auto pushed = screen("Settings", journal);
    nav->pushViewController(pushed, false);
    auto signedIn = screen("SignedInMe", journal);
    // Works on a copy of the stack: the first screen is exchanged and the whole list is set again,
    // with the pushed screen kept as the same object on top.
    auto stack = nav->viewControllers();
    stack[0] = signedIn;
    nav->setViewControllers(stack, false);
    EXPECT_EQ(nav->topViewController(), pushed.get());
    EXPECT_EQ(nav->viewControllers().first().get(), signedIn.get());
    // Replacing a whole tab gives it the new screen's item.
    auto other = std::make_shared<NavigationController>(screen("Other", journal));
    other->tabBarItem()->setTag(555);
    // Tab 4 is the selected one, so the replacement must become the selected controller at once.
    // The old one is still held by the test, which can then check that it has lost its parent.
    tabs->replaceViewController(4, other);
    EXPECT_EQ(tabs->itemWithTag(102), nullptr);
    ASSERT_TRUE(tabs->itemWithTag(555));
    EXPECT_EQ(tabs->selectedViewController(), other.get());
    EXPECT_EQ(nav->parentViewController(), nullptr);
}

} // namespace

TEST_F(TabsTest, AViewLaidOverTheWholeControllerStaysOverTheTabBar) {
    auto* cover = new View;
    cover->setBackgroundColor(QColor(0, 0, 0, 190));
    tabs->view()->addSubview(cover);
    cover->setGeometry(tabs->view()->rect());
    // Switching tabs and laying out again keep the tab bar over the pages but under it.
    tabs->setSelectedIndex(2);
    tabs->view()->layoutIfNeeded();
    // The subviews are read as the stacking order, with the last on top.
    const QList<QWidget*> order = tabs->view()->subviews();
    EXPECT_EQ(order.last(), cover);
    EXPECT_LT(order.indexOf(tabs->tabBar()), order.indexOf(cover));
    EXPECT_GT(order.indexOf(tabs->tabBar()), order.indexOf(roots.at(2)->view()->parentWidget()));
}

TEST_F(TabsTest, ATabBarHiddenByAScreenStaysHiddenThroughPushesUntilGivenBack) {
    auto nav = std::static_pointer_cast<NavigationController>(navs.at(0));
    tabs->setTabBarHidden(true);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(roots.at(0)->view()->mapTo(window.get(), QPoint(0, roots.at(0)->view()->height())).y(), 844);
    // A push and pop in between leave it hidden.
    nav->pushViewController(screen("Detail", journal), false);
    nav->popToRootViewController(false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    tabs->setTabBarHidden(false);
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isVisible());
}

namespace {

// Two-colour vector pictures in a resource folder of their own, by name.
class TabPictures {
public:
    // Writes four SVG files and only then makes their folder the resource root. The radii are 6.5,
    // 8, 9.5 and 11 and the colours differ, so the files differ in content and two pictures cannot
    // be taken for each other in the cache or on screen.
    TabPictures() : m_previous(Resources::root()) {
        const QStringList names{"lazy_tab_a", "lazy_tab_a_selected", "lazy_tab_b", "lazy_tab_b_selected"};
        for (int i = 0; i < names.size(); ++i) {
            // A disc of its own colour and size, with anti-aliased edges.
            const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
                                                  "<circle cx=\"12\" cy=\"12\" r=\"%1\" fill=\"#%2\"/></svg>")
                                       .arg(6.5 + i * 1.5)
                                       .arg(QStringList{"203040", "e03010", "10a050", "3050f0"}.at(i))
                                       .toUtf8();
            QFile file(m_dir.filePath(names.at(i) + ".svg"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(svg);
            m_svg.insert(names.at(i), svg);
        }
        Resources::setRoot(m_dir.path());
    }
    // Runs before the members are destroyed, so the old root is back in place before QTemporaryDir
    // deletes the folder.
    ~TabPictures() { Resources::setRoot(m_previous); }
    // Whether the picture of that name has been rendered (and so stored rendered).
    bool rendered(const QString& name) const {
        // The cache path is derived from the SVG's bytes and a scale of 1, which is why the
        // contents are kept in m_svg. A missing file counts as not rendered, so the checks need a
        // cache that does not hold these pictures beforehand.
        return QFileInfo::exists(ImageCache::shared().diskPath(VectorPictureCache::keyFor(m_svg.value(name), 1)));
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QHash<QString, QByteArray> m_svg;
};

// Leaves the given tab selected in the bar. Layout is brought up to date before drawing, so the
// image shows the new selection.
QImage renderedBar(TabBar& bar, int selected) {
    bar.setSelectedIndex(selected);
    bar.layoutIfNeeded();
    return bar.renderToImage(2.0);
}

} // namespace

// Pictures given by name are decoded when the bar first draws them: the selected picture
// of the selected tab and the plain pictures of the others. The bar draws the same pixels
// as with the pictures given decoded, in every selected state.
TEST(TabBarPictures, PicturesGivenByNameAreDecodedWhenFirstDrawnAndDrawTheSame) {
    // Declared first and so destroyed last: the resource folder has to stay while the items and
    // bars that look up pictures in it exist.
    TabPictures pictures;
    // The bars get plain pointers to these items. Declaring the items before the bars makes them
    // outlive both.
    TabBarItem a, b, eagerA, eagerB;
    for (TabBarItem* item : {&a, &b, &eagerA, &eagerB})
        item->setSelectedImageKeepsColors(true);
    a.setTitle(" A ");
    b.setTitle(" B ");
    a.setImageNamed("lazy_tab_a");
    a.setSelectedImageNamed("lazy_tab_a_selected");
    b.setImageNamed("lazy_tab_b");
    b.setSelectedImageNamed("lazy_tab_b_selected");

    TabBar bar;
    bar.resize(160, TabBar::kHeight);
    bar.setItems({&a, &b});
    // With tab A selected, drawing needs A's selected picture and B's plain one. The other two
    // must stay unrendered until the selection changes.
    const QImage firstA = renderedBar(bar, 0);
    EXPECT_TRUE(pictures.rendered("lazy_tab_a_selected"));
    EXPECT_TRUE(pictures.rendered("lazy_tab_b"));
    EXPECT_FALSE(pictures.rendered("lazy_tab_a"));
    EXPECT_FALSE(pictures.rendered("lazy_tab_b_selected"));
    const QImage firstB = renderedBar(bar, 1);
    EXPECT_TRUE(pictures.rendered("lazy_tab_a"));
    EXPECT_TRUE(pictures.rendered("lazy_tab_b_selected"));

    eagerA.setTitle(" A ");
    eagerB.setTitle(" B ");
    // Images::named fetches the pictures outside the bar. That must wait until the checks above
    // are done, as it could otherwise render a picture that the bar had not drawn.
    eagerA.setImage(Images::named("lazy_tab_a"));
    eagerA.setSelectedImage(Images::named("lazy_tab_a_selected"));
    eagerB.setImage(Images::named("lazy_tab_b"));
    eagerB.setSelectedImage(Images::named("lazy_tab_b_selected"));
    TabBar eager;
    eager.resize(bar.size());
    eager.setItems({&eagerA, &eagerB});
    // The third entry draws the first bar again with tab 0 selected, after all four pictures have
    // been used. Going back must give the same pixels as the decoded pictures do.
    const struct { int selected; QImage lazy; } states[] = {{0, firstA}, {1, firstB}, {0, renderedBar(bar, 0)}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.selected);
        const QImage expected = renderedBar(eager, state.selected);
        EXPECT_EQ(state.lazy, expected);
        // The selected tab shows its selected picture: the bars differ by the selection.
        EXPECT_NE(state.lazy, renderedBar(eager, 1 - state.selected));
    }
    // An item given only a name must also answer with the picture itself when asked.
    EXPECT_EQ(a.image(), Images::named("lazy_tab_a"));
    EXPECT_EQ(b.selectedImage(), Images::named("lazy_tab_b_selected"));
}
