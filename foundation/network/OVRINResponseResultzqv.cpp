#include "foundation/network/OVRINResponseResultzqv.h"

#include "foundation/network/OVRINNetworkHooks.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace {

// The whole part of a number; 0 for one no code can be (beyond qint64, not a number).
qint64 wholePart(double value) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(value) || value >= kLimit || value < -kLimit)
        return 0;
    return qint64(value);
}

qint64 codeValue(const QJsonValue& code) {
    // A whole number keeps every digit it was written with.
    if (code.isDouble())
        return code.toInteger(wholePart(code.toDouble()));
    if (code.isString()) {
        bool ok = false;
        const qint64 value = code.toString().trimmed().toLongLong(&ok);
        if (ok)
            return value;
        return wholePart(code.toString().trimmed().toDouble());
    }
    if (code.isBool())
        return code.toBool() ? 1 : 0;
    return 0;
}

bool flagValue(const QJsonValue& flag) {
    if (flag.isBool())
        return flag.toBool();
    if (flag.isDouble())
        return flag.toDouble() != 0;
    if (flag.isString()) {
        const QString text = flag.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("yes") || text.toDouble() != 0;
    }
    return false;
}

} // namespace

OVRINResponseResultzqv OVRINResponseResultzqv::responseResultWithOCResponseObject(
    const std::optional<QByteArray>& responseObject, const std::optional<ZQHNetError>& error) {
    OVRINResponseResultzqv result;
    result.originResponseData = responseObject;
    if (!responseObject || error) {
        result.responseCode = 500;
        result.responseMessage = OVRINNetworkHooks::localized(QStringLiteral("Net_Error"));
        result.failure = error && error->kind == platform::HttpResponse::Error::HttpStatus ? NetFailure::HttpStatus
                                                                                          : NetFailure::Transport;
        return result;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(*responseObject, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.failure = NetFailure::NotJson;
        return result; // code 0, no message, no data
    }
    parseOCResponesDic(document.object(), result);
    return result;
}

void OVRINResponseResultzqv::parseOCResponesDic(const QJsonObject& responseDic, OVRINResponseResultzqv& responseResut) {
    responseResut.responseCode = codeValue(responseDic.value(QLatin1String("code")));
    const QJsonValue message = responseDic.value(QLatin1String("msg"));
    if (message.isString())
        responseResut.responseMessage = message.toString();
    else if (message.isDouble())
        responseResut.responseMessage = platform::jsonNumberText(message.toDouble());
    else
        responseResut.responseMessage = QString();

    responseResut.responseData.reset();
    responseResut.haveNext = false;
    const auto data = responseDic.constFind(QLatin1String("data"));
    if (data == responseDic.constEnd() || data->isUndefined())
        return;
    QJsonValue payload = *data;
    if (payload.isObject()) {
        const QJsonObject page = payload.toObject();
        if (page.contains(QLatin1String("list")) && page.contains(QLatin1String("haveNext"))) {
            payload = page.value(QLatin1String("list"));
            responseResut.haveNext = flagValue(page.value(QLatin1String("haveNext")));
        }
    }
    // JSON null is no payload.
    if (!payload.isNull())
        responseResut.responseData = payload;
}
