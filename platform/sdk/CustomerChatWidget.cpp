#include "platform/sdk/CustomerChatWidget.h"

CustomerChatWidget& CustomerChatWidget::shared() {
    static CustomerChatWidget widget;
    return widget;
}

void CustomerChatWidget::setDelegate(std::function<void()> onMessage, std::function<void(const QUrl&)> onOpenURL) {
    m_onMessage = std::move(onMessage);
    m_onOpenURL = std::move(onOpenURL);
}

void CustomerChatWidget::deliverMessage() {
    ++m_unread;
    if (m_onMessage)
        m_onMessage();
}

void CustomerChatWidget::openLink(const QUrl& url) {
    if (m_onOpenURL)
        m_onOpenURL(url);
}
