#pragma once

#include "platform/network/HttpRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

struct HttpResponse {
    enum class Error {
        None,
        HttpStatus,   // an answer came, with a status outside 200 to 299
        Timeout,
        Cancelled,
        Network,      // no answer: refused, unreachable, TLS, cut off
        TooLarge,     // the body grew past the request's maxResponseBytes
    };

    int status = 0;          // 0 when no answer came
    HttpHeaders headers;
    QByteArray body;         // also given with an HTTP status error
    QUrl url;                // the address finally answering, after redirects
    Error error = Error::None;
    QString errorString;

    bool isSuccess() const { return error == Error::None; }
    // The first header of this name, compared without case.
    QByteArray header(QByteArrayView name) const {
        const QByteArray* value = findHeader(headers, name);
        return value ? *value : QByteArray();
    }
};

} // namespace platform
