#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

// Stand-in for the customer-chat widget: configured with the account number; tells its
// delegate when a message arrives and when the chat asks to open a link, and counts the
// messages that arrived since the chat was last read. Its chat window is the chat
// service's page at the chat address, opened with the visitor's name, e-mail, group and
// custom variables through the delegate's link opener.
class CustomerChatWidget {
public:
    static CustomerChatWidget& shared();

    void setAccountNumber(const QString& number) { m_account = number; }
    QString accountNumber() const { return m_account; }
    void setDelegate(std::function<void()> onMessage, std::function<void(const QUrl&)> onOpenURL);
    // The chat service's page (an http or https address); none: the window cannot open.
    void setChatAddress(const QUrl& address) { m_chatAddress = address; }

    // What the widget does when the chat receives a message or a link is tapped in it.
    void deliverMessage();
    void openLink(const QUrl& url);

    // Messages that arrived since the chat was last opened.
    int unreadCount() const { return m_unread; }
    void markAllRead() { m_unread = 0; }

    // The visitor as the next chat window shows them.
    void setVisitorName(const QString& name) { m_visitorName = name; }
    void setVisitorEmail(const QString& email) { m_visitorEmail = email; }
    void setGroup(const QString& group) { m_group = group; }
    // Sets or replaces one custom variable.
    void setCustomVariable(const QString& key, const QString& value);
    // Forgets the visitor, the group and the variables.
    void clearVisitor();
    QString visitorName() const { return m_visitorName; }
    QString visitorEmail() const { return m_visitorEmail; }
    QString group() const { return m_group; }
    const QList<std::pair<QString, QString>>& customVariables() const { return m_variables; }

    // The address of the chat window for the current visitor: none without a chat address.
    QUrl chatWindowAddress() const;
    // Opens the chat window and counts every message as read; false when it cannot open.
    bool presentChatWindow();

private:
    QString m_account;
    std::function<void()> m_onMessage;
    std::function<void(const QUrl&)> m_onOpenURL;
    int m_unread = 0;
    QUrl m_chatAddress;
    QString m_visitorName;
    QString m_visitorEmail;
    QString m_group;
    QList<std::pair<QString, QString>> m_variables;
};
