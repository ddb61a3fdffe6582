#pragma once

// One row of the live page's lists, 100 high: the cover with the start time over it, the
// kind tag, the subscribers or views, the title and, for an announced broadcast, the
// subscribe button. A preview and a playback style; a reused row switches cleanly.

#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINLivingListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 100; }

    OVRINLivingBroadcastModelPtr broadcast() const { return m_broadcast; }
    void setBroadcast(const OVRINLivingBroadcastModelPtr& broadcast);
    OVRINLivingPlaybackModelPtr playback() const { return m_playback; }
    void setPlayback(const OVRINLivingPlaybackModelPtr& playback);
    // Called with true to subscribe, false to unsubscribe.
    std::function<void(bool subscribe)> subscirbeBlock;

    // "HH:mm, dd MMM" with the day's suffix, for a start time in milliseconds as text.
    static QString startTimeText(const QString& liveTime);

    platform::ImageView* coverImageView() const { return m_coverImageView; }
    platform::Button* tagButton() const { return m_tagB; }
    platform::Label* peopleLabel() const { return m_peopleL; }
    platform::Label* timeLabel() const { return m_timeL; }
    platform::Label* titleLabel() const { return m_titleL; }
    platform::Button* subscribeButton() const { return m_subscribeB; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    void ovrin_broadcastStyle();
    void ovrin_playbackStyle();
    void fill(const QString& title, const QString& cover, qint64 people, const QString& liveTime);

    OVRINLivingBroadcastModelPtr m_broadcast;
    OVRINLivingPlaybackModelPtr m_playback;
    platform::ImageView* m_coverImageView = nullptr;
    platform::Button* m_tagB = nullptr;
    platform::Label* m_peopleL = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Button* m_subscribeB = nullptr;
};
