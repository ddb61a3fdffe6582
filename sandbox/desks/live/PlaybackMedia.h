#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

struct HttpRequest;
struct HttpResponse;

// The recordings of past broadcasts: every "/media/live/playback-<id>.<ext>" address
// serves one MP4 file (VP8 picture, Opus sound, its index at the start) made up by
// GStreamer the first time it is asked for: a moving ball over the test pattern, 320 x 164
// at 10 frames a second, with a 440 Hz tone, kSeconds long. Byte ranges are served as
// asked, so players can seek while they stream it (the desktop's player seeks a streamed
// WebM file nowhere: it asks every seek with an end, which its WebM reader refuses).
class PlaybackMedia {
public:
    static constexpr int kSeconds = 12;

    // The length of the recording a record's address names: kSeconds for the addresses
    // served here, 0 (unknown) for any other.
    static qint64 lengthMs(const QString& videoUrl);
    // The file; empty when it could not be made (the reason in *error).
    static QByteArray recording(QString* error = nullptr);
    // The whole file (200) or the asked byte range (206, or 416 outside the file).
    static HttpResponse serve(const HttpRequest& request);
};

} // namespace sandbox
