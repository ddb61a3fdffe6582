/*
 * Parses the text as UTF-8 JSON and fills a message from its top-level object; broken JSON, an
 * empty text and a top-level array all end at the one isObject test.
 */
#include "market/core/warnings/OVRINQuotationWarningMessageModelzqv.h"

#include "platform/core/ModelJson.h"

#include <QJsonDocument>

std::optional<OVRINQuotationWarningMessageModelzqv> OVRINQuotationWarningMessageModelzqv::fromJsonText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    OVRINQuotationWarningMessageModelzqv model;
    platform::readModel(model, document.object());
    return model;
}
