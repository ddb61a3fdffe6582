// The guides and start-up views of the home area, driven on screen: the paged trade and
// quotation guides with their covers, the overlay guide, the welcome alert, the launch
// advertisement's close rules, the launch screen and the first-launch guide.

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINLoadPageViewzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "home/screens/guide/OVRINNewNewbieGuideViewControllerzqv.h"
#include "platform/core/TypeRegistry.h"
#include "home/screens/alert/OVRINHomeWelcomeAlertzqv.h"
#include "home/screens/guide/OVRINNewbieGuideCellzqv.h"
#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "home/screens/guide/OVRINNewbieGuideViewControllerzqv.h"
#include "home/screens/guide/OVRINTradeNewbieGuideViewControllerzqv.h"
#include "home/screens/launch/OVRINLanuchGuideViewzqv.h"
#include "home/screens/launch/OVRINLaunchViewControllerzqv.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/PageControl.h"
#include "tests/genius/GeniusTestSupport.h"

#include <QTest>

namespace {

class HomeGuides : public geniustest::GeniusScreenSuite {
protected:
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        // The tests that create a guide by its name look it up in the TypeRegistry, so the home
        // classes have to be registered before any test body runs.
        ovrin_registerHomeClasses();
    }
    // Presents without animation and returns once the screen is the presented one and its layout
    // has settled. The result is a plain pointer; the caller's shared pointer has to stay alive
    // while it is used.
    template <class T>
    T* present(const std::shared_ptr<T>& screen) {
        nav->presentViewController(screen, false);
        settleScreens();
        EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == screen.get(); }, 5000));
        settleScreens();
        return screen.get();
    }
    // Searches the whole tree below root by object name and gives null when there is no match.
    static QWidget* named(QWidget* root, const QString& name) { return root->findChild<QWidget*>(name); }
};

TEST_F(HomeGuides, TheScreenStyleAndScaleFollowTheShortAndLongSides) {
    // The limit is a ratio of one half. A 414 by 736 screen gives 0.56 and takes the 2208
    // pictures; 390 by 844 gives 0.46 and takes the 2688 ones. The scale depends on the short side
    // alone: 390 / 414 is about 0.94.
    const double ratio = qj_shorterSide() / qj_longerSide();
    EXPECT_EQ(OVRINNewbieGuideToolzqv::is2208Style(), ratio > 0.5);
    EXPECT_DOUBLE_EQ(OVRINNewbieGuideToolzqv::scale(), qj_shorterSide() / 414);
    EXPECT_EQ(OVRINNewbieGuideToolzqv::value2208(1, 2), ratio > 0.5 ? 1 : 2);
    EXPECT_EQ(OVRINNewbieGuideToolzqv::picturePrefix("trade"), ratio > 0.5 ? "trade-2208-" : "trade-2688-");
    // A bubble sized to a column: the width asked, the wrapped text plus 11 in height.
    OVRINNewbieGuideTextLabelzqv bubble(QStringLiteral("Set stop-loss and take-profit for every position"));
    const QSize column = bubble.columnBubble(120);
    EXPECT_EQ(column.width(), 120);
    // Holds only while the text is too long for one line of 120, so a shorter sample text would
    // break this check.
    EXPECT_GT(column.height(), bubble.fittedBubble().height());
    // The bubble adds 10 to the text width and rounds up, so no part of the text is cut: a text
    // 200.3 wide gives 211.
    EXPECT_EQ(bubble.fittedBubble().width(), int(std::ceil(bubble.fittedSize().width() + 10)));
}

