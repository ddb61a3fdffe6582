/*
 * Checks how the kit finds and edits the screens on display, and how it builds colours, fonts,
 * pictures and view decoration. The screen tests build a tree of tabs, navigation stacks and
 * presented pages in the fixture's window, and then compare what CommonKit finds with the pages
 * they put there. Stacks are compared by object name, from the root upwards. Pushes, presentations
 * and pops are followed by settle(), so that the tree is steady before it is read.
 */
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIColor+Alpha.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Shadow.h"
#include "ui/helpers/UIViewController+Stack.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

using platform::NavigationController;
using platform::ViewController;

namespace {

// These empty page classes exist to be told apart by type. Q_OBJECT gives each its own
// meta-object, which is why the .moc file is included at the end of this source.
class PageA : public ViewController {
    Q_OBJECT
};
class PageB : public ViewController {
    Q_OBJECT
};
// Derives from PageB, so the tests can show that a search for a class also accepts its subclasses.
class PageBChild : public PageB {
    Q_OBJECT
};

class ScreenLookup : public kittest::KitScreenFixture {
protected:
    // The object name is the label that names() reads back; the caller shares ownership of the
    // page with any stack it is pushed on.
    template <class T>
    std::shared_ptr<T> page(const QString& name) {
        auto p = std::make_shared<T>();
        p->setObjectName(name);
        return p;
    }
    static QStringList names(const NavigationController& nav) {
        QStringList out;
        for (const auto& c : nav.viewControllers())
            out.append(c->objectName());
        return out;
    }
};

TEST_F(ScreenLookup, CurrentControllerWalksTabsStacksAndPresentations) {
    auto tabs = std::make_shared<platform::TabBarController>();
    auto home = page<PageA>(QStringLiteral("home"));
    auto nav = std::make_shared<NavigationController>(home);
    auto other = page<PageA>(QStringLiteral("other"));
    // No tab is selected explicitly, and the checks below expect the first one, so the search goes
    // from tabs to nav to home.
    tabs->setViewControllers({nav, other});
    showRoot(tabs);
    EXPECT_EQ(CommonKit::keyWindow(), window.get());
    EXPECT_EQ(CommonKit::currentViewController(), home.get());
    EXPECT_EQ(CommonKit::currentNavigationViewController(), nav.get());

    auto detail = page<PageB>(QStringLiteral("detail"));
    nav->pushViewController(detail, false);
    settle();
    EXPECT_EQ(CommonKit::currentViewController(), detail.get());

    // A sheet presented by the top page.
    auto sheet = page<PageA>(QStringLiteral("sheet"));
    detail->presentViewController(sheet, false);
    settle();
    EXPECT_EQ(CommonKit::currentViewController(), sheet.get());
    // The sheet has no navigation controller of its own, and the one beneath it does not count,
    // although detail is still on its stack.
    EXPECT_EQ(CommonKit::currentNavigationViewController(), nullptr);
    // The plain sheet is dismissed first, so that detail is free to present the next one.
    sheet->dismissViewController(false);
    settle();

    // A presented navigation controller: its top page.
    auto sheetTop = page<PageA>(QStringLiteral("sheetTop"));
    auto sheetNav = std::make_shared<NavigationController>(sheetTop);
    detail->presentViewController(sheetNav, false);
    settle();
    EXPECT_EQ(CommonKit::currentViewController(), sheetTop.get());
    EXPECT_EQ(CommonKit::currentNavigationViewController(), sheetNav.get());
}

TEST_F(ScreenLookup, NoControllerWithoutSelectionOrWindow) {
    auto tabs = std::make_shared<platform::TabBarController>();
    showRoot(tabs);
    // A tab bar without pages gives null, not the tab bar controller itself.
    EXPECT_EQ(CommonKit::currentViewController(), nullptr);
    EXPECT_EQ(CommonKit::currentNavigationViewController(), nullptr);
    // With the window destroyed there is nothing to start the search from, and the answer is null
    // again.
    window.reset();
    EXPECT_EQ(CommonKit::currentViewController(), nullptr);
}

TEST_F(ScreenLookup, PopToTypeFindsTheFirstOfTheClassFromTheRoot) {
    auto root = page<PageA>(QStringLiteral("root"));
    auto nav = std::make_shared<NavigationController>(root);
    showRoot(nav);
    nav->pushViewController(page<PageBChild>(QStringLiteral("b1")), false);
    nav->pushViewController(page<PageB>(QStringLiteral("b2")), false);
    nav->pushViewController(page<PageA>(QStringLiteral("top")), false);
    settle();

    // No page on the stack has this class, so the stack stays as it is.
    CommonKit::ovrin_popToType<platform::TabBarController>();
    settle();
    EXPECT_EQ(names(*nav), (QStringList{"root", "b1", "b2", "top"}));

    // A subclass counts as the class.
    CommonKit::ovrin_popToType<PageB>();
    // The pop may be animated, so the transition has to end before the stack is read.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }));
    settle();
    // Both b1 and b2 match PageB. The search starts at the root, so it stops at b1 and b2 is
    // popped as well.
    EXPECT_EQ(names(*nav), (QStringList{"root", "b1"}));

    CommonKit::ovrin_popToType<PageA>();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }));
    settle();
    EXPECT_EQ(names(*nav), (QStringList{"root"}));
}

