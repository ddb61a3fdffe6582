#pragma once

#include "platform/ui/view/View.h"

#include <QByteArray>
#include <QEasingCurve>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QVariant>
#include <QVariantAnimation>
#include <functional>
#include <vector>

namespace platform {

// Moves properties of views (and of any object with Qt properties: layers, for one)
// from their present values to new ones over time, as the phone animates views.
//
//   Animator::with(300).alpha(view, 0).frame(view, target).completion([](bool done) { ... }).start();
//
// Values are taken when the animation starts (after its delay) and set on every frame;
// numbers, points, sizes, rectangles, colours and transforms are interpolated. A spring
// replaces the timing curve by a damped oscillation that overshoots when damping < 1.
// An animation repeated with autoreverse goes there and back each time and rests at the
// start values; any other rests at the end values. Starting an animation of a property
// takes that property away from an animation already running on it; an animation left
// with nothing to animate, stopped, or whose objects are all gone, completes with
// finished = false. A duration of 0, or animations switched off (Animations), sets the
// end values at once and completes inside start(). The animator deletes itself once
// completed.
class Animator : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(bool finished)>;

    // A new animator lasting the given time (one way, for one repetition).
    static Animator& with(int durationMs);

    Animator& property(QObject* target, const QByteArray& name, const QVariant& to);
    Animator& alpha(View* view, double to);
    Animator& frame(QWidget* view, const QRect& to);
    Animator& transform(View* view, const QTransform& to);
    Animator& backgroundColor(View* view, const QColor& to);
    // Moves the view's centre along the path (in its superview's coordinates).
    Animator& along(QWidget* view, const QPainterPath& path);
    // Calls the function with the eased progress (0 to 1, beyond it for springs) on every
    // frame, for drawing that follows no property.
    Animator& progress(QObject* owner, std::function<void(double)> step);

    Animator& delay(int ms);
    Animator& curve(const QEasingCurve& curve);
    // damping 0 to 1 (1 settles without overshoot); velocity in distances per second at
    // the start.
    Animator& spring(double damping, double initialVelocity = 0);
    // count 0 repeats until stopped.
    Animator& repeat(int count, bool autoreverses = false);
    Animator& completion(Completion done);

    // Starts the animation; returns it for stop() (null once completed).
    Animator* start();
    // Ends at once where it is; finished = false.
    void stop();
    bool isRunning() const { return m_started && !m_completed; }

    // Stops every animation of the object's properties.
    static void removeAnimations(QObject* target);
    static bool isAnimating(QObject* target);

    // The eased value of the timing at t (0 to 1) for a spring.
    static double springValue(double t, double durationSeconds, double damping, double velocity);

private:
    explicit Animator(int durationMs);
    ~Animator() override;

    struct Track {
        QPointer<QObject> target;
        const QObject* raw = nullptr;  // the key of the property while the object lives
        QByteArray name;
        QVariant from;
        QVariant to;
        QPainterPath path;  // for a path track
        std::function<void(double)> step;
        bool alive = true;
    };

    void begin();
    void apply(double t);
    void finish(bool finished);
    double eased(double t) const;
    static QVariant interpolate(const QVariant& from, const QVariant& to, double e);
    void releaseTrack(Track& track);
    bool hasLiveTracks() const;

    int m_duration;
    int m_delay = 0;
    QEasingCurve m_curve{QEasingCurve::InOutQuad};
    bool m_spring = false;
    double m_damping = 1;
    double m_velocity = 0;
    int m_repeat = 1;
    bool m_autoreverse = false;
    Completion m_completion;
    std::vector<Track> m_tracks;
    QVariantAnimation* m_driver = nullptr;
    bool m_started = false;
    bool m_completed = false;
};

} // namespace platform