TEST_F(HomeGuides, TheTradeGuidePagesThroughFourPicturesAndSeeAgainStartsOver) {
    auto guide = std::make_shared<OVRINTradeNewbieGuideViewControllerzqv>();
    present(guide);
    EXPECT_EQ(guide->modalPresentationStyle(), platform::ModalPresentationStyle::OverFullScreen);
    const QStringList names = guide->pictureNames();
    ASSERT_EQ(names.size(), 4);
    // Indexes count from 0 and picture names from 1, so index 2 is "3.jpg". The prefix depends on
    // the screen's ratio, which is why it is asked for and not written out.
    EXPECT_EQ(names.at(2), OVRINNewbieGuideToolzqv::picturePrefix("trade") + "3.jpg");
    // A QImage that could not be loaded is null, so this catches a picture that is named but does
    // not load.
    for (const QImage& picture : guide->images())
        EXPECT_FALSE(picture.isNull());
    ASSERT_EQ(guide->covers().size(), 4);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Trade_Guide_Fund_Text"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Guide_Next_Step_Text"))));
    render(QStringLiteral("home_trade_guide_1.png"));
    // Skip stands at the top right on pages 1 to 3.
    auto* skip = qobject_cast<platform::Button*>(named(guide->covers().at(0), QStringLiteral("guideSkip")));
    // The cast gives null both for a missing child and for one that is not a Button, so this
    // covers both cases.
    ASSERT_TRUE(skip);
    EXPECT_GT(skip->x(), guide->view()->width() / 2);

    // A tap on a page moves to the next one.
    for (int page = 1; page < 4; ++page) {
        // Calls the list's selection handler directly, as a tap on the page now showing would: for
        // page 1 the tapped item is 0. Paging needs time, so the screen settles before the page is
        // read.
        guide->didSelectItem(*guide->collection(), platform::IndexPath{0, page - 1});
        settleScreens();
        EXPECT_EQ(guide->currentPage(), page);
    }
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Trade_Guide_History_Closed_Text"))));
    QWidget* last = guide->covers().at(3);
    // The last cover still has its Skip button, only not visible, so the lookup finds it here too.
    EXPECT_FALSE(named(last, QStringLiteral("guideSkip"))->isVisible());
    // On the last page a tap does nothing; See again shows page 1 at once.
    guide->didSelectItem(*guide->collection(), platform::IndexPath{0, 3});
    EXPECT_EQ(guide->currentPage(), 3);
    tap(named(last, QStringLiteral("Guide_See_Again_Text")));
    // Read without settling, so the jump back to the first page has to take effect within the tap.
    EXPECT_EQ(guide->currentPage(), 0);
    // See again has left the guide on page 0, so it goes back to the last page to reach the button
    // that closes it.
    guide->scrollToPage(3);
    settleScreens();
    tap(named(last, QStringLiteral("Btn_IKnow")));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));

    // It remembers nothing: it opens again.
    auto again = std::make_shared<OVRINTradeNewbieGuideViewControllerzqv>();
    present(again);
    // This time the guide is closed from its first page, so both ways out are covered: the button
    // on the last page and Skip.
    tap(named(again->covers().at(0), QStringLiteral("guideSkip")));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));
}

TEST_F(HomeGuides, TheQuotationGuidesCloseByIKnowOrAnyTouchOfTheOverlay) {
    auto paged = std::make_shared<OVRINNewbieGuideViewControllerzqv>();
    present(paged);
    // With a single cover the first page is also the last, so the last page's rules hold at once:
    // no Skip, and a tap on the page leaves the guide open.
    ASSERT_EQ(paged->covers().size(), 1);
    EXPECT_FALSE(named(paged->covers().first(), QStringLiteral("guideSkip"))->isVisible());
    paged->didSelectItem(*paged->collection(), platform::IndexPath{0, 0});
    EXPECT_EQ(nav->presentedViewController(), paged.get());
    tap(named(paged->covers().first(), QStringLiteral("Btn_IKnow")));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));

    // By its registered name, as the symbol page makes it.
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>("OVRINNewNewbieGuideViewControllerzqv");
    ASSERT_TRUE(made);
    // The registry hands out a unique pointer while presenting works with a shared one, so
    // ownership moves over here. The cast below then only borrows the screen.
    std::shared_ptr<platform::ViewController> overlay(made.release());
    nav->presentViewController(overlay, false);
    settleScreens();
    auto* guide = qobject_cast<OVRINNewNewbieGuideViewControllerzqv*>(overlay.get());
    ASSERT_TRUE(guide);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == guide; }, 5000));
    settleScreens();
    EXPECT_EQ(guide->moreButton()->y(), int(std::round(ZQHDeviceInfo::safeAreaTopAdapter(26))));
    // QRect::right() is left + width - 1, so 1 is added to get the real edge. In a view 390 wide
    // the button ends at 380.
    EXPECT_EQ(guide->moreButton()->geometry().right() + 1, guide->view()->width() - 10);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Guide_Toggle_Quotation_Detail_Verison"))));
    // The tip wraps within its column and shows its whole text.
    const auto* bubble = qobject_cast<const platform::Label*>(guide->tipBubble());
    ASSERT_NE(bubble, nullptr);
    // The width limit below could also be met by cutting the text short, so both checks are needed
    // to show that the tip wraps.
    EXPECT_FALSE(bubble->isTruncated());
    EXPECT_LE(bubble->width(), 171);
    render(QStringLiteral("home_quotation_guide.png"));
    // A tap on the tip falls through to the dimmed layer and closes the guide.
    tap(guide->tipBubble());
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));
}

