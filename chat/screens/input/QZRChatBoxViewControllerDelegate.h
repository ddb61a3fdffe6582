#pragma once

#include <QImage>
#include <QString>

class OVRINChatBoxViewControllerzqv;
class OVRINChatVideoViewzqv;

// What the input area tells the conversation: every send, the height it needs (from the
// bar's top to the bottom of the chat area) and the voice recording's progress.
class QZRChatBoxViewControllerDelegate {
public:
    virtual ~QZRChatBoxViewControllerDelegate() = default;
    virtual void jumpToLatest() {}
    virtual void ovrin_chatBoxViewController_didChangeChatBoxHeight(OVRINChatBoxViewControllerzqv& controller, double height) {
        Q_UNUSED(controller); Q_UNUSED(height);
    }
    virtual void ovrin_chatBoxViewController_sendTextMessage(OVRINChatBoxViewControllerzqv& controller, const QString& text) {
        Q_UNUSED(controller); Q_UNUSED(text);
    }
    virtual void ovrin_chatBoxViewController_editThenResendTextMessage(OVRINChatBoxViewControllerzqv& controller,
                                                                      const QString& text) {
        Q_UNUSED(controller); Q_UNUSED(text);
    }
    virtual void ovrin_chatBoxViewController_quoteThenSendTextMessage(OVRINChatBoxViewControllerzqv& controller,
                                                                     const QString& text) {
        Q_UNUSED(controller); Q_UNUSED(text);
    }
    virtual void ovrin_chatBoxViewController_sendImageMessage(OVRINChatBoxViewControllerzqv& controller, const QImage& image,
                                                             const QString& imagePath) {
        Q_UNUSED(controller); Q_UNUSED(image); Q_UNUSED(imagePath);
    }
    // The recorded AMR file.
    virtual void ovrin_chatBoxViewController_sendVoiceMessage(OVRINChatBoxViewControllerzqv& controller, const QString& path) {
        Q_UNUSED(controller); Q_UNUSED(path);
    }
    // The short-video recorder view was made (hidden): the conversation shows it.
    virtual void ovrin_chatBoxViewController_didVideoViewAppeared(OVRINChatBoxViewControllerzqv& controller,
                                                                  OVRINChatVideoViewzqv& videoView) {
        Q_UNUSED(controller); Q_UNUSED(videoView);
    }
    // The recorder finished a video (its MPEG-4 file).
    virtual void ovrin_chatBoxViewController_sendVideoMessage(OVRINChatBoxViewControllerzqv& controller, const QString& path) {
        Q_UNUSED(controller); Q_UNUSED(path);
    }
    // The document list chose a file.
    virtual void ovrin_chatBoxViewController_sendFileMessage(OVRINChatBoxViewControllerzqv& controller, const QString& fileName) {
        Q_UNUSED(controller); Q_UNUSED(fileName);
    }
    virtual void ovrin_voiceDidStartRecording() {}
    virtual void ovrin_voiceRecordSoShort() {}
    virtual void ovrin_voiceDidCancelRecording() {}
};
