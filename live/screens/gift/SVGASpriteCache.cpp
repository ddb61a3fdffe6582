/*
 * Keeps scaled copies keyed by picture and exact size, drawing one on the first request and
 * returning the stored one afterwards.
 */
#include "live/screens/gift/SVGASpriteCache.h"

#include <QPainter>

SVGASpriteCache::SVGASpriteCache(qint64 maxBytes) : m_copies(qsizetype(std::max<qint64>(1, maxBytes >> 10))) {}

QImage SVGASpriteCache::scaled(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    const Key key{image.cacheKey(), size.width(), size.height()};
    if (const QImage* copy = m_copies.object(key))
        return *copy;
    // Four bytes a pixel, rounded up to KiB: 100x50 is 20000 bytes, so 20.
    const qint64 kib = (qint64(size.width()) * size.height() * 4 + 1023) >> 10;
    if (kib > m_copies.maxCost())
        return {};
    // Drawn the way the frame would draw the picture, so the copy samples alike.
    auto* copy = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    copy->fill(Qt::transparent);
    QPainter painter(copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image);
    painter.end();
    // Taken before the insert, because the cache then owns the pointer and may delete it.
    const QImage result = *copy;
    m_copies.insert(key, copy, qsizetype(kib));
    return result;
}
