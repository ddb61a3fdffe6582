// The base screen in the kit's navigation controller: the bar's colour per style, the
// hairline, the left-aligned title, skeletons, tab selection by tag, the pop to the root
// that brings the tab bar back, and a list under the theme's opaque bar.

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Drives the base screen's appearance rules through a live navigation controller, so what is
// checked is the state that ends up on the bar, the table or the tabs. The fixture shows a style 1
// root, tests push screens with preset hooks over it, and each push settles before anything is
// read. Expected colours and sizes come from the theme manager and the device profile, not from
// constants. Hook values therefore have to be in place before the push, because the bar is dressed
// while the screen comes on.
const OVRINThemeManagerzqv& baseScreenTheme() { return OVRINThemeManagerzqv::sharedManager(); }

// The smaller of width and height, so the result is the same in portrait and landscape: 390 x 844
// and 844 x 390 both give 390.
double baseScreenShorterSide() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return std::min(screen.width(), screen.height());
}

// A screen whose hooks the test sets.
class StyledScreen : public OVRINBaseViewControllerzqv {
public:
    // These fields are plain values read by the overrides below. Changing one after the screen has
    // been pushed does not by itself tell the bar to read it again.
    unsigned style = 1;
    // A default-constructed QColor is invalid, which here means that the screen has no colour of
    // its own.
    QColor ownColour;
    bool hairlineHidden = true;
    bool titleInLeft = false;

    unsigned ovrin_qzr_navigationBarStyle() const override { return style; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override {
        // Without a valid own colour the base class answers, so a test can reach its real fallback
        // for style 3 instead of a copy of it.
        return ownColour.isValid() ? ownColour : OVRINBaseViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor();
    }
    bool ovrin_qzr_navigationShadowImageHidden() const override { return hairlineHidden; }
    bool qzr_titleInLeft() const override { return titleInLeft; }
};

// Sets the hooks before the screen is handed out, so they are ready when its view loads. The
// left-aligned title has no parameter here; a test that wants it sets the field itself.
std::shared_ptr<StyledScreen> styledScreen(unsigned style, QColor own = {}, bool hairlineHidden = true) {
    auto s = std::make_shared<StyledScreen>();
    s->style = style;
    s->ownColour = own;
    s->hairlineHidden = hairlineHidden;
    return s;
}

// A list with fixed rows, as a list screen shows them once its first page has come.
class FixedRowsScreen : public OVRINBaseTableViewControllerzqv {
protected:
    void viewDidLoad() override {
        // The base class loads first, and the table and its data array are used after that.
        OVRINBaseTableViewControllerzqv::viewDidLoad();
        setTitle(QStringLiteral("Watch list"));
        tableView()->setRowHeight(52);
        for (const char* symbol : {"EURUSD", "XAUUSD", "GBPJPY", "US30", "BTCUSD", "USOIL", "AUDCAD", "NAS100"})
            dataSourceArray().append(QString::fromLatin1(symbol));
        // The rows are appended before the reload, so the table asks for its count when all eight
        // symbols are there. At 52 points each they make 416 points of content.
        tableView()->reloadData();
    }
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView&, int) override { return int(dataSourceArray().size()); }
    // The base class supplies the cell and this override just fills in the text. The path's row is
    // the index into the data array, so row 0 is EURUSD.
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override {
        platform::TableViewCell* cell = OVRINBaseTableViewControllerzqv::cellForRow(table, path);
        // any_cast needs the exact stored type. The symbols are converted to QString when they are
        // appended; a bare char pointer in the array would make this throw std::bad_any_cast.
        cell->textLabel()->setText(std::any_cast<QString>(dataSourceArray().at(path.row)));
        return cell;
    }
};

