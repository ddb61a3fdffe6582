// What the running shell installs for the layers below the kit, tried against the sandbox:
// a refused switch change is shown, picking and uploading a picture shows the picker and
// the upload's progress and caches the picture, a restricted account gets its alert, and
// becoming active keeps the screen on.

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINScreenBrightManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/AppState.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/photo/PhotoAlbumViewController.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/ui/photo/PhotoPickerController.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/popup/OVRINAlertViewzqv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// Launches the real application delegate against a sandbox of its own, so the hooks under test are
// the ones that start-up installs. Only the server address and the token are replaced by the
// fixture.
class ShellWiring : public ::testing::Test {
protected:
    void SetUp() override {
        // This switch is shared by the whole process, which is why TearDown turns it on again for
        // the tests that follow.
        platform::Animations::setEnabled(false);
        // The sandbox must run and be chosen as the deployment before the launch, because start-up
        // already depends on a server for the device id.
        ASSERT_TRUE(sandbox.start());
        sandbox.useForDeployment();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
        // Set after the launch so that these two hooks replace whatever start-up put there. They
        // read the fixture at the time of each request, so a token set later by signIn() is used
        // without installing the hook again.
        OVRINNetworkHooks::shared().frontDomain = [this] { return sandbox.frontDomain(); };
        OVRINNetworkHooks::shared().token = [this] { return token; };
        // The launch screen hands over to the tab bar once the device id is known; the
        // tests work on the pages under it.
        ASSERT_TRUE(spinUntil([this] {
            return dynamic_cast<OVRINRootViewControllerzqv*>(delegate->window()->rootViewController().get()) != nullptr;
        }));
        testing_support::spinFor(20);
    }
    // The hooks hold a pointer to this fixture, so they are put back to their defaults before it
    // is destroyed. The delegate goes first, while the hooks it uses still work.
    void TearDown() override {
        platform::PhotoLibrary::setFolder(QString());
        delegate.reset();
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        platform::Animations::setEnabled(true);
    }
    // Changes only the token that requests carry; the user session object is not touched. A test
    // that skips this call sends an empty token and is refused as signed out.
    void signIn(const QString& userId, bool restricted = false) {
        token = sandbox.control("POST", "api/session", {{"userId", userId}, {"restricted", restricted}})
                    .toObject()
                    .value("token")
                    .toString();
    }
    static platform::View* topView() { return OVRINRouterzqv::currentViewController()->view(); }
    // The picker is itself a navigation controller, so the page on top is one of its albums and
    // the picker is found as that page's container. The result is null when any other page is on
    // top.
    platform::PhotoPickerController* presentedPicker() const {
        platform::ViewController* top = OVRINRouterzqv::currentViewController();
        return top ? qobject_cast<platform::PhotoPickerController*>(top->navigationController()) : nullptr;
    }

    testing_support::SandboxFixture sandbox;
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
    QString token;
};

TEST_F(ShellWiring, ARefusedSwitchChangeShowsTheServersMessageOverTheTopPage) {
    // Taken before the request, so that the message is looked for on the same page that was on top
    // when the change was made.
    platform::View* page = topView();
    bool completed = false;
    // The callback runs for a refused change too, so it marks the end of the request and not its
    // success. The switch's value is checked separately below.
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(101, true, [&] { completed = true; });
    ASSERT_TRUE(spinUntil([&] { return completed; }));
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(page);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Text);
    EXPECT_EQ(hud->label()->text(), "Please sign in");
    EXPECT_FALSE(OVRINCommonSwitchManagerzqv::switchForType(101));
}

