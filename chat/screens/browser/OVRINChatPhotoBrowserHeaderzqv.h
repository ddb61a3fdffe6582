#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
}

// The photo browser's top row: close on the left; the sender's avatar, nickname and send
// time; save and share on the right.
class OVRINChatPhotoBrowserHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatPhotoBrowserHeaderzqv();

    void setDataModel(const OVRINChatMessageDataModelzqv& message);
    // The send time as the header shows it: "HH:mm" in the device's time zone.
    static QString timeText(double sendTimeMs);

    std::function<void()> closeBlock;
    std::function<void()> downloadBlock;
    std::function<void()> shareBlock;

    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* downloadButton() const { return m_downloadButton; }
    platform::Button* shareButton() const { return m_shareButton; }
    platform::Label* nicknameLabel() const { return m_nicknameLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }

protected:
    void layoutSubviews() override;

private:
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_downloadButton = nullptr;
    platform::Button* m_shareButton = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nicknameLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
};
