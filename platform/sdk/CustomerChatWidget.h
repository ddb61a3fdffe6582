#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Stand-in for the customer-chat widget: configured with the account number; tells its
// delegate when a message arrives and when the chat asks to open a link, and counts the
// messages that arrived since the chat was last read.
class CustomerChatWidget {
public:
    static CustomerChatWidget& shared();

    void setAccountNumber(const QString& number) { m_account = number; }
    QString accountNumber() const { return m_account; }
    void setDelegate(std::function<void()> onMessage, std::function<void(const QUrl&)> onOpenURL);

    // What the widget does when the chat receives a message or a link is tapped in it.
    void deliverMessage();
    void openLink(const QUrl& url);

    // Messages that arrived since the chat was last opened.
    int unreadCount() const { return m_unread; }
    void markAllRead() { m_unread = 0; }

private:
    QString m_account;
    std::function<void()> m_onMessage;
    std::function<void(const QUrl&)> m_onOpenURL;
    int m_unread = 0;
};
