#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"
#include "chat/core/socket/QZRChatSocketDelegate.h"
#include "messages/bases/centre/MessageCentreNotifications.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <functional>

// The chats of one chat category (all chats for the all-chats entry) under the Messages
// page's tab bar, in the server's order, kept current from the chat socket (the user's own
// messages too, sent here or on another device, which count as read). A tap opens the
// conversation; leaving it marks the chat read on the server. In the edit mode rows are
// selected instead, and the selection can be deleted or taken out of the category.
class OVRINMessageChildViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                           public QZRChatSocketDelegate,
                                           public OVRINChatForwardTargetScreen {
    Q_OBJECT
public:
    OVRINMessageChildViewControllerzqv();
    ~OVRINMessageChildViewControllerzqv() override;

    // Set before the view loads.
    OVRINChatCategoryInfoModelzqv groupModel;
    bool isEdit = false;
    std::function<void()> selectionBlock;
    // The forward mode: the message being forwarded and how a chosen chat gets its card.
    std::optional<OVRINChatMessageDataModelzqv> forwardModel;
    void setForwardModel(const OVRINChatMessageDataModelzqv& message, OpenCard openCard) override;
    // A chat chosen in the forward mode: a group's ban is checked first.
    void chooseForwardTarget(int row);

    QList<OVRINChatListModelzqv> chats() const;
    OVRINMessageSearchViewzqv* searchView() const { return m_searchView; }
    // Sets every row's unread count to 0 and reloads (the page's read-all).
    void clearUnreadCounts();

    void ovrin_request();
    void ovrin_clearThenRequest(const QString& chatId);
    void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) override;
    // After a reconnect the list is read again: what was pushed meanwhile never came.
    void ovrin_socket_didSubscribe() override;
    // Opens the conversation of the row.
    void openChat(int row);
    void selectAll();
    // A long press on a chat: the edit mode over the Messages page, on the tab shown.
    void openEditMode();
    // A chat's new name or avatar (the user info of a chat-info change).
    void chatInfoChanged(const QVariantMap& info);
    void deleteSelection();
    void removeSelection();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    OVRINChatListModelzqv& chatAt(int row);
    QStringList selectedChatIds() const;
    void runRemoval(bool fromCategory);

    QPointer<OVRINMessageSearchViewzqv> m_searchView;
    OpenCard m_openCard;
    platform::LatestRequest m_latestRequest; // the newest list request
};
