#pragma once

// The full-screen cover of the real-time room when there is nothing to watch: the live
// has ended, or it has not started yet. It blurs the room behind it and shows the
// teacher's picture and name, a title and a time line (the planned start, or how long
// the live ran), with a close button that leaves the room. Set notStartFlag before the
// record: the record's setter builds the texts once.

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
class VisualEffectView;
} // namespace platform

class OVRINZegoLiveEndBlurView : public platform::View {
    Q_OBJECT
public:
    explicit OVRINZegoLiveEndBlurView(const QRect& frame);

    bool notStartFlag() const { return m_notStartFlag; }
    void setNotStartFlag(bool notStarted) { m_notStartFlag = notStarted; }
    OVRINLivingPlaybackModelPtr detailModel() const { return m_detailModel; }
    // Fills picture, name, title and time line. An ended record whose start lies after
    // its end gets the current time as its end first (in the shared record).
    void setDetailModel(const OVRINLivingPlaybackModelPtr& model);

    // "hh:mm a, dd MMM yyyy" of the planned start, two spaces, the start text.
    static QString notStartedTimeLine(const QString& liveTime);
    // The duration text, two spaces, "HH:MM:SS" from start to end.
    static QString durationTimeLine(double startTime, double endTime);

    platform::Button* closeButton() const { return m_close; }
    platform::ImageView* avatarImageView() const { return m_avatar; }
    platform::Label* nameLabel() const { return m_name; }
    platform::Label* titleLabel() const { return m_title; }
    platform::Label* timeLabel() const { return m_time; }

protected:
    void layoutSubviews() override;

private:
    bool m_notStartFlag = false;
    OVRINLivingPlaybackModelPtr m_detailModel;
    platform::VisualEffectView* m_blur = nullptr;
    platform::View* m_darken = nullptr;
    platform::Button* m_close = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::Label* m_title = nullptr;
    platform::Label* m_time = nullptr;
};
