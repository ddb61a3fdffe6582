#include "live/core/animation/SVGAVideoEntity.h"

#include "live/core/animation/SVGAZipArchive.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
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

// The bytes of the picture entry of that name (none when there is no such entry).
using SVGAPictureSource = std::function<QByteArray(const QString& name)>;

// What is left of a movie's decoded memory and of its number of pictures.
struct SVGABudget {
    qint64 bytes = 0;
    int pictures = 0;

    explicit SVGABudget(const SVGALimits& limits) : bytes(limits.maxDecodedBytes), pictures(limits.maxImages) {}
    bool take(qint64 cost) {
        if (cost < 0 || cost > bytes)
            return false;
        bytes -= cost;
        return true;
    }
};

// The picture in the bytes (of the given format, or any when null), decoded only when its
// size is within the side limit and the budget; a null picture otherwise.
QImage svgaDecodePicture(QByteArrayView bytes, const char* format, int maxSide, SVGABudget& budget) {
    if (bytes.isEmpty() || budget.pictures <= 0)
        return QImage();
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > maxSide || size.height() > maxSide
        || !budget.take(qint64(size.width()) * size.height() * 4))
        return QImage();
    QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        return QImage();
    --budget.pictures;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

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

bool svgaParseSprite(QByteArrayView bytes, SVGASpriteEntity& sprite, int maxFrames, SVGABudget& budget) {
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
            if (!inner || sprite.frames.size() >= maxFrames || !budget.take(qint64(sizeof(SVGAFrameEntity)))
                || !svgaParseFrame(*inner, frame))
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

// A picture of the movie message holds PNG bytes; in an archive it may name the archive's
// picture entry instead, which `pictureNamed` reads.
bool svgaParseImage(QByteArrayView bytes, SVGAVideoEntity& movie, int maxSide, const SVGAPictureSource& pictureNamed,
                    SVGABudget& budget) {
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
                image = svgaDecodePicture(*value, nullptr, maxSide, budget);
                if (image.isNull() && pictureNamed)
                    image = svgaDecodePicture(pictureNamed(QString::fromUtf8(*value)), "PNG", maxSide, budget);
                if (image.isNull())
                    return false;
            }
        } else if (!reader.skip(type)) {
            return false;
        }
    }
    // An entry must hold its picture: a key alone is a broken file, not an empty picture.
    if (reader.failed() || key.isEmpty() || image.isNull())
        return false;
    movie.images.insert(key, image);
    return true;
}

bool svgaMovieFits(const SVGAVideoEntity& movie, const SVGALimits& limits) {
    return movie.fps >= 1 && movie.fps <= limits.maxFps && movie.frames >= 1 && movie.frames <= limits.maxFrames
        && movie.videoSize.width() > 0 && movie.videoSize.height() > 0 && movie.sprites.size() <= limits.maxSprites;
}

// The movie message, from a zlib stream or an archive's "movie.binary".
std::optional<SVGAVideoEntity> svgaParseMovie(QByteArrayView message, const SVGALimits& limits,
                                              const SVGAPictureSource& pictureNamed) {
    SVGAVideoEntity movie;
    SVGABudget budget(limits);
    SVGAWireReader reader(message);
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
            ok = svgaParseImage(*inner, movie, limits.maxImageSide, pictureNamed, budget);
            break;
        case 4: {
            SVGASpriteEntity sprite;
            ok = movie.sprites.size() < limits.maxSprites && svgaParseSprite(*inner, sprite, limits.maxFrames, budget);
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
    if (reader.failed() || !hasParams || !svgaMovieFits(movie, limits))
        return std::nullopt;
    return movie;
}

// A finite number of a JSON object, or the fallback when the key is missing; none for
// anything else.
std::optional<double> svgaJsonNumber(const QJsonObject& object, const QString& key, double fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || std::abs(value.toDouble()) >= 1e6)
        return std::nullopt;
    return value.toDouble();
}

// One frame of the description: "alpha", "layout" {x, y, width, height} and "transform"
// {a, b, c, d, tx, ty}; an empty object is an invisible frame.
bool svgaParseJsonFrame(const QJsonObject& object, SVGAFrameEntity& frame) {
    const std::optional<double> alpha = svgaJsonNumber(object, QStringLiteral("alpha"), 0);
    if (!alpha)
        return false;
    frame.alpha = std::clamp(*alpha, 0.0, 1.0);
    const QJsonObject layout = object.value(QStringLiteral("layout")).toObject();
    std::array<double, 4> box{};
    const std::array<QString, 4> boxKeys{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height")};
    for (size_t i = 0; i < box.size(); ++i) {
        const std::optional<double> value = svgaJsonNumber(layout, boxKeys[i], 0);
        if (!value)
            return false;
        box[i] = *value;
    }
    frame.layout = QRectF(box[0], box[1], box[2], box[3]);
    const QJsonObject transform = object.value(QStringLiteral("transform")).toObject();
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
    const std::array<QString, 6> matrixKeys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                            QStringLiteral("d"), QStringLiteral("tx"), QStringLiteral("ty")};
    for (size_t i = 0; i < matrix.size(); ++i) {
        const std::optional<double> value = svgaJsonNumber(transform, matrixKeys[i], matrix[i]);
        if (!value)
            return false;
        matrix[i] = *value;
    }
    frame.transform = QTransform(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]);
    return true;
}

