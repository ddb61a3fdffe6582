#include "chat/core/emoji/UIResponder+chat.h"

#include <QHash>
#include <QPointer>

namespace {

QHash<QObject*, ChatRouterEventHandler>& routerEventHandlers() {
    static QHash<QObject*, ChatRouterEventHandler> handlers;
    return handlers;
}

} // namespace

void ovrin_setRouterEventHandler(QObject* responder, ChatRouterEventHandler handler) {
    if (!responder)
        return;
    auto& handlers = routerEventHandlers();
    const bool known = handlers.contains(responder);
    if (!handler) {
        handlers.remove(responder);
        return;
    }
    handlers.insert(responder, std::move(handler));
    if (!known)
        QObject::connect(responder, &QObject::destroyed, [responder] { routerEventHandlers().remove(responder); });
}

void ovrin_routerEventWithName(QObject* responder, const QString& eventName, const QVariantMap& userInfo) {
    for (QObject* next = responder; next; next = next->parent()) {
        if (auto* handles = dynamic_cast<QZRChatRouterEventResponder*>(next)) {
            handles->ovrin_routerEventWithName(eventName, userInfo);
            return;
        }
        const auto found = routerEventHandlers().constFind(next);
        if (found != routerEventHandlers().cend()) {
            const ChatRouterEventHandler handler = *found; // may replace itself while it runs
            handler(eventName, userInfo);
            return;
        }
    }
}
