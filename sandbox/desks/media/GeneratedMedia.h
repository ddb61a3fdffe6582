#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

struct HttpRequest;
struct HttpResponse;

// Media files the back end makes up with GStreamer and serves with byte ranges, so players
// can seek: the recordings of past broadcasts and the chat's video messages.
class GeneratedMedia {
public:
    // Runs the pipeline until its end and answers the file it wrote; empty when it could
    // not be made (the reason in *error). "{out}" in the description names the output file.
    static QByteArray make(const QString& description, const QString& fileName, QString* error = nullptr);
    // The whole file (200) or the asked byte range (206, or 416 outside the file).
    static HttpResponse serve(const HttpRequest& request, const QByteArray& file, const QByteArray& contentType);
};

} // namespace sandbox