TEST_F(ScreenLookup, StackEditsRemoveScreensWithoutAnimation) {
    auto root = page<PageA>(QStringLiteral("root"));
    auto nav = std::make_shared<NavigationController>(root);
    showRoot(nav);
    auto b1 = page<PageB>(QStringLiteral("b1"));
    auto b2 = page<PageBChild>(QStringLiteral("b2"));
    auto middle = page<PageA>(QStringLiteral("middle"));
    auto b3 = page<PageB>(QStringLiteral("b3"));
    // The pages have different classes, and a braced list needs a single element type, hence the
    // conversion to ViewController::Ptr.
    for (const auto& p : {ViewController::Ptr(b1), ViewController::Ptr(b2), ViewController::Ptr(middle),
                          ViewController::Ptr(b3)})
        nav->pushViewController(p, false);
    settle();

    // b1 and b2 go, b2 because its class derives from PageB. b3 matches too, but stays because it
    // is the page passed in.
    ovrin_removeClassInStackExceptSelfWithCls<PageB>(b3.get());
    EXPECT_EQ(names(*nav), (QStringList{"root", "middle", "b3"}));

    // A page in the middle of the stack can be taken out without touching the ones above it.
    ovrin_removeCurrentInStack(middle.get());
    EXPECT_EQ(names(*nav), (QStringList{"root", "b3"}));
    EXPECT_FALSE(nav->isTransitioning());

    // The screen on top removes itself from one of its own handlers and lives until it returns.
    QPointer<ViewController> top(b3.get());
    // Gives up the test's own reference, so from here on the page is kept alive by the kit alone.
    b3.reset();
    ovrin_removeCurrentInStack(top.data());
    // The page is still alive when the call returns, so a handler of that page could finish
    // safely; it is gone once the events have been processed.
    EXPECT_FALSE(top.isNull());
    settle();
    EXPECT_EQ(names(*nav), (QStringList{"root"}));
    EXPECT_TRUE(top.isNull());

    // A screen outside any stack is left alone.
    auto loose = page<PageA>(QStringLiteral("loose"));
    ovrin_removeCurrentInStack(loose.get());
    // The root is a PageA as well, yet it stays: a page outside a stack gives the helper no stack
    // to edit.
    ovrin_removeClassInStackExceptSelfWithCls<PageA>(loose.get());
    EXPECT_EQ(names(*nav), (QStringList{"root"}));
}

TEST(AppIdentity, NameAndFonts) {
    EXPECT_EQ(CommonKit::ovrin_appName(), platform::DeviceProfile::current().appName);
    platform::DeviceProfile profile;
    profile.appName = QString();
    platform::DeviceProfile::setCurrent(profile);
    // An empty app name in the device profile gives way to a fixed one.
    EXPECT_EQ(CommonKit::ovrin_appName(), QStringLiteral("Ovrin"));

    const QFont roboto = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), 14);
    EXPECT_TRUE(roboto.family().contains(QStringLiteral("Roboto")));
    EXPECT_EQ(platform::Fonts::size(roboto), 14);
    // An unknown font name falls back to the system font at the requested size.
    const QFont fallback = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("No-Such-Font"), 12);
    EXPECT_EQ(fallback, platform::Fonts::system(12));
}

TEST(Colours, InterpolationAndAlpha) {
    const QColor grey = CommonKit::ovrin_lerpWith(Qt::black, Qt::white, 0.5);
    // Halfway from 0 to 255 is 127.5, and the fraction is cut off, not rounded up to 128.
    EXPECT_EQ(grey.red(), 127);
    EXPECT_EQ(grey.green(), 127);
    EXPECT_EQ(grey.blue(), 127);
    EXPECT_EQ(grey.alphaF(), 1.0);

    // t = 0 gives the first colour as its channels read, opaque whatever its alpha.
    QColor translucent(200, 100, 50);
    translucent.setAlphaF(0.2f);
    const QColor first = CommonKit::ovrin_lerpWith(translucent, Qt::white, 0);
    EXPECT_EQ(first, QColor(200, 100, 50));
    // t is not clamped.
    EXPECT_EQ(CommonKit::ovrin_lerpWith(QColor(100, 100, 100), QColor(200, 200, 200), 1.5), QColor(250, 250, 250));

    const QColor faded = alpha(QColor(0x22, 0xB7, 0x59), 0.1);
    EXPECT_EQ(faded.rgb(), QColor(0x22, 0xB7, 0x59).rgb());
    // The tolerance allows for the rounding of alpha when QColor stores it as an integer.
    EXPECT_NEAR(faded.alphaF(), 0.1, 0.005);
}

