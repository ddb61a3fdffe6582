#pragma once

// JSON text to a value. std::nullopt is "no object"; a JSON null comes back as a
// QJsonValue of type Null.

#include "foundation/util/NSData+JSON.h"

#include <QString>

// The text's UTF-8 bytes parsed with top-level fragments allowed (a bare text, number,
// true, false or null). None for an empty text or a parse error.
std::optional<QJsonValue> qj_objectFromJSONString(const QString& text);
// The same with the caller's reading options; the parse error goes to *error when given.
std::optional<QJsonValue> qj_objectFromJSONStringWithParseOptions(const QString& text, unsigned options,
                                                                  QJsonParseError* error);
