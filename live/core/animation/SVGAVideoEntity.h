#pragma once

// A parsed gift animation: a view box, a frame rate and count, pictures by key and the
// sprites that place one picture per frame (opacity, layout box, transform).
//
// The file is a zlib stream of the movie message in the protocol-buffer wire format:
//   MovieEntity   1 version (text), 2 params (MovieParams), 3 images (map text -> PNG
//                 bytes, entries with key 1 and value 2), 4 sprites (SpriteEntity, repeated)
//   MovieParams   1 viewBoxWidth (float), 2 viewBoxHeight (float), 3 fps (int), 4 frames (int)
//   SpriteEntity  1 imageKey (text), 2 frames (FrameEntity, repeated)
//   FrameEntity   1 alpha (float), 2 layout (Layout), 3 transform (Transform)
//   Layout        1 x, 2 y, 3 width, 4 height (floats)
//   Transform     1 a, 2 b, 3 c, 4 d, 5 tx, 6 ty (floats)
// Fields not listed (shapes, masks, audio) are skipped.
// The older form is a zip archive (SVGAZipArchive) holding either "movie.binary" (the movie
// message, not compressed, whose pictures may name PNG entries of the archive) or
// "movie.spec" (the same description in JSON) beside the pictures "<name>.png".
// The file comes from the network:
// every length is checked, and the sizes are bounded (kLimits): the file, what it inflates
// to, the number of pictures, sprites and frames, and the memory its pictures and frames
// take once decoded, in all (a picture's size is read before it is decoded). Parsing takes
// a while for a large file: callers run it off the main thread.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <optional>

struct SVGAFrameEntity {
    double alpha = 0;
    QRectF layout;
    QTransform transform;
};

struct SVGASpriteEntity {
    QString imageKey;
    QList<SVGAFrameEntity> frames;
};

// What a file may hold at most.
struct SVGALimits {
    qsizetype maxFileBytes = 8 * 1024 * 1024;
    qsizetype maxInflatedBytes = 32 * 1024 * 1024;
    int maxFrames = 1200;
    int maxSprites = 256;
    int maxImageSide = 2048;
    int maxFps = 120;
    int maxImages = 256;
    // The pictures as decoded and the frames of all sprites, together.
    qsizetype maxDecodedBytes = 96 * 1024 * 1024;
};

struct SVGAVideoEntity {
    static constexpr SVGALimits kLimits{};

    QString version;
    QSizeF videoSize;
    int fps = 0;
    int frames = 0;
    QHash<QString, QImage> images;
    QList<SVGASpriteEntity> sprites;

    // None for anything that is not such a file, or exceeds the limits.
    static std::optional<SVGAVideoEntity> parse(const QByteArray& file);
};
