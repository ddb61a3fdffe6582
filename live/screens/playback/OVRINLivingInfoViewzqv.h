#pragma once

// The playback room's scrolling header: the record's cover with its status pill (an ended
// broadcast's reads Replay, or that there is no recording), the video player over the cover, the title with the view and comment counts, and the sub-heading.
// It owns the room's player and starts it on the record's first video address; later
// records only re-title it (a running playback is never restarted).

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/view/View.h"

class OVRINLabelzqv;
namespace platform {
class ImageView;
class VideoPlayerView;
class Label;
} // namespace platform

class OVRINLivingInfoViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINLivingInfoViewzqv(const OVRINLivingPlaybackModelPtr& model, QWidget* parent = nullptr);

    OVRINLivingPlaybackModelPtr model() const { return m_model; }
    // Applies the record: cover, pill, texts, the header's height and the player.
    void setModel(const OVRINLivingPlaybackModelPtr& model);
    platform::VideoPlayerView* player();
    // The player's frame inside the header.
    static QRect playerFrame();

    OVRINLabelzqv* timeLabel() const { return m_timeLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* seenLabel() const { return m_seenLabel; }
    platform::Label* commentLabel() const { return m_commentLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }

private:
    void ovrin_setupViews();
    void updatePlayer();
    void layoutRow();

    OVRINLivingPlaybackModelPtr m_model;
    platform::ImageView* m_coverImageView = nullptr;
    OVRINLabelzqv* m_timeLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_seenImageView = nullptr;
    platform::Label* m_seenLabel = nullptr;
    platform::ImageView* m_commentImageView = nullptr;
    platform::Label* m_commentLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::View* m_line = nullptr;
    platform::VideoPlayerView* m_player = nullptr;
};
