/*
 * Checks the panel of extra items in a conversation's input area, from its page layout to what its
 * four items open or send. Two plain tests build a bare view and compare geometry; the others sign
 * in, open a private chat, open the panel through the fixture and tap an item by its index. What
 * follows a tap can take time, so they wait with a limit for a presented controller, the recorder,
 * a message row or the server's copy. Camera permission, the image-picking hook and the
 * camera-source variable outlive a test, so they are put back after a change.
 */
#include "chat/screens/input/OVRINChatBoxMoreViewItemzqv.h"
#include "chat/screens/input/OVRINChatBoxMoreViewzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/input/OVRINChatCameraViewControllerzqv.h"
#include "chat/screens/input/OVRINChatDocumentViewControllerzqv.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "chat/screens/video/OVRINChatVideoViewzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/media/CameraRecorder.h"
#include "platform/media/MediaPermissions.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/PageControl.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/support/MadeFiles.h"

#include <QDir>
#include <QPointer>
#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

QList<OVRINChatBoxMoreViewItemzqv*> moreItems(int count) {
    QList<OVRINChatBoxMoreViewItemzqv*> items;
    for (int i = 0; i < count; ++i)
        items.append(OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(QString::number(i), "sharemore_pic"));
    return items;
}

class ChatMorePanel : public chattest::ChatScreenSuite {
protected:
    // Opens the more panel of the conversation's input area, as a status change to "more" does.
    static OVRINChatBoxMoreViewzqv* openMorePanel(OVRINChatViewControllerzqv& screen) {
        OVRINChatBoxViewControllerzqv* input = screen.chatBoxVC();
        OVRINChatBoxzqv* box = input->chatBox();
        box->setStatus(OVRINChatBoxStatus::More);
        // The input controller is told of the change directly, with the old and the new status,
        // after the box already has the new one. The panel is returned only after settle(), so
        // callers can check its geometry and tap its items at once.
        input->chatBox_changeStatusForm(*box, OVRINChatBoxStatus::Normal, OVRINChatBoxStatus::More);
        settle();
        return input->chatBoxMoreView();
    }
    void TearDown() override {
        // The permission is static state that outlives a test: Denied or Authorized left from one
        // test would carry over into the next. Resetting it here also covers a test that a failed
        // ASSERT ended early.
        platform::MediaPermissions::setAuthorization(platform::MediaPermissions::Device::Camera,
                                                     platform::MediaAuthorization::NotDetermined);
        chattest::ChatScreenSuite::TearDown();
    }
};

} // namespace

// Items go four to a row, eight to a page: the ninth opens a second page at its top left, and
// the page control shows only with more than one page.
TEST(ChatMorePanelLayout, EightItemsFillAPageAndTheNinthStartsTheNext) {
    struct Case {
        int count;
        int pages;
        bool pageControlShown;
    };
    for (const Case& c : QList<Case>{{4, 1, false}, {8, 1, false}, {9, 2, true}}) {
        SCOPED_TRACE(c.count);
        OVRINChatBoxMoreViewzqv panel(QRect(0, 62, 390, 215));
        panel.setItems(moreItems(c.count));
        panel.show();
        EXPECT_EQ(panel.pageCount(), c.pages);
        EXPECT_EQ(panel.pageControl()->numberOfPages(), c.pages);
        EXPECT_EQ(panel.pageControl()->isVisibleTo(&panel), c.pageControlShown);
        EXPECT_EQ(panel.scrollView()->contentSize().width(), c.pages * panel.scrollView()->width());
        // Four items and five gaps fill the 390 points across, a gap being a quarter of an item: w
        // = 74.29, g = 18.57, and 4 * w + 5 * g = 390.
        const double w = (390.0 * 20 / 21 / 4) * 0.8;
        const double g = w / 4;
        // The bottom 20 points stay free of items. The other 195 hold two rows, with a full gap
        // above, half a gap between and half a gap below: h = (195 - 37.14) / 2 = 78.93.
        const double h = (215 - 20 - 2 * g) / 2;
        const auto& items = panel.items();
        // toAlignedRect() grows a fractional rectangle to whole points: the first item runs from
        // 18.57 to 92.86 across, which gives x 18 and width 75.
        EXPECT_EQ(items[0]->geometry(), QRectF(g, g, w, h).toAlignedRect());
        EXPECT_EQ(items[3]->geometry(), QRectF(g + 3 * (w + g), g, w, h).toAlignedRect()) << "four to the first row";
        if (c.count >= 8)
            EXPECT_EQ(items[4]->geometry(), QRectF(g, h + 1.5 * g, w, h).toAlignedRect()) << "the second row";
        // Page two begins 390 points to the right, so the ninth item is at 390 + 18.57 = 408.57,
        // on the first row again.
        if (c.count == 9)
            EXPECT_EQ(items[8]->geometry(), QRectF(390 + g, g, w, h).toAlignedRect()) << "top left of page two";
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->tag(), i);
    }
}

