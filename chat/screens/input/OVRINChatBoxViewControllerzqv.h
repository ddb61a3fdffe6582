#pragma once

#include "chat/screens/input/QZRChatBoxDelegate.h"
#include "chat/screens/input/QZRChatBoxMoreViewDelegate.h"
#include "chat/screens/input/QZRChatBoxViewControllerDelegate.h"
#include "chat/screens/input/QZRChatDocumentDelegate.h"
#include "chat/screens/video/OVRINChatVideoViewzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>
#include <QRect>
#include <QVariantMap>

class OVRINChatBoxzqv;
class OVRINChatBoxFaceViewzqv;
class OVRINChatBoxMoreViewzqv;

// The lower part of a conversation: the input bar and the emoji and more panels that open
// below it. It follows the keyboard and the bar's status, reports the height the input area
// needs, forwards every send to its delegate, runs the voice recording with the voice
// recorder and opens the more panel's album, short-video recorder and document list.
class OVRINChatBoxViewControllerzqv : public OVRINBaseViewControllerzqv,
                                      public QZRChatBoxDelegate,
                                      public QZRChatBoxMoreViewDelegate,
                                      public QZRChatDocumentDelegate {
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
    // The more panel (photo, camera, short video, file), made on first use.
    OVRINChatBoxMoreViewzqv* chatBoxMoreView();
    // The short-video recorder while it is open.
    OVRINChatVideoViewzqv* videoView() const { return m_videoView; }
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

    // QZRChatBoxMoreViewDelegate and QZRChatDocumentDelegate.
    void chatBoxMoreView_didSelectItem(OVRINChatBoxMoreViewzqv& view, qint64 index) override;
    void ovrin_selectedFileName(const QString& fileName) override;
    // The recorder's events: exit closes it, finish closes it and hands the video on.
    void ovrin_routerEvent(const QString& eventName, const QVariantMap& userInfo);
    void videoViewWillAppear();

protected:
    void viewDidLoad() override;

private:
    // The recording bar closes and its counter stops.
    void endRecordingView();
    void report(double height);
    void removePanels();
    void showPanel(QWidget* panel, QWidget* other);
    void openShortVideo();
    void closeVideoView();
    void pickPhoto();
    // The camera page; its still is sent as a picture.
    void takePhoto();
    void presentPermissionAlert(const QString& message);
    void keyboardWillChangeFrame(const QRect& frame);
    void keyboardWillHide();

    QPointer<QObject> m_delegateObject;
    QZRChatBoxViewControllerDelegate* m_delegate = nullptr;
    OVRINChatBoxzqv* m_chatBox = nullptr;
    OVRINChatBoxFaceViewzqv* m_faceView = nullptr;
    OVRINChatBoxMoreViewzqv* m_moreView = nullptr;
    QPointer<OVRINChatVideoViewzqv> m_videoView;
    bool m_banned = false;
    QRect m_keyboardFrame;
    QString m_recordName;
};
