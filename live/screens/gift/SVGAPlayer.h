#pragma once

// Plays one parsed gift animation once in its bounds (the view box fitted in, centred),
// at the animation's frame rate, and reports when the last frame has shown. A sprite
// that is only scaled and moved is drawn from a copy of its picture at its device size.

#include "live/core/animation/SVGAVideoEntity.h"
#include "live/screens/gift/SVGASpriteCache.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

class QTimer;

class SVGAPlayer : public platform::View {
    Q_OBJECT
public:
    SVGAPlayer();

    std::function<void()> finishedBlock;

    void setVideoItem(SVGAVideoEntity item);
    bool hasVideoItem() const { return m_item.has_value(); }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    int currentFrame() const { return m_frame; }
    // Shows a frame without playing (tests, benchmarks).
    void stepToFrame(int frame);

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return m_item.has_value(); }

private:
    void tick();
    bool drawScaledCopy(QPainter& painter, const SVGAFrameEntity& frame, const QImage& image,
                        const QTransform& baseToDevice, const QTransform& toDevice);

    std::optional<SVGAVideoEntity> m_item;
    QTimer* m_timer = nullptr;
    int m_frame = 0;
    SVGASpriteCache m_copies; // the pictures at the sizes the frames draw them
};
