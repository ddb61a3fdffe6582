/*
 * Runs the input area of one conversation: the bar, the emoji and more panels below it and the
 * short-video view, with what the user does in them turned into calls on one delegate. The bar's
 * status decides which panel shows, and the height the area needs is reported to the delegate as
 * panels and keyboard come and go. Text passes straight through, pictures are saved first, voice
 * goes through the record manager and video comes back as a router event. Callbacks that arrive
 * later hold a guarded pointer and do nothing for a controller that is gone, apart from removing a
 * recording that was too short.
 */
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"

#include "chat/core/emoji/UIImage+chat.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatBoxFaceViewzqv.h"
#include "chat/screens/input/OVRINChatBoxMoreViewItemzqv.h"
#include "chat/screens/input/OVRINChatBoxMoreViewzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/input/OVRINChatCameraViewControllerzqv.h"
#include "chat/screens/input/OVRINChatDocumentViewControllerzqv.h"
#include "chat/screens/input/OVRINChatRecordingViewzqv.h"
#include "chat/screens/video/ChatVideoMetrics.h"
#include "chat/core/media/OVRINChatToolszqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "ui/state/UIView+Hud.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

using namespace chat_input_metrics;

OVRINChatBoxViewControllerzqv::OVRINChatBoxViewControllerzqv() = default;

OVRINChatBoxViewControllerzqv::~OVRINChatBoxViewControllerzqv() {
    // The observers added in viewDidLoad capture this, so they must not outlive it.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// With a bottom safe area of 34 this is 215 + 34 = 249; both panels and the reported heights use
// the same sum.
double OVRINChatBoxViewControllerzqv::panelHeight() { return kPanelHeight + ZQHDeviceInfo::safeAreaBottomAdapter(0); }

// Built on first use, so setBanned or closeInput may come before the view is loaded; viewDidLoad
// then adds the same bar.
OVRINChatBoxzqv* OVRINChatBoxViewControllerzqv::chatBox() {
    if (!m_chatBox) {
        m_chatBox = new OVRINChatBoxzqv;
        m_chatBox->setDelegate(this);
    }
    return m_chatBox;
}

// Built at the first switch to the emoji status. Code that merely wants to hide the panel tests
// m_faceView, since calling this would build it.
OVRINChatBoxFaceViewzqv* OVRINChatBoxViewControllerzqv::chatBoxFaceView() {
    if (!m_faceView) {
        m_faceView = new OVRINChatBoxFaceViewzqv(
            QRect(0, int(kBoxPopupHeight), int(qj_shorterSide()), int(panelHeight())));
        // The panel's keys act on this conversation's bar only.
        QPointer<OVRINChatBoxzqv> box = chatBox();
        // The panel's keys already refer to this object, so filling it now is enough. The guarded
        // pointer makes a key do nothing once the bar is gone.
        ChatEmotionActions& actions = m_faceView->actions();
        actions.select = [box](const OVRINEmotionzqv& emotion) {
            if (box)
                box->emotionDidSelected(emotion);
        };
        actions.deleteBackward = [box] {
            if (box)
                box->ovrin_deleteBtnClicked();
        };
        actions.send = [box] {
            if (box)
                box->sendMessage();
        };
        m_faceView->hide();
        view()->addSubview(m_faceView);
    }
    return m_faceView;
}

// The order of the items is part of the contract: setItems numbers them from 0, and
// chatBoxMoreView_didSelectItem reads that number as a ChatMoreItem. Moving or inserting an item
// means changing both.
OVRINChatBoxMoreViewzqv* OVRINChatBoxViewControllerzqv::chatBoxMoreView() {
    if (!m_moreView) {
        m_moreView = new OVRINChatBoxMoreViewzqv(QRect(0, int(kBoxPopupHeight), int(qj_shorterSide()), int(panelHeight())));
        m_moreView->setDelegate(this);
        // The panel's own words, in the app's language.
        m_moreView->setItems({
            OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(NSLocalizedString(QStringLiteral("照片")), QStringLiteral("sharemore_pic")),
            OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(NSLocalizedString(QStringLiteral("拍摄")), QStringLiteral("sharemore_video")),
            OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(NSLocalizedString(QStringLiteral("小视频")), QStringLiteral("sharemore_sight")),
            OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(NSLocalizedString(QStringLiteral("文件")), QStringLiteral("sharemore_wallet")),
        });
        m_moreView->hide();
        view()->addSubview(m_moreView);
    }
    return m_moreView;
}

void OVRINChatBoxViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    view()->addSubview(chatBox());
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.addObserver(this, platform::kKeyboardWillHideNotification,
                       [this](const platform::Notification&) { keyboardWillHide(); });
    // A notification without a frame gives an empty rectangle, that is a keyboard height of 0.
    centre.addObserver(this, platform::kKeyboardWillChangeFrameNotification, [this](const platform::Notification& note) {
        keyboardWillChangeFrame(note.userInfo.value(platform::kKeyboardFrameEndUserInfoKey).toRect());
    });
}

