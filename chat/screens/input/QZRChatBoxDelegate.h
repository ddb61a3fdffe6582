/*
 * Carries the input bar's events to its controller through virtual methods with empty bodies, so a
 * receiver overrides just the ones it needs. The recording view reports through the same
 * interface, passing the bar it belongs to.
 */
#pragma once

#include <QImage>
#include <QString>

class OVRINChatBoxzqv;

// The input status of the bar.
enum class OVRINChatBoxStatus : qint64 { Normal = 0, Voice = 1, Face = 2, More = 3, Keyboard = 4, Video = 5 };

// What the input bar (and its recording overlay) tells its controller.
class QZRChatBoxDelegate {
public:
    virtual ~QZRChatBoxDelegate() = default;
    virtual void jumpToLatest() {}
    virtual void chatBox_changeStatusForm(OVRINChatBoxzqv& box, OVRINChatBoxStatus from, OVRINChatBoxStatus to) {
        Q_UNUSED(box); Q_UNUSED(from); Q_UNUSED(to);
    }
    virtual void chatBox_sendTextMessage(OVRINChatBoxzqv& box, const QString& text) { Q_UNUSED(box); Q_UNUSED(text); }
    virtual void chatBox_editThenResendTextMessage(OVRINChatBoxzqv& box, const QString& text) { Q_UNUSED(box); Q_UNUSED(text); }
    virtual void chatBox_quoteThenSendTextMessage(OVRINChatBoxzqv& box, const QString& text) { Q_UNUSED(box); Q_UNUSED(text); }
    virtual void chatBox_sendImageMessage(OVRINChatBoxzqv& box, const QImage& image) { Q_UNUSED(box); Q_UNUSED(image); }
    // The recording view checks right after this call whether it has been hidden, so a receiver
    // that can't record must close it before returning.
    virtual void ovrin_chatBoxDidStartRecordingVoice(OVRINChatBoxzqv& box) { Q_UNUSED(box); }
    // Comes from the send button and also when the recording reaches its time limit.
    virtual void ovrin_chatBoxDidStopRecordingVoice(OVRINChatBoxzqv& box) { Q_UNUSED(box); }
    virtual void ovrin_chatBoxDidCancelRecordingVoice(OVRINChatBoxzqv& box) { Q_UNUSED(box); }
};
