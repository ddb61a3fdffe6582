/*
 * Animates object properties, a widget's way along a path, or a custom step function, all as
 * tracks of one animator. The chained calls only collect tracks and settings; start() leads, after
 * any delay, to begin(), which claims each property, reads its present value and starts a driver
 * running from 0 to 1. Each tick is eased and handed to apply(). A map shared by all animators
 * holds who drives which property, so a newer animation takes over from an older one. Every ending
 * goes through finish(), which releases the tracks, reports to the completion and schedules
 * deletion.
 */
#include "platform/ui/view/Animator.h"

#include "platform/ui/controller/TransitionRunner.h"

#include <QHash>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

using Key = QPair<const QObject*, QByteArray>;

// Which animator drives each property now.
QHash<Key, Animator*>& owners() {
    static QHash<Key, Animator*> map;
    return map;
}

// Stands in for a property name, so that path tracks are claimed in owners() like the rest and a
// new path on a widget replaces the old one.
const QByteArray kPathProperty = QByteArrayLiteral("@path");

// e may lie outside 0 to 1 when a spring overshoots, and the result then goes past the end: 0 to
// 100 at 1.1 gives 110.
double lerp(double a, double b, double e) {
    return a + (b - a) * e;
}

QColor lerpColor(const QColor& a, const QColor& b, double e) {
    // Clamped because an overshoot would push a channel out of the range QColor takes.
    auto channel = [e](double x, double y) { return std::clamp(lerp(x, y, e), 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
                            float(channel(a.blueF(), b.blueF())), float(channel(a.alphaF(), b.alphaF())));
}

QRectF lerpRect(const QRectF& a, const QRectF& b, double e) {
    return QRectF(lerp(a.x(), b.x(), e), lerp(a.y(), b.y(), e), lerp(a.width(), b.width(), e),
                  lerp(a.height(), b.height(), e));
}

} // namespace

// Made on the heap and handed out as a reference for chaining. The animator deletes itself when it
// finishes, so the chain must end in start() and the caller must not delete it afterwards.
Animator& Animator::with(int durationMs) {
    return *new Animator(durationMs);
}

Animator::Animator(int durationMs) : m_duration(std::max(0, durationMs)) {}

// Takes its entries out of owners(), which would otherwise keep pointers to a deleted animator.
Animator::~Animator() {
    for (Track& t : m_tracks)
        releaseTrack(t);
}

// Only the goal is stored; the starting value is read in begin(), after the delay. A null target
// adds no track, and the chain goes on.
Animator& Animator::property(QObject* target, const QByteArray& name, const QVariant& to) {
    if (target)
        m_tracks.push_back(Track{target, target, name, QVariant(), to, {}, {}, true});
    return *this;
}

Animator& Animator::alpha(View* view, double to) {
    return property(view, "alpha", to);
}

Animator& Animator::frame(QWidget* view, const QRect& to) {
    return property(view, "geometry", to);
}

Animator& Animator::transform(View* view, const QTransform& to) {
    return property(view, "transform", QVariant::fromValue(to));
}

Animator& Animator::backgroundColor(View* view, const QColor& to) {
    return property(view, "backgroundColor", to);
}

Animator& Animator::along(QWidget* view, const QPainterPath& path) {
    if (view && !path.isEmpty())
        m_tracks.push_back(Track{view, view, kPathProperty, QVariant(), QVariant(), path, {}, true});
    return *this;
}

// The track has no name, so it is never claimed in owners(), and several steps on one owner can
// run side by side. The owner's destruction ends it.
Animator& Animator::progress(QObject* owner, std::function<void(double)> step) {
    if (owner && step)
        m_tracks.push_back(Track{owner, owner, QByteArray(), QVariant(), QVariant(), {}, std::move(step), true});
    return *this;
}

Animator& Animator::delay(int ms) {
    m_delay = std::max(0, ms);
    return *this;
}

Animator& Animator::curve(const QEasingCurve& curve) {
    m_curve = curve;
    m_spring = false;
    return *this;
}

// Spring and curve exclude each other, and the later call wins. The lower bound on damping matters
// because springValue divides by it.
Animator& Animator::spring(double damping, double initialVelocity) {
    m_spring = true;
    m_damping = std::clamp(damping, 0.01, 1.0);
    m_velocity = initialVelocity;
    return *this;
}

Animator& Animator::repeat(int count, bool autoreverses) {
    // 0 means repeat without end, passed to the driver as a loop count of -1.
    m_repeat = std::max(0, count);
    m_autoreverse = autoreverses;
    return *this;
}

Animator& Animator::completion(Completion done) {
    m_completion = std::move(done);
    return *this;
}