void OVRINChatBoxViewControllerzqv::report(double height) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_didChangeChatBoxHeight(*this, height);
}

// The panels are hidden and not destroyed, so the next opening reuses them. One that was never
// built stays unbuilt.
void OVRINChatBoxViewControllerzqv::removePanels() {
    if (m_faceView)
        m_faceView->hide();
    if (m_moreView)
        m_moreView->hide();
}

// Shows one panel in place of the other, which may be null if it was never opened. The reported
// height covers bar and panel: 62 + 215 = 277 without a safe area.
void OVRINChatBoxViewControllerzqv::showPanel(QWidget* panel, QWidget* other) {
    panel->move(0, int(kBoxPopupHeight));
    panel->show();
    panel->raise();
    if (other)
        other->hide();
    report(kBoxPopupHeight + panelHeight());
}

void OVRINChatBoxViewControllerzqv::setBanned(bool banned) {
    m_banned = banned;
    if (banned)
        chatBox()->setBanned(NSLocalizedString(QStringLiteral("Living_Banned")));
}

// Brings the area back to the bare bar from whichever state it is in, and ends a short-video
// session too.
void OVRINChatBoxViewControllerzqv::closeInput() {
    OVRINChatBoxzqv* box = chatBox();
    switch (box->status()) {
    case OVRINChatBoxStatus::Face:
    case OVRINChatBoxStatus::More:
    case OVRINChatBoxStatus::Keyboard:
    case OVRINChatBoxStatus::Video:
        // The height and the panels are dealt with here because chatBox_changeStatusForm does
        // nothing for Normal. With the status at Normal, a hide notification that arrives
        // afterwards reports no second height.
        box->resignTextInput();
        report(OVRINChatBoxzqv::boxHeight());
        removePanels();
        box->setStatus(OVRINChatBoxStatus::Normal);
        break;
    // In these two states no panel is open, and the height is already that of the bar.
    case OVRINChatBoxStatus::Normal:
    case OVRINChatBoxStatus::Voice:
        break;
    }
    // Tested apart from the status, as the recorder can be open while the bar is in another state.
    if (m_videoView)
        closeVideoView();
}

void OVRINChatBoxViewControllerzqv::jumpToLatest() {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->jumpToLatest();
}

// Only the new status counts. The panel getters are called in the argument list, so the panel is
// built if need be before it is shown.
void OVRINChatBoxViewControllerzqv::chatBox_changeStatusForm(OVRINChatBoxzqv&, OVRINChatBoxStatus, OVRINChatBoxStatus to) {
    switch (to) {
    case OVRINChatBoxStatus::Keyboard: {
        QPointer<OVRINChatBoxViewControllerzqv> self(this);
        // The open panel stays for 500 ms while the keyboard comes up, so that no gap shows
        // between them. The status is tested again then, because a user who has gone back to the
        // emoji panel in the meantime must keep it. The height is left to keyboardWillChangeFrame.
        QTimer::singleShot(kPanelRemovalDelayMs, this, [self] {
            if (self && self->chatBox()->status() == OVRINChatBoxStatus::Keyboard)
                self->removePanels();
        });
        break;
    }
    case OVRINChatBoxStatus::Voice:
        report(OVRINChatBoxzqv::boxHeight());
        removePanels();
        break;
    case OVRINChatBoxStatus::Face:
        showPanel(chatBoxFaceView(), m_moreView);
        break;
    case OVRINChatBoxStatus::More:
        showPanel(chatBoxMoreView(), m_faceView);
        break;
    // Nothing to do for Normal: closeInput and keyboardWillHide, which set it, report the height
    // themselves.
    case OVRINChatBoxStatus::Normal:
    case OVRINChatBoxStatus::Video:
        break;
    }
}

