#include "platform/ui/view/ViewEffect.h"

#include "platform/ui/view/View.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

QTransform centred(const QTransform& t, const QSizeF& size) {
    const double cx = size.width() / 2, cy = size.height() / 2;
    return QTransform::fromTranslate(-cx, -cy) * t * QTransform::fromTranslate(cx, cy);
}

// Box passes over premultiplied ARGB pixels: each channel of a pixel becomes the mean of
// its window of 2r + 1 pixels along the row or column (those beyond the edges counting
// as transparent), rounded down. A pixel's channels are summed in two words of two lanes
// each, alpha with green and red with blue, and the means are read from a table. Lanes of
// 16 bits hold the sums of windows up to 257 pixels; wider windows take lanes of 32 bits.
template <typename Word, int LaneBits>
class BoxPasses {
public:
    BoxPasses(QImage& image, int r)
        : m_r(r), m_window(2 * r + 1), m_mean(size_t(255 * m_window + 1)), m_width(image.width()),
          m_height(image.height()), m_pixels(reinterpret_cast<quint32*>(image.bits())),
          m_stride(image.bytesPerLine() / qsizetype(sizeof(quint32))) {
        for (size_t s = 0; s < m_mean.size(); ++s)
            m_mean[s] = quint8(s / size_t(m_window));
    }

    // Along each row, from a copy of the row between r + 1 transparent pixels on either
    // side: what leaves and enters the window needs no test.
    void horizontal() {
        const int w = m_width, r = m_r;
        std::vector<quint32> line(static_cast<size_t>(w + 2 * r + 2), 0);
        for (int y = 0; y < m_height; ++y) {
            quint32* const row = m_pixels + y * m_stride;
            std::copy(row, row + w, line.begin() + r + 1);
            // line[i + r + 1] holds pixel i.
            Word ag = 0, rb = 0;
            for (int i = 1; i <= 2 * r + 1; ++i)
                add(line[size_t(i)], ag, rb);
            for (int i = 0; i < w; ++i) {
                row[i] = mean(ag, rb);
                subtract(line[size_t(i + 1)], ag, rb);
                add(line[size_t(i + 2 * r + 2)], ag, rb);
            }
        }
    }

