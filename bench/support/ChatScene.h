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
#include <QTemporaryDir>
#include <memory>

namespace benchsupport {

constexpr qint64 kChatId = 4242;
constexpr int kMessages = 10000;
constexpr double kFirstSendTime = 1.7e12;
constexpr int kPerFrame = 4; // 200 messages a second at 60 frames a second, rounded up

inline OVRINChatMessageDataModelzqv benchChatMessage(qint64 serial) {
    OVRINChatMessageDataModelzqv record;
    record.id = QString::number(serial);
    record.chatId = kChatId;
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

// The shared store holds the conversation for the whole run.
struct ChatBenchStore {
    QTemporaryDir dir;
    ChatBenchStore() {
        ChatMessageStore& store = ChatMessageStore::shared();
        store.openAtPath(dir.filePath(QStringLiteral("BGFMDB.db")));
        QList<OVRINChatMessageDataModelzqv> all;
        all.reserve(kMessages);
        for (qint64 i = 1; i <= kMessages; ++i)
            all.append(benchChatMessage(i));
        store.saveOrUpdate(all);
    }
    static ChatBenchStore& shared() {
        static ChatBenchStore store;
        return store;
    }
};

struct ChatScene {
    std::shared_ptr<OVRINChatViewControllerzqv> screen = std::make_shared<OVRINChatViewControllerzqv>();
    std::unique_ptr<benchsupport::WindowFrames> frames;
    int missedFrames = 0;

    ChatScene() {
        OVRINChatListModelzqv chat;
        chat.chatId = kChatId;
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

// A scene whose list holds the whole conversation of 10,000 messages (as after a catch-up
// of that size).
inline std::unique_ptr<ChatScene> fullConversation() {
    ChatBenchStore::shared();
    auto scene = std::make_unique<ChatScene>();
    scene->open();
    for (qint64 i = 1; i <= kMessages - 100; ++i) {
        scene->screen->ovrin_socket_onReceiveNewMessage(benchChatMessage(kMessages + i));
        if (i % kPerFrame == 0)
            QCoreApplication::processEvents(); // the catch-up arrives over many turns of the loop
    }
    QCoreApplication::processEvents();
    return scene;
}

} // namespace benchsupport