// Escape, the phone's back, closes each guide (as Skip or a touch of the overlay does) and
// leaves the page under it where it was.
TEST_F(HomeGuides, EscapeClosesEveryGuideAndOnlyTheGuide) {
    // Puts a page of the test's own on the stack. If Escape closed the guide and then also went
    // back, this page would be popped and the count below would drop.
    push(std::make_shared<platform::ViewController>());
    const qsizetype pages = nav->viewControllers().size();
    const auto made = [](const char* name) {
        std::unique_ptr<platform::ViewController> screen = platform::TypeRegistry::shared().create<platform::ViewController>(name);
        return std::shared_ptr<platform::ViewController>(screen.release());
    };
    for (const char* name : {"OVRINTradeNewbieGuideViewControllerzqv", "OVRINNewbieGuideViewControllerzqv",
                             "OVRINNewNewbieGuideViewControllerzqv"}) {
        // Names the guide in a failure message, since the same checks run for three classes.
        SCOPED_TRACE(name);
        const std::shared_ptr<platform::ViewController> guide = made(name);
        ASSERT_TRUE(guide);
        present(guide);
        ASSERT_EQ(nav->presentedViewController(), guide.get());
        // The key goes to the window and not to the guide, as a real key press would arrive, so
        // its way to the presented screen is tested as well.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));
        // Settles before counting, so that a page popped late would still be noticed.
        settleScreens();
        EXPECT_EQ(nav->viewControllers().size(), pages) << "the page under the guide stays";
    }
}

