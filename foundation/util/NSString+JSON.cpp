/*
 * Passes a text's UTF-8 bytes to the JSON readers for byte arrays, after turning away empty texts.
 */
#include "foundation/util/NSString+JSON.h"

std::optional<QJsonValue> qj_objectFromJSONString(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return qj_objectFromJSONData(text.toUtf8());
}

std::optional<QJsonValue> qj_objectFromJSONStringWithParseOptions(const QString& text, unsigned options,
                                                                  QJsonParseError* error) {
    // Returns before any parsing, so *error keeps what the caller had in it.
    if (text.isEmpty())
        return std::nullopt;
    return qj_objectFromJSONDataWithParseOptions(text.toUtf8(), options, error);
}