    // Down the columns, a row at a time: a sum for each column, the rows read from a copy.
    void vertical() {
        const int w = m_width, h = m_height;
        std::vector<quint32> source(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            std::copy(m_pixels + y * m_stride, m_pixels + y * m_stride + w, source.begin() + qsizetype(y) * w);
        auto sourceRow = [&](int y) { return source.data() + qsizetype(y) * w; };
        std::vector<Word> ag(static_cast<size_t>(w), 0), rb(static_cast<size_t>(w), 0);
        for (int y = 0; y <= std::min(m_r, h - 1); ++y) {
            const quint32* in = sourceRow(y);
            for (int x = 0; x < w; ++x)
                add(in[x], ag[size_t(x)], rb[size_t(x)]);
        }
        for (int y = 0; y < h; ++y) {
            quint32* const row = m_pixels + y * m_stride;
            for (int x = 0; x < w; ++x)
                row[x] = mean(ag[size_t(x)], rb[size_t(x)]);
            if (y - m_r >= 0) {
                const quint32* out = sourceRow(y - m_r);
                for (int x = 0; x < w; ++x)
                    subtract(out[x], ag[size_t(x)], rb[size_t(x)]);
            }
            if (y + m_r + 1 < h) {
                const quint32* in = sourceRow(y + m_r + 1);
                for (int x = 0; x < w; ++x)
                    add(in[x], ag[size_t(x)], rb[size_t(x)]);
            }
        }
    }

private:
    static constexpr Word kLane = (Word(1) << LaneBits) - 1;
    // Two channels, 16 bits apart in v, one to a lane.
    static Word lanes(quint32 v) { return Word(v & 0xffu) | (Word((v >> 16) & 0xffu) << LaneBits); }
    static void add(quint32 p, Word& ag, Word& rb) {
        ag += lanes(p >> 8);
        rb += lanes(p);
    }
    // Takes out a pixel added before: no lane goes below zero, none borrows from another.
    static void subtract(quint32 p, Word& ag, Word& rb) {
        ag -= lanes(p >> 8);
        rb -= lanes(p);
    }
    quint32 mean(Word ag, Word rb) const {
        return (quint32(m_mean[size_t(ag >> LaneBits)]) << 24) | (quint32(m_mean[size_t(rb >> LaneBits)]) << 16)
               | (quint32(m_mean[size_t(ag & kLane)]) << 8) | quint32(m_mean[size_t(rb & kLane)]);
    }

    int m_r, m_window;
    std::vector<quint8> m_mean;
    int m_width, m_height;
    // The pixels are reached through the first row and the stride: asking the image for a
    // row checks whether it is shared each time.
    quint32* m_pixels;
    qsizetype m_stride;
};

template <typename Word, int LaneBits>
void boxBlur(QImage& image, int r) {
    BoxPasses<Word, LaneBits> passes(image, r);
    for (int pass = 0; pass < 3; ++pass) {
        passes.horizontal();
        passes.vertical();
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
    if (255 * (2 * r + 1) <= 0xffff)
        boxBlur<quint32, 16>(image, r);
    else
        boxBlur<quint64, 32>(image, r);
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

QPixmap ViewEffect::viewPixmap(const QPainter& painter, QPoint* offset) {
    if (!m_view->m_rasterize) {
        m_kept = QPixmap();
        return sourcePixmap(Qt::LogicalCoordinates, offset, QGraphicsEffect::NoPad);
    }
    // A picture of the view taken at another pixel ratio (larger than the screen) draws it
    // anew, and the screen's next drawing does too.
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (m_kept.isNull() || m_kept.isDetached() || m_kept.devicePixelRatio() != ratio)
        m_kept = sourcePixmap(Qt::LogicalCoordinates, &m_keptOffset, QGraphicsEffect::NoPad);
    *offset = m_keptOffset;
    return m_kept;
}

void ViewEffect::draw(QPainter* painter) {
    const View* v = m_view;
    const bool clip = (v->m_clips && v->m_cornerRadius > 0) || !v->m_maskPath.isEmpty();
    const Shadow& s = v->m_shadow;
    const bool shadow = s.opacity > 0 && s.color.alpha() > 0;
    // A view faded out entirely shows nothing, its shadow neither.
    if (v->m_alpha <= 0)
        return;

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
    // own would not show). On screen the view's own painter does not take it either (only a
    // picture of the view drawn into a pixmap, as a grab, does): a faded view is drawn from
    // its pixmap too.
    const bool plain = !clip && !shadow && v->m_transform.isIdentity() && v->m_alpha >= 1.0;
    if (plain && !v->m_rasterize && !widgetInside(v)) {
        drawSource(painter);
        painter->restore();
        return;
    }

    QPoint offset;
    const QPixmap pixmap = viewPixmap(*painter, &offset);
    if (pixmap.isNull()) {
        painter->restore();
        return;
    }
    if (plain) {
        painter->drawPixmap(offset, pixmap);
        painter->restore();
        return;
    }
    const double dpr = pixmap.devicePixelRatio();
    QPainterPath path;
    if (clip) {
        path = v->m_clips && v->m_cornerRadius > 0 ? v->outlinePath() : QPainterPath();
        if (!v->m_maskPath.isEmpty())
            path = path.isEmpty() ? v->m_maskPath : path.intersected(v->m_maskPath);
    }
    if (clip && !shadow) {
        // The pixels filled into the outline, anti-aliased, straight from the pixmap: no
        // copy of them and no mask to cut them with. A texture keeps to its pixel ratio.
        QBrush pixels(pixmap);
        pixels.setTransform(QTransform::fromTranslate(offset.x(), offset.y()));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(path, pixels);
        painter->restore();
        return;
    }
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);

    if (clip) {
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
