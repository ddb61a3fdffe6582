#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

struct HttpRequest;
struct HttpResponse;

// The files other chat clients send that the back end keeps under "/media/chat/":
//   "/media/chat/video/<name>.mp4": a short MPEG-4 video (VP8 picture, Opus sound) made up by
//   GStreamer the first time it is asked for: the moving ball over the test pattern,
//   kVideoWidth x kVideoHeight at 10 frames a second, kVideoSeconds long, with a tone;
//   "/media/chat/files/<name>": the documents of the table in ChatMedia.cpp (a web page with a
//   script, a text, a picture, a PDF-named file), each answered with its own type.
// Any other name is 404.
class ChatMedia {
public:
    static constexpr int kVideoSeconds = 3;
    static constexpr int kVideoWidth = 240;
    static constexpr int kVideoHeight = 320;

    // The video; empty when it could not be made (the reason in *error).
    static QByteArray video(QString* error = nullptr);
    // The bytes of a stored document; empty when there is none of that name.
    static QByteArray document(const QString& name);
    static HttpResponse serve(const HttpRequest& request);
};

} // namespace sandbox