// The conversation's more panel: photo, camera, short video and file, in the emoji panel's
// place; the file item opens the (empty) document list.
TEST_F(ChatMorePanel, TheMorePanelOffersItsFourItemsAndTheFileItemOpensTheDocumentList) {
    signInChatUser();
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINChatBoxMoreViewzqv* panel = openMorePanel(*screen);
    ASSERT_TRUE(panel->isVisibleTo(screen->chatBoxVC()->view()));
    QStringList titles;
    QStringList images;
    for (OVRINChatBoxMoreViewItemzqv* item : panel->items()) {
        titles.append(item->titleLabel()->text());
        images.append(item->imageName());
        EXPECT_FALSE(item->button()->currentImage().isNull()) << item->imageName().toStdString();
        EXPECT_EQ(item->button()->size(), QSize(59, 59));
    }
    EXPECT_EQ(titles, QStringList({"Photos", "Camera", "Short video", "File"}));
    // The picture names do not follow the titles: sharemore_video belongs to Camera,
    // sharemore_sight to Short video and sharemore_wallet to File. Matching them by name would mix
    // up the items.
    EXPECT_EQ(images, QStringList({"sharemore_pic", "sharemore_video", "sharemore_sight", "sharemore_wallet"}));
    // The panel starts 62 points below the top of the input view, and that view's top moves up by
    // 62 plus the panel's height, so the panel ends at the bottom of the screen.
    EXPECT_EQ(panel->y(), 62);
    EXPECT_EQ(panel->height(), int(OVRINChatBoxViewControllerzqv::panelHeight()));
    EXPECT_EQ(screen->chatBoxVC()->view()->y(), screen->view()->height() - 62 - panel->height())
        << "the input area grows by the panel";
    EXPECT_FALSE(panel->pageControl()->isVisibleTo(panel));
    render("chat_more_panel.png");

    platform::ScreenDriver driver(window.get());
    // The tests tap items by index, which relies on the order checked above: 0 photos, 1 camera, 2
    // short video, 3 file.
    driver.tap(panel->items()[3]->button());
    ASSERT_TRUE(spinUntil([&] { return screen->chatBoxVC()->presentedViewController() != nullptr; }, 5000));
    auto* navigationOfList = dynamic_cast<platform::NavigationController*>(screen->chatBoxVC()->presentedViewController());
    ASSERT_NE(navigationOfList, nullptr);
    auto* list = dynamic_cast<OVRINChatDocumentViewControllerzqv*>(navigationOfList->topViewController());
    ASSERT_NE(list, nullptr);
    settle();
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(list->delegate(), static_cast<QZRChatDocumentDelegate*>(screen->chatBoxVC()));
}