void OVRINChatBoxViewControllerzqv::keyboardWillChangeFrame(const QRect& frame) {
    m_keyboardFrame = frame;
    const OVRINChatBoxStatus status = chatBox()->status();
    const bool panelOpen = status == OVRINChatBoxStatus::Keyboard || status == OVRINChatBoxStatus::Face ||
                           status == OVRINChatBoxStatus::More;
    // While a panel or the keyboard is up, a keyboard no taller than the panel changes nothing.
    // With a panel of 215, a frame of 200 or 0 is ignored and the area keeps its height, while a
    // frame of 300 reports 362 and makes Keyboard the status.
    if (panelOpen && frame.height() <= panelHeight())
        return;
    report(frame.height() + kBoxPopupHeight);
    chatBox()->setStatus(OVRINChatBoxStatus::Keyboard);
}

void OVRINChatBoxViewControllerzqv::keyboardWillHide() {
    m_keyboardFrame = QRect();
    // When the keyboard goes because the emoji or more panel was chosen, the status has already
    // moved on and showPanel has reported its height. Reporting the bar's height here would fold
    // the area up under the open panel.
    if (chatBox()->status() != OVRINChatBoxStatus::Keyboard)
        return;
    report(OVRINChatBoxzqv::boxHeight());
    chatBox()->setStatus(OVRINChatBoxStatus::Normal);
}

void OVRINChatBoxViewControllerzqv::chatBox_sendTextMessage(OVRINChatBoxzqv&, const QString& text) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_sendTextMessage(*this, text);
}

void OVRINChatBoxViewControllerzqv::chatBox_editThenResendTextMessage(OVRINChatBoxzqv&, const QString& text) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_editThenResendTextMessage(*this, text);
}

void OVRINChatBoxViewControllerzqv::chatBox_quoteThenSendTextMessage(OVRINChatBoxzqv&, const QString& text) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_quoteThenSendTextMessage(*this, text);
}

void OVRINChatBoxViewControllerzqv::chatBox_sendImageMessage(OVRINChatBoxzqv&, const QImage& image) {
    QZRChatBoxViewControllerDelegate* d = delegate();
    // Tested before saving, so that no file is written when there is no one to send it. The
    // picture is saved as it comes, without the reduction that camera and album pictures get.
    if (!d)
        return;
    const QString path = OVRINMediaManagerzqv::sharedManager().saveImage(image);
    d->ovrin_chatBoxViewController_sendImageMessage(*this, image, path);
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidStartRecordingVoice(OVRINChatBoxzqv&) {
    // The start time in seconds names the file. It is kept because stopping and cancelling need
    // the same name to remove the recording.
    m_recordName = QString::number(QDateTime::currentSecsSinceEpoch());
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    OVRINRecordManagerzqv::shareManager().startRecordingWithFileName(
        m_recordName, [self](const std::optional<OVRINRecordErrorzqv>& error) {
            if (!self)
                return;
            if (error) {
                // Nothing records: the bar goes back to the input row and says why (the
                // missing permission has its own alert).
                self->endRecordingView();
                // Over the whole window: the bar's own view is too small to show it.
                if (error->code != OVRINRecordManagerzqv::kNoPermissionCode)
                    UIViewHud::showHUDMessage(error->domain);
                return;
            }
            // The delegate hears of a recording only when the start came back without an error.
            if (QZRChatBoxViewControllerDelegate* d = self->delegate())
                d->ovrin_voiceDidStartRecording();
        });
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidStopRecordingVoice(OVRINChatBoxzqv&) {
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    // Copied now, because a recording started before the completion runs would change
    // m_recordName, and the wrong file would then be removed.
    const QString name = m_recordName;
    OVRINRecordManagerzqv::shareManager().ovrin_stopRecordingWithCompletion([self, name](const QString& result) {
        // The result has three forms: the marker for a recording that is too short, empty for a
        // failure, and otherwise what is sent. The marker is tested first so that it is not taken
        // for a recording.
        if (result == OVRINRecordManagerzqv::kShortRecord) {
            // Done before the test of self, so the short recording is removed even if the
            // conversation has been closed.
            OVRINRecordManagerzqv::shareManager().ovrin_removeCurrentRecordFile(name);
            if (self)
                if (QZRChatBoxViewControllerDelegate* d = self->delegate())
                    d->ovrin_voiceRecordSoShort();
            return;
        }
        if (!self)
            return;
        if (result.isEmpty()) {
            // The recording or its conversion failed: nothing is sent, and the user is told.
            UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("error.initRecorderFail")));
            return;
        }
        if (QZRChatBoxViewControllerDelegate* d = self->delegate())
            d->ovrin_chatBoxViewController_sendVoiceMessage(*self, result);
    });
}

