/*
 * Makes one recording on first need, keeps it in memory for the rest of the process and answers
 * HTTP requests from it. serve() takes the bytes from recording(), which makes them under a lock,
 * and leaves the response to GeneratedMedia. lengthMs() looks only at the address, so it never
 * sets off the making.
 */
#include "sandbox/desks/live/PlaybackMedia.h"

#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpResponse.h"
#include "sandbox/desks/media/GeneratedMedia.h"

#include <mutex>

namespace sandbox {
namespace {

QByteArray makePlaybackRecording(QString* error) {
    constexpr int kFps = 10;
    constexpr int kRate = 48000;
    // An audio buffer lasts as long as a video frame, 48000 / 10 = 4800 samples or 0.1 s, so one
    // num-buffers value, 12 * 10 = 120, ends both tracks at 12 s.
    constexpr int kSamplesPerBuffer = kRate / kFps;
    const QString description =
        QStringLiteral("qtmux name=mux faststart=true ! filesink location={out} "
                       "videotestsrc num-buffers=%1 pattern=ball background-color=0xff2b3a55 "
                       "! video/x-raw,width=320,height=164,framerate=%2/1 ! videoconvert "
                       "! vp8enc deadline=1 keyframe-max-dist=%2 ! queue ! mux. "
                       "audiotestsrc num-buffers=%1 samplesperbuffer=%3 freq=440 volume=0.2 "
                       "! audio/x-raw,rate=%4,channels=1 ! audioconvert ! opusenc ! queue ! mux.")
            .arg(PlaybackMedia::kSeconds * kFps)
            .arg(kFps)
            .arg(kSamplesPerBuffer)
            .arg(kRate);
    return GeneratedMedia::make(description, QStringLiteral("playback.mp4"), error);
}

} // namespace

qint64 PlaybackMedia::lengthMs(const QString& videoUrl) {
    return videoUrl.startsWith(QLatin1String("/media/live/playback-")) ? qint64(kSeconds) * 1000 : 0;
}

QByteArray PlaybackMedia::recording(QString* error) {
    static std::mutex lock;
    static QByteArray made;
    static QString reason;
    const std::lock_guard guard(lock);
    // A failure is not kept: the next call tries again, while a finished file is returned without
    // another run.
    if (made.isEmpty())
        made = makePlaybackRecording(&reason);
    if (made.isEmpty() && error)
        *error = reason;
    return made;
}

HttpResponse PlaybackMedia::serve(const HttpRequest& request) {
    QString error;
    const QByteArray file = recording(&error);
    if (file.isEmpty())
        return HttpResponse::text(500, error.toUtf8());
    return GeneratedMedia::serve(request, file, "video/mp4");
}

} // namespace sandbox
