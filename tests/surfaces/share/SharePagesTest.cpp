#include "surfaces/bases/share/OVRINShareItemCellzqv.h"
#include "surfaces/bases/share/OVRINShareLinkViewControllerzqv.h"
#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"
#include "surfaces/bases/share/OVRINShareRegistration.h"
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "tests/ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/base/UIViewController+Common.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QUrlQuery>

namespace {

using testing_support::spinUntil;

// Keeps the order of the panel's models, so comparing the result with a list checks the order of
// the tiles as well as which ones are there.
QList<unsigned> tileTypes(const OVRINShareViewzqv& panel) {
    QList<unsigned> types;
    for (const OVRINShareItemModelzqv& model : panel.datas())
        types.append(model.type());
    return types;
}

class SharePagesTest : public kittest::KitScreenFixture {
protected:
    // The base set-up comes first and its tear-down last, with everything here in between. English
    // is chosen because the tests compare shown texts such as "Copied" and "Cancel" word for word.
    // The four simulated apps make their tiles available without anything being installed on the
    // machine.
    void SetUp() override {
        KitScreenFixture::SetUp();
        OVRINLocalizedzqv::sharedInstance().setLanguage("en");
        ovrin_installShareHooks();
        platform::ExternalApps::shared().simulate({"fb", "tg", "whatsapp", "instagram"});
        platform::PhotoLibrary::setFolder(testing_support::testDataDir() + "/Pictures");
        nav = std::make_shared<platform::NavigationController>(screen);
        showRoot(nav);
    }
    // These settings are shared by the whole process, so each is put back. The test's own hold on
    // the navigation controller ends before the base fixture takes down the rest.
    void TearDown() override {
        platform::PhotoLibrary::setFolder(QString());
        platform::ExternalApps::shared().clearSimulation();
        KitHooks::shared().makeShareLinkController = {};
        KitHooks::shared().makeShareSnapController = {};
        nav.reset();
        KitScreenFixture::TearDown();
    }
    // Gives null both when nothing is presented and when the presented page is of another class,
    // so callers assert before using it.
    template <class Page>
    Page* presented() const {
        return qobject_cast<Page*>(screen->presentedViewController());
    }
    // The tile of the platform type in the page's panel, tapped as a finger would.
    void tapTile(OVRINShareViewzqv* panel, OVRINShareType type) {
        // The model list tells whether the platform is offered at all, and then the cell showing
        // it is looked up by its own model, not by position. Hidden cells are passed over, since a
        // tap needs one on screen. The first match is tapped and ends the search.
        const QList<OVRINShareItemModelzqv> tiles = panel->datas();
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles[i].type() != unsigned(type))
                continue;
            for (auto* cell : panel->collection()->findChildren<OVRINShareItemCellzqv*>()) {
                if (cell->isVisible() && cell->model().type() == unsigned(type)) {
                    driver->tap(cell);
                    settle();
                    return;
                }
            }
        }
        // Reached when the type is not offered or no visible cell shows it. The failure does not
        // stop the test, so the checks after the tap still run.
        ADD_FAILURE() << "no tile of type " << unsigned(type);
    }
};

TEST_F(SharePagesTest, ThePanelOffersThePlatformsWhoseAppsAreThere) {
    OVRINShareViewzqv all;
    EXPECT_EQ(tileTypes(all), (QList<unsigned>{0, 2, 3, 4, 5})) << "Twitter is never offered";
    EXPECT_EQ(all.width(), 390);
    EXPECT_EQ(all.height(), 154 + 34);

    // The panel built before this keeps the tiles it had: further down it still loses only
    // Instagram, going from 0, 2, 3, 4, 5 to 0, 2, 3, 5, though "tg" is now the one app there.
    platform::ExternalApps::shared().simulate({"tg"});
    OVRINShareViewzqv some;
    EXPECT_EQ(tileTypes(some), (QList<unsigned>{2, 5}));
    some.removeInstagram();
    EXPECT_EQ(tileTypes(some), (QList<unsigned>{2, 5})) << "nothing to remove, nothing removed";
    all.removeInstagram();
    EXPECT_EQ(tileTypes(all), (QList<unsigned>{0, 2, 3, 5}));

    platform::ExternalApps::shared().simulate({});
    OVRINShareViewzqv none;
    // Type 5, "More", needs no app, so it remains when none is there.
    EXPECT_EQ(tileTypes(none), QList<unsigned>{5});

    const std::tuple<unsigned, QString, QString> items[] = {
        {0, "Facebook", "ovrin_image_facebook"}, {1, "Twitter", "ovrin_image_twitter"},
        {3, "WhatsAPP", "ovrin_image_whatsapp"}, {4, "Instagram", "ovrin_image_Instagram"},
        {5, "More", "ovrin_image_share_more"},   {6, "", ""},
    };
    // Type 6 stands for a number the model does not know: it must give an empty title and image
    // name.
    for (const auto& [type, title, image] : items) {
        const OVRINShareItemModelzqv model(type);
        EXPECT_EQ(model.title(), title);
        EXPECT_EQ(model.imageName(), image);
    }
    EXPECT_FALSE(OVRINShareItemModelzqv(6).installed());
    EXPECT_FALSE(OVRINShareItemModelzqv(1).installed());

    // In landscape the panel is as wide as the screen's shorter side.
    platform::DeviceProfile landscape = platform::DeviceProfile::current();
    // Only the orientation flag of the current profile is changed, so the width must come out at
    // the same 390 as for the upright panel above.
    landscape.landscape = true;
    platform::DeviceProfile::setCurrent(landscape);
    OVRINShareViewzqv turned;
    EXPECT_EQ(turned.width(), 390);
}

