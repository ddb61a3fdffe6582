#include "platform/ui/image/Images.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/image/SvgModule.h"
#include "platform/ui/image/VectorPictureCache.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

namespace {

// Frames shorter than this are shown for kDefaultFrameMs, as browsers do.
constexpr int kShortestFrameMs = 11;
constexpr int kDefaultFrameMs = 100;

struct Found {
    QString path;
    double scale = 1;
};

Found findNamed(const QString& name) {
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot > 0) {
        const QString base = name.left(dot), type = name.mid(dot + 1);
        if (Resources::contains(base, type))
            return {Resources::path(base, type), Images::scaleOfName(name)};
    }
    static const QList<QPair<QString, QString>> variants{
        {QStringLiteral("@2x"), QStringLiteral("png")}, {QStringLiteral("@3x"), QStringLiteral("png")},
        {QString(), QStringLiteral("png")},             {QString(), QStringLiteral("svg")},
        {QString(), QStringLiteral("gif")},             {QStringLiteral("@2x"), QStringLiteral("gif")},
        {QString(), QStringLiteral("jpg")},             {QStringLiteral("@2x"), QStringLiteral("jpg")},
        {QString(), QStringLiteral("jpeg")},            {QString(), QStringLiteral("webp")},
    };
    for (const auto& [suffix, type] : variants) {
        if (Resources::contains(name + suffix, type))
            return {Resources::path(name + suffix, type), Images::scaleOfName(name + suffix + '.' + type)};
    }
    return {};
}

// Vector pictures are rendered for 2x screens (decoding may run on any thread, so the
// screen is not asked).
constexpr double kVectorScale = 2.0;

bool isSvg(const QByteArray& data) {
    const QByteArray head = data.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && data.left(2048).contains("<svg"));
}

// The format of common pictures from their first bytes.
QByteArray formatOf(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (data.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (data.size() >= 12 && data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    return {};
}

// Drawn by the vector picture module; null when it cannot be loaded.
AnimatedImage decodeSvg(const QByteArray& data, double scale) {
    SvgModule* const module = svgModule();
    if (!module)
        return {};
    const QImage image = module->render(data, scale);
    return image.isNull() ? AnimatedImage() : AnimatedImage::still(image);
}

QHash<QString, AnimatedImage>& namedCache() {
    static QHash<QString, AnimatedImage> cache;
    return cache;
}

} // namespace

double Images::scaleOfName(const QString& fileName) {
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    if (base.endsWith(QLatin1String("@3x")))
        return 3;
    if (base.endsWith(QLatin1String("@2x")))
        return 2;
    return 1;
}

AnimatedImage Images::decode(const QByteArray& data, double scale) {
    if (data.isEmpty())
        return {};
    scale = scale > 0 ? scale : 1.0;
    // Vector pictures are rendered sharp enough for the screen whatever the scale asked.
    if (isSvg(data))
        return decodeSvg(data, std::max(scale, kVectorScale));
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = formatOf(data);
    QImageReader reader(&buffer, format);
    // A reader left to detect the format asks every image plugin whether it reads the
    // format named, loading each with its libraries (TIFF, MNG with JPEG and colour
    // management...), even when told the format: a known format goes to its own reader.
    if (!format.isEmpty())
        reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    AnimatedImage out;
    const bool animated = reader.supportsAnimation();
    for (;;) {
        QImage frame;
        // Some readers (MNG) report a frame read that holds no picture: the picture ends there.
        if (!reader.read(&frame) || frame.isNull())
            break;
        frame.setDevicePixelRatio(scale);
        out.frames.append(frame);
        out.durationsMs.append(reader.nextImageDelay());
        if (!animated)
            break;
    }
    if (out.frames.size() > 1) {
        for (int& delay : out.durationsMs) {
            if (delay < kShortestFrameMs)
                delay = kDefaultFrameMs;
        }
    } else if (!out.frames.isEmpty()) {
        out.durationsMs = {0};
    }
    // The reader answers -1 for a picture that loops for ever.
    const int loops = reader.loopCount();
    out.loopCount = loops < 0 ? 0 : loops;
    return out;
}

AnimatedImage Images::animatedNamed(const QString& name) {
    if (name.isEmpty())
        return {};
    auto& cache = namedCache();
    const auto it = cache.constFind(name);
    if (it != cache.cend())
        return *it;
    const Found found = findNamed(name);
    AnimatedImage image;
    if (found.path.isEmpty()) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("no image named %1").arg(name));
    } else {
        QFile file(found.path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            // Vector pictures are rendered once and read back at later starts.
            image = isSvg(data) ? VectorPictureCache::rendered(data, found.scale) : decode(data, found.scale);
        }
        if (image.isNull())
            Log::warn(QStringLiteral("ui"), QStringLiteral("could not decode image %1").arg(found.path));
    }
    // Misses are remembered too: a screen asks for the same name again and again.
    cache.insert(name, image);
    return image;
}

