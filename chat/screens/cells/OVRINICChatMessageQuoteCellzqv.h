#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

// A message quoting an earlier one: a small box inside the bubble shows the quoted sender
// and, by the quoted kind, its text, a picture thumbnail (a tap opens the photo browser)
// or a voice icon with its duration (a tap plays it); the message's own text follows below
// like a text message.
class OVRINICChatMessageQuoteCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageQuoteCellzqv(const QString& reuseIdentifier = QStringLiteral("QUOTE"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    void ovrin_imageTapAction();
    void ovrin_voiceTapAction();

    platform::View* quoteContainer() const { return m_quoteContainer; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::ImageView* imgView() const { return m_imgView; }
    platform::ImageView* audioImageView() const { return m_audioImageView; }
    platform::Label* audioTimeLabel() const { return m_audioTimeLabel; }
    platform::Label* chatLabel() const { return m_chatLabel; }

    // The quoted voice's duration: the number (decimals only when it has some) and "’’ ".
    static QString quotedDurationText(double seconds);

private:
    void showVoicePlaying(bool playing);
    QString quotedVoiceKey() const;

    platform::View* m_quoteContainer = nullptr;
    platform::View* m_lineView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::ImageView* m_imgView = nullptr;
    platform::ImageView* m_audioImageView = nullptr;
    platform::Label* m_audioTimeLabel = nullptr;
    platform::View* m_seperator = nullptr;
    platform::Label* m_chatLabel = nullptr;
    std::optional<OVRINChatMessageDataModelzqv> m_quoted;
    quint64 m_loadTicket = 0;
};