TEST_F(SharePagesTest, TheLinkPageHandsTheLinkToEachAppAndCopiesIt) {
    int completions = 0;
    shareWithTitle(screen.get(), "Gold broke out\nof its range", QImage(), "https://h5.ovrin.example/live-share#/?recordId=8812",
                   [&completions] { ++completions; });
    settle();
    auto* page = presented<OVRINShareLinkViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->modalPresentationStyle(), platform::ModalPresentationStyle::OverFullScreen);
    EXPECT_EQ(tileTypes(*page->shareView()), (QList<unsigned>{0, 2, 3, 5})) << "no Instagram for a link";
    EXPECT_EQ(page->linkView()->titleLabel()->text(), "Gold broke out\nof its range");
    // QRect::bottom() is the last row inside the rectangle, one less than its lower edge: y 0 with
    // height 10 gives 9. The added 1 makes this an exact edge, here and in the other layout
    // checks; the next one leaves a gap of 25 between card and panel.
    EXPECT_EQ(page->shareView()->geometry().bottom() + 1, window->height());
    EXPECT_EQ(page->linkView()->geometry().bottom() + 1 + 25, page->shareView()->y());
    EXPECT_EQ(page->linkView()->x(), 12);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("share_link_page.png")));

    tapTile(page->shareView(), OVRINShareType::Telegram);
    tapTile(page->shareView(), OVRINShareType::WhatsApp);
    // The count goes up with each tile tapped, not once for the page: 2 after these two taps and 3
    // after "More".
    EXPECT_EQ(completions, 2) << "once for every tap";
    const QList<QUrl> opened = platform::ExternalApps::shared().openedURLs();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), "tg");
    const QUrlQuery telegram(opened[0]);
    // The link has its own "?" and "#". Unless they are encoded inside the Telegram address,
    // everything from "#" on would become that address's fragment and be missing from this value.
    EXPECT_EQ(telegram.queryItemValue("url", QUrl::FullyDecoded), "https://h5.ovrin.example/live-share#/?recordId=8812");
    // queryItemValue has already decoded the text once; the second pass removes any
    // percent-encoding left in it. The expected text has no "%", so the pass would leave it alone
    // if it were already plain.
    EXPECT_EQ(QUrl::fromPercentEncoding(telegram.queryItemValue("text", QUrl::FullyDecoded).toUtf8()),
              "Gold broke out\nof its range\nhttps://h5.ovrin.example/live-share#/?recordId=8812");
    EXPECT_EQ(opened[1].scheme(), "whatsapp");

    // More: the share sheet with the link; the page stays.
    tapTile(page->shareView(), OVRINShareType::More);
    ASSERT_TRUE(spinUntil([&] { return window->findChild<platform::AlertView*>("shareActivitySheet") != nullptr; }));
    settle();
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("share_link_more_sheet.png")));
    auto* sheet = window->findChild<platform::AlertView*>("shareActivitySheet");
    EXPECT_EQ(sheet->message(), "https://h5.ovrin.example/live-share#/?recordId=8812");
    QStringList actions;
    for (QAbstractButton* b : sheet->buttons())
        actions.append(b->text());
    // The page was opened with a null QImage, so the sheet has nothing to save and offers two
    // actions instead of three.
    EXPECT_EQ(actions, (QStringList{"Copy", "Cancel"})) << "no picture, no saving";
    // Called on the link page rather than on the screen, to take down the sheet above it. The page
    // itself must stay, as its link view is used next.
    screen->presentedViewController()->dismissViewController(false);
    settle();

    // The copy icon puts both title lines, a line break and the link on the pasteboard.
    page->linkView()->copyToPasteboard();
    EXPECT_EQ(platform::Pasteboard::general().string(),
              "Gold broke out\nof its range\nhttps://h5.ovrin.example/live-share#/?recordId=8812");
    EXPECT_TRUE(shownTexts().contains("Copied"));
}

