#pragma once

#include "chat/input/QZRChatBoxDelegate.h"
#include "chat/input/QZRChatBoxViewControllerDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>
#include <QRect>

class OVRINChatBoxzqv;
class OVRINChatBoxFaceViewzqv;

// The lower part of a conversation: the input bar and the emoji panel that opens below
// it. It follows the keyboard and the bar's status, reports the height the input area
// needs, forwards every send to its delegate and runs the voice recording with the voice
// recorder.
class OVRINChatBoxViewControllerzqv : public OVRINBaseViewControllerzqv, public QZRChatBoxDelegate {
    Q_OBJECT
public:
    OVRINChatBoxViewControllerzqv();
    ~OVRINChatBoxViewControllerzqv() override;

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, QZRChatBoxViewControllerDelegate>
    void setDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    QZRChatBoxViewControllerDelegate* delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    OVRINChatBoxzqv* chatBox();
    OVRINChatBoxFaceViewzqv* chatBoxFaceView();
    bool banned() const { return m_banned; }
    // True: the bar takes no touches, its text is cleared and the placeholder says so. A
    // banned bar stays banned for the screen's life.
    void setBanned(bool banned);
    // Closes what is open below the bar.
    void closeInput();
    QString recordName() const { return m_recordName; }
    // The height of the emoji panel (with the bottom safe area).
    static double panelHeight();

    // QZRChatBoxDelegate.
    void jumpToLatest() override;
    void chatBox_changeStatusForm(OVRINChatBoxzqv& box, OVRINChatBoxStatus from, OVRINChatBoxStatus to) override;
    void chatBox_sendTextMessage(OVRINChatBoxzqv& box, const QString& text) override;
    void chatBox_editThenResendTextMessage(OVRINChatBoxzqv& box, const QString& text) override;
    void chatBox_quoteThenSendTextMessage(OVRINChatBoxzqv& box, const QString& text) override;
    void chatBox_sendImageMessage(OVRINChatBoxzqv& box, const QImage& image) override;
    void ovrin_chatBoxDidStartRecordingVoice(OVRINChatBoxzqv& box) override;
    void ovrin_chatBoxDidStopRecordingVoice(OVRINChatBoxzqv& box) override;
    void ovrin_chatBoxDidCancelRecordingVoice(OVRINChatBoxzqv& box) override;

protected:
    void viewDidLoad() override;

private:
    void report(double height);
    void removePanels();
    void keyboardWillChangeFrame(const QRect& frame);
    void keyboardWillHide();

    QPointer<QObject> m_delegateObject;
    QZRChatBoxViewControllerDelegate* m_delegate = nullptr;
    OVRINChatBoxzqv* m_chatBox = nullptr;
    OVRINChatBoxFaceViewzqv* m_faceView = nullptr;
    bool m_banned = false;
    QRect m_keyboardFrame;
    QString m_recordName;
};
