#pragma once

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace platform {

// One message a page posted with window.webkit.messageHandlers.NAME.postMessage(body).
struct ScriptMessage {
    QString name;
    // The posted value as JSON; null when the page posted nothing JSON can carry.
    QJsonValue body;
    // The address of the page that posted, read by the app's own script in that page
    // when it posted (the page cannot change what is reported here).
    QUrl frameUrl;
};

// The names pages may post to and who hears them. Only the main frame of a page can
// post; frames inside it have no message handlers. A name that is not registered when a
// message arrives drops the message. Main thread only.
class WebUserContentController : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const ScriptMessage& message)>;

    explicit WebUserContentController(QObject* parent = nullptr) : QObject(parent) {}

    // Registers the handler under the name, replacing an earlier one.
    void addScriptMessageHandler(const QString& name, Handler handler);
    void removeScriptMessageHandler(const QString& name);
    void removeAllScriptMessageHandlers();
    bool hasScriptMessageHandler(const QString& name) const { return m_handlers.contains(name); }
    QStringList registeredNames() const { return m_handlers.keys(); }

    // Called by the page's channel with what the page posted (the body as JSON text).
    Q_INVOKABLE void post(const QString& name, const QString& bodyJson, const QString& frameUrl);

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace platform
