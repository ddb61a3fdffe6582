#pragma once

// A transparent overlay that sends hearts up when a viewer likes a broadcast: each like
// starts one heart at a point; it rises along a random curve to the top edge, swaying,
// shrinking and fading, and its drawing layer is then parked for the next heart. Rapid
// liking makes no more layers than are in flight at once. One frame timer drives every
// heart, and only the area the hearts cover is drawn again.

#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <functional>

class OVRINPDEmitterViewzqv : public platform::View {
    Q_OBJECT
public:
    // A fresh 32-bit random number.
    using RandomSource = std::function<quint32()>;

    explicit OVRINPDEmitterViewzqv(QWidget* parent = nullptr);
    ~OVRINPDEmitterViewzqv() override;

    double emitterWidth() const { return m_emitterWidth; }
    qint64 zanCount() const { return m_zanCount; }
    // Likes sent so far (tests start it near its end).
    void setZanCount(qint64 count) { m_zanCount = count; }

    // A heart from the bottom centre.
    void sendUpEmitter();
    // A heart from the point (the view's own coordinates).
    void sendUpEmitterWithOrign(const QPointF& origin);

    // The hearts in flight, oldest first, and the parked ones.
    int flyingCount() const { return int(m_keepArray.size()); }
    int parkedCount() const { return int(m_deletArray.size()); }
    int layerCount() const { return flyingCount() + parkedCount(); }

    // One heart's flight.
    struct Flight {
        QPointF start, control1, control2, end;
        double duration = 0;      // seconds: position and opacity
        double scaleDuration = 0; // seconds
        QString key;              // "animation<n>"
    };
    // The flights in the air, oldest first.
    QList<Flight> flights() const;
    // Builds the flight of a layer from the point, drawing its random numbers.
    Flight animationKeyFrameWithOrign(const QPointF& origin);

    // The smallest rectangle holding every pixel of the picture that is not fully clear
    // (the whole picture for one without alpha, an empty one for a clear or null picture).
    static QRect shapeBounds(const QImage& image);

    // Tests draw their own numbers.
    void setRandomSource(RandomSource source) { m_random = std::move(source); }
    // Moves every flight on by the time, as the frame timer does (tests and benchmarks).
    void advance(double seconds);

protected:
    bool hasContent() const override { return false; }

private:
    class HeartLayer;
    quint32 rand(quint32 n);
    void tick();
    // Retires the oldest heart in flight.
    void animationDidStop();
    QRectF dirtyRect(const HeartLayer& heart) const;

    double m_emitterWidth = 30;
    qint64 m_zanCount = 0;
    QList<HeartLayer*> m_keepArray;
    QList<HeartLayer*> m_deletArray;
    RandomSource m_random;
    QTimer m_frameTimer;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
};
