#include "platform/ui/view/ViewEffect.h"

#include "platform/ui/view/View.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace platform {

namespace {

QTransform centred(const QTransform& t, const QSizeF& size) {
    const double cx = size.width() / 2, cy = size.height() / 2;
    return QTransform::fromTranslate(-cx, -cy) * t * QTransform::fromTranslate(cx, cy);
}

// One box pass along rows (horizontal) or columns over premultiplied ARGB pixels.
void boxPass(QImage& image, int r, bool horizontal) {
    const int w = image.width(), h = image.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const int window = 2 * r + 1;
    // The pixels are reached through one pointer and the row stride: asking the image
    // for a row checks whether it is shared each time.
    quint32* const pixels = reinterpret_cast<quint32*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(quint32));
    const qsizetype lineStep = horizontal ? stride : 1;
    const qsizetype step = horizontal ? 1 : stride;
    std::vector<quint32> line(len);
    for (int l = 0; l < lines; ++l) {
        quint32* const first = pixels + l * lineStep;
        for (int i = 0; i < len; ++i)
            line[i] = first[i * step];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= len)
                return;
            const quint32 p = line[i];
            sum[0] += sign * int(p >> 24);
            sum[1] += sign * int((p >> 16) & 0xff);
            sum[2] += sign * int((p >> 8) & 0xff);
            sum[3] += sign * int(p & 0xff);
        };
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        for (int i = 0; i < len; ++i) {
            first[i * step] = (quint32(sum[0] / window) << 24) | (quint32(sum[1] / window) << 16)
                              | (quint32(sum[2] / window) << 8) | quint32(sum[3] / window);
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

// Whether a widget shows inside `view`.
bool widgetInside(const QWidget* view) {
    for (const QObject* child : view->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden())
            return true;
    return false;
}

} // namespace

void blurImage(QImage& image, double radius) {
    if (radius <= 0.5 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes of this size approach a gaussian of sigma radius / 2.
    const double sigma = radius / 2;
    const int r = std::max(1, int(std::lround((std::sqrt(12 * sigma * sigma / 3 + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

ViewEffect::ViewEffect(View* view) : QGraphicsEffect(view), m_view(view) {}

QRectF ViewEffect::boundingRectFor(const QRectF& rect) const {
    QRectF r = rect;
    const Shadow& s = m_view->m_shadow;
    if (s.opacity > 0) {
        const double spread = s.radius * 2 + 1;
        r |= rect.translated(s.offset).adjusted(-spread, -spread, spread, spread);
    }
    if (!m_view->m_transform.isIdentity())
        r = centred(m_view->m_transform, m_view->size()).mapRect(r) | rect;
    return r;
}

void ViewEffect::draw(QPainter* painter) {
    const View* v = m_view;
    const bool clip = (v->m_clips && v->m_cornerRadius > 0) || !v->m_maskPath.isEmpty();
    const Shadow& s = v->m_shadow;
    const bool shadow = s.opacity > 0 && s.color.alpha() > 0;

    painter->save();
    if (!v->m_transform.isIdentity()) {
        painter->setTransform(centred(v->m_transform, v->size()), true);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter->setOpacity(painter->opacity() * v->m_alpha);
    // A widget drawn straight from its source keeps to its own place whatever the painter's
    // transform; a transformed view is drawn from its pixmap. So is a view with subviews: Qt
    // draws those straight onto the device with painters of their own, which neither take
    // this painter's opacity nor may begin while it paints (a subview with an effect of its
    // own would not show).
    if (!clip && !shadow && v->m_transform.isIdentity() && !widgetInside(v)) {
        drawSource(painter);
        painter->restore();
        return;
    }

    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull()) {
        painter->restore();
        return;
    }
    const double dpr = pixmap.devicePixelRatio();
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);

    if (clip) {
        QPainterPath path = v->m_clips && v->m_cornerRadius > 0 ? v->outlinePath() : QPainterPath();
        if (!v->m_maskPath.isEmpty())
            path = path.isEmpty() ? v->m_maskPath : path.intersected(v->m_maskPath);
        QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(dpr);
        mask.fill(Qt::transparent);
        {
            QPainter mp(&mask);
            mp.setRenderHint(QPainter::Antialiasing);
            mp.translate(-offset);
            mp.fillPath(path, Qt::black);
        }
        QPainter ip(&image);
        ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        ip.drawImage(0, 0, mask);
    }

    if (shadow) {
        const int pad = int(std::ceil(s.radius * 2 * dpr)) + 2;
        QImage shade(image.width() + 2 * pad, image.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        shade.fill(Qt::transparent);
        {
            QPainter sp(&shade);
            sp.setRenderHint(QPainter::Antialiasing);
            if (!s.path.isEmpty()) {
                sp.translate(pad, pad);
                sp.scale(dpr, dpr);
                sp.translate(-offset);
                sp.fillPath(s.path, s.color);
            } else {
                // Pixel for pixel: the shade has no pixel ratio of its own.
                QImage pixels = image;
                pixels.setDevicePixelRatio(1);
                sp.drawImage(pad, pad, pixels);
                sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
                sp.fillRect(shade.rect(), s.color);
            }
        }
        blurImage(shade, s.radius * dpr);
        shade.setDevicePixelRatio(dpr);
        painter->save();
        painter->setOpacity(painter->opacity() * s.opacity);
        painter->drawImage(QPointF(offset) + s.offset - QPointF(pad / dpr, pad / dpr), shade);
        painter->restore();
    }
    painter->drawImage(offset, image);
    painter->restore();
}

} // namespace platform