TEST_F(HomeGuides, TheFirstSymbolPageOfTheInstallationShowsTheOverlayGuideOnce) {
    // Removes the stored flag, so this counts as the first symbol page whatever ran before.
    platform::UserDefaults::standard().set(kQuotationFirstAppearKey, QVariant());
    const auto openSymbolPage = [this] {
        auto page = OVRINQuotationDetailPagerControllerzqv::pageWithParms({{QStringLiteral("symbolCode"), QStringLiteral("EURUSD")}});
        nav->pushViewController(page, false);
        settleScreens();
        return page;
    };
    auto first = openSymbolPage();
    // Opening the page is enough: it presents the guide by itself, and the cast checks that it is
    // the overlay guide and not some other screen.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qobject_cast<OVRINNewNewbieGuideViewControllerzqv*>(nav->presentedViewController()) != nullptr; }, 5000));
    // The flag is already stored while the guide is still showing, so closing it is not what marks
    // it as seen.
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(kQuotationFirstAppearKey));
    auto* guide = qobject_cast<OVRINNewNewbieGuideViewControllerzqv*>(nav->presentedViewController());
    settleScreens();
    tap(guide->iknowButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->presentedViewController() == nullptr; }, 5000));

    // Another symbol page, or the same one again, shows no guide.
    nav->popViewController(false);
    settleScreens();
    openSymbolPage();
    settleScreens();
    // Checked only after the page has had time to settle, since the guide would appear some time
    // after the push.
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(HomeGuides, TheWelcomeAlertSizesToItsPictureAndItsTapReplacesTheDismissal) {
    // The width is the short side less 40, the height follows the picture's proportions, and 44 is
    // added below. With a short side of 390, a 200 by 100 picture gives 350 by 175 + 44 = 219.
    EXPECT_EQ(OVRINHomeWelcomeAlertzqv::sizeForImage(QSize(200, 100)),
              QSizeF(qj_shorterSide() - 40, (qj_shorterSide() - 40) / 2 + 44));
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(QColor("#2A54FF"));
    int dismissed = 0, tapped = 0;
    // The two counters tell the ways out apart: this callback counts dismissals, the tap block
    // counts taps on the picture.
    auto* alert = new OVRINHomeWelcomeAlertzqv(picture, [&] { ++dismissed; });
    alert->setTapBlock([&] { ++tapped; });
    alert->showAlertViewStyleOnParentController(nav.get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownPopup<OVRINHomeWelcomeAlertzqv>() == alert; }, 5000));
    settleScreens();
    EXPECT_EQ(alert->width(), int(std::lround(qj_shorterSide() - 40)));
    // The button fills the 44 high strip under the picture, centred: in an alert 350 wide it
    // starts at (350 - 44) / 2 = 153.
    EXPECT_EQ(alert->closeButton()->geometry(), QRect((alert->width() - 44) / 2, alert->height() - 44, 44, 44));
    render(QStringLiteral("home_welcome_alert.png"));
    tap(alert->pictureView());
    EXPECT_TRUE(testing_support::spinUntil([&] { return tapped == 1; }, 5000));
    // A tap on the picture runs the tap block in place of the dismissal callback, not in addition
    // to it.
    EXPECT_EQ(dismissed, 0);

    // This alert gets no tap block. Its close button has to run the dismissal callback and leave
    // the tap counter at 1.
    auto* second = new OVRINHomeWelcomeAlertzqv(picture, [&] { ++dismissed; });
    second->showAlertViewStyleOnParentController(nav.get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownPopup<OVRINHomeWelcomeAlertzqv>() == second; }, 5000));
    settleScreens();
    tap(second->closeButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return dismissed == 1; }, 5000));
    EXPECT_EQ(tapped, 1);
}

TEST_F(HomeGuides, TheLaunchAdvertisementOpensItsLinkOnceAndOnlyWhenItsOwnCloseComesFirst) {
    int gone = 0;
    QObject watcher;
    // Counts the pages that have gone, across both parts of the test: 1 after the skipped page, 2
    // after the second one.
    platform::NotificationCenter::defaultCenter().addObserver(&watcher, kLaunchAdDisappearNotification,
                                                              [&](const platform::Notification&) { ++gone; });
    QImage picture(390, 844, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const OVRINBannerModelzqv banner{QStringLiteral("http://127.0.0.1:1/a.png"), QStringLiteral("ovrin://qvx/app/master/follow")};
    // Taken before either page is shown. An opened link pushes one page, so this number tells
    // whether and how often a link was followed.
    const auto pages = nav->viewControllers().size();

    // Skip, then a tap on the picture while it fades: nothing opens.
    auto* skipped = new OVRINLoadPageViewzqv(banner, picture, window->overlayLayer());
    skipped->setGeometry(0, 0, 390, 844);
    skipped->show();
    settleScreens();
    EXPECT_LE(skipped->detailButton()->width(), int(qj_shorterSide()) - 30);
    EXPECT_TRUE(skipped->logoImageView()->isHidden());
    // Order matters here: the close starts first and the detail action comes after it, so the
    // action must find the page already closing and do nothing.
    skipped->hiddenPage();
    skipped->ovrin_toDetailAction();
    EXPECT_TRUE(testing_support::spinUntil([&] { return gone == 1; }, 5000));
    // The link would open only after the page has gone, so the stack is given time to change
    // before it is compared.
    settleScreens();
    EXPECT_EQ(nav->viewControllers().size(), pages);

    // Detail twice: the link opens once, after the page has gone.
    auto* ad = new OVRINLoadPageViewzqv(banner, picture, window->overlayLayer());
    ad->setGeometry(0, 0, 390, 844);
    ad->show();
    settleScreens();
    tap(ad->detailButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return gone == 2; }, 5000));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == pages + 1; }, 5000));
    // Waits a little beyond the first push, since a second opening would come late and the check
    // above would already have passed.
    testing_support::spinFor(100);
    EXPECT_EQ(nav->viewControllers().size(), pages + 1);
    // The second page also announces its going just once.
    EXPECT_EQ(gone, 2);
}

