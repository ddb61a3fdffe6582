/*
 * Parses JSON bytes as a document first and, if allowed, retries them as a lone value.
 */
#include "foundation/util/NSData+JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>

std::optional<QJsonValue> qj_objectFromJSONData(const QByteArray& data) {
    return qj_objectFromJSONDataWithParseOptions(data, JSONReadingFragmentsAllowed, nullptr);
}

std::optional<QJsonValue> qj_objectFromJSONDataWithParseOptions(const QByteArray& data, unsigned options,
                                                                QJsonParseError* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (doc.isObject())
            return QJsonValue(doc.object());
        return QJsonValue(doc.array());
    }
    if (options & JSONReadingFragmentsAllowed) {
        // A lone value parses as the one element of an array around it.
        QJsonParseError wrappedError;
        // The bytes 5 become [5] and yield 5. The size check refuses 1,2, which parses as two
        // elements, and empty input, which parses as none.
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + data + ']', &wrappedError);
        if (wrappedError.error == QJsonParseError::NoError && wrapped.isArray() && wrapped.array().size() == 1)
            return wrapped.array().first();
    }
    // Reports the first parse, whose offsets match the caller's bytes without the added bracket.
    // On success *error stays untouched.
    if (error)
        *error = parseError;
    return std::nullopt;
}