QImage Images::named(const QString& name) {
    return animatedNamed(name).firstFrame();
}

bool Images::exists(const QString& name) {
    return !findNamed(name).path.isEmpty();
}

QImage Images::tinted(const QImage& image, const QColor& color) {
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), out.size()), color);
    return out;
}

QImage Images::solid(const QColor& color, const QSizeF& size) {
    QImage image(QSize(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height())))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage Images::resized(const QImage& image, const QSizeF& size) {
    if (image.isNull() || size.isEmpty())
        return QImage();
    const double dpr = image.devicePixelRatio();
    QImage out = image.scaled((size * dpr).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    out.setDevicePixelRatio(dpr);
    return out;
}

namespace {

struct StoredPixelsHeader {
    quint32 magic;
    qint32 width;
    qint32 height;
    qint32 scalePercent;
};
constexpr quint32 kStoredPixelsMagic = 0x5652564f;   // "OVRV" read as a little-endian word

} // namespace

QByteArray Images::storedPixels(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const StoredPixelsHeader header{kStoredPixelsMagic, pixels.width(), pixels.height(),
                                    int(std::lround(pixels.devicePixelRatio() * 100))};
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray bytes(qsizetype(sizeof(header)) + row * pixels.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof(header));
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bytes.data() + sizeof(header) + y * row, pixels.constScanLine(y), size_t(row));
    return bytes;
}

namespace {

// The header of stored pixels when the bytes hold that form whole, else none.
std::optional<StoredPixelsHeader> storedHeader(const char* bytes, qsizetype size) {
    StoredPixelsHeader header;
    if (size < qsizetype(sizeof(header)))
        return std::nullopt;
    std::memcpy(&header, bytes, sizeof(header));
    if (header.magic != kStoredPixelsMagic || header.width <= 0 || header.height <= 0 || header.scalePercent <= 0)
        return std::nullopt;
    if (size != qsizetype(sizeof(header)) + qsizetype(header.width) * 4 * header.height)
        return std::nullopt;
    return header;
}

void closeMappedFile(void* file) {
    delete static_cast<QFile*>(file);
}

} // namespace

QImage Images::pixelsFromStored(const QByteArray& bytes) {
    const std::optional<StoredPixelsHeader> header = storedHeader(bytes.constData(), bytes.size());
    if (!header)
        return {};
    const qsizetype row = qsizetype(header->width) * 4;
    QImage image(header->width, header->height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < header->height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof(StoredPixelsHeader) + y * row, size_t(row));
    image.setDevicePixelRatio(header->scalePercent / 100.0);
    return image;
}

QImage Images::pixelsFromStoredFile(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file->size();
    if (size < qint64(sizeof(StoredPixelsHeader)))
        return {};
    // Private, so the image may be written (and its ratio set) without a copy of the whole.
    uchar* const block = file->map(0, size, QFileDevice::MapPrivateOption);
    if (!block)
        return {};
    const std::optional<StoredPixelsHeader> header = storedHeader(reinterpret_cast<const char*>(block), qsizetype(size));
    if (!header)
        return {};
    // The header is 16 bytes: the rows stand aligned in the page-aligned mapping.
    QFile* const mapped = file.release();
    QImage image(block + sizeof(StoredPixelsHeader), header->width, header->height, qsizetype(header->width) * 4,
                 QImage::Format_ARGB32_Premultiplied, closeMappedFile, mapped);
    if (image.isNull()) {
        delete mapped;
        return {};
    }
    image.setDevicePixelRatio(header->scalePercent / 100.0);
    return image;
}

} // namespace platform
