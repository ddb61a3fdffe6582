/*
 * Makes small media files by running a GStreamer pipeline into a temporary file, and answers HTTP
 * requests for such bytes, whole or in part. make() blocks its caller until the pipeline ends,
 * fails or times out, and returns empty bytes on failure. serve() works on bytes already in memory
 * and handles a single byte range.
 */
#include "sandbox/desks/media/GeneratedMedia.h"

#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpResponse.h"

#include <QFile>
#include <QTemporaryDir>

#include <gst/gst.h>

namespace sandbox {
namespace {

constexpr GstClockTime kGeneratedMediaTimeout = 60 * GST_SECOND;

} // namespace

QByteArray GeneratedMedia::make(const QString& description, const QString& fileName, QString* error) {
    GError* failure = nullptr;
    if (!gst_init_check(nullptr, nullptr, &failure)) {
        if (error && failure)
            *error = QString::fromUtf8(failure->message);
        if (failure)
            g_error_free(failure);
        return {};
    }
    // The folder and its contents are deleted when `dir` goes out of scope, so the file is read
    // into memory before returning.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder");
        return {};
    }
    const QString path = dir.filePath(fileName);
    QString pipelineText = description;
    // The quotes keep a path with spaces together as one value when the description is parsed.
    pipelineText.replace(QStringLiteral("{out}"), QStringLiteral("\"%1\"").arg(path));
    GstElement* pipeline = gst_parse_launch(pipelineText.toUtf8().constData(), &failure);
    if (!pipeline) {
        if (error)
            *error = failure ? QString::fromUtf8(failure->message) : QStringLiteral("no pipeline");
        if (failure)
            g_error_free(failure);
        return {};
    }
    // The parser can return a pipeline and still report a recoverable error, which has to be freed
    // too.
    if (failure)
        g_error_free(failure);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // End of stream is posted once all sinks have reached it. After a timeout the message is null,
    // which counts as not finished.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, kGeneratedMediaTimeout,
                                                     GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool finished = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message && !finished && error) {
        GError* reason = nullptr;
        gst_message_parse_error(message, &reason, nullptr);
        *error = reason ? QString::fromUtf8(reason->message) : QStringLiteral("the recording failed");
        if (reason)
            g_error_free(reason);
    }
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    // Elements must be back in the NULL state before the last reference goes; this also closes the
    // output file before it is read.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    if (!finished)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

HttpResponse GeneratedMedia::serve(const HttpRequest& request, const QByteArray& file, const QByteArray& contentType) {
    const QByteArray range = request.header("Range").trimmed();
    HttpResponse response;
    response.contentType = contentType;
    response.headers.append(QPair<QByteArray, QByteArray>("Accept-Ranges", "bytes"));
    if (!range.startsWith("bytes=")) {
        response.body = file;
        return response;
    }
    // One range "first-last", "first-" or "-suffix"; anything else is answered whole.
    const QByteArray spec = range.mid(6);
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0 || spec.contains(',')) {
        response.body = file;
        return response;
    }
    const qint64 size = file.size();
    bool firstOk = true;
    bool lastOk = true;
    qint64 first = 0;
    qint64 last = size - 1;
    // "-500" asks for the last 500 bytes: of 2000, that is 1500 to 1999. A suffix longer than the
    // file starts at 0.
    if (dash == 0) {
        const qint64 suffix = spec.mid(1).toLongLong(&lastOk);
        first = std::max<qint64>(0, size - suffix);
    } else {
        first = spec.left(dash).toLongLong(&firstOk);
        // An end past the file is cut to its last byte; "1000-" keeps the preset one.
        if (dash + 1 < spec.size())
            last = std::min(size - 1, spec.mid(dash + 1).toLongLong(&lastOk));
    }
    // Also refuses numbers that don't parse, "5-2", "-0" and any range of an empty file.
    if (!firstOk || !lastOk || first < 0 || first >= size || last < first) {
        HttpResponse refused = HttpResponse::text(416, "Range Not Satisfiable");
        refused.headers.append(QPair<QByteArray, QByteArray>("Content-Range", "bytes */" + QByteArray::number(size)));
        return refused;
    }
    response.status = 206;
    // Both ends are inclusive: 0 to 499 is 500 bytes.
    response.body = file.mid(first, last - first + 1);
    response.headers.append(QPair<QByteArray, QByteArray>(
        "Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' + QByteArray::number(size)));
    return response;
}

} // namespace sandbox
