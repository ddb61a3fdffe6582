#pragma once

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/View.h"

#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;
namespace platform {
class ImageView;
class Label;
} // namespace platform

// Where a gift banner stands: resting off screen, sliding in, shown, fading out.
enum class GiftBannerState : unsigned { Idle = 0, Entering = 1, Shown = 2, Leaving = 3 };

// One gift banner: the sender, "sent <gift>", the gift's picture and a running count.
// It slides in from the left, stays for the gift's display time (longer with every
// count-up), fades out and reports back. Main thread only.
class OVRINZegoLiveGiftDisplayItemView : public platform::View {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<OVRINChatModelzqv>;

    OVRINZegoLiveGiftDisplayItemView();

    // Called once the banner has left (or when its entry cannot be shown).
    std::function<void()> animationEndedBlock;

    const Entry& model() const { return m_model; }
    // Fills the banner for the entry and slides it in once the gift's picture is there.
    // An entry whose gift is not in the room's list, or has no picture address, is handed
    // back at once so that it does not hold the slot.
    void setModel(const Entry& entry);
    // Shows the entry's new count and stays longer.
    void handleAppend();
    GiftBannerState state() const { return m_state; }
    std::chrono::milliseconds delayTime() const { return m_delay; }
    QString countText() const;
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::ImageView* giftImageView() const { return m_giftImageView; }

    // The count's text: "× " and the count, the cross in its own font.
    static platform::AttributedString countAttributedText(qint64 count);

private:
    void showLoaded(const QImage& image, std::chrono::milliseconds displayTime, qint64 count);
    void animationBegin();
    void animationEnd();
    void restartTimer();
    void updateCount();
    void animationAppend();
    void finish();
    void placeParts();

    Entry m_model;
    GiftBannerState m_state = GiftBannerState::Idle;
    std::chrono::milliseconds m_delay{0};
    QElapsedTimer m_startTime;
    QTimer* m_timer = nullptr;
    int m_textWidth = 0;
    int m_imageWidth = 0;
    int m_countLabelWidth = 0;
    quint64 m_load = 0;
    platform::View* m_translucentBackgroudView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::ImageView* m_giftImageView = nullptr;
    platform::Label* m_countLabel = nullptr;
};
