#pragma once

// Copies of an animation's pictures smoothly scaled to the size they are drawn at on the
// device, so that a sprite that is only scaled and moved is blended pixel for pixel
// instead of being scaled again in every frame. Bounded by bytes: the least recently
// used copies go first. Main thread only.

#include <QCache>
#include <QImage>
#include <QSize>

class SVGASpriteCache {
public:
    explicit SVGASpriteCache(qint64 maxBytes = 16ll << 20);

    // The picture scaled to size (device pixels) as a smooth drawing scales it; a null
    // image when the size is empty or exceeds the bound.
    QImage scaled(const QImage& image, QSize size);
    void clear() { m_copies.clear(); }
    qint64 bytes() const { return qint64(m_copies.totalCost()) << 10; }
    int count() const { return int(m_copies.count()); }

private:
    struct Key {
        qint64 image = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.image, key.width, key.height); }
    };

    QCache<Key, QImage> m_copies; // costs in KiB
};