class BaseScreen : public kittest::KitScreenFixture {
protected:
    // The order counts: the base fixture first, then the default theme, then the screens. The
    // theme comes before the screens so that they and the expected values read the same colours.
    void SetUp() override {
        KitScreenFixture::SetUp();
        OVRINThemeManagerzqv::ovrin_applyDefaultTheme();
        root = styledScreen(1);
        nav = std::make_shared<OVRINNavigationControllerzqv>(root);
        showRoot(nav);
    }
    // Pushes without animation and settles, so the bar has its final appearance when the caller
    // reads it.
    void push(const std::shared_ptr<OVRINBaseViewControllerzqv>& screen) {
        nav->pushViewController(screen, false);
        settle();
    }
    // Reads the colour from the bar's standard appearance, the same object that carries the
    // hairline image.
    QColor barColour() const { return nav->navigationBar()->standardAppearance().backgroundColor; }

    // Both are held by the fixture so that tests can reach the controller after it has been shown.
    std::shared_ptr<StyledScreen> root;
    std::shared_ptr<OVRINNavigationControllerzqv> nav;
};

} // namespace

// Each case pushes a styled screen, then a style 0 screen over it, and expects the same colour
// twice. For style 2 that is the theme's gray after the first push and still gray after the
// second.
TEST_F(BaseScreen, EachStyleGivesTheBarItsColourAndStyleZeroLeavesIt) {
    const QColor own("#EFEFEF");
    struct Case {
        unsigned style;
        QColor own;
        QColor expected;
    };
    // Style 3 appears twice, once with a colour and once without, because the own colour and the
    // fallback are separate paths.
    const Case cases[] = {
        {1, {}, baseScreenTheme().navigationBackgroundColor},
        {2, {}, baseScreenTheme().navigationBackgroundColor_gray},
        {3, own, own},
        {3, {}, baseScreenTheme().backgroundColor},   // style 3 without a colour of its own: the page background
        {7, {}, baseScreenTheme().navigationBackgroundColor},   // unknown styles behave like 1
    };
    for (const Case& c : cases) {
        push(styledScreen(c.style, c.own));
        EXPECT_EQ(barColour(), c.expected) << c.style;
        // Style 0 keeps what the screen below set.
        push(styledScreen(0));
        EXPECT_EQ(barColour(), c.expected) << "over " << c.style;
        // Going back to the root keeps the stack from growing over the cases, so each one starts
        // from the style 1 root.
        nav->popToRootViewController(false);
        settle();
    }
}

// Checks the shadow image pixel by pixel, since the line is drawn into an image and is no widget
// of its own.
TEST_F(BaseScreen, TheHairlineIsAThreePointStripWithAFaintLineAtItsFoot) {
    const QColor gray = baseScreenTheme().navigationBackgroundColor_gray;
    push(styledScreen(2, {}, false));
    const QImage hairline = nav->navigationBar()->standardAppearance().shadowImage;
    ASSERT_FALSE(hairline.isNull());
    // The device-independent size divides by the pixel ratio, so the height is 3 on any display.
    // The pixel reads below count device pixels: at ratio 2 the strip has rows 0 to 5, and its
    // foot is row 5.
    EXPECT_EQ(hairline.deviceIndependentSize().toSize(), QSize(int(baseScreenShorterSide()), 3));
    EXPECT_EQ(hairline.pixelColor(4, 0), gray);
    const QColor foot = hairline.pixelColor(4, hairline.height() - 1);
    // The exact shade is left open; the foot merely has to be darker than the bar's gray.
    EXPECT_LT(foot.lightness(), gray.lightness());

    // Hidden: the strip is the bar's own colour, so no line shows.
    push(styledScreen(2));
    const QImage plain = nav->navigationBar()->standardAppearance().shadowImage;
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(plain.pixelColor(0, plain.height() - 1), gray);
}

// The page would paint the bar #F7F7F7 if it were pushed itself. As a child of the host it still
// finds the navigation controller, so having one is not enough reason to style the bar, and the
// host's gray has to stay.
TEST_F(BaseScreen, APageInsideAnotherScreenLeavesTheBarAlone) {
    auto host = styledScreen(2);
    auto page = styledScreen(3, QColor("#F7F7F7"));
    // The containment calls run in their usual order: child added, view inserted, move reported.
    // All of it is done before the push, so the page is already a child when the host appears.
    host->addChildViewController(page);
    host->view()->addSubview(page->view());
    page->didMoveToParentViewController(host.get());
    push(host);
    EXPECT_EQ(page->navigationController(), nav.get());
    EXPECT_EQ(barColour(), baseScreenTheme().navigationBackgroundColor_gray);
}

