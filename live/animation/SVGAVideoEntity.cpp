#include "live/animation/SVGAVideoEntity.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace {

// Reads the wire format; any overrun marks the reader failed.
class SVGAWireReader {
public:
    explicit SVGAWireReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size() || m_failed; }
    bool failed() const { return m_failed; }

    std::optional<quint64> varint() {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_pos >= m_bytes.size())
                return fail();
            const quint8 byte = quint8(m_bytes[m_pos++]);
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return fail();
    }
    // The next field: its number and wire type.
    bool next(int& field, int& wireType) {
        const std::optional<quint64> tag = varint();
        if (!tag || *tag >> 3 == 0 || *tag >> 3 > 536870911)
            return markFailed();
        field = int(*tag >> 3);
        wireType = int(*tag & 7);
        return true;
    }
    std::optional<QByteArrayView> bytes() {
        const std::optional<quint64> length = varint();
        if (!length || *length > quint64(m_bytes.size() - m_pos))
            return std::nullopt;
        const QByteArrayView view = m_bytes.sliced(m_pos, qsizetype(*length));
        m_pos += qsizetype(*length);
        return view;
    }
    std::optional<float> fixed32Float() {
        if (m_bytes.size() - m_pos < 4)
            return fail();
        const quint32 bits = qFromLittleEndian<quint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool skip(int wireType) {
        switch (wireType) {
        case 0:
            return varint().has_value();
        case 1:
            if (m_bytes.size() - m_pos < 8)
                return markFailed();
            m_pos += 8;
            return true;
        case 2:
            return bytes().has_value();
        case 5:
            return fixed32Float().has_value();
        default:
            return markFailed();
        }
    }
    // A float field: fixed32, or a varint written by a lenient encoder.
    std::optional<float> number(int wireType) {
        if (wireType == 5)
            return fixed32Float();
        if (wireType == 0) {
            const auto value = varint();
            return value ? std::optional<float>(float(qint64(*value))) : std::nullopt;
        }
        skip(wireType);
        return fail();
    }

private:
    bool markFailed() {
        m_failed = true;
        return false;
    }
    std::nullopt_t fail() {
        m_failed = true;
        return std::nullopt;
    }
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

bool svgaFinite(float value) { return std::isfinite(value) && std::abs(value) < 1e6f; }

std::optional<QByteArray> svgaInflate(const QByteArray& file, qsizetype limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.constData()));
    stream.avail_in = uInt(file.size());
    char buffer[64 * 1024];
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        if (out.size() > limit) {
            status = Z_MEM_ERROR;
            break;
        }
    } while (status != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// A message of float fields 1 to N, each replacing its default.
template <int N>
bool svgaParseFloats(QByteArrayView bytes, std::array<float, N>& values) {
    SVGAWireReader reader(bytes);
    int field = 0, type = 0;
    while (!reader.atEnd() && reader.next(field, type)) {
        if (field >= 1 && field <= N) {
            const auto value = reader.number(type);
            if (!value || !svgaFinite(*value))
                return false;
            values[size_t(field - 1)] = *value;
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    return !reader.failed();
}

bool svgaParseLayout(QByteArrayView bytes, QRectF& rect) {
    std::array<float, 4> v{0, 0, 0, 0};
    if (!svgaParseFloats<4>(bytes, v))
        return false;
    rect = QRectF(v[0], v[1], v[2], v[3]);
    return true;
}

bool svgaParseTransform(QByteArrayView bytes, QTransform& transform) {
    std::array<float, 6> v{1, 0, 0, 1, 0, 0};
    if (!svgaParseFloats<6>(bytes, v))
        return false;
    transform = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    return true;
}

bool svgaParseFrame(QByteArrayView bytes, SVGAFrameEntity& frame) {
    SVGAWireReader reader(bytes);
    int field = 0, type = 0;
    while (!reader.atEnd() && reader.next(field, type)) {
        if (field == 1) {
            const auto alpha = reader.number(type);
            if (!alpha || !svgaFinite(*alpha))
                return false;
            frame.alpha = std::clamp(double(*alpha), 0.0, 1.0);
        } else if ((field == 2 || field == 3) && type == 2) {
            const auto inner = reader.bytes();
            if (!inner || !(field == 2 ? svgaParseLayout(*inner, frame.layout) : svgaParseTransform(*inner, frame.transform)))
                return false;
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    return !reader.failed();
}

bool svgaParseSprite(QByteArrayView bytes, SVGASpriteEntity& sprite, int maxFrames) {
    SVGAWireReader reader(bytes);
    int field = 0, type = 0;
    while (!reader.atEnd() && reader.next(field, type)) {
        if (field == 1 && type == 2) {
            const auto key = reader.bytes();
            if (!key)
                return false;
            sprite.imageKey = QString::fromUtf8(*key);
        } else if (field == 2 && type == 2) {
            const auto inner = reader.bytes();
            SVGAFrameEntity frame;
            if (!inner || sprite.frames.size() >= maxFrames || !svgaParseFrame(*inner, frame))
                return false;
            sprite.frames.append(frame);
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    return !reader.failed();
}

bool svgaParseParams(QByteArrayView bytes, SVGAVideoEntity& movie) {
    SVGAWireReader reader(bytes);
    int field = 0, type = 0;
    float width = 0, height = 0;
    while (!reader.atEnd() && reader.next(field, type)) {
        if (field == 1 || field == 2) {
            const auto value = reader.number(type);
            if (!value || !svgaFinite(*value))
                return false;
            (field == 1 ? width : height) = *value;
        } else if ((field == 3 || field == 4) && type == 0) {
            const auto value = reader.varint();
            if (!value || *value > 100000)
                return false;
            (field == 3 ? movie.fps : movie.frames) = int(*value);
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    movie.videoSize = QSizeF(width, height);
    return !reader.failed();
}

bool svgaParseImage(QByteArrayView bytes, SVGAVideoEntity& movie, int maxSide) {
    SVGAWireReader reader(bytes);
    int field = 0, type = 0;
    QString key;
    QImage image;
    while (!reader.atEnd() && reader.next(field, type)) {
        if ((field == 1 || field == 2) && type == 2) {
            const auto value = reader.bytes();
            if (!value)
                return false;
            if (field == 1) {
                key = QString::fromUtf8(*value);
            } else {
                image = QImage::fromData(*value);
                if (image.isNull() || image.width() > maxSide || image.height() > maxSide)
                    return false;
            }
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    if (reader.failed() || key.isEmpty())
        return false;
    movie.images.insert(key, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return true;
}

} // namespace

std::optional<SVGAVideoEntity> SVGAVideoEntity::parse(const QByteArray& file) {
    if (file.isEmpty() || file.size() > kLimits.maxFileBytes)
        return std::nullopt;
    const std::optional<QByteArray> inflated = svgaInflate(file, kLimits.maxInflatedBytes);
    if (!inflated)
        return std::nullopt;
    SVGAVideoEntity movie;
    SVGAWireReader reader(*inflated);
    int field = 0, type = 0;
    bool hasParams = false;
    while (!reader.atEnd() && reader.next(field, type)) {
        if (type != 2) {
            if (!reader.skip(type))
                return std::nullopt;
            continue;
        }
        const auto inner = reader.bytes();
        if (!inner)
            return std::nullopt;
        bool ok = true;
        switch (field) {
        case 1:
            movie.version = QString::fromUtf8(*inner);
            break;
        case 2:
            ok = svgaParseParams(*inner, movie);
            hasParams = ok;
            break;
        case 3:
            ok = svgaParseImage(*inner, movie, kLimits.maxImageSide);
            break;
        case 4: {
            SVGASpriteEntity sprite;
            ok = movie.sprites.size() < kLimits.maxSprites && svgaParseSprite(*inner, sprite, kLimits.maxFrames);
            if (ok)
                movie.sprites.append(sprite);
            break;
        }
        default:
            break;
        }
        if (!ok)
            return std::nullopt;
    }
    if (reader.failed() || !hasParams || movie.fps < 1 || movie.fps > kLimits.maxFps || movie.frames < 1
        || movie.frames > kLimits.maxFrames || movie.videoSize.width() <= 0 || movie.videoSize.height() <= 0)
        return std::nullopt;
    return movie;
}
