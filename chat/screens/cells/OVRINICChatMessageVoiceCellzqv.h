#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

// A voice message: play icon, wave and duration in the bubble of its side; a tap plays the
// voice, showing the pause sign and the moving wave at once, and a tap on the pause sign
// stops it. A voice that cannot be fetched says so. One voice plays at a time: the row
// whose voice another one replaced goes back to rest.
class OVRINICChatMessageVoiceCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageVoiceCellzqv(const QString& reuseIdentifier = QStringLiteral("AUDIO"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    void voiceButtonClicked();

    platform::ImageView* statusImageView() const { return m_statusImageView; }
    platform::ImageView* gifImageView() const { return m_gifImageView; }
    platform::Label* durationLabel() const { return m_durationLabel; }
    platform::Button* voiceButton() const { return m_voiceButton; }
    bool showsPlaying() const { return m_showsPlaying; }

    // "%0.f''": whole seconds and two apostrophes.
    static QString durationText(double seconds);

private:
    void showPlaying(bool playing);
    QString voiceKey() const;

    platform::ImageView* m_statusImageView = nullptr;
    platform::ImageView* m_gifImageView = nullptr;
    platform::Label* m_durationLabel = nullptr;
    platform::Button* m_voiceButton = nullptr;
    platform::View* m_redView = nullptr;
    bool m_showsPlaying = false;
};
