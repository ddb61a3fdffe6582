#include "chat/input/OVRINChatBoxViewControllerzqv.h"

#include "chat/input/ChatInputMetrics.h"
#include "chat/input/OVRINChatBoxFaceViewzqv.h"
#include "chat/input/OVRINChatBoxzqv.h"
#include "chat/media/OVRINMediaManagerzqv.h"
#include "chat/media/OVRINRecordManagerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/overlay/Keyboard.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

using namespace chat_input_metrics;

OVRINChatBoxViewControllerzqv::OVRINChatBoxViewControllerzqv() = default;

OVRINChatBoxViewControllerzqv::~OVRINChatBoxViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

double OVRINChatBoxViewControllerzqv::panelHeight() { return kPanelHeight + ZQHDeviceInfo::safeAreaBottomAdapter(0); }

OVRINChatBoxzqv* OVRINChatBoxViewControllerzqv::chatBox() {
    if (!m_chatBox) {
        m_chatBox = new OVRINChatBoxzqv;
        m_chatBox->setDelegate(this);
    }
    return m_chatBox;
}

OVRINChatBoxFaceViewzqv* OVRINChatBoxViewControllerzqv::chatBoxFaceView() {
    if (!m_faceView) {
        m_faceView = new OVRINChatBoxFaceViewzqv(
            QRect(0, int(kBoxPopupHeight), int(qj_shorterSide()), int(panelHeight())));
        // The panel's keys act on this conversation's bar only.
        QPointer<OVRINChatBoxzqv> box = chatBox();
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

void OVRINChatBoxViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    view()->addSubview(chatBox());
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.addObserver(this, platform::kKeyboardWillHideNotification,
                       [this](const platform::Notification&) { keyboardWillHide(); });
    centre.addObserver(this, platform::kKeyboardWillChangeFrameNotification, [this](const platform::Notification& note) {
        keyboardWillChangeFrame(note.userInfo.value(platform::kKeyboardFrameEndUserInfoKey).toRect());
    });
}

void OVRINChatBoxViewControllerzqv::report(double height) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_chatBoxViewController_didChangeChatBoxHeight(*this, height);
}

void OVRINChatBoxViewControllerzqv::removePanels() {
    if (m_faceView)
        m_faceView->hide();
}

void OVRINChatBoxViewControllerzqv::setBanned(bool banned) {
    m_banned = banned;
    if (banned)
        chatBox()->setBanned(NSLocalizedString(QStringLiteral("Living_Banned")));
}

void OVRINChatBoxViewControllerzqv::closeInput() {
    OVRINChatBoxzqv* box = chatBox();
    switch (box->status()) {
    case OVRINChatBoxStatus::Face:
    case OVRINChatBoxStatus::More:
    case OVRINChatBoxStatus::Keyboard:
    case OVRINChatBoxStatus::Video:
        box->resignTextInput();
        report(OVRINChatBoxzqv::boxHeight());
        removePanels();
        box->setStatus(OVRINChatBoxStatus::Normal);
        break;
    case OVRINChatBoxStatus::Normal:
    case OVRINChatBoxStatus::Voice:
        break;
    }
}

void OVRINChatBoxViewControllerzqv::jumpToLatest() {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->jumpToLatest();
}

void OVRINChatBoxViewControllerzqv::chatBox_changeStatusForm(OVRINChatBoxzqv&, OVRINChatBoxStatus, OVRINChatBoxStatus to) {
    switch (to) {
    case OVRINChatBoxStatus::Keyboard: {
        QPointer<OVRINChatBoxViewControllerzqv> self(this);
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
    case OVRINChatBoxStatus::Face: {
        OVRINChatBoxFaceViewzqv* panel = chatBoxFaceView();
        panel->move(0, int(kBoxPopupHeight));
        panel->show();
        panel->raise();
        report(kBoxPopupHeight + panelHeight());
        break;
    }
    case OVRINChatBoxStatus::More:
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
    if (panelOpen && frame.height() <= panelHeight())
        return;
    report(frame.height() + kBoxPopupHeight);
    chatBox()->setStatus(OVRINChatBoxStatus::Keyboard);
}

void OVRINChatBoxViewControllerzqv::keyboardWillHide() {
    m_keyboardFrame = QRect();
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
    if (!d)
        return;
    const QString path = OVRINMediaManagerzqv::sharedManager().saveImage(image);
    d->ovrin_chatBoxViewController_sendImageMessage(*this, image, path);
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidStartRecordingVoice(OVRINChatBoxzqv&) {
    m_recordName = QString::number(QDateTime::currentSecsSinceEpoch());
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    OVRINRecordManagerzqv::shareManager().startRecordingWithFileName(
        m_recordName, [self](const std::optional<OVRINRecordErrorzqv>& error) {
            if (!self || error)
                return;
            if (QZRChatBoxViewControllerDelegate* d = self->delegate())
                d->ovrin_voiceDidStartRecording();
        });
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidStopRecordingVoice(OVRINChatBoxzqv&) {
    QPointer<OVRINChatBoxViewControllerzqv> self(this);
    const QString name = m_recordName;
    OVRINRecordManagerzqv::shareManager().ovrin_stopRecordingWithCompletion([self, name](const QString& result) {
        if (result == OVRINRecordManagerzqv::kShortRecord) {
            OVRINRecordManagerzqv::shareManager().ovrin_removeCurrentRecordFile(name);
            if (self)
                if (QZRChatBoxViewControllerDelegate* d = self->delegate())
                    d->ovrin_voiceRecordSoShort();
            return;
        }
        if (result.isEmpty() || !self)
            return;
        if (QZRChatBoxViewControllerDelegate* d = self->delegate())
            d->ovrin_chatBoxViewController_sendVoiceMessage(*self, result);
    });
}

void OVRINChatBoxViewControllerzqv::ovrin_chatBoxDidCancelRecordingVoice(OVRINChatBoxzqv&) {
    if (QZRChatBoxViewControllerDelegate* d = delegate())
        d->ovrin_voiceDidCancelRecording();
    OVRINRecordManagerzqv::shareManager().ovrin_removeCurrentRecordFile(m_recordName);
}