// This machine has no camera: the short-video item opens the recorder, which says so, records
// nothing on a hold of its ring, and its cancel button closes it.
TEST_F(ChatMorePanel, TheShortVideoRecorderShowsTheNoCameraStateAndCloses) {
    // The camera item's test names a source in the environment, and its guard removes it on
    // leaving, so it does not reach this test in the same process.
    ASSERT_FALSE(OVRINVideoManagerzqv::hasCamera()) << "this test is for a machine without a camera";
    signInChatUser();
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINChatBoxMoreViewzqv* panel = openMorePanel(*screen);
    platform::ScreenDriver driver(window.get());
    driver.tap(panel->items()[2]->button());
    OVRINChatBoxViewControllerzqv* input = screen->chatBoxVC();
    ASSERT_TRUE(spinUntil([&] { return input->videoView() && input->videoView()->isVisible(); }, 5000));
    OVRINChatVideoViewzqv* recorder = input->videoView();
    EXPECT_EQ(input->chatBox()->status(), OVRINChatBoxStatus::Video);
    EXPECT_FALSE(recorder->cameraAvailable());
    ASSERT_NE(recorder->loadingLabel(), nullptr);
    EXPECT_EQ(recorder->loadingLabel()->text(), "No camera on this device");
    // The product is cut to a whole number: a longer side of 844 gives 540.16 and so 540.
    EXPECT_EQ(recorder->height(), int(0.64 * qj_longerSide()));
    EXPECT_EQ(input->view()->y(), screen->view()->height() - recorder->height()) << "the recorder takes the lower part";
    EXPECT_EQ(recorder->recordBtn()->size(), QSize(70, 70));
    EXPECT_EQ(recorder->recordBtn()->y(), recorder->height() - 154);
    EXPECT_FALSE(OVRINVideoManagerzqv::shareManager().isRunning());
    render("chat_video_recorder_no_camera.png");

    // Holding the ring records nothing; the loading text stays.
    driver.press(recorder->recordBtn()->mapTo(window.get(), recorder->recordBtn()->rect().center()));
    testing_support::spinFor(300); // held a while: the time is the subject
    // Checked while the finger is still down, since a recording that ended at the release would go
    // unseen afterwards.
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(recorder->recordBtn()->isVisibleTo(recorder));
    driver.release();
    ASSERT_NE(recorder->loadingLabel(), nullptr) << "no preview replaces the text";

    // The pointer turns null when the recorder is destroyed, so the wait proves that it is gone
    // and not merely hidden. After that, recorder itself must not be used.
    QPointer<OVRINChatVideoViewzqv> closing(recorder);
    driver.tap(recorder->cancelButton());
    ASSERT_TRUE(spinUntil([&] { return closing.isNull(); }, 5000));
    EXPECT_EQ(input->chatBox()->status(), OVRINChatBoxStatus::Normal);
    EXPECT_EQ(input->view()->y(), screen->view()->height() - int(OVRINChatBoxzqv::boxHeight()));
}

// The recorder's ring answers a touch from 80 points left to 50 points right of it within its
// height; a finger more than 10 points above its top cancels.
TEST(ChatVideoRecorderGesture, TheRingAreaAndTheCancelLine) {
    OVRINChatVideoViewzqv view(QRect(0, 0, 390, 540));
    const QRect ring = view.recordBtn()->geometry();
    struct Case {
        QPointF point;
        bool inRing;
    };
    // The points lie on or just outside the edges. With a ring 70 wide the area runs from x - 80
    // to x + 120, both ends included, and its lower edge is y + height, one more than
    // QRect::bottom() gives. Adding 0.0 makes the coordinates doubles, as brace initialisation of
    // a QPointF does not accept an int variable.
    for (const Case& c : QList<Case>{{{ring.x() - 80.0, ring.center().y() + 0.0}, true},
                                     {{ring.x() - 81.0, ring.center().y() + 0.0}, false},
                                     {{ring.x() + ring.width() + 50.0, ring.y() + 0.0}, true},
                                     {{ring.center().x() + 0.0, ring.y() - 1.0}, false},
                                     {{ring.center().x() + 0.0, ring.y() + ring.height() + 0.0}, true}})
        EXPECT_EQ(view.touchInButtonWithPoint(c.point), c.inRing) << c.point.x() << "," << c.point.y();
    // The limit is strict: exactly 10 points above the top does not cancel, 10.5 does. For a ring
    // whose top is at 386 that is y = 376 against 375.5.
    EXPECT_FALSE(view.isMoveToTop(QPointF(200, ring.y() - 10)));
    EXPECT_TRUE(view.isMoveToTop(QPointF(200, ring.y() - 10.5)));
}