Animator* Animator::start() {
    if (m_started)
        return m_completed ? nullptr : this;
    m_started = true;
    // With no delay, begin() may run to the end before it returns, so the result is judged through
    // a guarded pointer and is null when the animation is already over.
    QPointer<Animator> self(this);
    if (effectiveDuration(m_delay) > 0)
        QTimer::singleShot(m_delay, this, &Animator::begin);
    else
        begin();
    return self && !m_completed ? this : nullptr;
}

void Animator::begin() {
    // Take each property over from an animation already driving it.
    for (Track& t : m_tracks) {
        if (!t.target || t.name.isEmpty())
            continue;
        const Key key(t.raw, t.name);
        Animator* previous = owners().value(key);
        if (previous && previous != this) {
            // Only the track for this property is taken; the older animator goes on with its
            // others. Once it has none left it ends, and its completion hears false.
            for (Track& other : previous->m_tracks) {
                if (other.alive && other.target == t.target && other.name == t.name)
                    previous->releaseTrack(other);
            }
            if (!previous->hasLiveTracks())
                previous->finish(false);
        }
        owners().insert(key, this);
        // Read after the takeover, so the motion goes on from where the older one stood: a fade
        // caught at 0.4 starts from 0.4.
        if (t.name != kPathProperty)
            t.from = t.target->property(t.name.constData());
    }
    // With no time to fill or nothing to animate, the goal is set at once and the completion hears
    // true, before start() returns if there was no delay.
    if (effectiveDuration(m_duration) == 0 || m_tracks.empty()) {
        apply(1.0);
        finish(true);
        return;
    }
    m_driver = new QVariantAnimation(this);
    m_driver->setStartValue(0.0);
    m_driver->setEndValue(1.0);
    // The duration is that of one way: 300 ms with autoreverse makes a loop of 600.
    m_driver->setDuration(m_duration * (m_autoreverse ? 2 : 1));
    m_driver->setLoopCount(m_repeat == 0 ? -1 : m_repeat);
    connect(m_driver, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        if (m_completed)
            return;
        double t = v.toDouble();
        // Folds the loop into there and back: 0.25 and 0.75 both become 0.5, and 0.5 becomes the
        // far end. Easing comes after the fold, so the way back mirrors the way out.
        if (m_autoreverse)
            t = t < 0.5 ? t * 2 : (1 - t) * 2;
        apply(eased(t));
        // Ends the run early when every target has been destroyed or taken over, as nothing is
        // left to move.
        if (!hasLiveTracks())
            finish(false);
    });
    connect(m_driver, &QVariantAnimation::finished, this, [this] {
        // Sets the exact resting value, whatever the last tick was: the start after an
        // autoreverse, else the goal.
        apply(m_autoreverse ? 0.0 : 1.0);
        finish(true);
    });
    m_driver->start();
}

double Animator::eased(double t) const {
    if (m_spring)
        return springValue(t, m_duration / 1000.0, m_damping, m_velocity);
    return m_curve.valueForProgress(t);
}

// Position of a damped spring released at 0 and pulled to 1, at the fraction t of its run. The
// velocity is in whole distances per second. Below a damping of 1 the result can exceed 1 on the
// way.
double Animator::springValue(double t, double seconds, double damping, double velocity) {
    if (t <= 0)
        return 0;
    if (t >= 1 || seconds <= 0)
        return 1;
    const double zeta = std::clamp(damping, 0.01, 1.0);
    // Settled to a thousandth of the distance by the end.
    const double omega = std::log(1000.0) / (zeta * seconds);
    const double time = t * seconds;
    // Critical damping needs its own formula, since wd below would be 0 and is divided by.
    if (zeta >= 1.0)
        return 1 - std::exp(-omega * time) * (1 + (omega - velocity) * time);
    const double wd = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * time);
    return 1 - decay * (std::cos(wd * time) + ((zeta * omega - velocity) / wd) * std::sin(wd * time));
}

