#pragma once

// The transparent chat list the real-time room lays over its video. It loads the room's
// last 100 messages (live messages that came before them are kept after them), joins the room's chatroom topics and lists the messages meant for
// reading (TEXT, SHARE, FOLLOW, JOIN and untyped) as bubbles; a blocked notice removes
// the one message it names (by id), not the rest of the room; GIFT and MIC_COUNT messages and co-host events for the signed-in
// user go to the room through its receivers.
//
// Messages come in bursts (a busy room sends hundreds a second): each one costs a list
// entry; the list shows them once per turn of the event loop, by inserting the new rows
// (cells already measured stay), and follows the end only when the reader was there.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/chatroom/OVRINChatroomMicModel.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace platform {
class TableView;
}

class OVRINZegoLiveChatView : public platform::View,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
    Q_OBJECT
public:
    // Stores the record, builds the list, asks for the history and joins the room's
    // topics, in this order.
    explicit OVRINZegoLiveChatView(OVRINLivingPlaybackModelPtr detailModel);
    // Leaves the room's topics (unless a room opened later took the socket over); the
    // connection stays open.
    ~OVRINZegoLiveChatView() override;

    std::function<void(const OVRINChatModelzqv& message)> receivedGiftMessageBlock;
    std::function<void(const OVRINChatModelzqv& message)> receivedMicCountMessageBlock;
    std::function<void(const OVRINChatroomMicModel& event)> receivedMicMessageBlock;

    static const QStringList& showedMessageTypes();
    static bool isShowMessage(const OVRINChatModelzqv& message);

    QString roomId() const;
    const QList<OVRINChatModelzqv>& chatDatas() const { return m_chatDatas; }
    platform::TableView* table() const { return m_table; }
    // Whether the reader is at the end of the list (at most 50 points above it).
    bool needAutoScrollToBottom() const;
    // Shows what arrived since the last time now, instead of on the next turn.
    void reload();

    // The socket's deliveries.
    void onNewMessage(const OVRINChatModelzqv& message);
    void onBlockedMessage(const OVRINChatModelzqv& blocked);
    void onMicMessage(const OVRINChatroomMicModel& event);

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void layoutSubviews() override;

private:
    void setupViews();
    void request();
    void connectWebSocket();
    void scheduleReload();
    void scrollToEnd(bool animated);

    OVRINLivingPlaybackModelPtr m_detailModel;
    QList<OVRINChatModelzqv> m_chatDatas;
    platform::TableView* m_table = nullptr;
    // Rows the table already shows; the rest of chatDatas waits for the next reload.
    int m_shownRows = 0;
    bool m_reloadQueued = false;
    // The last move was a glide to the end (a drag stops it, and with it the following).
    bool m_glidingToEnd = false;
};
