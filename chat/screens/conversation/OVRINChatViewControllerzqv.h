#pragma once

#include "chat/screens/cells/BaseCellDelegate.h"
#include "chat/screens/conversation/ChatRowList.h"
#include "chat/screens/input/QZRChatBoxViewControllerDelegate.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/service/ChatOutbox.h"
#include "chat/core/service/OVRINChatConversationScreen.h"
#include "chat/core/socket/QZRChatReadAckSocketDelegate.h"
#include "chat/core/socket/QZRChatSocketDelegate.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QHash>
#include <QSet>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class View;
}
class OVRINChatBoxViewControllerzqv;
class OVRINChatNavigationTitleViewzqv;
class OVRINICChatMessageBaseCellzqv;

// The conversation screen: one private chat, one group or one group send, optionally
// opened on one message found by search. It shows the history from the local store, then
// catches up with the server after the last place the store holds whole (ChatCatchUp), and
// again after every reconnect of the chat socket, putting each message that arrives (pushed,
// or filling a hole) in its place, once; sends text, picture, voice and quote messages through the
// outbox (a refused send shows a failed row whose retry control sends it again); shows
// the messages the chat socket pushes for this chat (the user's own from another device
// too; one sent here keeps its one row, whether its answer or its push comes first) and
// the peer's read receipts; and
// offers quote, forward, copy, edit and delete on a long press.
class OVRINChatViewControllerzqv : public OVRINBaseViewControllerzqv,
                                   public OVRINChatConversationScreen,
                                   public OVRINChatGroupSendScreen,
                                   public QZRChatBoxViewControllerDelegate,
                                   public BaseCellDelegate,
                                   public ChatCellHost,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public QZRChatSocketDelegate,
                                   public QZRChatReadAckSocketDelegate {
    Q_OBJECT
public:
    OVRINChatViewControllerzqv();
    ~OVRINChatViewControllerzqv() override;

    // The route's way in: the chat mapped from the JSON text under "jsonParam".
    static std::unique_ptr<OVRINChatViewControllerzqv> instanceWithParms(const QVariantMap& parms);

    // ---- entry (set before the screen loads) ---------------------------------------------
    const OVRINChatListModelzqv& chatListModel() const override { return m_chat; }
    void setChatListModel(const OVRINChatListModelzqv& conversation) override;
    void setLocationModel(const std::optional<OVRINChatMessageDataModelzqv>& message) override { m_location = message; }
    const std::optional<OVRINChatMessageDataModelzqv>& locationModel() const { return m_location; }
    void setClearAndReloadBlock(std::function<void()> block) override { m_clearAndReload = std::move(block); }
    void setIsGroupSend(bool groupSend) override { m_isGroupSend = groupSend; }
    bool isGroupSend() const { return m_isGroupSend; }
    void setChatCategoryId(qint64 id) override { m_chatCategoryId = id; }
    void setGroupSendChatList(const QList<OVRINChatListModelzqv>& chats) override { m_groupSendChatList = chats; }
    const QList<OVRINChatListModelzqv>& groupSendChatList() const { return m_groupSendChatList; }
    qint64 chatCategoryId() const { return m_chatCategoryId; }
    // The recipients view of the batch mode, at the top of the message list.
    void setGroupSendHeaderView(QWidget* header) override;
    void groupSendHeaderDidResize() override;
    QWidget* groupSendHeaderView() const { return m_groupSendHeader; }

    // ---- state -------------------------------------------------------------------------
    const chat_rows::Rows& dataSource() const { return m_rows; }
    platform::TableView* tableView() const { return m_tableView.data(); }
    OVRINChatBoxViewControllerzqv* chatBoxVC() const { return m_chatBoxVC.get(); }
    OVRINChatNavigationTitleViewzqv* titleView() const { return m_titleView; }
    platform::View* quoteView() const { return m_quoteView; }
    platform::Label* quoteLabel() const { return m_quoteLabel; }
    platform::Button* quoteCloseButton() const { return m_quoteCloseButton; }
    platform::Button* settingsButton() const { return m_settingsButton; }
    const std::optional<OVRINChatMessageDataModelzqv>& quoteModel() const { return m_quoteModel; }
    // How far an own message of the visit has come (sent for everything else).
    MessageDeliveryState deliveryStateOf(const OVRINChatMessageDataModelzqv& row) const;

    // ---- history (list work on the main thread) -------------------------------------------
    void ovrin_handleDataSourceAndRefresh();
    // Catches the conversation up with the server (its newest page while the store knows
    // nothing of it); what comes shows through the catch-up's report.
    void ovrin_handleHistoryCache();
    void ovrin_pullDown();
    // The server's page of the messages older than the oldest row, kept before it shows.
    void ovrin_getHistoryBefore(const OVRINChatMessageDataModelzqv& oldest);
    void ovrin_locationRequest(double anchor);
    void ovrin_getMoreBeforeTime(double anchor);
    void ovrin_getMoreAfterTime(double anchor);
    bool ovrin_shouldScrollToBottom() const;
    void scrollToBottom();
    void ovrin_readAckRequest();
    void ovrin_clearUnread();
    // Removes the message row with its orphaned date row from the list and the table.
    void ovrin_dataSourceRemoveObjectAtIndex(int index);

    // ---- sending ----------------------------------------------------------------------------
    void sendTextMessageWithContent(const QString& text);
    void sendImageMessage(const QImage& image, const QString& path);
    void ovrin_sendAuidoMessage(const QString& path);
    void ovrin_sendMessage(OVRINChatMessageDataModelzqv message, const QVariantMap& extra,
                           const QString& localFilePath = QString(), qint64 uploadType = 0);
    void ovrin_getBannedStatus();

    // ---- actions -----------------------------------------------------------------------------
    // The actions the long-press sheet offers for a message, by their title keys.
    QStringList menuActionKeysFor(const OVRINChatMessageDataModelzqv& message) const;
    void ovrin_showMenuSheetWithMessage(const OVRINChatMessageDataModelzqv& message);
    void quoteMessage(const OVRINChatMessageDataModelzqv& message);
    void forwardMessage(const OVRINChatMessageDataModelzqv& message) override;
    void copyMessage(const OVRINChatMessageDataModelzqv& message);
    void editMessage(const OVRINChatMessageDataModelzqv& message);
    void deleteMessage(const OVRINChatMessageDataModelzqv& message);
    void endQuoteBar();
    void ovrin_quoteMessageRequest(const QString& text);
    void ovrin_editMessageRequest(const QString& text);
    void ovrin_quoteMessage(const OVRINChatMessageDataModelzqv& quoted, const QString& content) override;
    // Remembers the row a long press began on (the gesture's way in, and tests').
    void rememberLongPressed(int row);

    // ---- input bar ---------------------------------------------------------------------------
    void jumpToLatest() override;
    void ovrin_chatBoxViewController_didChangeChatBoxHeight(OVRINChatBoxViewControllerzqv& controller, double height) override;
    void ovrin_chatBoxViewController_sendTextMessage(OVRINChatBoxViewControllerzqv& controller, const QString& text) override;
    void ovrin_chatBoxViewController_editThenResendTextMessage(OVRINChatBoxViewControllerzqv& controller,
                                                              const QString& text) override;
    void ovrin_chatBoxViewController_quoteThenSendTextMessage(OVRINChatBoxViewControllerzqv& controller,
                                                             const QString& text) override;
    void ovrin_chatBoxViewController_sendImageMessage(OVRINChatBoxViewControllerzqv& controller, const QImage& image,
                                                     const QString& imagePath) override;
    void ovrin_chatBoxViewController_sendVoiceMessage(OVRINChatBoxViewControllerzqv& controller, const QString& path) override;
    void ovrin_chatBoxViewController_didVideoViewAppeared(OVRINChatBoxViewControllerzqv& controller,
                                                          OVRINChatVideoViewzqv& videoView) override;

    // ---- cells -------------------------------------------------------------------------------
    void longPress(platform::LongPressGestureRecognizer& recognizer, OVRINICChatMessageBaseCellzqv& cell) override;
    void reSendMessage(OVRINICChatMessageBaseCellzqv& cell) override;

    // ---- sockets -----------------------------------------------------------------------------
    void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) override;
    void ovrin_socket_didSubscribe() override;
    void ovrin_socket_onReceiveReadAck(const OVRINChatReadAckModelzqv& readAck) override;

    // ---- table -------------------------------------------------------------------------------
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

    // ---- files and cards -------------------------------------------------------------------
    // A file row's "JVWRouterEventScanFile" opens the file's preview; a card's
    // "JVWRouterEventShareTapEvent" opens its web address in the app.
    void ovrin_routerEvent(const QString& eventName, const QVariantMap& userInfo);
    void openFilePreview(const QString& filePath, const QString& orgName);

    // The reuse identifier of a row.
    static QString reuseIdentifierFor(const OVRINChatMessageDataModelzqv& row);

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void setupUI();
    void setupTitleView();
    void setupQuoteView();
    void registerCell();
    void ovrin_chatInfoChanged(const QVariantMap& userInfo);
    void openSettings();
    void tearDown();
    // Replaces the rows and reloads; `toBottom` scrolls to the last row.
    void setRows(chat_rows::Rows rows, bool toBottom);
    // Appends rows at the end (cheaper than a reload while the list is long).
    void appendRows(const chat_rows::Rows& rows, bool scrollWhenNearBottom);
    void prependRows(const chat_rows::Rows& older);
    // The newest stored messages the synced span vouches for, and the visit's messages still
    // on their way below them.
    void showStored(bool toBottom);
    // Puts messages that arrived (stored already) in their places; those shown already are
    // not shown again.
    void showArrived(const chat_rows::Rows& messages);
    void followCatchUp();
    void showNewMessage(const OVRINChatMessageDataModelzqv& message);
    void reloadRowOf(const QString& clientMsgId);
    int rowIndexOfClient(const QString& clientMsgId) const;
    // The server's messages in its order, and none of them below a message still on its way.
    bool inServerOrder() const;
    // The row of the server's message id, -1 when not shown.
    int rowIndexOfId(const QString& id) const;
    // Notes the ids and client ids of rows that went into m_rows.
    void noteRows(const chat_rows::Rows& rows);
    void sendFinished(const QString& clientMsgId, int outcome, const std::optional<OVRINChatMessageDataModelzqv>& stored);
    ChatOutbox::Completion sendCompletion();
    void followOutbox();
    void showWaitingOfChat();
    double tableHeightFor(double inputHeight) const;
    QString chatIdText() const;

    OVRINChatListModelzqv m_chat;
    std::optional<OVRINChatMessageDataModelzqv> m_location;
    std::function<void()> m_clearAndReload;
    bool m_isGroupSend = false;
    QPointer<QWidget> m_groupSendHeader;
    qint64 m_chatCategoryId = 0;
    QList<OVRINChatListModelzqv> m_groupSendChatList;

    chat_rows::Rows m_rows;
    // Every id and client id a row of m_rows has (and perhaps a few of rows gone since): a
    // message that is not shown, as every new one, is told at once instead of after a look
    // at every row.
    QSet<QString> m_rowIds;
    QSet<QString> m_rowClientIds;
    QHash<QString, MessageDeliveryState> m_states; // by client id, own messages of the visit
    std::shared_ptr<OVRINChatBoxViewControllerzqv> m_chatBoxVC;
    // The view's table; gone with the view (a screen can outlive its views while answers
    // are still on their way).
    QPointer<platform::TableView> m_tableView;
    OVRINChatNavigationTitleViewzqv* m_titleView = nullptr;
    platform::View* m_settingsContainer = nullptr;
    platform::Button* m_settingsButton = nullptr;
    platform::View* m_quoteView = nullptr;
    platform::Label* m_quoteLabel = nullptr;
    platform::Button* m_quoteCloseButton = nullptr;
    std::optional<OVRINChatMessageDataModelzqv> m_quoteModel;
    int m_longPressedRow = -1;
    std::optional<OVRINChatMessageDataModelzqv> m_longPressedMessage;
    std::optional<OVRINChatMessageDataModelzqv> m_editingMessage;
    double m_inputHeight = 0;
    bool m_tornDown = false;
    QTimer m_readAckTimer;
    bool m_readAckPending = false;
    quint64 m_loadGeneration = 0;
};

