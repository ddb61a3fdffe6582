#pragma once

#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "platform/network/HttpRequest.h"

#include <QString>
#include <QVariantMap>
#include <functional>

// The road of a request sent with an idempotency key (OVRINIdempotencyKeyzqv) to a
// definite answer, behind the funnel of the network services:
//   - a key is one request: sent again before its outcome is known, the request goes as it
//     was first sent (the same fields, the price as first sent), whatever the caller asks
//     this time;
//   - an answer lost on the way (no connection, a time-out, a gateway's error page, a body
//     cut in the middle) or the server refusing the key (running now, used for another
//     request) tells the caller nothing yet: the server is asked what became of the key
//     ("/front/request/outcome"), and the caller gets the first answer the server kept
//     (KeyedOutcome::Recovered), or, when the server booked nothing, that nothing was sent
//     (NotSent: the server closes the key, so a request held up on the way books nothing
//     later either), with the words to show;
//   - when even that question gets no answer, the outcome is not known yet (Unknown): the
//     caller is told so and keeps the key; the next send of it is the first request again.
// Main thread.
class KeyedRequests {
public:
    using Completion = std::function<void(const OVRINResponseResultzqv& result)>;

    static constexpr const char* kOutcomePath = "/front/request/outcome";
    // The back end's refusals of a key, which say nothing of the request first sent with it.
    static constexpr qint64 kKeyInProgressCode = 409;
    static constexpr qint64 kKeyUsedCode = 422;

    struct Request {
        platform::HttpMethod method = platform::HttpMethod::Post;
        QString path;
        QVariantMap parms;
        OVRINEncryptMethod encryptMethod = OVRINEncryptMethod::Form;
    };

    // Sends the request with the key (or the key's first request, see above) and calls the
    // completion once with its outcome.
    static ZQHTask send(const QString& key, Request request, const OVRINModelClass& modelClass, Completion completion);
    // Whether a request was sent with the key and its outcome is not known yet.
    static bool isUnsettled(const QString& key);
};