TEST_F(HomeGuides, TheLaunchScreenRisesItsLogoBySideAndFinishesOnceAfterThreeSeconds) {
    // The rise is not one proportion for all widths: 320 * 0.16 gives 51.2, but 414 gives 60 and
    // not the 66.24 the same factor would make.
    EXPECT_DOUBLE_EQ(OVRINLaunchViewControllerzqv::logoRise(320), 51.2);
    EXPECT_DOUBLE_EQ(OVRINLaunchViewControllerzqv::logoRise(414), 60);
    auto launch = std::make_shared<OVRINLaunchViewControllerzqv>();
    int finished = 0;
    // Set before the push, so the block is in place however early the animation starts.
    launch->animateFinishBlock = [&] { ++finished; };
    nav->pushViewController(launch, false);
    settleScreens();
    EXPECT_FALSE(launch->logoImageView()->image().isNull());
    // isHidden() tells whether the label itself was hidden, while isVisible() would also be false
    // because of a parent that is not shown.
    EXPECT_TRUE(launch->label2()->isHidden());
    // The limit leaves room beyond the three seconds the screen takes, so a slow machine does not
    // fail the test.
    EXPECT_TRUE(testing_support::spinUntil([&] { return finished == 1; }, 6000));
    // Keeps the loop running after the first finish, so a second call of the block would be
    // counted.
    testing_support::spinFor(300);
    EXPECT_EQ(finished, 1);
}

TEST_F(HomeGuides, TheFirstLaunchGuideRecordsItWasSeenByEitherButton) {
    auto& defaults = platform::UserDefaults::standard();
    // The guide is due while the stored number is below the one it writes: 2 shows it, and the 3
    // stored by the button ends that.
    defaults.set(kLastIntroduceVersionInUserDefault, 2);
    EXPECT_TRUE(OVRINLanuchGuideViewzqv::shouldShowGuide());
    int finished = 0;
    OVRINLanuchGuideViewzqv* guide = OVRINLanuchGuideViewzqv::ovrin_launchGuideWithParent(nav.get(), [&] { ++finished; });
    // The guide is placed by hand as a child of the page's view and given its full size, since the
    // tap further down needs it laid out on screen.
    guide->setParent(nav->view());
    guide->setGeometry(nav->view()->rect());
    guide->show();
    settleScreens();
    EXPECT_TRUE(guide->enterButton()->isHidden());
    // Calls the paging callback directly with the page left and the page reached. Reaching page 2
    // swaps the page dots for the enter button, and going back from 2 to 1 swaps them again.
    guide->pagingContentViewWithContentView(0, 2);
    EXPECT_FALSE(guide->enterButton()->isHidden());
    EXPECT_TRUE(guide->pageControl()->isHidden());
    guide->pagingContentViewWithContentView(2, 1);
    EXPECT_TRUE(guide->enterButton()->isHidden());
    EXPECT_FALSE(guide->pageControl()->isHidden());
    tap(guide->skipButton());
    // Checked right after the tap, so the finish callback and the stored number have to be done
    // within it.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(defaults.integer(kLastIntroduceVersionInUserDefault), 3);
    EXPECT_FALSE(OVRINLanuchGuideViewzqv::shouldShowGuide());
    // It stays until its owner takes it away.
    EXPECT_TRUE(guide->isVisible());
    // Finishing does not remove the guide, so the test does. Deleting a child widget also takes it
    // off its parent, so the view will not delete it a second time.
    delete guide;
}

} // namespace
