#include "live/screens/room/OVRINPDEmitterViewzqv.h"

#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/image/Images.h"

#include <QEasingCurve>
#include <QHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

#include <limits>

using namespace live_room_m;

namespace {

constexpr std::chrono::milliseconds kEmitterFrame{16};
constexpr int kHeartImages = 5;
constexpr qint64 kZanCountLimit = std::numeric_limits<qint32>::max();

QPointF cubicPoint(const OVRINPDEmitterViewzqv::Flight& f, double t) {
    const double u = 1 - t;
    return u * u * u * f.start + 3 * u * u * t * f.control1 + 3 * u * t * t * f.control2 + t * t * t * f.end;
}

QPointF cubicTangent(const OVRINPDEmitterViewzqv::Flight& f, double t) {
    const double u = 1 - t;
    return 3 * u * u * (f.control1 - f.start) + 6 * u * t * (f.control2 - f.control1) + 3 * t * t * (f.end - f.control2);
}

// The phone's ease-in timing: a cubic Bézier from (0, 0) to (1, 1) through (0.42, 0), (1, 1).
const QEasingCurve& easeIn() {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

// The part of a heart picture that holds its shape, and that part on its own: the square
// around a heart is mostly clear, and a turned picture costs every pixel of its square
// however clear. The named pictures are few and kept for the run of the app, so each is
// cut once.
struct HeartPicture {
    QImage part;
    QRectF where; // the part in the whole picture's unit square: 0..1 across and down
};

HeartPicture heartPicture(const QImage& image) {
    static QHash<qint64, HeartPicture> cut;
    const auto found = cut.constFind(image.cacheKey());
    if (found != cut.cend())
        return *found;
    HeartPicture picture;
    const QRect shape = OVRINPDEmitterViewzqv::shapeBounds(image);
    if (!shape.isEmpty() && shape != image.rect()) {
        picture.part = image.copy(shape);
        picture.where = QRectF(double(shape.x()) / image.width(), double(shape.y()) / image.height(),
                               double(shape.width()) / image.width(), double(shape.height()) / image.height());
    } else {
        picture.part = image;
        picture.where = QRectF(0, 0, 1, 1);
    }
    cut.insert(image.cacheKey(), picture);
    return picture;
}

} // namespace

QRect OVRINPDEmitterViewzqv::shapeBounds(const QImage& image) {
    if (image.isNull())
        return QRect();
    if (!image.hasAlphaChannel())
        return image.rect();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// One heart: a picture drawn at its place on the flight, turned with the path, scaled and
// faded as the time since its start says.
class OVRINPDEmitterViewzqv::HeartLayer : public platform::Layer {
public:
    HeartLayer(const QImage& image, double side) : m_picture(heartPicture(image)), m_side(side) {}

    Flight flight;
    double elapsed = 0;
    QRectF lastDrawn;

    bool finished() const { return elapsed >= flight.duration; }
    // Works out where the heart is after `elapsed`; drawing and the dirty area read it.
    void step() {
        const double t = flight.duration > 0 ? std::min(elapsed / flight.duration, 1.0) : 1.0;
        const double progress = easeIn().valueForProgress(t);
        m_position = cubicPoint(flight, progress);
        // The path's direction, a quarter turn on top of it (the heart's own turn).
        const QPointF tangent = cubicTangent(flight, progress);
        m_angle = qRadiansToDegrees(std::atan2(tangent.y(), tangent.x())) + 90;
        // 1.1 to 0.7 while the scale animation runs, then the heart's own size.
        m_scale = elapsed >= flight.scaleDuration || flight.scaleDuration <= 0
                      ? 1.0
                      : 1.1 + (0.7 - 1.1) * (elapsed / flight.scaleDuration);
        m_fade = flight.duration > 0 ? std::clamp(1 - elapsed / flight.duration, 0.0, 1.0) : 0.0;
    }
    // Where it is drawn now: its box turned and scaled about its centre.
    QRectF bounds() const {
        const double reach = m_side * 1.1 * M_SQRT2 / 2 + 1;
        return QRectF(m_position.x() - reach, m_position.y() - reach, 2 * reach, 2 * reach);
    }

    void draw(QPainter& painter) const override {
        painter.save();
        painter.setOpacity(painter.opacity() * m_fade);
        painter.translate(m_position);
        painter.rotate(m_angle);
        painter.scale(m_scale, m_scale);
        // The shape's part where it lies in the heart's square: the clear rest draws nothing.
        const QRectF& where = m_picture.where;
        painter.drawImage(QRectF(m_side * (where.x() - 0.5), m_side * (where.y() - 0.5), m_side * where.width(),
                                 m_side * where.height()),
                          m_picture.part);
        painter.restore();
    }

private:
    HeartPicture m_picture;
    double m_side;
    QPointF m_position;
    double m_angle = 0;
    double m_scale = 1;
    double m_fade = 1;
};

OVRINPDEmitterViewzqv::OVRINPDEmitterViewzqv(QWidget* parent) : platform::View(parent), m_emitterWidth(kEmitterWidth) {
    m_random = [] { return QRandomGenerator::global()->generate(); };
    m_frameTimer.setInterval(kEmitterFrame);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { tick(); });
}

OVRINPDEmitterViewzqv::~OVRINPDEmitterViewzqv() {
    m_frameTimer.stop();
    // Parked layers are off the view and belong to the emitter.
    qDeleteAll(m_deletArray);
}

quint32 OVRINPDEmitterViewzqv::rand(quint32 n) {
    // rand(0) would divide by zero; the term is zero instead.
    return n == 0 ? 0 : m_random() % n;
}

void OVRINPDEmitterViewzqv::sendUpEmitter() { sendUpEmitterWithOrign(QPointF(width() / 2.0, height())); }

void OVRINPDEmitterViewzqv::sendUpEmitterWithOrign(const QPointF& origin) {
    if (++m_zanCount >= kZanCountLimit)
        m_zanCount = 0;
    HeartLayer* heart = nullptr;
    if (m_deletArray.isEmpty()) {
        const quint32 picture = m_random() % kHeartImages + 1;
        heart = new HeartLayer(platform::Images::named(QStringLiteral("ovrin_image_emitter_%1").arg(picture)),
                               m_emitterWidth);
    } else {
        heart = m_deletArray.takeFirst();
    }
    heart->setOpacity(1);
    heart->elapsed = 0;
    heart->flight = animationKeyFrameWithOrign(origin);
    heart->step();
    heart->setFrame(QRectF(rect()));
    addLayer(heart);
    m_keepArray.append(heart);
    update(dirtyRect(*heart).toAlignedRect());
    if (!platform::Animations::enabled()) {
        // Without animations a heart is done as soon as it starts.
        advance(heart->flight.duration);
        return;
    }
    if (!m_frameTimer.isActive()) {
        m_clock.start();
        m_lastTickNs = 0;
        m_frameTimer.start();
    }
}

OVRINPDEmitterViewzqv::Flight OVRINPDEmitterViewzqv::animationKeyFrameWithOrign(const QPointF& origin) {
    const double x = origin.x();
    const quint32 h = origin.y() >= 1 ? quint32(origin.y()) : 0;
    Flight flight;
    flight.start = origin;
    // Five draws, in this order: the end, the first control's x and y, the second's x and y.
    flight.end = QPointF(x + rand(kEmitterSpread), 0);
    const double c1x = x + rand(kEmitterSpread) / 2.0;
    const double c1y = rand(h) / 2.0;
    const double c2x = x + kEmitterSpread / 2.0 + rand(kEmitterSpread) / 2.0;
    const double c2y = h / 2.0 + rand(h) / 2.0;
    flight.control1 = QPointF(c1x, c1y);
    flight.control2 = QPointF(c2x, c2y);
    flight.duration = 1.2 + rand(9) / 10.0;
    flight.scaleDuration = 1.0 + rand(10) / 10.0;
    flight.key = QStringLiteral("animation%1").arg(m_zanCount);
    return flight;
}

QList<OVRINPDEmitterViewzqv::Flight> OVRINPDEmitterViewzqv::flights() const {
    QList<Flight> list;
    for (const HeartLayer* heart : m_keepArray)
        list.append(heart->flight);
    return list;
}

QRectF OVRINPDEmitterViewzqv::dirtyRect(const HeartLayer& heart) const { return heart.bounds().united(heart.lastDrawn); }

void OVRINPDEmitterViewzqv::tick() {
    const qint64 now = m_clock.nsecsElapsed();
    const double seconds = double(now - m_lastTickNs) / 1e9;
    m_lastTickNs = now;
    advance(seconds);
}

void OVRINPDEmitterViewzqv::advance(double seconds) {
    QRectF dirty;
    int ended = 0;
    for (HeartLayer* heart : std::as_const(m_keepArray)) {
        const bool wasFinished = heart->finished();
        heart->elapsed += seconds;
        heart->step();
        dirty = dirty.united(dirtyRect(*heart));
        heart->lastDrawn = heart->bounds();
        if (!wasFinished && heart->finished())
            ++ended;
    }
    // One heart is retired per ended flight: the oldest, whichever ended.
    for (int i = 0; i < ended; ++i)
        animationDidStop();
    if (!dirty.isEmpty())
        update(dirty.toAlignedRect());
    if (m_keepArray.isEmpty())
        m_frameTimer.stop();
}

void OVRINPDEmitterViewzqv::animationDidStop() {
    if (m_keepArray.isEmpty())
        return;
    HeartLayer* oldest = m_keepArray.takeFirst();
    update(dirtyRect(*oldest).toAlignedRect());
    oldest->lastDrawn = QRectF();
    takeLayer(oldest);
    m_deletArray.append(oldest);
}