// Covers both sides of the title view's creation: a title set before the push leaves the label
// empty, while one set afterwards reaches it at once.
TEST_F(BaseScreen, ALeftAlignedTitleFollowsTheNavigationItemsTitle) {
    auto screen = std::make_shared<StyledScreen>();
    screen->titleInLeft = true;
    screen->setTitle(QStringLiteral("Too early"));   // before the title view exists: not shown
    push(screen);
    OVRINCommonCustomTitleViewzqv* titleView = screen->customTitleView();
    ASSERT_NE(titleView, nullptr);
    EXPECT_EQ(screen->navigationItem()->titleView(), titleView);
    // As wide as the screen at most; the bar keeps it clear of the back button.
    EXPECT_EQ(titleView->height(), 44);
    EXPECT_LE(titleView->width(), int(baseScreenShorterSide()));
    // Together with the upper limit this leaves room for the bar's own spacing. With a shorter
    // side of 390 the width may be 196 to 390.
    EXPECT_GT(titleView->width(), int(baseScreenShorterSide()) / 2);
    EXPECT_TRUE(titleView->titleLabel()->text().isEmpty());
    screen->setTitle(QStringLiteral("Positions"));
    EXPECT_EQ(titleView->titleLabel()->text(), "Positions");
    EXPECT_EQ(titleView->titleLabel()->textColor(), baseScreenTheme().titleColor);
    // An x of 0 is what makes the title left-aligned inside its view.
    EXPECT_EQ(titleView->titleLabel()->x(), 0);

    // Without the left-title hook no custom view is made, so callers have to expect null here.
    auto plain = styledScreen(1);
    push(plain);
    EXPECT_EQ(plain->customTitleView(), nullptr);
}

// Follows two screens: one with a configured list, which gets skeleton rows and no overlay, and
// one without lists, which gets the overlay instead.
TEST_F(BaseScreen, SkeletonsRunOnTheListsOfTheViewOrTheLoadingOverlayStandsIn) {
    auto screen = styledScreen(1);
    push(screen);
    auto* list = new platform::TableView(platform::TableView::Style::Plain);
    screen->view()->addSubview(list);
    list->setGeometry(screen->view()->rect());
    // The list is configured before the screen is first asked for its skeletons, because that
    // first look fixes the set used from then on.
    SkeletonPlaceholder::configure(list, {.rowCount = 6, .rowHeights = {64}});
    ASSERT_EQ(screen->skeletons(), QList<platform::ScrollView*>{list});
    screen->showSkeleton();
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(list));
    EXPECT_EQ(ovrin_attachedPageLoadView(screen->view()), nullptr);
    // A list added after the first look is not taken in until the screen says so.
    auto* later = new platform::TableView(platform::TableView::Style::Plain);
    screen->view()->addSubview(later);
    SkeletonPlaceholder::configure(later, {});
    screen->showSkeleton();
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(later));
    screen->hiddenSkeleton();
    // Hiding the skeleton may take a turn of the event loop, so its state is read after settling.
    // The overlay further down is expected to be gone as soon as the call returns.
    settle();
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(list));

    auto bare = styledScreen(1);
    push(bare);
    bare->showSkeleton();
    EXPECT_NE(ovrin_attachedPageLoadView(bare->view()), nullptr);
    bare->hiddenSkeleton();
    EXPECT_EQ(ovrin_attachedPageLoadView(bare->view()), nullptr);
}

