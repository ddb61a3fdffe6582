// Reads arbitrary bytes as the body of an HTTP answer, as every network service of the app
// does: the envelope (code, msg, data, paged data) never fails hard, what is not a JSON
// object gives code 0 and nothing else, a failed request gives code 500, and an envelope
// written from values the bytes choose reads back as those values.
#include "foundation/network/OVRINResponseResultzqv.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstring>

namespace {

using fuzz::check;

void quietLog(const QString&) {}

void checkBody(const QByteArray& body) {
    const OVRINResponseResultzqv result = OVRINResponseResultzqv::responseResultWithOCResponseObject(body, std::nullopt);
    check(result.originResponseData && *result.originResponseData == body);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        check(result.failure == NetFailure::NotJson);
        check(result.responseCode == 0 && result.responseMessage.isNull() && !result.hasResponseData());
        check(!result.haveNext);
        return;
    }
    check(result.failure == NetFailure::None);
    const QJsonObject envelope = document.object();
    const QJsonValue code = envelope.value(QLatin1String("code"));
    // A whole number the server sent is the code as it stands.
    if (code.isDouble() && code.toDouble() == double(code.toInteger()))
        check(result.responseCode == code.toInteger());
    if (!envelope.contains(QLatin1String("code")))
        check(result.responseCode == 0);
    const QJsonValue message = envelope.value(QLatin1String("msg"));
    if (message.isString())
        check(result.responseMessage == message.toString());
    else if (!message.isDouble())
        check(result.responseMessage.isNull());
    const QJsonValue data = envelope.value(QLatin1String("data"));
    if (data.isUndefined() || data.isNull())
        check(!result.hasResponseData() && !result.haveNext);
    const bool paged = data.isObject() && data.toObject().contains(QLatin1String("list")) &&
                       data.toObject().contains(QLatin1String("haveNext"));
    if (!paged) {
        check(!result.haveNext);
        if (!data.isUndefined() && !data.isNull())
            check(result.responseJson() == data);
    } else {
        const QJsonValue list = data.toObject().value(QLatin1String("list"));
        check(result.hasResponseData() == !list.isNull());
        if (!list.isNull())
            check(result.responseJson() == list);
    }
}

// An envelope made of values the bytes choose, written and read back.
void checkRoundTrip(QByteArrayView input) {
    if (input.size() < 9)
        return;
    qint64 raw = 0;
    std::memcpy(&raw, input.data(), sizeof raw);
    // What a JSON number holds exactly.
    const qint64 code = raw % (qint64(1) << 53);
    const bool haveNext = input[8] & 1;
    const QString message = QString::fromUtf8(input.sliced(9));
    const QJsonArray list{message, double(code)};
    const QJsonObject envelope{{"code", double(code)},
                               {"msg", message},
                               {"data", QJsonObject{{"list", list}, {"haveNext", haveNext}}}};
    const QByteArray body = QJsonDocument(envelope).toJson(input[8] & 2 ? QJsonDocument::Compact : QJsonDocument::Indented);
    const OVRINResponseResultzqv result = OVRINResponseResultzqv::responseResultWithOCResponseObject(body, std::nullopt);
    check(result.failure == NetFailure::None);
    check(result.responseCode == code);
    check(result.isSuccess() == (code == 200));
    check(result.responseMessage == message);
    check(result.haveNext == haveNext);
    check(result.responseJson() == QJsonValue(list));

    // The same bytes after a failed request: no envelope is read from them.
    ZQHNetError failed;
    failed.kind = input[8] & 4 ? platform::HttpResponse::Error::HttpStatus : platform::HttpResponse::Error::Network;
    const OVRINResponseResultzqv refused = OVRINResponseResultzqv::responseResultWithOCResponseObject(body, failed);
    check(refused.responseCode == 500 && !refused.isSuccess() && !refused.hasResponseData());
    check(refused.failure == (input[8] & 4 ? NetFailure::HttpStatus : NetFailure::Transport));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink(&quietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    checkBody(body);
    checkRoundTrip(body);
    return 0;
}
