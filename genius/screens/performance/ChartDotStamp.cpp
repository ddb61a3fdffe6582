/*
 * Draws many equal dots by copying small cached pictures, and falls back to painting ellipses when
 * the painter's state would make a copy look different. The cache holds one look at one scale,
 * with a slot for each of the 4 x 4 offsets within a pixel; picture fills a slot on first use
 * through drawDirectly, the same routine the fallback uses.
 */
#include "genius/screens/performance/ChartDotStamp.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace genius_charts {

// The hole is a second disc painted over the first, so it shows holeColor and not what lies
// beneath. The painter's pen and brush are left changed.
void ChartDotStamp::drawDirectly(QPainter& painter, const QPointF& centre, const Look& look) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.color);
    painter.drawEllipse(centre, look.radius, look.radius);
    if (look.hole) {
        painter.setBrush(look.holeColor);
        painter.drawEllipse(centre, look.holeRadius, look.holeRadius);
    }
}

void ChartDotStamp::draw(QPainter& painter, const QList<QPointF>& centres, const Look& look) {
    if (centres.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    // Stamping needs plain translation with equal, positive scaling, full opacity, normal blending
    // and antialiasing.
    const bool stamped = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22()
                         && painter.opacity() >= 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                         && painter.testRenderHint(QPainter::Antialiasing);
    if (!stamped) {
        for (const QPointF& centre : centres)
            drawDirectly(painter, centre, look);
        return;
    }
    if (!(look == m_look) || device.m11() != m_scale) {
        m_look = look;
        m_scale = device.m11();
        // The outer radius in device pixels, rounded up, plus one for the offset within the pixel.
        // Radius 3 at scale 2 gives 6 + 1 = 7, so pictures are 15 pixels wide.
        m_margin = int(std::ceil(std::max(look.radius, look.hole ? look.holeRadius : 0.0) * m_scale)) + 1;
        m_pictures.fill(QImage());
    }
    painter.save();
    // Device pixels from here on; the clip stays where it was set.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    for (const QPointF& centre : centres) {
        const QPointF at = device.map(centre);
        const double left = std::floor(at.x());
        const double top = std::floor(at.y());
        // For x = 10.6, left is 10 and 0.6 * 4 = 2.4 gives step 2, whose picture is centred at
        // 0.625. Flooring keeps the fraction positive for negative coordinates too.
        const int stepX = std::clamp(int((at.x() - left) * kSteps), 0, kSteps - 1);
        const int stepY = std::clamp(int((at.y() - top) * kSteps), 0, kSteps - 1);
        painter.drawImage(QPointF(left - m_margin, top - m_margin), picture(stepX, stepY));
    }
    painter.restore();
}

const QImage& ChartDotStamp::picture(int stepX, int stepY) {
    QImage& image = m_pictures[std::size_t(stepY * kSteps + stepX)];
    if (!image.isNull())
        return image;
    const int side = 2 * m_margin + 1;
    image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre of the offset's step within the middle pixel.
    const QPointF centre(m_margin + (stepX + 0.5) / kSteps, m_margin + (stepY + 0.5) / kSteps);
    // A copy is scaled because m_look, unscaled, is what draw compares with the next look.
    Look scaled = m_look;
    scaled.radius *= m_scale;
    scaled.holeRadius *= m_scale;
    drawDirectly(painter, centre, scaled);
    return image;
}

} // namespace genius_charts