// The JSON description of an archive ("movie.spec"):
//   {"ver": text, "movie": {"viewBox": {"width", "height"}, "fps", "frames"},
//    "images": {key: picture entry name without ".png"},
//    "sprites": [{"imageKey": key, "frames": [frame, ...]}]}
std::optional<SVGAVideoEntity> svgaParseSpec(const QByteArray& spec, const SVGALimits& limits,
                                             const SVGAPictureSource& pictureNamed) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(spec, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    SVGAVideoEntity movie;
    movie.version = root.value(QStringLiteral("ver")).toString();
    const QJsonObject params = root.value(QStringLiteral("movie")).toObject();
    const QJsonObject box = params.value(QStringLiteral("viewBox")).toObject();
    const std::optional<double> width = svgaJsonNumber(box, QStringLiteral("width"), 0);
    const std::optional<double> height = svgaJsonNumber(box, QStringLiteral("height"), 0);
    const std::optional<double> fps = svgaJsonNumber(params, QStringLiteral("fps"), 0);
    const std::optional<double> frames = svgaJsonNumber(params, QStringLiteral("frames"), 0);
    if (!width || !height || !fps || !frames)
        return std::nullopt;
    movie.videoSize = QSizeF(*width, *height);
    movie.fps = int(*fps);
    movie.frames = int(*frames);
    const QJsonArray sprites = root.value(QStringLiteral("sprites")).toArray();
    if (!svgaMovieFits(movie, limits) || sprites.size() > limits.maxSprites)
        return std::nullopt;
    const QJsonObject images = root.value(QStringLiteral("images")).toObject();
    SVGABudget budget(limits);
    if (images.size() > limits.maxImages)
        return std::nullopt;
    for (auto it = images.constBegin(); it != images.constEnd(); ++it) {
        if (it.key().isEmpty())
            return std::nullopt;
        const QImage image = svgaDecodePicture(pictureNamed(it.value().toString()), "PNG", limits.maxImageSide, budget);
        if (image.isNull())
            return std::nullopt;
        movie.images.insert(it.key(), image);
    }
    for (const QJsonValue& value : sprites) {
        const QJsonObject object = value.toObject();
        const QJsonArray frameList = object.value(QStringLiteral("frames")).toArray();
        if (frameList.size() > limits.maxFrames || !budget.take(qint64(frameList.size()) * qint64(sizeof(SVGAFrameEntity))))
            return std::nullopt;
        SVGASpriteEntity sprite;
        sprite.imageKey = object.value(QStringLiteral("imageKey")).toString();
        for (const QJsonValue& frameValue : frameList) {
            SVGAFrameEntity frame;
            if (!svgaParseJsonFrame(frameValue.toObject(), frame))
                return std::nullopt;
            sprite.frames.append(frame);
        }
        movie.sprites.append(sprite);
    }
    return movie;
}

// The older form: a zip archive with "movie.binary" or "movie.spec" and PNG entries.
std::optional<SVGAVideoEntity> svgaParseArchive(const QByteArray& file, const SVGALimits& limits) {
    std::optional<SVGAZipArchive> archive =
        SVGAZipArchive::open(file, {.maxEntries = limits.maxSprites * 2, .maxInflatedBytes = limits.maxInflatedBytes});
    if (!archive)
        return std::nullopt;
    // Pictures are asked for by the name the description gives, with ".png" added, and
    // found by comparing names only.
    const SVGAPictureSource pictureNamed = [&archive](const QString& name) {
        if (name.isEmpty())
            return QByteArray();
        const QString entry = name.endsWith(QLatin1String(".png")) ? name : name + QLatin1String(".png");
        return archive->read(entry).value_or(QByteArray());
    };
    if (archive->contains(QStringLiteral("movie.binary"))) {
        const std::optional<QByteArray> message = archive->read(QStringLiteral("movie.binary"));
        return message ? svgaParseMovie(*message, limits, pictureNamed) : std::nullopt;
    }
    const std::optional<QByteArray> spec = archive->read(QStringLiteral("movie.spec"));
    return spec ? svgaParseSpec(*spec, limits, pictureNamed) : std::nullopt;
}

} // namespace

std::optional<SVGAVideoEntity> SVGAVideoEntity::parse(const QByteArray& file) {
    if (file.isEmpty() || file.size() > kLimits.maxFileBytes)
        return std::nullopt;
    if (SVGAZipArchive::looksLikeZip(file))
        return svgaParseArchive(file, kLimits);
    const std::optional<QByteArray> inflated = svgaInflate(file, kLimits.maxInflatedBytes);
    if (!inflated)
        return std::nullopt;
    return svgaParseMovie(*inflated, kLimits, {});
}
