#pragma once

#include <algorithm>
#include <cmath>

namespace platform::scroll_physics {

// How far a press may move, in points, and still select the row or item under it.
constexpr double kTapSlop = 10;

// How far content dragged `overshoot` points beyond an edge is drawn, in a view of
// `dimension` points: close to the finger at first, never more than the dimension.
inline double rubberBand(double overshoot, double dimension) {
    if (overshoot <= 0 || dimension <= 0)
        return 0;
    constexpr double c = 0.55;
    return (1.0 - 1.0 / (overshoot * c / dimension + 1.0)) * dimension;
}

// The finger's overshoot that draws the content `stretched` points beyond the edge.
inline double rubberBandInverse(double stretched, double dimension) {
    if (stretched <= 0 || dimension <= 0)
        return 0;
    constexpr double c = 0.55;
    stretched = std::min(stretched, dimension * 0.999);
    return stretched / (dimension - stretched) * dimension / c;
}

// The offset drawn for a raw (finger) offset, stretched beyond [lo, hi].
inline double stretch(double raw, double lo, double hi, double dimension) {
    if (raw < lo)
        return lo - rubberBand(lo - raw, dimension);
    if (raw > hi)
        return hi + rubberBand(raw - hi, dimension);
    return raw;
}

// The raw offset that draws `shown`.
inline double unstretch(double shown, double lo, double hi, double dimension) {
    if (shown < lo)
        return lo - rubberBandInverse(lo - shown, dimension);
    if (shown > hi)
        return hi + rubberBandInverse(shown - hi, dimension);
    return shown;
}

// One step of free motion along one axis: friction inside [lo, hi], a critically damped
// spring back to the edge outside it (or a hard stop when not bouncing).
// Position in points, velocity in points per second, step in milliseconds.
struct Axis {
    double position;
    double velocity;
};

inline Axis step(Axis a, double lo, double hi, double ms, double rate, bool bounces) {
    constexpr double kStiffness = 200.0;                  // 1/s^2
    const double damping = 2.0 * std::sqrt(kStiffness);    // critical
    const double s = ms / 1000.0;
    const bool below = a.position < lo, above = a.position > hi;
    if (below || above) {
        const double edge = below ? lo : hi;
        if (!bounces)
            return {edge, 0};
        const double d = a.position - edge;
        const double accel = -kStiffness * d - damping * a.velocity;
        a.velocity += accel * s;
        a.position += a.velocity * s;
        if ((below && a.position >= lo) || (above && a.position <= hi))
            return {edge, 0};   // back at the edge: rest there
        return a;
    }
    // Exact integral of v * rate^t over the step.
    const double k = std::pow(rate, ms);
    const double lnRate = std::log(rate);
    a.position += a.velocity / 1000.0 * (k - 1.0) / lnRate;
    a.velocity *= k;
    if (!bounces && (a.position < lo || a.position > hi))
        return {std::clamp(a.position, lo, hi), 0};
    return a;
}

// Whether an axis has come to rest.
inline bool atRest(const Axis& a, double lo, double hi) {
    constexpr double kRestVelocity = 8.0;
    const bool inRange = a.position >= lo - 0.5 && a.position <= hi + 0.5;
    return inRange && std::abs(a.velocity) < kRestVelocity;
}

inline double easeOutCubic(double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}

} // namespace platform::scroll_physics