TEST_F(ShellWiring, APickedPictureIsUploadedUnderAProgressRingAndShownFromTheCacheAtOnce) {
    QTemporaryDir pictures;
    QImage picture(1200, 900, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run, and noise hardly compresses, so the file
    // stays large enough for the upload to have progress to show. The assignment inside the call
    // both sets the pixel and moves the generator on: 7 * 1664525 + 1013904223 gives 1025555898
    // for the first pixel, and later products wrap at 32 bits.
    quint32 seed = 7;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    ASSERT_TRUE(picture.save(pictures.filePath("receipt.png")));
    // The folder setting is global and points into a temporary directory that goes with this test;
    // TearDown clears it.
    platform::PhotoLibrary::setFolder(pictures.path());
    signIn("u-wiring");

    // Has to be read before the picker opens, since topView() would then give the picker's page,
    // while the progress ring belongs to this one.
    platform::View* page = topView();
    QImage selected;
    QString address;
    int completions = 0;
    // The callbacks write to locals by reference, so the test must not leave normally before the
    // completion has come; the long wait further down sees to that.
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        OVRINImageUploadTypeUserIdentity, page, [&](const QImage& image) { selected = image; },
        [&](const QImage&, const QString& stored, const QString&) {
            ++completions;
            address = stored;
        });
    platform::PhotoPickerController* picker = presentedPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->options().maximumSelection, 1);
    EXPECT_FALSE(picker->options().editsAfterChoosing);   // identity documents are not cropped
    auto* album = qobject_cast<platform::PhotoAlbumViewController*>(picker->topViewController());
    ASSERT_NE(album, nullptr);
    // Forces the layout now, because the collection view has no cells to look up until it has been
    // laid out.
    album->view()->layoutIfNeeded();
    album->collectionView()->layoutIfNeeded();
    platform::ScreenDriver driver(delegate->window());
    // The tap goes to whatever is on top at the cell's place: wait until that is the cell.
    platform::CollectionViewCell* cell = nullptr;
    // The cell is looked up afresh on each poll. A hit counts when it is the cell itself or a
    // widget inside it, as a label or image in the cell may be what lies at its centre.
    ASSERT_TRUE(spinUntil([&] {
        cell = album->collectionView()->cellForItem(platform::IndexPath(0, 1));
        QWidget* hit = cell && cell->isVisible() ? driver.widgetAt(driver.centerOf(cell)) : nullptr;
        return hit && (hit == cell || cell->isAncestorOf(hit));
    }));
    driver.tap(cell);

    bool sawRing = false;
    QString ringText;
    // The ring exists only while the upload runs, so it is noted during the polling; after
    // completion there would be nothing left to see.
    ASSERT_TRUE(spinUntil([&] {
        if (auto* hud = platform::ProgressHUD::forView(page); hud && hud->mode() == platform::ProgressHUD::Mode::Determinate) {
            sawRing = true;
            ringText = hud->label()->text();
        }
        return completions == 1;
    }, 20000));
    EXPECT_EQ(presentedPicker(), nullptr);
    EXPECT_EQ(selected.size(), picture.size());
    EXPECT_TRUE(sawRing);
    EXPECT_EQ(ringText, "Uploading...");
    EXPECT_EQ(platform::ProgressHUD::forView(page), nullptr);
    ASSERT_TRUE(address.startsWith(sandbox.frontDomain() + "/uploads/")) << address.toStdString();

    // The uploaded picture shows at once, without a download.
    platform::ImageLoadResult loaded;
    // An id of 0 goes with an answer from memory: the callback has already run when load()
    // returns, so the result can be read on the next line without waiting.
    const quint64 id = platform::ImageLoader::shared().load(QUrl(address), [&](const platform::ImageLoadResult& r) { loaded = r; });
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(loaded.source, platform::ImageSource::Memory);
    EXPECT_EQ(loaded.image.firstFrame().size(), picture.size());

    // A chat profile photo opens the picker with its square editor.
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(OVRINImageUploadTypeIMProfilePhoto, page, {}, {});
    ASSERT_NE(presentedPicker(), nullptr);
    EXPECT_TRUE(presentedPicker()->options().editsAfterChoosing);
    // Cancelled so that the second picker isn't left open when the fixture takes the application
    // down.
    presentedPicker()->cancel();
}

TEST_F(ShellWiring, AFailedUploadShowsTheServersMessageOnTheScreen) {
    platform::View* page = topView();
    QString message;
    bool done = false;
    // Nobody is signed in: the sandbox refuses the upload.
    OVRINImageUploadHelperzqv::doUploadImage(QImage(40, 40, QImage::Format_RGB32), OVRINImageUploadTypeFeedBack, page,
                                             [&](const QImage&, const QString&, const QString& text) {
                                                 message = text;
                                                 done = true;
                                             });
    // The refusal has to arrive twice, as text in the completion callback and as a message on the
    // page that was passed in, so both are checked after this one wait.
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(message, "Please sign in");
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(page);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Text);
    EXPECT_EQ(hud->label()->text(), "Please sign in");
}

// Makes the same switch request as the refused change above, but with a restricted session, so the
// difference in outcome comes from the account alone.
TEST_F(ShellWiring, ARestrictedAccountGetsItsAlertWithTheWayToCustomerService) {
    signIn("u-restricted", true);
    bool answered = false;
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(101, true, [&] { answered = true; });
    ASSERT_TRUE(spinUntil([&] { return answered; }));
    OVRINAlertViewzqv* alert = nullptr;
    // The alert may appear after the request has completed, so it needs a wait of its own. The
    // assignment inside the condition keeps the found alert for the checks below.
    ASSERT_TRUE(spinUntil([&] { return (alert = delegate->window()->findChild<OVRINAlertViewzqv*>()) != nullptr; }));
    EXPECT_EQ(alert->buttons().size(), 2);
    const QStringList texts = platform::WidgetFinder(alert).visibleTexts();
    EXPECT_TRUE(texts.contains(NSLocalizedString("Account_Restricted"))) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains(NSLocalizedString("Setting_Service_Title")));
}

TEST_F(ShellWiring, BecomingActiveKeepsTheScreenOnWhileTheChoiceIsOn) {
    auto& app = platform::AppState::shared();
    // Starts from a known state, so the true expected next can come only from becoming active. The
    // first half also relies on the choice being on without the test setting it.
    app.setIdleTimerDisabled(false);
    delegate->applicationDidBecomeActive();
    EXPECT_TRUE(app.isIdleTimerDisabled());
    EXPECT_TRUE(OVRINScreenBrightManagerzqv::sharedManager().isWatching());
    app.setIdleTimerDisabled(false);   // a screen that turns it back on sees it off again
    // No waiting here: the watcher has to reverse the change before setIdleTimerDisabled()
    // returns.
    EXPECT_TRUE(app.isIdleTimerDisabled());

    // Turning the choice off has to take effect at once, and becoming active again must neither
    // disable the timer nor start the watcher.
    OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(false);
    EXPECT_FALSE(app.isIdleTimerDisabled());
    delegate->applicationDidBecomeActive();
    EXPECT_FALSE(app.isIdleTimerDisabled());
    EXPECT_FALSE(OVRINScreenBrightManagerzqv::sharedManager().isWatching());
}

TEST_F(ShellWiring, StartUpSetsUpTheSkeletonPlaceholders) {
    // The settings are read as SetUp left them, so the test fails if the launch no longer
    // configures the placeholders.
    const SkeletonSettings settings = SkeletonPlaceholder::settings();
    EXPECT_EQ(settings.animation, SkeletonAnimation::Sweep);
    EXPECT_TRUE(settings.logs);
}

} // namespace
