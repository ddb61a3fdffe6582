#pragma once

// The conversation screen on a busy chat for the benchmarks: 10,000 messages of one
// conversation in the local store, the screen shown in a 390 x 780 window whose frames are
// its own repaints (bench/support/WindowFrames.h).

#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/View.h"

#include "bench/support/WindowFrames.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace benchsupport {

constexpr qint64 kChatId = 4242;
constexpr int kMessages = 10000;
constexpr double kFirstSendTime = 1.7e12;
constexpr int kPerFrame = 4; // 200 messages a second at 60 frames a second, rounded up

inline OVRINChatMessageDataModelzqv benchChatMessage(qint64 serial, qint64 chatId = kChatId) {
    OVRINChatMessageDataModelzqv record;
    // Ids are the store's own keys: the other conversations' are apart from the main one's.
    record.id = QString::number(chatId == kChatId ? serial : chatId * 10'000'000 + serial);
    record.chatId = chatId;
    record.imUserIdFrom = 50000000 + serial % 3;
    record.imUserIdTo = 50000100;
    record.content = serial % 5 == 0 ? QStringLiteral("Gold broke the day's high, watching 2,410 for a pullback [emo&3;] %1").arg(serial)
                                     : QStringLiteral("ok %1").arg(serial);
    record.fileType = TypeText;
    record.imUserFromNickname = QStringLiteral("Trader %1").arg(serial % 3);
    // A message every ten minutes: date rows every day or so.
    record.sendTime = kFirstSendTime + double(serial) * 600000.0;
    return record;
}

// The shared store holds the conversation for the whole run, and the conversations of
// other sizes the growth benchmarks ask for (one chat each).
struct ChatBenchStore {
    QTemporaryDir dir;
    QSet<qint64> filled;
    ChatBenchStore() {
        ChatMessageStore::shared().openAtPath(dir.filePath(QStringLiteral("BGFMDB.db")));
        fill(kChatId, kMessages);
    }
    void fill(qint64 chatId, int count) {
        if (filled.contains(chatId))
            return;
        filled.insert(chatId);
        QList<OVRINChatMessageDataModelzqv> all;
        all.reserve(count);
        for (qint64 i = 1; i <= count; ++i)
            all.append(benchChatMessage(i, chatId));
        ChatMessageStore::shared().saveOrUpdate(all);
    }
    static ChatBenchStore& shared() {
        static ChatBenchStore store;
        return store;
    }
    // The chat of a conversation of `count` messages, stored on first use.
    static qint64 conversationOf(int count) {
        const qint64 chatId = count == kMessages ? kChatId : 6000 + count;
        shared().fill(chatId, count);
        return chatId;
    }
};

struct ChatScene {
    std::shared_ptr<OVRINChatViewControllerzqv> screen = std::make_shared<OVRINChatViewControllerzqv>();
    std::unique_ptr<benchsupport::WindowFrames> frames;
    int missedFrames = 0;
    qint64 chatId;

    explicit ChatScene(qint64 chatId = kChatId) : chatId(chatId) {
        OVRINChatListModelzqv chat;
        chat.chatId = chatId;
        chat.type = OVRINChatListModelzqv::kTypePrivate;
        chat.name = QStringLiteral("Desk");
        screen->setChatListModel(chat);
    }
    void open() {
        platform::View* root = screen->view();
        root->resize(390, 780);
        root->show();
        frames = std::make_unique<benchsupport::WindowFrames>(*root);
        root->layoutIfNeeded();
    }
    // A frame as the running app has it: the loop turns, the events the frame's changes
    // posted are handled and the screen repaints what changed.
    void draw() {
        if (!frames->draw())
            ++missedFrames;
    }
    platform::TableView& table() { return *screen->tableView(); }
};

// A scene whose list holds the whole conversation of 10,000 messages, or of `count` (as
// after a catch-up of that size).
// `perTurn`: the messages the catch-up hands over in one turn of the loop.
inline std::unique_ptr<ChatScene> fullConversation(int count = kMessages, int perTurn = kPerFrame) {
    const qint64 chatId = ChatBenchStore::conversationOf(count);
    auto scene = std::make_unique<ChatScene>(chatId);
    scene->open();
    for (qint64 i = 1; i <= count - 100; ++i) {
        scene->screen->ovrin_socket_onReceiveNewMessage(benchChatMessage(count + i, chatId));
        if (i % perTurn == 0)
            QCoreApplication::processEvents(); // the catch-up arrives over many turns of the loop
    }
    QCoreApplication::processEvents();
    return scene;
}

} // namespace benchsupport