void OVRINChatBoxViewControllerzqv::endRecordingView() {
    // Reads m_chatBox directly, since chatBox() would build a bar just to find no recording in it.
    if (OVRINChatRecordingViewzqv* recording = m_chatBox ? m_chatBox->recordingView() : nullptr) {
        recording->hide();
        recording->ovrin_resetTimer();
    }
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidCancelRecordingVoice(OVRINChatBoxzqv&) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_voiceDidCancelRecording();
    // m_recordName still holds the name of the cancelled recording, as nothing but a new start
    // changes it.
    OVRINRecordManagerzqv::shareManager().ovrin_removeCurrentRecordFile(m_recordName);
}

// ---- more panel -----------------------------------------------------------------------------

void OVRINChatBoxViewControllerzqv::chatBoxMoreView_didSelectItem(OVRINChatBoxMoreViewzqv&, qint64 index) {
    // The index is the item's place in the list made by chatBoxMoreView(). A number without a case
    // does nothing.
    switch (ChatMoreItem(index)) {
    case ChatMoreItem::Photo:
        pickPhoto();
        break;
    case ChatMoreItem::Camera:
        // A still from the camera, sent as a picture; a machine without a camera does nothing.
        if (!OVRINChatToolszqv::ovrin_hasPermissionToGetCamera())
            presentPermissionAlert(NSLocalizedString(QStringLiteral("请在手机的“设置-隐私-相机”中允许访问相机")));
        else if (OVRINVideoManagerzqv::hasCamera())
            takePhoto();
        break;
    case ChatMoreItem::ShortVideo:
        openShortVideo();
        break;
    case ChatMoreItem::File: {
        auto list = std::make_shared<OVRINChatDocumentViewControllerzqv>();
        list->setDelegate(this);
        presentViewController(std::make_shared<platform::NavigationController>(list), true);
        break;
    }
    default:
        break;
    }
}

// Expects the caller to have checked permission and camera. If the controller or its delegate is
// gone when the still arrives, or the still is null, nothing is saved or sent.
void OVRINChatBoxViewControllerzqv::takePhoto() {
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    auto camera = std::make_shared<OVRINChatCameraViewControllerzqv>([self](const QImage& still) {
        if (!self || still.isNull())
            return;
        QZRChatBoxViewControllerDelegate* d = self->delegate();
        if (!d)
            return;
        // The reduced picture is both saved and sent, so the file at the path matches the picture
        // in the message.
        const QImage reduced = simpleImage(still);
        d->ovrin_chatBoxViewController_sendImageMessage(*self, reduced, OVRINMediaManagerzqv::sharedManager().saveImage(reduced));
    });
    presentViewController(camera, false);
}

