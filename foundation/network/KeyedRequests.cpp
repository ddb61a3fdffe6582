#include "foundation/network/KeyedRequests.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkHooks.h"

#include <QHash>
#include <QJsonObject>

namespace {

// The first request of each key whose outcome is not known yet.
QHash<QString, KeyedRequests::Request>& unsettled() {
    static QHash<QString, KeyedRequests::Request> requests;
    return requests;
}

// An answer of the request itself: the server's envelope, and not a refusal of its key.
bool answersTheRequest(const OVRINResponseResultzqv& result) {
    return result.failure == NetFailure::None && result.responseCode != KeyedRequests::kKeyInProgressCode &&
           result.responseCode != KeyedRequests::kKeyUsedCode;
}

// The lost answer as the caller hears it: what became of the request, in words to show.
OVRINResponseResultzqv told(OVRINResponseResultzqv lost, KeyedOutcome outcome) {
    lost.keyed = outcome;
    lost.responseCode = 500;
    lost.responseData.reset();
    lost.responseMessage = OVRINNetworkHooks::localized(outcome == KeyedOutcome::NotSent ? QStringLiteral("Keyed_NotSent")
                                                                                         : QStringLiteral("Keyed_Unknown"));
    return lost;
}

void settle(const QString& key, OVRINResponseResultzqv result, KeyedOutcome outcome,
            const KeyedRequests::Completion& completion) {
    unsettled().remove(key);
    result.keyed = outcome;
    if (completion)
        completion(result);
}

// Asks the server what became of the key after `lost`, then tells the caller.
void askOutcome(const QString& key, const KeyedRequests::Request& request, const OVRINModelClass& modelClass,
                const OVRINResponseResultzqv& lost, const KeyedRequests::Completion& completion) {
    const QVariantMap question{{QStringLiteral("key"), key},
                               {QStringLiteral("method"), QString::fromLatin1(platform::HttpRequest::methodName(request.method))},
                               {QStringLiteral("path"), request.path}};
    OVRINBaseNetServicezqv::request(
        platform::HttpMethod::Post, QString::fromLatin1(KeyedRequests::kOutcomePath), question, OVRINModelClass{},
        [key, modelClass, lost, completion](const OVRINResponseResultzqv& answer) {
            const QJsonObject outcome = answer.isSuccess() ? answer.responseJson().toObject() : QJsonObject{};
            const QString state = outcome.value(QStringLiteral("state")).toString();
            if (state == QLatin1String("ANSWERED")) {
                // The first answer as it went out, read as if it had come the first time.
                const int status = outcome.value(QStringLiteral("status")).toInt();
                const QByteArray body = outcome.value(QStringLiteral("body")).toString().toUtf8();
                std::optional<ZQHNetError> error;
                if (status < 200 || status > 299)
                    error = ZQHNetError{platform::HttpResponse::Error::HttpStatus, status, QString()};
                OVRINBaseNetServicezqv::parseOCResponseObject(
                    error ? std::nullopt : std::optional<QByteArray>(body), modelClass, error,
                    [key, completion](const OVRINResponseResultzqv& first) {
                        settle(key, first, KeyedOutcome::Recovered, completion);
                    });
                return;
            }
            if (state == QLatin1String("NOT_BOOKED")) {
                settle(key, told(lost, KeyedOutcome::NotSent), KeyedOutcome::NotSent, completion);
                return;
            }
            // Running still, or the question got no answer either: not known yet.
            if (completion)
                completion(told(lost, KeyedOutcome::Unknown));
        });
}

} // namespace

ZQHTask KeyedRequests::send(const QString& key, Request request, const OVRINModelClass& modelClass,
                            Completion completion) {
    // A key is one request: sent again, it goes as it was first sent.
    const auto kept = unsettled().constFind(key);
    if (kept != unsettled().constEnd())
        request = *kept;
    else
        unsettled().insert(key, request);
    return OVRINBaseNetServicezqv::doRequestWithUrl_encryptMethod(
        OVRINBaseNetServicezqv::appendPathWithSuffix(request.path), request.parms,
        OVRINBaseNetServicezqv::ovrin_generateRequestHeader(key), request.method, modelClass, request.encryptMethod,
        [key, request, modelClass, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            if (answersTheRequest(result)) {
                settle(key, result, KeyedOutcome::Answered, completion);
                return;
            }
            askOutcome(key, request, modelClass, result, completion);
        });
}

bool KeyedRequests::isUnsettled(const QString& key) { return unsettled().contains(key); }
