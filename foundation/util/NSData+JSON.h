#pragma once

// JSON bytes to a value. std::nullopt is "no object"; a JSON null comes back as a
// QJsonValue of type Null.

#include <QByteArray>
#include <QJsonParseError>
#include <QJsonValue>

#include <optional>

// Reading options, numbered as the phone numbers them. Only FragmentsAllowed changes
// anything here: values are copies, so every container is mutable.
enum JSONReadingOptions : unsigned {
    JSONReadingMutableContainers = 1u << 0,
    JSONReadingMutableLeaves = 1u << 1,
    JSONReadingFragmentsAllowed = 1u << 2,
};

// A top-level text, number, true, false or null is accepted as well as an object or array.
std::optional<QJsonValue> qj_objectFromJSONData(const QByteArray& data);

// Without FragmentsAllowed only an object or array is accepted. On failure the parse
// error goes to *error when one is given.
std::optional<QJsonValue> qj_objectFromJSONDataWithParseOptions(const QByteArray& data, unsigned options,
                                                                QJsonParseError* error);