// Camera access refused: the short-video item shows the permission alert and no recorder.
TEST_F(ChatMorePanel, ARefusedCameraShowsTheAlertAndNoRecorder) {
    signInChatUser();
    platform::MediaPermissions::setAuthorization(platform::MediaPermissions::Device::Camera,
                                                 platform::MediaAuthorization::Denied);
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINChatBoxMoreViewzqv* panel = openMorePanel(*screen);
    platform::ScreenDriver driver(window.get());
    driver.tap(panel->items()[2]->button());
    ASSERT_TRUE(spinUntil([&] { return screen->chatBoxVC()->presentedViewController() != nullptr; }, 5000));
    EXPECT_NE(dynamic_cast<platform::AlertPresentationController*>(screen->chatBoxVC()->presentedViewController()), nullptr);
    // An absence cannot be waited for, so this gives a recorder that would open late half a second
    // to show itself before the check.
    testing_support::spinFor(500);
    EXPECT_EQ(screen->chatBoxVC()->videoView(), nullptr);
}

// The photo item picks from the album and sends the picture reduced to the screen's size.
TEST_F(ChatMorePanel, ThePhotoItemSendsTheReducedPicture) {
    signInChatUser();
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
    // The hooks are one shared object, so the picker is kept here and put back after the tap. No
    // ASSERT stands in between: an early return would leave behind a lambda that refers to
    // directToAlbum after it is gone.
    const auto kept = hooks.selectImages;
    bool directToAlbum = false;
    hooks.selectImages = [&](QWidget*, int, bool, bool album, OVRINNetworkHooks::ImagesCompletion done) {
        directToAlbum = album;
        QImage large(3000, 2000, QImage::Format_RGB32);
        large.fill(QColor(200, 120, 30));
        done({large});
    };
    OVRINChatBoxMoreViewzqv* panel = openMorePanel(*screen);
    platform::ScreenDriver driver(window.get());
    driver.tap(panel->items()[0]->button());
    // Putting the picker back this early works only because the tap calls the hook before it
    // returns; the next check fails if it did not.
    hooks.selectImages = kept;
    EXPECT_TRUE(directToAlbum);
    int row = -1;
    // A picture row counts only once it has an id. The loop has no break, so the last match is the
    // one kept.
    ASSERT_TRUE(spinUntil([&] {
        const auto& rows = screen->dataSource();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].fileType == TypePic && !rows[i].id.isEmpty())
                row = i;
        return row >= 0;
    }, 15000));
    const OVRINChatMessageDataModelzqv& sent = screen->dataSource()[row];
    EXPECT_NEAR(sent.imageWidth, qj_shorterSide(), 1) << "a landscape picture takes the screen's width";
    // The ratio of the sides is kept: with a shorter side of 390 the 3000 x 2000 picture becomes
    // 390 x 260.
    EXPECT_NEAR(sent.imageHeight, qj_shorterSide() * 2000 / 3000, 1);
    EXPECT_FALSE(sent.fileUrl.isEmpty()) << "uploaded";
}