void OVRINChatBoxViewControllerzqv::pickPhoto() {
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    OVRINImageUploadHelperzqv::ovrin_directToAlbumsDoImageSelectOnSender(view(), [self](const QList<QImage>& images) {
        if (!self || images.isEmpty())
            return;
        QZRChatBoxViewControllerDelegate* d = self->delegate();
        if (!d)
            return;
        // One picture is sent for each visit to the album: of several chosen, the first. An empty
        // choice has already returned above.
        const QImage reduced = simpleImage(images.first());
        d->ovrin_chatBoxViewController_sendImageMessage(*self, reduced, OVRINMediaManagerzqv::sharedManager().saveImage(reduced));
    });
}

void OVRINChatBoxViewControllerzqv::presentPermissionAlert(const QString& message) {
    auto* alert = new platform::AlertView(QString(), message);
    alert->addAction(NSLocalizedString(QStringLiteral("确定")), platform::AlertView::ActionStyle::Default);
    presentViewController(std::make_shared<platform::AlertPresentationController>(alert), true);
}

void OVRINChatBoxViewControllerzqv::openShortVideo() {
    // Camera and microphone are checked here and not again in videoViewWillAppear, so this method
    // is the way in.
    if (!OVRINVideoManagerzqv::canRecordViedo()) {
        presentPermissionAlert(
            NSLocalizedString(QStringLiteral("请在手机的“设置-隐私-相机”和“设置-隐私-麦克风”中允许访问相机和麦克风")));
        return;
    }
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    // With this as its context, the timer is dropped by Qt if the controller is destroyed during
    // the 300 ms.
    QTimer::singleShot(kVideoDelayMs, this, [self] {
        if (self)
            self->videoViewWillAppear();
    });
}

void OVRINChatBoxViewControllerzqv::videoViewWillAppear() {
    // One recorder at a time: a second tap during the delay starts a second timer, which finds the
    // view here and does nothing.
    if (m_videoView)
        return;
    auto* recorder = new OVRINChatVideoViewzqv(
        QRect(0, 0, int(qj_shorterSide()), int(chat_video_metrics::kVideoHeightShare * qj_longerSide())));
    // The recorder's exit and finish events come back through this handler to ovrin_routerEvent.
    ovrin_setRouterEventHandler(recorder, [this](const QString& name, const QVariantMap& info) { ovrin_routerEvent(name, info); });
    view()->addSubview(recorder);
    recorder->raise();
    // The delegate receives the view hidden, and nothing in this class shows it.
    recorder->hide();
    // Set before the delegate is called, so that a closeInput from within that call finds the
    // recorder and closes it.
    m_videoView = recorder;
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_didVideoViewAppeared(*this, *recorder);
}

// Handles the two ways a recorder ends, leaving and finishing; other events are ignored. Both
// close the input, and only a finished recording is sent.
void OVRINChatBoxViewControllerzqv::ovrin_routerEvent(const QString& eventName, const QVariantMap& userInfo) {
    if (eventName == JVWRouterEventVideoRecordExit) {
        closeInput();
        return;
    }
    if (eventName != JVWRouterEventVideoRecordFinish)
        return;
    // Copied out before closeInput takes down the recorder that sent the event.
    const QString path = userInfo.value(VideoPathKey).toString();
    closeInput();
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_sendVideoMessage(*this, path);
}

void OVRINChatBoxViewControllerzqv::closeVideoView() {
    if (!m_videoView)
        return;
    m_videoView->hide();
    // Deletion waits for the event loop because this can run inside the recorder's own event, by
    // way of ovrin_routerEvent and closeInput. A direct delete would destroy the view while its
    // code is still running.
    m_videoView->deleteLater();
    // Cleared so that the next short video builds a new recorder and a second close returns early.
    m_videoView = nullptr;
    OVRINVideoManagerzqv::shareManager().exit();
}

void OVRINChatBoxViewControllerzqv::ovrin_selectedFileName(const QString& fileName) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_sendFileMessage(*this, fileName);
}