// Tags and indexes are kept different on purpose: tag 100 sits at index 0 and tag 101 at index 1,
// so a mix-up of the two would show.
TEST_F(BaseScreen, TabsAreSelectedByTagOnlyFromTheRootTabs) {
    auto markets = styledScreen(1);
    auto trade = styledScreen(1);
    auto marketsNav = std::make_shared<OVRINNavigationControllerzqv>(markets);
    auto tradeNav = std::make_shared<OVRINNavigationControllerzqv>(trade);
    marketsNav->tabBarItem()->setTag(100);
    tradeNav->tabBarItem()->setTag(101);
    auto tabs = std::make_shared<platform::TabBarController>();
    tabs->setViewControllers({marketsNav, tradeNav});
    // Starts on the second tab, so that selecting tag 100 has to move the index from 1 to 0.
    tabs->setSelectedIndex(1);
    showRoot(tabs);
    trade->ovrin_selectRootTabBarWithItemTag(100);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    markets->ovrin_selectRootTabBarWithItemTag(105);   // no such tab
    EXPECT_EQ(tabs->selectedIndex(), 0);

    // Tabs shown somewhere else than the window's root are not the app's tabs.
    auto sheet = std::make_shared<platform::TabBarController>();
    auto inner = styledScreen(1);
    auto innerNav = std::make_shared<OVRINNavigationControllerzqv>(inner);
    auto otherNav = std::make_shared<OVRINNavigationControllerzqv>(styledScreen(1));
    otherNav->tabBarItem()->setTag(104);
    // Tag 104 exists at index 1 of the sheet but not among the root's tabs. The request from
    // inside the sheet therefore has to leave both selections at 0.
    sheet->setViewControllers({innerNav, otherNav});
    markets->presentViewController(sheet, false);
    settle();
    inner->ovrin_selectRootTabBarWithItemTag(104);
    EXPECT_EQ(sheet->selectedIndex(), 0);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

// Compares the two kinds of pop on the same screen. Popped without animation, it keeps its wish to
// hide the tab bar; popped with animation, it has that flag cleared.
TEST_F(BaseScreen, AnAnimatedPopToTheRootLetsTheTabBarComeBack) {
    auto top = styledScreen(1);
    top->setHidesBottomBarWhenPushed(true);
    push(styledScreen(1));
    push(top);
    nav->popToRootViewController(false);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());

    // The screen is pushed again because the first pop took it off the stack. Its flag is still
    // set, so the second pop starts from the same state.
    push(top);
    platform::Animations::setEnabled(true);
    nav->popToRootViewController(true);
    // Read before the transition has ended: the flag has to be cleared by the call itself, not by
    // its completion.
    EXPECT_FALSE(top->hidesBottomBarWhenPushed());
    // Waits for the transition to finish before animations are switched off again, so that it is
    // not left running into the teardown or the next test.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }));
    platform::Animations::setEnabled(false);
}

// Compares positions in window coordinates, because the bar and the cell have different parents
// and their own y values cannot be compared.
TEST_F(BaseScreen, AListUnderTheOpaqueBarShowsItsFirstRowBelowIt) {
    auto list = std::make_shared<FixedRowsScreen>();
    push(list);
    // Lays the table out first, so that the cell for row 0 exists and has its final place when it
    // is looked up.
    list->tableView()->layoutIfNeeded();
    settle();
    platform::NavigationBar* bar = nav->navigationBar();
    EXPECT_FALSE(bar->isTranslucent());
    EXPECT_EQ(bar->standardAppearance().backgroundColor, baseScreenTheme().navigationBackgroundColor);
    // The bar's lower edge: the point one bar height below its top, mapped to the window. The
    // first cell's top has to land on exactly that y, with neither gap nor overlap.
    const int barBottom = bar->mapTo(window.get(), QPoint(0, bar->height())).y();
    platform::TableViewCell* first = list->tableView()->cellForRow(platform::IndexPath(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(platform::WidgetFinder::isShown(first));
    EXPECT_EQ(first->textLabel()->text(), "EURUSD");
    EXPECT_EQ(first->mapTo(window.get(), QPoint()).y(), barBottom);
    EXPECT_TRUE(platform::WidgetFinder(window.get()).visibleTexts().contains("Watch list"));
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(),
                                                testing_support::renderPath("kit-list-under-opaque-bar.png")));
}
