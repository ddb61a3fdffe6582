// The room chat between two viewers in the running room: what one sends comes back to
// both through the back end; the back end holds viewers to emoji and takes the app's
// expressions; the chat list renders over the video.

#include "live/screens/chatlist/OVRINZegoLiveChatCell.h"
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/network/StompClient.h"
#include "tests/live/LiveScreenSupport.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QJsonDocument>

using livetest::LiveScreenSuite;
using testing_support::spinUntil;

namespace {
class RoomChat : public LiveScreenSuite {};
} // namespace

TEST_F(RoomChat, TwoViewersSeeEachOthersMessages) {
    signInTrader();
    const qint64 id = newRoom();
    // The other viewer: a guest's connection on the room's topic.
    platform::StompClient other(sandbox().wsUrl(QStringLiteral("/webSocket/im")));
    bool otherConnected = false;
    other.connectWithHeaders({}, [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
        otherConnected = frame && error.isNull();
    });
    ASSERT_TRUE(spinUntil([&] { return otherConnected; }, 10000));
    QStringList otherHeard;
    const auto subscription = other.subscribe(QStringLiteral("/topic/new_message_%1").arg(id), [&](const platform::StompFrame& frame) {
        otherHeard.append(QJsonDocument::fromJson(frame.body).object().value(QStringLiteral("content")).toString());
    });

    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->chatView() != nullptr; }, 10000));
    ASSERT_TRUE(spinUntil([] { return !OVRINChatroomSocketzqv::sharedInstance().roomTopic().isEmpty(); }, 10000));
    OVRINZegoLiveChatView* list = page->chatView();
    // Both viewers listen on the room's topic before anything is sent on it.
    const QString topic = QStringLiteral("/topic/new_message_%1").arg(id);
    ASSERT_TRUE(spinUntil([&topic] {
        return sandbox().subscribedDestinations(QStringLiteral("/webSocket/im")).count(topic) >= 2;
    }, 10000));
    // The room's own notices (this viewer's JOIN) come in between: look for the message.
    const auto lists = [list](const QString& content) {
        for (const OVRINChatModelzqv& message : list->chatDatas())
            if (message.content == content)
                return true;
        return false;
    };
    // This viewer sends an emoji: both see it.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    OVRINZegoLiveInputBarView* bar = page->inputBarView();
    bar->input()->setText(smile);
    bar->shouldReturn(*bar->input());
    ASSERT_TRUE(spinUntil([&] { return lists(smile); }, 10000));
    ASSERT_TRUE(spinUntil([&] { return otherHeard.contains(smile); }, 10000));
    // The other viewer's message reaches this one.
    sandbox().control("POST", QStringLiteral("live/chat"),
                      {{"roomId", QString::number(id)}, {"userId", "9000002"}, {"content", "👋"}, {"nickname", "Mia"}});
    ASSERT_TRUE(spinUntil([&] { return lists(QStringLiteral("👋")); }, 10000));

    // The back end holds a viewer to emoji too; the app's expressions go and come back plain.
    const OVRINResponseResultzqv letters = await([&](auto done) {
        OVRINLivingNetServicezqv::sendChatMsgWithRoomId(QString::number(id), QStringLiteral("hello"), QStringLiteral("TEXT"), done);
    });
    EXPECT_EQ(letters.responseCode, 1606);
    const OVRINResponseResultzqv expression = await([&](auto done) {
        OVRINLivingNetServicezqv::sendChatMsgWithRoomId(QString::number(id), QStringLiteral("%5Bemo%262%3B%5D"),
                                                        QStringLiteral("TEXT"), done);
    });
    EXPECT_EQ(expression.responseCode, 200);
    ASSERT_TRUE(spinUntil([&] { return lists(QStringLiteral("[emo&2;]")); }, 10000));
    // The room's host writes text.
    sandbox().control("POST", QStringLiteral("live/host"), {{"userId", session().user()->userId}, {"on", true}});
    const OVRINResponseResultzqv hostText = await([&](auto done) {
        OVRINLivingNetServicezqv::sendChatMsgWithRoomId(QString::number(id), QStringLiteral("Welcome, everyone!"),
                                                        QStringLiteral("TEXT"), done);
    });
    EXPECT_EQ(hostText.responseCode, 200);
    ASSERT_TRUE(spinUntil([&] { return lists(QStringLiteral("Welcome, everyone!")); }, 10000));
    for (const OVRINChatModelzqv& message : list->chatDatas())
        if (message.content == QLatin1String("Welcome, everyone!"))
            EXPECT_TRUE(message.isHost());
    render(QStringLiteral("live_room_chat.png"));
    // The host's line shows in the room with the host's name.
    ASSERT_TRUE(spinUntil([&] {
        for (platform::TableViewCell* cell : list->table()->visibleCells())
            if (static_cast<OVRINZegoLiveChatCell*>(cell)->contentTextLabel()->text().endsWith(
                    NSLocalizedString("Living_Host") + " Welcome, everyone!"))
                return true;
        return false;
    }, 5000));
}
