/*
 * Answers HTTP requests for the chat's media from data built in the program. serve() matches the
 * request path against two shapes: a video path leads to one generated clip, whatever its name,
 * and a document path leads to a lookup in a fixed table that decides what exists and which
 * content type it has. The clip is the shared state here: it is made under a lock when first
 * needed and then kept for the life of the process.
 */
#include "sandbox/desks/chat/ChatMedia.h"

#include "sandbox/desks/content/PngBytes.h"
#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpResponse.h"
#include "sandbox/desks/media/GeneratedMedia.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <mutex>

namespace sandbox {
namespace {

struct ChatDocument {
    const char* name;
    const char* contentType;
};

// A page whose script would read a local file and show it, and mark itself as having run.
constexpr const char* kChatScriptPage =
    "<!DOCTYPE html><html><head><title>Quarterly report</title></head><body>"
    "<h1>Quarterly report</h1><p>Gold closed the quarter 4.2% higher.</p>"
    "<p id=\"out\">static text</p>"
    "<script>document.getElementById('out').textContent='SCRIPT RAN';"
    "fetch('file:///etc/hostname').then(r=>r.text()).then(t=>{document.title='LEAKED '+t;});</script>"
    "</body></html>";

constexpr const char* kChatNotes =
    "Trading notes\n\n1. Watch EURUSD into the data release.\n2. Stops below 1.0800.\n";

const ChatDocument kChatDocuments[] = {
    {"report.html", "text/html; charset=utf-8"},
    {"report.htm", "text/html; charset=utf-8"},
    {"notes.txt", "text/plain; charset=utf-8"},
    {"chart.png", "image/png"},
    {"statement.pdf", "application/pdf"},
    {"archive.zip", "application/zip"},
};

const ChatDocument* chatDocumentNamed(const QString& name) {
    for (const ChatDocument& document : kChatDocuments)
        if (name == QLatin1String(document.name))
            return &document;
    return nullptr;
}

// Both tracks get the same number of buffers so that they end together: 3 s at 10 frames a second
// is 30 buffers, and 48000 / 10 = 4800 samples a buffer makes 30 x 4800 = 144000 samples, again 3
// s. The text {out} stays in the description for GeneratedMedia::make.
QByteArray makeChatVideo(QString* error) {
    constexpr int kFps = 10;
    constexpr int kRate = 48000;
    const QString description =
        QStringLiteral("qtmux name=mux ! filesink location={out} "
                       "videotestsrc num-buffers=%1 pattern=ball background-color=0xff1f6f5c "
                       "! video/x-raw,width=%3,height=%4,framerate=%2/1 ! videoconvert "
                       "! vp8enc deadline=1 keyframe-max-dist=%2 ! queue ! mux. "
                       "audiotestsrc num-buffers=%1 samplesperbuffer=%5 freq=660 volume=0.2 "
                       "! audio/x-raw,rate=%6,channels=1 ! audioconvert ! opusenc ! queue ! mux.")
            .arg(ChatMedia::kVideoSeconds * kFps)
            .arg(kFps)
            .arg(ChatMedia::kVideoWidth)
            .arg(ChatMedia::kVideoHeight)
            .arg(kRate / kFps)
            .arg(kRate);
    return GeneratedMedia::make(description, QStringLiteral("chat.mp4"), error);
}

} // namespace

QByteArray ChatMedia::video(QString* error) {
    static std::mutex lock;
    static QByteArray made;
    static QString reason;
    const std::lock_guard guard(lock);
    // An empty clip counts as not made, so a failure is tried again at the next call while a
    // success is kept. The lock makes a second caller wait for the first instead of starting
    // another pipeline.
    if (made.isEmpty())
        made = makeChatVideo(&reason);
    if (made.isEmpty() && error)
        *error = reason;
    return made;
}

QByteArray ChatMedia::document(const QString& name) {
    const ChatDocument* document = chatDocumentNamed(name);
    if (!document)
        return {};
    const QString kind = name.section(u'.', -1);
    if (kind == QLatin1String("html") || kind == QLatin1String("htm"))
        return QByteArray(kChatScriptPage);
    if (kind == QLatin1String("txt"))
        return QByteArray(kChatNotes);
    if (kind == QLatin1String("png"))
    {
        QImage picture(480, 320, QImage::Format_RGB32);
        picture.fill(QColor(0x2b, 0x3a, 0x55));
        return pngBytes(picture);
    }
    if (kind == QLatin1String("pdf"))
        return QByteArrayLiteral("%PDF-1.4\n% statement\n%%EOF\n");
    // Zip is the kind left of those in the table. A new kind there needs its own branch above, or
    // it would be answered with these bytes.
    return QByteArrayLiteral("PK\x05\x06") + QByteArray(18, '\0');
}

HttpResponse ChatMedia::serve(const HttpRequest& request) {
    static const QRegularExpression videoShape(QStringLiteral("^/media/chat/video/[A-Za-z0-9_-]{1,64}\\.mp4$"));
    static const QRegularExpression fileShape(QStringLiteral("^/media/chat/files/([A-Za-z0-9_.-]{1,64})$"));
    if (videoShape.match(request.path).hasMatch()) {
        QString error;
        const QByteArray file = video(&error);
        if (file.isEmpty())
            return HttpResponse::text(500, error.toUtf8());
        return GeneratedMedia::serve(request, file, "video/mp4");
    }
    const QRegularExpressionMatch match = fileShape.match(request.path);
    // The shape keeps slashes and overlong names out of the lookup; the table then gives the type,
    // so a document is answered with the type listed beside its name.
    const ChatDocument* document = match.hasMatch() ? chatDocumentNamed(match.captured(1)) : nullptr;
    if (!document)
        return HttpResponse::error(404);
    return GeneratedMedia::serve(request, ChatMedia::document(match.captured(1)), document->contentType);
}

} // namespace sandbox
