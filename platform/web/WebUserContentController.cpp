#include "platform/web/WebUserContentController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace platform {

void WebUserContentController::addScriptMessageHandler(const QString& name, Handler handler) {
    m_handlers.insert(name, std::move(handler));
}

void WebUserContentController::removeScriptMessageHandler(const QString& name) { m_handlers.remove(name); }

void WebUserContentController::removeAllScriptMessageHandlers() { m_handlers.clear(); }

void WebUserContentController::post(const QString& name, const QString& bodyJson, const QString& frameUrl) {
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.cend() || !*it)
        return;
    ScriptMessage message;
    message.name = name;
    // The body travels as a JSON array of one value, so that plain values parse too.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + bodyJson.toUtf8() + "]", &error);
    message.body = error.error == QJsonParseError::NoError && doc.array().size() == 1 ? doc.array().at(0)
                                                                                      : QJsonValue(QJsonValue::Null);
    message.frameUrl = QUrl(frameUrl);
    // The handler may unregister names or destroy the page: keep a copy.
    const Handler handler = *it;
    handler(message);
}

} // namespace platform
