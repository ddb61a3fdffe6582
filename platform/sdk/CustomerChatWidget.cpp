#include "platform/sdk/CustomerChatWidget.h"

#include <QUrlQuery>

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

void CustomerChatWidget::setCustomVariable(const QString& key, const QString& value) {
    for (auto& variable : m_variables)
        if (variable.first == key) {
            variable.second = value;
            return;
        }
    m_variables.append({key, value});
}

void CustomerChatWidget::clearVisitor() {
    m_visitorName.clear();
    m_visitorEmail.clear();
    m_group.clear();
    m_variables.clear();
}

QUrl CustomerChatWidget::chatWindowAddress() const {
    const QString scheme = m_chatAddress.scheme();
    if (!m_chatAddress.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("account"), m_account);
    query.addQueryItem(QStringLiteral("group"), m_group);
    query.addQueryItem(QStringLiteral("name"), m_visitorName);
    if (!m_visitorEmail.isEmpty())
        query.addQueryItem(QStringLiteral("email"), m_visitorEmail);
    for (const auto& [key, value] : m_variables)
        query.addQueryItem(QStringLiteral("var.") + key, value);
    QUrl address = m_chatAddress;
    address.setQuery(query);
    return address;
}

bool CustomerChatWidget::presentChatWindow() {
    const QUrl address = chatWindowAddress();
    if (address.isEmpty() || !m_onOpenURL)
        return false;
    m_unread = 0;
    m_onOpenURL(address);
    return true;
}