TEST(Pictures, GradientImagesAndAnimatedFrames) {
    // The last argument picks the direction: false runs from left to right, true from top to
    // bottom.
    const QImage horizontal = CommonKit::generateGradientImageWith(QRectF(0, 0, 40, 10), Qt::red, Qt::blue, false);
    ASSERT_EQ(horizontal.size(), QSize(40, 10));
    // The edge pixel need not be pure red. Sampled at its centre it lies 1/80 of the way to blue,
    // giving a red of about 252, so the check asks only for more than 240.
    EXPECT_GT(horizontal.pixelColor(0, 5).red(), 240);
    EXPECT_GT(horizontal.pixelColor(39, 5).blue(), 240);
    const QImage vertical = CommonKit::generateGradientImageWith(QRectF(0, 0, 10, 40), Qt::red, Qt::blue, true);
    EXPECT_GT(vertical.pixelColor(5, 0).red(), 240);
    EXPECT_GT(vertical.pixelColor(5, 39).blue(), 240);
    // An empty rectangle gives a null image.
    EXPECT_TRUE(CommonKit::generateGradientImageWith(QRectF(), Qt::red, Qt::blue, true).isNull());

    const QString dir = testing_support::testDataDir();
    EXPECT_TRUE(CommonKit::ovrin_imagesFrom(dir + QStringLiteral("/missing.gif")).isEmpty());
    QFile junk(dir + QStringLiteral("/junk.gif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing the file writes out its bytes, so the reader below finds real content that is not a
    // picture, unlike the missing file above.
    junk.close();
    EXPECT_TRUE(CommonKit::ovrin_imagesFrom(junk.fileName()).isEmpty());

    QImage still(6, 6, QImage::Format_ARGB32);
    still.fill(Qt::green);
    const QString stillPath = dir + QStringLiteral("/still.png");
    ASSERT_TRUE(still.save(stillPath));
    const QList<QImage> frames = CommonKit::ovrin_imagesFrom(stillPath);
    // A still picture counts as an animation of one frame, and that frame carries the device's
    // scale.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first().devicePixelRatio(), platform::DeviceProfile::current().scale);
}

TEST(Pictures, AppLogoIsTheShippedSquareIcon) {
    ASSERT_TRUE(platform::Images::exists(QStringLiteral("AppIcon")));
    const QImage logo = CommonKit::ovrin_appLogo();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.width(), logo.height());
}

class Decoration : public kittest::KitScreenFixture {};

TEST_F(Decoration, CornersBordersAndBottomShadows) {
    auto* button = new platform::Button(QStringLiteral("OK"));
    screen->view()->addSubview(button);
    setCorner(button, 0);
    // Clipping is switched on even for a radius of 0.
    EXPECT_TRUE(button->clipsToBounds());
    makeBorder(button, Qt::red, 1, 8);
    EXPECT_EQ(button->cornerRadius(), 8);
    EXPECT_EQ(button->borderWidth(), 1);
    EXPECT_EQ(button->borderColor(), QColor(Qt::red));

    auto* card = new platform::View;
    screen->view()->addSubview(card);
    card->setGeometry(20, 100, 300, 80);
    card->setBackgroundColor(Qt::white);
    // Added after the card, so that a shadow merely put on top of all the others would not end up
    // directly beneath the card.
    auto* above = new platform::View;
    screen->view()->addSubview(above);
    platform::View* shadow = ovrin_makeBottomShadowWithColor(card, Qt::black, 6, QPointF(0, 3), 0.2);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->frame(), card->frame());
    EXPECT_EQ(shadow->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(shadow->cornerRadius(), 6);
    EXPECT_EQ(shadow->shadow().radius, 6);
    const QList<QWidget*> order = screen->view()->subviews();
    // Subviews are listed from back to front, so the shadow has to come immediately before the
    // card to be drawn just behind it.
    EXPECT_EQ(order.indexOf(shadow) + 1, order.indexOf(card));

    platform::View loose;
    // The view has no parent, so there is nowhere to insert the shadow. It is still created, and
    // the unique_ptr owns it because no parent will delete it.
    std::unique_ptr<platform::View> unplaced(ovrin_makeBottomShadowWithColor(&loose, Qt::black, 4, QPointF(), 1));
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(unplaced->parentWidget(), nullptr);
}

} // namespace

#include "ScreenLookupTest.moc"