// The camera item on a machine whose camera is a generated source (a red video): the camera
// page shows its pictures, the shutter takes the one shown, and the still is sent as the
// conversation's picture; the page closes.
TEST_F(ChatMorePanel, TheCameraItemTakesAStillAndSendsIt) {
    signInChatUser();
    QString why;
    const QString source = testing_support::madeVideo(QDir(testing_support::testDataDir()).filePath("red.webm"), "red", 45, &why);
    ASSERT_FALSE(source.isEmpty()) << why.toStdString();
    qputenv("OVRIN_CAMERA_SOURCE", QFile::encodeName(source));
    const auto unset = qScopeGuard([] { qunsetenv("OVRIN_CAMERA_SOURCE"); });
    ASSERT_TRUE(OVRINVideoManagerzqv::hasCamera());
    platform::MediaPermissions::setAuthorization(platform::MediaPermissions::Device::Camera,
                                                 platform::MediaAuthorization::Authorized);
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINChatBoxMoreViewzqv* panel = openMorePanel(*screen);
    platform::ScreenDriver driver(window.get());
    driver.tap(panel->items()[1]->button());
    OVRINChatCameraViewControllerzqv* camera = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        settle();
        // The page may be presented by the screen, by a controller further up its chain or by the
        // input controller, so the chain is walked first and the input controller is asked after
        // it.
        for (platform::ViewController* c = screen.get(); c && !camera; c = c->presentedViewController())
            camera = dynamic_cast<OVRINChatCameraViewControllerzqv*>(c);
        if (!camera)
            camera = dynamic_cast<OVRINChatCameraViewControllerzqv*>(screen->chatBoxVC()->presentedViewController());
        return camera != nullptr;
    }, 5000));
    // The shutter takes the picture on show, so it is not tapped until a first frame has arrived.
    ASSERT_TRUE(spinUntil([&] { return !camera->recorder()->previewFrame().isNull(); }, 10000)) << "the source's pictures";
    settle();
    render("chat_camera_page.png");
    QString refused;
    // Keeps the reason if the outbox refuses a message, for the failure text of the wait on the
    // server. The lambda refers to refused, so the connection must be cut before that string goes;
    // unwatch is declared later and therefore runs first.
    const QMetaObject::Connection watched = QObject::connect(
        &ChatOutbox::shared(), &ChatOutbox::messageRefused,
        [&](const OVRINChatPendingMessagezqv&, const QString& reason) { refused = reason; });
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watched); });
    QPointer<OVRINChatCameraViewControllerzqv> shown(camera);
    driver.tap(camera->shutterButton());
    // Closed means destroyed or no longer presented. The null test comes first, as the page may be
    // deleted during the wait.
    ASSERT_TRUE(spinUntil([&] { return !shown || !shown->presentingViewController(); }, 5000)) << "the camera page closes";
    ASSERT_TRUE(spinUntil([&] {
        for (const auto& r : screen->dataSource())
            if (r.fileType == TypePic)
                return true;
        return false;
    }, 5000)) << "the picture shows in the conversation";
    EXPECT_EQ(screen->chatBoxVC()->presentedViewController(), nullptr) << "the camera page closed";
    // The back end has the picture message, its picture the red one the camera showed.
    QJsonObject stored;
    // The row above shows only the client's side, so the server is asked until one of the user's
    // conversations has a message of type IMAGE. An empty object means none yet.
    ASSERT_TRUE(spinUntil([&] {
        for (const QJsonValue& chat : sandbox().control("GET", "chat/conversations?userId=" + session().user()->userId).toArray())
            for (const QJsonValue& message : serverMessages(qint64(chat.toObject().value("chatId").toDouble())))
                if (message.toObject().value("fileType").toString() == "IMAGE")
                    stored = message.toObject();
        return !stored.isEmpty();
    }, 15000)) << "refused: " << refused.toStdString();
    EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    EXPECT_NEAR(stored.value("imageWidth").toDouble(), qj_shorterSide(), 1) << "the still takes the screen's width";
    // With a shorter side of 390 the height is 390 * 240 / 320 = 292.5, and the tolerance of 1
    // covers rounding either way.
    EXPECT_NEAR(stored.value("imageHeight").toDouble(), qj_shorterSide() * 240 / 320, 1);
    const QString address = stored.value("fileUrl").toString();
    const QImage uploaded = testing_support::fetchedImage(address, OVRINNetworkConfig::uploadAuthorization(QUrl(address)));
    ASSERT_FALSE(uploaded.isNull());
    const QColor middle = uploaded.pixelColor(uploaded.width() / 2, uploaded.height() / 2);
    EXPECT_GT(middle.red(), 200) << "the red picture the camera showed";
    EXPECT_LT(middle.green(), 60);
    EXPECT_LT(middle.blue(), 60);
}