QVariant Animator::interpolate(const QVariant& from, const QVariant& to, double e) {
    // The ends are the values given, exactly.
    if (e == 1.0)
        return to;
    if (e == 0.0 && from.isValid())
        return from;
    // The goal's type decides, not that of the starting value. A goal given as the int 1 makes
    // whole-number steps even for a double property, so pass 1.0 there.
    const int type = to.metaType().id();
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
        return lerp(from.toDouble(), to.toDouble(), e);
    case QMetaType::Int:
        // Rounded to the nearest: 0 to 10 at 0.25 is 2.5 and gives 3.
        return int(std::lround(lerp(from.toDouble(), to.toDouble(), e)));
    case QMetaType::QPointF:
    case QMetaType::QPoint: {
        const QPointF a = from.toPointF(), b = to.toPointF();
        const QPointF p(lerp(a.x(), b.x(), e), lerp(a.y(), b.y(), e));
        return type == QMetaType::QPoint ? QVariant(p.toPoint()) : QVariant(p);
    }
    case QMetaType::QSizeF:
    case QMetaType::QSize: {
        const QSizeF a = from.toSizeF(), b = to.toSizeF();
        const QSizeF s(lerp(a.width(), b.width(), e), lerp(a.height(), b.height(), e));
        return type == QMetaType::QSize ? QVariant(s.toSize()) : QVariant(s);
    }
    case QMetaType::QRectF:
    case QMetaType::QRect: {
        const QRectF r = lerpRect(from.toRectF(), to.toRectF(), e);
        return type == QMetaType::QRect ? QVariant(r.toRect()) : QVariant(r);
    }
    case QMetaType::QColor:
        return lerpColor(from.value<QColor>(), to.value<QColor>(), e);
    case QMetaType::QTransform: {
        // Each matrix element is blended on its own, so a rotation is not followed as an angle.
        const QTransform a = from.value<QTransform>(), b = to.value<QTransform>();
        return QVariant::fromValue(QTransform(lerp(a.m11(), b.m11(), e), lerp(a.m12(), b.m12(), e),
                                              lerp(a.m13(), b.m13(), e), lerp(a.m21(), b.m21(), e),
                                              lerp(a.m22(), b.m22(), e), lerp(a.m23(), b.m23(), e),
                                              lerp(a.m31(), b.m31(), e), lerp(a.m32(), b.m32(), e),
                                              lerp(a.m33(), b.m33(), e)));
    }
    default:
        // Types without values in between hold the start until e reaches 1, then take the goal.
        return e >= 1 ? to : from;
    }
}

void Animator::apply(double e) {
    for (Track& t : m_tracks) {
        if (!t.alive)
            continue;
        if (!t.target) {
            t.alive = false;
            continue;
        }
        if (t.step) {
            t.step(e);
        } else if (t.name == kPathProperty) {
            // The cast holds because along(), which takes a QWidget, is what adds tracks with this
            // name.
            auto* w = static_cast<QWidget*>(t.target.data());
            // A path has no points beyond its ends, so a spring's overshoot stops there.
            const QPointF centre = t.path.pointAtPercent(std::clamp(e, 0.0, 1.0));
            // The widget's centre follows the path: at (100, 50) a widget of 40 by 20 is moved to
            // (80, 40).
            w->move((centre - QPointF(w->width() / 2.0, w->height() / 2.0)).toPoint());
        } else {
            t.target->setProperty(t.name.constData(), interpolate(t.from, t.to, e));
        }
    }
}

void Animator::releaseTrack(Track& t) {
    t.alive = false;
    if (!t.name.isEmpty()) {
        const Key key(t.raw, t.name);
        // A newer animator may hold the key by now, and its claim must stay.
        if (owners().value(key) == this)
            owners().remove(key);
    }
}

bool Animator::hasLiveTracks() const {
    return std::any_of(m_tracks.begin(), m_tracks.end(), [](const Track& t) { return t.alive && t.target; });
}

void Animator::finish(bool finished) {
    if (m_completed)
        return;
    // Set before anything else, so that a call coming back in through the driver or the completion
    // returns at once.
    m_completed = true;
    if (m_driver)
        m_driver->stop();
    // Released before the completion runs, so an animation started there finds these properties
    // free.
    for (Track& t : m_tracks)
        releaseTrack(t);
    // Moved out before the call, so it can run only once. Deletion is deferred because this may be
    // running inside one of the driver's signals.
    if (Completion done = std::exchange(m_completion, {}))
        done(finished);
    deleteLater();
}

void Animator::stop() {
    if (!m_started || m_completed)
        return;
    finish(false);
}

void Animator::removeAnimations(QObject* target) {
    // Collected first, because releasing tracks changes owners() and would upset the loop over it.
    // An animator that has only progress steps for the target is not in the map and so is not
    // found.
    QList<Animator*> affected;
    for (auto it = owners().cbegin(); it != owners().cend(); ++it) {
        if (it.key().first == target && !affected.contains(it.value()))
            affected.append(it.value());
    }
    for (Animator* a : std::as_const(affected)) {
        for (Track& t : a->m_tracks) {
            if (t.alive && t.target == target)
                a->releaseTrack(t);
        }
        if (!a->hasLiveTracks())
            a->finish(false);
    }
}

// Goes by the claims made in begin(), so it is false during a delay and for progress steps alone.
bool Animator::isAnimating(QObject* target) {
    for (auto it = owners().cbegin(); it != owners().cend(); ++it) {
        if (it.key().first == target)
            return true;
    }
    return false;
}

} // namespace platform