TEST_F(SharePagesTest, ThePanelsCancelClosesThePage) {
    // The completion is left empty here, so closing the page must work without one.
    shareWithTitle(screen.get(), "t", QImage(), "https://x.example/", {});
    settle();
    auto* page = presented<OVRINShareLinkViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    driver->tap(page->shareView()->cancelButton());
    settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(SharePagesTest, TheSnapshotPageSharesAndSavesASquarePictureOfTheView) {
    // A share card as screens make them: a headline over the logo and invitation strip.
    auto* card = new platform::View;
    // The card starts without a parent and is never deleted here: the snapshot page makes it a
    // child of its own view, as checked below, and Qt then deletes it with that view.
    card->resize(300, 180);
    card->setBackgroundColor(QColor("#006EFF"));
    card->setCornerRadius(16);
    auto* headline = new platform::Label("XAUUSD +1.25%", card);
    headline->setFont(platform::Fonts::bold(28));
    headline->setTextColor(Qt::white);
    headline->setGeometry(20, 30, 260, 60);
    auto* strip = new OVRINShareLogoAndQrCodeViewzqv("https://h5.ovrin.example/invite/info?code=K7QX2", card);
    strip->setBackgroundColor(Qt::white);
    // 114 + 66 = 180, so the strip fills the card down to its lower edge and across its full width
    // of 300.
    strip->setGeometry(0, 114, 300, 66);
    showShareWithSnapView(screen.get(), card);
    settle();
    auto* page = presented<OVRINShareSnapViewControllerzqv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tileTypes(*page->shareView()), (QList<unsigned>{0, 2, 3, 4, 5}));
    EXPECT_EQ(page->saveButton()->geometry().right() + 1, window->width() - 27);
    EXPECT_EQ(card->parentWidget(), page->view());
    EXPECT_EQ(card->geometry().bottom() + 1 + 60, page->shareView()->y());
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("share_snapshot_page.png")));

    const QImage picture = page->ovrin_snapshot();
    ASSERT_FALSE(picture.isNull());
    // With a radius of 16 the corner's circle is centred on (16, 16). The middle of pixel (1, 1)
    // is about 20.5 away from it, outside the curve, so the card's blue can appear there only if
    // the picture was drawn with square corners.
    EXPECT_EQ(picture.pixelColor(1, 1).rgb(), QColor("#006EFF").rgb()) << "square corners in the picture";
    // The rounding may be dropped only while the picture is drawn; the card on screen must have
    // its 16 back.
    EXPECT_EQ(card->cornerRadius(), 16) << "and the view keeps its own";

    tapTile(page->shareView(), OVRINShareType::Instagram);
    ASSERT_EQ(platform::ExternalApps::shared().openedURLs().size(), 1);
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().first().scheme(), "instagram");
    EXPECT_EQ(platform::Pasteboard::general().image().size(), picture.size()) << "the picture goes over the pasteboard";

    driver->tap(page->saveButton());
    settle();
    EXPECT_TRUE(shownTexts().contains("Successful"));
    // Exactly one file: one tap on the button saves one picture.
    EXPECT_EQ(QDir(platform::PhotoLibrary::folder()).entryList(QDir::Files).size(), 1);

    // A save the photo library refuses says so.
    const QString blocker = testing_support::testDataDir() + "/blocked";
    // An ordinary file now has the name that the folder path needs as a directory. No folder can
    // be made beneath a file, so the save fails on any system without touching permissions.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::PhotoLibrary::setFolder(blocker + "/Pictures");
    page->ovrin_saveAction();
    settle();
    EXPECT_TRUE(shownTexts().contains(NSLocalizedString("Msg_SaveFailed")));
}

TEST_F(SharePagesTest, AnExplicitMarginOfNothingStillLeavesTheSaveButton27PointsIn) {
    // A margin of 0 counts as not given and falls back to 27, while any other value tried here is
    // used as it is. On a window 390 wide the button's right edge lands at 363 for 0 and at 350
    // for 40.
    for (double margin : {0.0, 40.0}) {
        // Each round needs a new card, because the page of the round before took over the last
        // one.
        auto* card = new platform::View;
        card->resize(200, 100);
        showShareWithSnapView(screen.get(), card, margin);
        settle();
        auto* page = presented<OVRINShareSnapViewControllerzqv>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->saveButton()->geometry().right() + 1, window->width() - (margin == 0 ? 27 : 40));
        // Closes the page so that the next round can present its own from the same screen.
        screen->dismissViewController(false);
        settle();
    }
}

TEST_F(SharePagesTest, TheLogoStripCarriesAQrCodeOfTheInvitation) {
    OVRINShareLogoAndQrCodeViewzqv strip("https://h5.ovrin.example/invite/info?code=K7QX2");
    strip.resize(343, 66);
    // The strip is never shown in a window, so its layout has to be forced before the positions
    // are read.
    strip.layoutIfNeeded();
    EXPECT_FALSE(strip.qrCodeView()->image().isNull());
    // Across, 343 - 15 - 45 = 283. Down, the code is centred in the height: (66 - 45) / 2 = 10.5,
    // which becomes 11.
    EXPECT_EQ(strip.qrCodeView()->geometry(), QRect(343 - 15 - 45, 11, 45, 45)) << "10.5 points down, rounded";
    EXPECT_FALSE(strip.logoView()->image().isNull());
    EXPECT_EQ(strip.logoView()->x(), 16);
}

} // namespace
