#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

// A video message: the video's first picture shaped into the bubble, with the play mark. A
// first tap on the cover plays the video silently inside the bubble, in a loop; later taps
// open it full screen with sound. A received video is fetched to the "Video" chat folder
// when the row is shown; until it is there the cover stays and taps do nothing.
class OVRINICChatMessageVideoCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageVideoCellzqv(const QString& reuseIdentifier = QStringLiteral("VIDEO"));
    ~OVRINICChatMessageVideoCellzqv() override;

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    platform::Button* imageBtn() const { return m_imageBtn; }
    platform::Button* topBtn() const { return m_topBtn; }
    // The local file of the video.
    QString videoPath() const { return m_path; }
    bool isPlayingInBubble() const;
    qint64 framesShown() const { return m_framesShown; }

    void imageBtnClick();
    void firstPlay();
    void reloadStart();
    void stopVideo();

private:
    void showThumbnail();

    platform::Button* m_imageBtn = nullptr;
    platform::Button* m_topBtn = nullptr;
    QString m_path;
    quint64 m_ticket = 0;
    qint64 m_framesShown = 0;
};
