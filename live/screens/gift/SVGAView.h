#pragma once

// The full-window view of the real-time room's gift animations: one at a time (from the
// moment its file is asked for), the rest waiting in order; a gift whose file does not
// come or does not parse gives way to the next; while one plays the window behind can be dimmed (the gift's style);
// frozen (the room off screen) it drops what waits and ignores new gifts. Files come
// from the animation cache and are parsed off the main thread; a file that does not parse
// is dropped from the cache.

#include "live/core/animation/SVGAVideoEntity.h"
#include "live/core/model/OVRINZegoLiveGiftModel.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <optional>

class SVGAPlayer;

class SVGAView : public platform::View {
    Q_OBJECT
public:
    SVGAView();

    // Offers a gift: played now, or queued behind the one playing.
    void showGiftAnimation(const OVRINZegoLiveGiftModel& gift);
    // Parses the local file off the main thread, then starts it; one that does not parse
    // (or the view frozen meanwhile) gives way to the next gift.
    void play(const QString& path, const std::optional<OVRINZegoLiveGiftStyleModel>& style);
    void setFreeze(bool freeze);

    bool freeze() const { return m_freeze; }
    bool isAnimating() const { return m_isAnimating; }
    const std::optional<OVRINZegoLiveGiftModel>& currentAnimationModel() const { return m_currentAnimationModel; }
    const QList<OVRINZegoLiveGiftModel>& waitAnimationArray() const { return m_waitAnimationArray; }
    SVGAPlayer* player() const { return m_player; }

protected:
    void layoutSubviews() override;

private:
    void finished();
    void parsed(const QString& path, const std::optional<OVRINZegoLiveGiftStyleModel>& style,
                std::optional<SVGAVideoEntity> item);

    SVGAPlayer* m_player = nullptr;
    QList<OVRINZegoLiveGiftModel> m_waitAnimationArray;
    bool m_isAnimating = false;
    std::optional<OVRINZegoLiveGiftModel> m_currentAnimationModel;
    bool m_freeze = false;
    quint64 m_playGeneration = 0; // the parse whose answer is awaited
};
