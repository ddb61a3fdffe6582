// The chat server's store: identities, conversations, one message per sender and client
// id, who hears of a message or a receipt, and what group roles allow.

#include "sandbox/desks/chat/ChatGroups.h"
#include "sandbox/desks/chat/ChatStore.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using sandbox::ChatGroups;
using sandbox::ChatIdentity;
using sandbox::ChatOutcome;
using sandbox::ChatStore;
using sandbox::SandboxDatabase;

namespace {

// Most tests work on the store and the groups directly, with no server or network between. The
// outcome of a call carries the result code, the stored data and the list of deliveries, and the
// tests read all three.
class ChatServerStore : public ::testing::Test {
protected:
    void SetUp() override {
        db = SandboxDatabase::open(testing_support::testDataDir() + QStringLiteral("/chat.sqlite3"));
        ASSERT_TRUE(db);
        store = std::make_unique<ChatStore>(*db, nullptr);
        groups = std::make_unique<ChatGroups>(*store);
    }

    // Builds a private text message addressed by identity. The chat id is left unset, so the store
    // has to find or open the conversation of the two. An empty client id marks a message that is
    // not guarded against repeats: two such sends are two messages.
    ChatStore::Outgoing text(qint64 from, qint64 to, const QString& content, const QString& clientMsgId = {}) {
        ChatStore::Outgoing out;
        out.imUserIdFrom = from;
        out.chatType = QStringLiteral("PRIVATE");
        out.imUserIdTo = to;
        out.fileType = QStringLiteral("TEXT");
        out.content = content;
        out.clientMsgId = clientMsgId;
        return out;
    }
    // A group message is addressed by its chat id alone, so the receiving identity is 0.
    ChatStore::Outgoing groupText(qint64 from, qint64 chatId, const QString& content) {
        ChatStore::Outgoing out = text(from, 0, content);
        out.chatType = QStringLiteral("GROUP");
        out.chatId = chatId;
        return out;
    }
    // Joins prefix and user into the full topic, for example "/topic/new_message_" and "10000001".
    // Order and duplicates are kept, so a user who would hear of something twice shows up twice.
    static QStringList reached(const ChatOutcome& outcome) {
        QStringList users;
        for (const auto& delivery : outcome.deliveries)
            users.append(delivery.topicPrefix + delivery.userId);
        return users;
    }

    // The order of these members matters: groups is built on the store and the store on the
    // database, and destruction runs the other way round.
    std::unique_ptr<SandboxDatabase> db;
    std::unique_ptr<ChatStore> store;
    std::unique_ptr<ChatGroups> groups;
};

} // namespace

TEST_F(ChatServerStore, SeedsComeOnceAndANewUserJoinsTheLoungeWithAWelcome) {
    const QList<ChatIdentity> support = store->identitiesOf(ChatStore::kSupportUserId);
    ASSERT_EQ(support.size(), 1);
    // A second store on the same database runs the seeding again. The count is then read through
    // the first store, and must still be one support identity.
    ChatStore again(*db, nullptr);
    EXPECT_EQ(store->identitiesOf(ChatStore::kSupportUserId).size(), 1);

    const ChatIdentity me = store->currentIdentity(QStringLiteral("10000001"));
    EXPECT_GT(me.imUserId, 50000000);
    // Asking for the current identity creates it on the first call and finds it on the later ones,
    // so the number stays the same.
    EXPECT_EQ(store->currentIdentity(QStringLiteral("10000001")).imUserId, me.imUserId);
    const QJsonArray mine = store->conversations(me.imUserId);
    // A new user starts with two conversations: the private one with support and the lounge group.
    ASSERT_EQ(mine.size(), 2);
    // Looking rows up by name keeps the test free of the order in which the conversations are
    // listed.
    QHash<QString, QJsonObject> byName;
    for (const QJsonValue& row : mine)
        byName.insert(row.toObject().value("name").toString(), row.toObject());
    ASSERT_TRUE(byName.contains("Ovrin Support"));
    EXPECT_EQ(byName.value("Ovrin Support").value("unreadCount").toInt(), 1);
    EXPECT_EQ(byName.value("Ovrin Support").value("type").toString(), "PRIVATE");
    ASSERT_TRUE(byName.contains(ChatStore::kLoungeName));
    EXPECT_EQ(byName.value(ChatStore::kLoungeName).value("type").toString(), "GROUP");
    // The chat id travels as a JSON number and is read as a double, which holds whole numbers
    // exactly up to 2^53.
    EXPECT_EQ(store->allMessages(qint64(byName.value(ChatStore::kLoungeName).value("chatId").toDouble())).size(), 4)
        << "the creation notice and three seeded lines";
    // Only the welcome counts as unread. The four lines already in the lounge were there before
    // the user joined and add nothing, so the total is 1 and not 5.
    EXPECT_EQ(store->unreadTotal(me.imUserId), 1);
}

TEST_F(ChatServerStore, OneMessagePerSenderAndClientId) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const ChatOutcome first = store->send(text(a.imUserId, b.imUserId, "once", "c-1"));
    ASSERT_TRUE(first.ok());
    // The lists are compared unsorted, so the sender's user has to come first and the recipient's
    // second.
    EXPECT_EQ(reached(first), QStringList({"/topic/new_message_10000001", "/topic/new_message_10000002"}));
    const ChatOutcome repeat = store->send(text(a.imUserId, b.imUserId, "once", "c-1"));
    ASSERT_TRUE(repeat.ok());
    // The repeat is answered with the message stored the first time, so a client that lost the
    // first answer still learns the id and place of its message.
    EXPECT_EQ(repeat.data, first.data);
    EXPECT_TRUE(repeat.deliveries.isEmpty()) << "a repeat is not delivered twice";
    // The client id counts only together with its sender: "c-1" from the other side is a new
    // message.
    const ChatOutcome otherSender = store->send(text(b.imUserId, a.imUserId, "mine", "c-1"));
    EXPECT_NE(otherSender.data.toObject().value("id"), first.data.toObject().value("id"));
    const qint64 chatId = qint64(first.data.toObject().value("chatId").toDouble());
    // Three sends succeeded, but the repeat stored nothing, which leaves "once" and "mine".
    EXPECT_EQ(store->allMessages(chatId).size(), 2);
}

// A message goes to every member's user once, the sender's own user too: the user's other
// devices show what this one sent. A user with two identities in a group hears of it once.
TEST_F(ChatServerStore, AMessageReachesEveryMembersUserOnceTheSendersOtherDevicesToo) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    // User 10000002 now has two identities, which is what sets the number of identities in a group
    // apart from the number of users to reach.
    const ChatIdentity bDesk = store->addIdentity(QStringLiteral("10000002"), QStringLiteral("Desk"), {QStringLiteral("SEARCH")});
    const ChatIdentity c = store->currentIdentity(QStringLiteral("10000003"));
    // The creator is not in the list of invited identities but becomes a member all the same. The
    // group ends up with four identities that belong to three users.
    const ChatOutcome made = groups->create(a.imUserId, "Both of b", "", {b.imUserId, bDesk.imUserId, c.imUserId});
    ASSERT_TRUE(made.ok()) << made.message.toStdString();
    const qint64 groupChat = qint64(made.data.toObject().value("chatId").toDouble());
    struct Case {
        const char* what;
        ChatStore::Outgoing outgoing;
        QStringList reached;
    };
    // The expected topics are written in sorted order, because the loop sorts what it got before
    // comparing.
    const QList<Case> cases{
        {"private", text(a.imUserId, b.imUserId, "to b"), {"/topic/new_message_10000001", "/topic/new_message_10000002"}},
        {"private, from the second identity", text(bDesk.imUserId, c.imUserId, "to c"),
         {"/topic/new_message_10000002", "/topic/new_message_10000003"}},
        {"group", groupText(a.imUserId, groupChat, "to all"),
         {"/topic/new_message_10000001", "/topic/new_message_10000002", "/topic/new_message_10000003"}},
        {"group, from a user with two identities in it", groupText(bDesk.imUserId, groupChat, "from the desk"),
         {"/topic/new_message_10000001", "/topic/new_message_10000002", "/topic/new_message_10000003"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ChatOutcome sent = store->send(each.outgoing);
        ASSERT_TRUE(sent.ok()) << sent.message.toStdString();
        QStringList users = reached(sent);
        // Sorting leaves the order of delivery open here but keeps duplicates, so a user reached
        // once per identity would still fail the comparison.
        users.sort();
        EXPECT_EQ(users, each.reached);
        // Every delivery must carry the same object the sender got back, with the same id, place
        // and time.
        for (const auto& delivery : sent.deliveries)
            EXPECT_EQ(delivery.body, sent.data.toObject()) << "each hears of the stored message itself";
    }
}

TEST_F(ChatServerStore, SendTimesOrderTheConversationEvenWithinOneMillisecond) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    double last = 0;
    // Twenty sends in a tight loop will often fall within one millisecond, so the clock alone
    // cannot give each a later time. The store has to move a time forward when it would equal the
    // one before.
    for (int i = 0; i < 20; ++i) {
        const ChatOutcome sent = store->send(text(a.imUserId, b.imUserId, QString::number(i)));
        // A refused send has no "sendTime" and reads as 0, so it fails the comparison below too.
        const double time = sent.data.toObject().value("sendTime").toDouble();
        EXPECT_GT(time, last);
        last = time;
    }
}

TEST_F(ChatServerStore, WhatASendNeedsToBeTaken) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity c = store->currentIdentity(QStringLiteral("10000003"));
    ChatStore::Outgoing system = text(a.imUserId, b.imUserId, "x");
    // A creation notice is written by the server itself; a client that sends one under its own
    // name is refused.
    system.fileType = QStringLiteral("GROUP_CREATED");
    EXPECT_EQ(store->send(system).code, ChatStore::kBadRequest);
    // Content of nothing but spaces counts as empty.
    EXPECT_EQ(store->send(text(a.imUserId, b.imUserId, "  ")).code, ChatStore::kBadRequest);
    // A picture needs an address, and this one has none.
    ChatStore::Outgoing picture = text(a.imUserId, b.imUserId, "");
    picture.fileType = QStringLiteral("IMAGE");
    EXPECT_EQ(store->send(picture).code, ChatStore::kBadRequest);
    // No identity has the number 42. That is answered as unknown, not as a bad request.
    EXPECT_EQ(store->send(text(a.imUserId, 42, "nobody")).code, ChatStore::kUnknown);
    // When a message names both an identity and a user, they must belong together. Identity b is
    // user 10000002, so naming 10000003 beside it is refused.
    ChatStore::Outgoing wrongUser = text(a.imUserId, b.imUserId, "x");
    wrongUser.userIdTo = QStringLiteral("10000003");
    EXPECT_EQ(store->send(wrongUser).code, ChatStore::kUnknown);

    const qint64 abChat = qint64(store->send(text(a.imUserId, b.imUserId, "ab")).data.toObject().value("chatId").toDouble());
    // The message names the chat of a and b directly, but its sender belongs to neither side. The
    // chat exists, so the answer is forbidden and not unknown.
    ChatStore::Outgoing intrusion = text(c.imUserId, 0, "in");
    intrusion.chatId = abChat;
    EXPECT_EQ(store->send(intrusion).code, ChatStore::kForbidden);
}

TEST_F(ChatServerStore, AReceiptGoesToTheSenderAndMarksOnlyTheOtherSidesMessages) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const qint64 chatId = qint64(store->send(text(a.imUserId, b.imUserId, "from a")).data.toObject().value("chatId").toDouble());
    // A message in the other direction lands in the same conversation. It is the control: b
    // reading the chat must not mark what b wrote.
    store->send(text(b.imUserId, a.imUserId, "from b"));
    const ChatOutcome read = store->readAck(chatId, b.imUserId);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(reached(read), QStringList({"/topic/message_read_ack_10000001"}));
    // The receipt goes to a but names b, the reader, in "imUserIdTo".
    EXPECT_EQ(read.deliveries.first().body.value("imUserIdTo").toInteger(), b.imUserId);
    const QJsonArray messages = store->allMessages(chatId);
    // allMessages() answers oldest first, so row 0 is the message from a, now read.
    EXPECT_EQ(messages.at(0).toObject().value("messageAckStatus").toString(), "READ");
    // The unread message has no status field at all, so a client has to treat a missing field as
    // not read.
    EXPECT_FALSE(messages.at(1).toObject().contains("messageAckStatus"));
    const ChatIdentity c = store->currentIdentity(QStringLiteral("10000003"));
    EXPECT_EQ(store->readAck(chatId, c.imUserId).code, ChatStore::kForbidden);
}

TEST_F(ChatServerStore, GroupRolesDecideWhoMayDoWhat) {
    const ChatIdentity owner = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity admin = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity member = store->currentIdentity(QStringLiteral("10000003"));
    // The owner is not in the list of members yet is counted among them, hence three deliveries
    // below for two invited identities.
    const ChatOutcome made = groups->create(owner.imUserId, "Desk", "", {admin.imUserId, member.imUserId});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.deliveries.size(), 3) << "the creation notice reaches every member";
    const qint64 groupId = qint64(made.data.toObject().value("groupId").toDouble());
    const qint64 chatId = qint64(made.data.toObject().value("chatId").toDouble());
    // setRoles() takes the id of the membership record, not the identity's number, so the record
    // has to be looked up first.
    const auto adminRecord = groups->member(groupId, admin.imUserId);
    ASSERT_TRUE(adminRecord);
    // The same change is tried first by a plain member and then by the owner. Role 2 is what lets
    // the identity mute others and speak in a muted group further down.
    EXPECT_FALSE(groups->setRoles(member.imUserId, groupId, {adminRecord->recordId}, 2).ok());
    ASSERT_TRUE(groups->setRoles(owner.imUserId, groupId, {adminRecord->recordId}, 2).ok());

    EXPECT_FALSE(groups->setBanned(member.imUserId, groupId, admin.imUserId, true).ok());
    ASSERT_TRUE(groups->setBanned(admin.imUserId, groupId, member.imUserId, true).ok());
    // One message is kept and sent several times with only its sender changed, so each answer
    // depends on the role and the mute alone. It has no client id, so no send counts as a repeat.
    ChatStore::Outgoing said;
    said.imUserIdFrom = member.imUserId;
    said.chatType = QStringLiteral("GROUP");
    said.chatId = chatId;
    said.fileType = QStringLiteral("TEXT");
    said.content = QStringLiteral("let me speak");
    EXPECT_EQ(store->send(said).code, ChatStore::kBanned);
    EXPECT_TRUE(groups->bannedStatus(groupId, member.imUserId).data.toBool());
    // The member's own ban is lifted first, so that the next refusal can come only from the mute
    // on the whole group.
    ASSERT_TRUE(groups->setBanned(admin.imUserId, groupId, member.imUserId, false).ok());
    ASSERT_TRUE(groups->updateInfo(owner.imUserId, groupId, {{"allBanned", true}}).ok());
    EXPECT_EQ(store->send(said).code, ChatStore::kBanned);
    said.imUserIdFrom = admin.imUserId;
    EXPECT_TRUE(store->send(said).ok()) << "administrators speak while the group is muted";

    // The outcome is not looked at here, only that the owner is still a member afterwards.
    groups->removeMembers(admin.imUserId, groupId, {owner.imUserId});
    EXPECT_TRUE(groups->member(groupId, owner.imUserId)) << "nobody removes the owner";
    EXPECT_FALSE(groups->removeMembers(member.imUserId, groupId, {admin.imUserId}).ok());
    // An owner cannot walk out and leave the group without one; the way to end it is to remove the
    // group, which an administrator may not do.
    EXPECT_FALSE(groups->exit(owner.imUserId, groupId).ok());
    EXPECT_FALSE(groups->remove(admin.imUserId, groupId).ok());
    ASSERT_TRUE(groups->remove(owner.imUserId, groupId).ok());
    // Removing the group takes its conversation away too, so the chat id no longer finds anything.
    EXPECT_FALSE(store->chat(chatId));
}

TEST_F(ChatServerStore, CategoriesBelongToTheirIdentity) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const qint64 chatId = qint64(store->send(text(a.imUserId, b.imUserId, "x")).data.toObject().value("chatId").toDouble());
    ASSERT_TRUE(groups->addCategory(a.imUserId, "Clients", {chatId}).ok());
    // The category's id is read back from the list. It is the only category a has, so the first
    // row is the right one.
    const qint64 categoryId = qint64(groups->categories(a.imUserId).first().toObject().value("chatCategoryId").toDouble());
    EXPECT_FALSE(groups->renameCategory(b.imUserId, categoryId, "Mine now").ok());
    EXPECT_FALSE(groups->deleteCategory(b.imUserId, categoryId).ok());
    // With a category id, conversations() lists only the chats filed under it. The one chat is
    // still there after the two refused attempts by b.
    EXPECT_EQ(store->conversations(a.imUserId, categoryId).size(), 1);
    const ChatIdentity c = store->currentIdentity(QStringLiteral("10000003"));
    // User 10000003 has just appeared, so its only private conversation is the welcome from
    // support, and a has no part in it.
    qint64 theirWelcome = 0;
    for (const QJsonValue& row : store->conversations(c.imUserId))
        if (row.toObject().value("type").toString() == "PRIVATE")
            theirWelcome = qint64(row.toObject().value("chatId").toDouble());
    // If no chat had been found, the refusal below would be for an unknown chat and would prove
    // nothing about whose conversation it is.
    ASSERT_NE(theirWelcome, 0);
    qint64 lounge = 0;
    // The lounge is the only group a belongs to, so the type is enough to find it.
    for (const QJsonValue& row : store->conversations(a.imUserId))
        if (row.toObject().value("type").toString() == "GROUP")
            lounge = qint64(row.toObject().value("chatId").toDouble());
    EXPECT_FALSE(groups->addChats(a.imUserId, {categoryId}, {theirWelcome}).ok()) << "not a's conversation";
    EXPECT_FALSE(groups->addChats(a.imUserId, {categoryId}, {qint64(999999)}).ok());
    EXPECT_TRUE(groups->addChats(a.imUserId, {categoryId}, {lounge}).ok());
    // The chat was filed under the category when that was created, so it cannot be added a second
    // time.
    EXPECT_EQ(groups->categories(a.imUserId, {chatId}).first().toObject().value("canAdd").toBool(), false);
}

TEST_F(ChatServerStore, SearchKeywordsAreTextNotPatterns) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    store->send(text(a.imUserId, b.imUserId, "gain of 100% today"));
    store->send(text(a.imUserId, b.imUserId, "nothing here"));
    // Taken as an SQL LIKE pattern, "%" would match every message. As plain text it is found only
    // in "gain of 100% today", so one conversation comes back with a count of 1.
    const QJsonArray percent = store->searchHistoryCounts(a.imUserId, QStringLiteral("%"));
    ASSERT_EQ(percent.size(), 1);
    EXPECT_EQ(percent.first().toObject().value("count").toInt(), 1);
    // As a pattern, "_o_" would match the "not" in "nothing here". As text it occurs nowhere.
    EXPECT_TRUE(store->searchHistoryCounts(a.imUserId, QStringLiteral("_o_")).isEmpty());
    // The flag starts as true, so that the false checked below must have been written by the
    // search.
    bool more = true;
    EXPECT_EQ(store->searchUsers(a.imUserId, QStringLiteral("%"), 1, 20, &more).size(), 0);
    EXPECT_FALSE(more);
    // A name that does exist is found, so the empty result for "%" does not come from a search
    // that finds nobody.
    EXPECT_EQ(store->searchUsers(a.imUserId, QStringLiteral("Mia"), 1, 20, &more).size(), 1);
}

// Other clients' videos, files and cards: a file needs its name and size, every kind its
// address, and the data travels with the message; a text message carries none.
TEST_F(ChatServerStore, VideoFileAndCardMessagesKeepTheirData) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    ChatStore::Outgoing file = text(a.imUserId, b.imUserId, "report.html");
    file.fileType = QStringLiteral("FILE");
    file.fileUrl = QStringLiteral("http://127.0.0.1/media/chat/files/report.html");
    // The extension is a string that itself holds JSON, not a nested object. That is why it is
    // parsed a second time when read back from the stored message.
    file.extension = QStringLiteral(R"({"n":"report.html","s":2048,"x":3})");
    const ChatOutcome stored = store->send(file);
    ASSERT_TRUE(stored.ok()) << stored.message.toStdString();
    const QJsonObject data = QJsonDocument::fromJson(stored.data.toObject().value("extension").toString().toUtf8()).object();
    EXPECT_EQ(data.value("n").toString(), "report.html");
    EXPECT_EQ(data.value("s").toInt(), 2048);

    struct Case {
        QString fileType;
        QString fileUrl;
        QString extension;
        bool accepted;
    };
    const QString address = QStringLiteral("http://127.0.0.1/media/chat/video/a.mp4");
    // The refused rows each lack one thing: a FILE without its name, without its size, or with
    // data that does not parse, and a VIDEO without an address. A VIDEO needs no data, and
    // LOCATION is refused even with an address because it is not a kind the store takes.
    for (const Case& c : QList<Case>{{"FILE", address, R"({"s":2048})", false},
                                     {"FILE", address, R"({"n":"a.pdf"})", false},
                                     {"FILE", address, "not json", false},
                                     {"VIDEO", "", "", false},
                                     {"VIDEO", address, "", true},
                                     {"SHARE", address, R"({"summary":"s","source":"src"})", true},
                                     {"LOCATION", address, "", false}}) {
        ChatStore::Outgoing out = text(a.imUserId, b.imUserId, "x");
        out.fileType = c.fileType;
        out.fileUrl = c.fileUrl;
        out.extension = c.extension;
        EXPECT_EQ(store->send(out).ok(), c.accepted) << c.fileType.toStdString() << " " << c.extension.toStdString();
    }
    ChatStore::Outgoing plain = text(a.imUserId, b.imUserId, "hello");
    // Data on a text message is dropped without a word; the send itself still succeeds.
    plain.extension = QStringLiteral(R"({"n":"x"})");
    const ChatOutcome said = store->send(plain);
    ASSERT_TRUE(said.ok());
    EXPECT_FALSE(said.data.toObject().contains("extension")) << "a text keeps no data of its own";
}

TEST_F(ChatServerStore, OnlyStaffAccountsSeeAMembersPhone) {
    const ChatIdentity me = store->currentIdentity(QStringLiteral("10000001"));
    EXPECT_FALSE(me.permissions.contains("PRIVATE_CHAT_USER_INFO")) << "a new identity is a member, not staff";
    const ChatIdentity support = store->identitiesOf(ChatStore::kSupportUserId).first();
    ASSERT_TRUE(support.permissions.contains("PRIVATE_CHAT_USER_INFO"));
    bool more = false;
    // If the search found nothing, the chain of conversions would end in 0, which the assertion
    // below catches.
    const qint64 lounge = qint64(groups->searchGroups(me.imUserId, ChatStore::kLoungeName, 1, 10, &more)
                                     .first()
                                     .toObject()
                                     .value("groupId")
                                     .toDouble());
    ASSERT_GT(lounge, 0);
    struct Case {
        const char* viewer;
        qint64 imUserId;
        bool seesPhones;
    };
    // The same two calls are made for both viewers, so the difference in the answers comes from
    // the viewer's permissions alone.
    for (const Case& c : {Case{"member", me.imUserId, false}, Case{"staff", support.imUserId, true}}) {
        const ChatOutcome list = groups->memberList(c.imUserId, lounge, 1, 50, std::nullopt);
        ASSERT_TRUE(list.ok()) << c.viewer;
        const QJsonArray rows = list.data.toObject().value("list").toArray();
        // The minimum keeps the loop below from passing on an empty list.
        ASSERT_GE(rows.size(), 4) << c.viewer;
        // For a plain member the "mobile" field is left out altogether, not sent blank. This
        // includes the viewer's own row.
        for (const QJsonValue& row : rows)
            EXPECT_EQ(row.toObject().contains("mobile"), c.seesPhones) << c.viewer;
        // Each viewer looks at somebody else: the member at support, and support at the member.
        const ChatOutcome one = groups->memberInfo(c.imUserId, lounge, support.imUserId == c.imUserId ? me.imUserId : support.imUserId);
        ASSERT_TRUE(one.ok()) << c.viewer;
        EXPECT_EQ(one.data.toObject().contains("mobile"), c.seesPhones) << c.viewer;
    }
}

TEST_F(ChatServerStore, AMemberMayInviteOnlyThoseItTalksWith) {
    const ChatIdentity me = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity friendOfMine = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity stranger = store->currentIdentity(QStringLiteral("10000003"));
    // This message opens the private conversation that makes the friend eligible. The stranger
    // gets none.
    ASSERT_TRUE(store->send(text(me.imUserId, friendOfMine.imUserId, "hi")).ok());
    // The group starts with its owner alone, so nobody is missing from the list merely for having
    // joined already.
    const ChatOutcome made = groups->create(me.imUserId, "Desk", "", {});
    ASSERT_TRUE(made.ok());
    const qint64 groupId = qint64(made.data.toObject().value("groupId").toDouble());
    const ChatOutcome listed = groups->canAddList(me.imUserId, groupId, 1, 50);
    ASSERT_TRUE(listed.ok());
    QList<qint64> ids;
    for (const QJsonValue& row : listed.data.toObject().value("list").toArray())
        ids.append(qint64(row.toObject().value("imUserId").toDouble()));
    EXPECT_TRUE(ids.contains(friendOfMine.imUserId));
    EXPECT_FALSE(ids.contains(stranger.imUserId)) << "no private chat with that one";
    EXPECT_FALSE(ids.contains(me.imUserId));
    // The support identity wrote the welcome; the seeded traders and everybody else on the
    // server stay unlisted.
    const qint64 support = store->identitiesOf(ChatStore::kSupportUserId).first().imUserId;
    // The ids are sorted to leave the order of the listing open. The expected list names support
    // first, which relies on the seeded identity having a lower number than one created later.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{support, friendOfMine.imUserId}));
}

TEST_F(ChatServerStore, ARefusedRemovalIsRefusedAndRemovesNobody) {
    const ChatIdentity owner = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity admin = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity member = store->currentIdentity(QStringLiteral("10000003"));
    const ChatIdentity other = store->currentIdentity(QStringLiteral("10000004"));
    const ChatOutcome made = groups->create(owner.imUserId, "Desk", QString(), {admin.imUserId, member.imUserId, other.imUserId});
    ASSERT_TRUE(made.ok()) << "a group without a picture is made: " << made.message.toStdString();
    const qint64 groupId = qint64(made.data.toObject().value("groupId").toDouble());
    ASSERT_TRUE(groups->setRoles(owner.imUserId, groupId, {groups->member(groupId, admin.imUserId)->recordId}, 2).ok());
    struct Case {
        const char* name;
        qint64 actor;
        QList<qint64> targets;
    };
    // Each row breaks one rule. The second and the fourth mix a target that could be removed with
    // one that cannot: the whole call has to fail, and the plain member named beside the owner
    // must stay. An empty list is refused as well, not taken as done.
    const QList<Case> refused{
        {"a plain member removes", member.imUserId, {other.imUserId}},
        {"an administrator removes the owner among others", admin.imUserId, {member.imUserId, owner.imUserId}},
        {"an administrator removes an administrator", admin.imUserId, {admin.imUserId}},
        {"someone not in the group", owner.imUserId, {member.imUserId, 123}},
        {"nobody named", owner.imUserId, {}},
    };
    for (const Case& c : refused) {
        const ChatOutcome outcome = groups->removeMembers(c.actor, groupId, c.targets);
        EXPECT_FALSE(outcome.ok()) << c.name;
        EXPECT_FALSE(outcome.message.isEmpty()) << c.name;
        // All four are looked up after every case, so a removal that went halfway shows at once
        // and no case changes the group for the next.
        for (qint64 who : {owner.imUserId, admin.imUserId, member.imUserId, other.imUserId})
            EXPECT_TRUE(groups->member(groupId, who)) << c.name;
    }
    // Two plain members go in one call, which shows that the administrator does have the right and
    // that the refusals above came from their targets.
    ASSERT_TRUE(groups->removeMembers(admin.imUserId, groupId, {member.imUserId, other.imUserId}).ok());
    EXPECT_FALSE(groups->member(groupId, member.imUserId));
    EXPECT_FALSE(groups->member(groupId, other.imUserId));
}

TEST_F(ChatServerStore, AGroupSendIsAllOrNoneAndStoredOncePerClientId) {
    const ChatIdentity me = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000003"));
    // Each of the two chats starts with one message, so the counts further down begin at 1.
    const qint64 chatA = qint64(store->send(text(me.imUserId, a.imUserId, "hi")).data.toObject().value("chatId").toDouble());
    const qint64 chatB = qint64(store->send(text(me.imUserId, b.imUserId, "hi")).data.toObject().value("chatId").toDouble());
    const auto countIn = [this](qint64 chatId) { return store->allMessages(chatId).size(); };
    // Counts the batches on record for the sender, read as one page of up to 50.
    const auto records = [this, &me] {
        bool more = false;
        return groups->batchRecords(me.imUserId, QString(), 1, 50, &more).size();
    };

    // The second target passes the first look but its send is refused: the first stays unsent.
    const ChatOutcome refused = groups->batchSend(me.imUserId, {{chatA, 0, {}}, {0, b.imUserId, QStringLiteral("nobody")}}, {},
                                                  "TEXT", "to all", {}, "A,B", {});
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.message.startsWith("Nothing was sent")) << refused.message.toStdString();
    EXPECT_TRUE(refused.deliveries.isEmpty());
    // Only the "hi" is there: the message to the first chat was not kept, and no batch was
    // recorded.
    EXPECT_EQ(countIn(chatA), 1);
    EXPECT_EQ(records(), 0);

    // No names given: stored whole all the same.
    const ChatOutcome first = groups->batchSend(me.imUserId, {{chatA, 0, {}}, {chatB, 0, {}}}, {}, "TEXT", "to all", {}, QString(),
                                                {}, QStringLiteral("batch-1"));
    ASSERT_TRUE(first.ok()) << first.message.toStdString();
    // The sender's user appears twice, once for each chat, because two separate messages were
    // stored.
    EXPECT_EQ(reached(first), QStringList({"/topic/new_message_10000001", "/topic/new_message_10000002",
                                           "/topic/new_message_10000001", "/topic/new_message_10000003"}))
        << "each chat's message to its member and to the sender's other devices";
    // The same client id for the batch makes this a repeat: it succeeds and answers with the first
    // record, but stores and delivers nothing.
    const ChatOutcome again = groups->batchSend(me.imUserId, {{chatA, 0, {}}, {chatB, 0, {}}}, {}, "TEXT", "to all", {}, QString(),
                                                {}, QStringLiteral("batch-1"));
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.deliveries.isEmpty()) << "a repeat is not delivered again";
    EXPECT_EQ(again.data.toObject().value("batchSendRecordId"), first.data.toObject().value("batchSendRecordId"));
    // Each chat holds the "hi" and one "to all". Without the check on the batch's client id there
    // would be three.
    EXPECT_EQ(countIn(chatA), 2);
    EXPECT_EQ(countIn(chatB), 2);
    EXPECT_EQ(records(), 1);
}

TEST_F(ChatServerStore, AMessageShowsAnUploadOnlyByItsOwnName) {
    const ChatIdentity sender = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity member = store->currentIdentity(QStringLiteral("10000002"));
    ChatStore::Outgoing named = text(sender.imUserId, member.imUserId, QStringLiteral("voice"));
    named.fileType = QStringLiteral("AUDIO");
    // An address that only ends like one of this server's uploads is no upload of it.
    named.fileUrl = QStringLiteral("http://elsewhere.example/uploads/0a1b2c3d-private.jpg");
    // The message is taken, but uploadName is left empty. The send does not work out an upload
    // from the address.
    ASSERT_TRUE(store->send(named).ok());
    EXPECT_FALSE(store->seesUpload(QStringLiteral("10000002"), QStringLiteral("0a1b2c3d-private.jpg")));
    // Even the sender is refused, and the shorter name shows that the end of a name is not enough
    // to match.
    EXPECT_FALSE(store->seesUpload(QStringLiteral("10000001"), QStringLiteral("private.jpg")));
    // The upload the sender's side found is the one the conversation's members see.
    named.fileUrl = QStringLiteral("http://127.0.0.1:1/uploads/0a1b2c3d-private.jpg");
    // This field is what ties the message to the upload; seesUpload() goes by it and by who takes
    // part in the conversation.
    named.uploadName = QStringLiteral("0a1b2c3d-private.jpg");
    ASSERT_TRUE(store->send(named).ok());
    EXPECT_TRUE(store->seesUpload(QStringLiteral("10000002"), QStringLiteral("0a1b2c3d-private.jpg")));
    // The match is on the full name, so the tail "private.jpg" finds nothing even for a member who
    // may see the upload.
    EXPECT_FALSE(store->seesUpload(QStringLiteral("10000002"), QStringLiteral("private.jpg")));
    // The right name does not help a user outside the conversation.
    EXPECT_FALSE(store->seesUpload(QStringLiteral("10000003"), QStringLiteral("0a1b2c3d-private.jpg")));
}

TEST_F(ChatServerStore, MessagesOfAnEarlierStoreNameTheUploadsTheirSendersOwned) {
    const ChatIdentity sender = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity member = store->currentIdentity(QStringLiteral("10000002"));
    // Neither message names its upload, as was the case before the store kept such names. Only the
    // address says which file is meant.
    ChatStore::Outgoing own = text(sender.imUserId, member.imUserId, QStringLiteral("mine"));
    own.fileType = QStringLiteral("IMAGE");
    own.fileUrl = QStringLiteral("http://127.0.0.1:1/uploads/0a1b-own.jpg");
    ASSERT_TRUE(store->send(own).ok());
    ChatStore::Outgoing others = own;
    others.content = QStringLiteral("someone else's");
    others.fileUrl = QStringLiteral("http://elsewhere.example/uploads/0a1b-theirs.jpg");
    ASSERT_TRUE(store->send(others).ok());
    // The store as it was before messages named their uploads, beside the upload folder's table.
    store.reset();
    groups.reset();
    // An index goes before its column because SQLite refuses to drop a column that is still
    // indexed. Setting the chat area back to version 3 makes the next store treat the database as
    // an earlier one and run the upgrade. Of the two uploads, the first belongs to the sender of
    // both messages and the second to user 10000003.
    ASSERT_TRUE(db->execute(QStringLiteral("DROP INDEX messages_by_chat_seq; ALTER TABLE messages DROP COLUMN seq;"
                                           "DROP INDEX messages_by_upload; ALTER TABLE messages DROP COLUMN upload_name;"
                                           "UPDATE schema_versions SET version = 3 WHERE area = 'chat';"
                                           "CREATE TABLE uploads (name TEXT PRIMARY KEY, user_id TEXT NOT NULL);"
                                           "INSERT INTO uploads VALUES ('0a1b-own.jpg', '10000001'), ('0a1b-theirs.jpg', '10000003');")));
    // Building the store is what runs the upgrade. The groups object stays empty, as nothing below
    // uses it.
    store = std::make_unique<ChatStore>(*db, nullptr);
    // The upgrade takes the name from the address, and the sender owns that upload, so the other
    // member may see it.
    EXPECT_TRUE(store->seesUpload(QStringLiteral("10000002"), QStringLiteral("0a1b-own.jpg")));
    // Here the address names an upload of user 10000003, but the message came from 10000001. The
    // upgrade leaves it unnamed, since otherwise writing an address would be enough to open
    // someone else's file.
    EXPECT_FALSE(store->seesUpload(QStringLiteral("10000002"), QStringLiteral("0a1b-theirs.jpg")));
}

// Each conversation numbers its messages from 1 in the order they were stored, system
// notices included; a client asks for what came after the last place it was given and
// gets every later message, oldest first up to the count, answered newest first; a
// deleted message keeps its place and is not answered.
TEST_F(ChatServerStore, MessagesHaveTheirPlaceInTheConversationAndComeAfterAPlace) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const ChatIdentity c = store->currentIdentity(QStringLiteral("10000003"));
    QList<QJsonObject> sent;
    // Odd numbers go from a to b and even ones from b to a, so the places must run across both
    // senders and not be counted for each.
    for (int i = 1; i <= 5; ++i)
        sent.append(store->send(text(i % 2 ? a.imUserId : b.imUserId, i % 2 ? b.imUserId : a.imUserId,
                                     QStringLiteral("m%1").arg(i)))
                        .data.toObject());
    // Another conversation counts on its own.
    const QJsonObject elsewhere = store->send(text(a.imUserId, c.imUserId, "elsewhere")).data.toObject();
    EXPECT_EQ(elsewhere.value("seq").toInteger(), 1);
    const qint64 chatId = sent.first().value("chatId").toInteger();
    for (int i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].value("seq").toInteger(), i + 1) << i;
    // The client id makes the second send a repeat. It answers with place 6 again and uses up no
    // place of its own.
    EXPECT_EQ(store->send(text(a.imUserId, b.imUserId, "m1 again", "c-9")).data.toObject().value("seq").toInteger(), 6);
    EXPECT_EQ(store->send(text(a.imUserId, b.imUserId, "m1 again", "c-9")).data.toObject().value("seq").toInteger(), 6)
        << "a repeat keeps the first place";

    // Index 3 is "m4", which b sent, so b is the one who deletes it. Its place 4 stays empty.
    ASSERT_TRUE(store->deleteMessage(b.imUserId, sent[3].value("id").toString().toLongLong(), chatId).ok());
    const auto contents = [](const QJsonArray& list) {
        QStringList out;
        for (const QJsonValue& row : list)
            out.append(row.toObject().value("content").toString());
        return out;
    };
    // After place 2 come 3, 5 and 6, because 4 was deleted. They are answered as 6, 5, 3.
    EXPECT_EQ(contents(store->messagesAfterSeq(chatId, 2, 100)), QStringList({"m1 again", "m5", "m3"}))
        << "newest first, the deleted fourth left out";
    // The count of 2 takes the oldest messages after the place, "m1" and "m2", and only then turns
    // them round. Taking the newest two instead would leave a gap that a client moving forward
    // from its last place would never fill.
    EXPECT_EQ(contents(store->messagesAfterSeq(chatId, 0, 2)), QStringList({"m2", "m1"})) << "the first two after the place";
    // Place 6 is the last one given, so asking after it answers with nothing; the place itself is
    // not included.
    EXPECT_TRUE(store->messagesAfterSeq(chatId, 6, 100).isEmpty());

    const ChatOutcome made = groups->create(a.imUserId, "Desk", QString(), {b.imUserId});
    ASSERT_TRUE(made.ok());
    const qint64 groupChat = made.data.toObject().value("chatId").toInteger();
    const QJsonArray group = store->allMessages(groupChat);
    ASSERT_FALSE(group.isEmpty());
    EXPECT_EQ(group.first().toObject().value("seq").toInteger(), 1) << "the creation notice has the first place";
}

// A database written before messages had places gets them, in the order they were stored.
TEST_F(ChatServerStore, AnEarlierDatabaseGetsThePlacesOfItsMessages) {
    const ChatIdentity a = store->currentIdentity(QStringLiteral("10000001"));
    const ChatIdentity b = store->currentIdentity(QStringLiteral("10000002"));
    const qint64 chatId = store->send(text(a.imUserId, b.imUserId, "first")).data.toObject().value("chatId").toInteger();
    store->send(text(b.imUserId, a.imUserId, "second"));
    store->send(text(a.imUserId, b.imUserId, "third"));
    // As the database stood before: no places, the chat area at its fourth version.
    store.reset();
    groups.reset();
    // The index has to go first, since SQLite does not drop a column that an index still uses.
    ASSERT_TRUE(db->execute(QStringLiteral("DROP INDEX messages_by_chat_seq")));
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE messages DROP COLUMN seq")));
    // The version is what tells the next store that the upgrade adding the places has yet to run.
    // Dropping the column alone would not say so.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE schema_versions SET version = 4 WHERE area = 'chat'")));
    // The constructor upgrades the database before anything is read from it.
    store = std::make_unique<ChatStore>(*db, nullptr);
    QList<qint64> places;
    QStringList order;
    for (const QJsonValue& row : store->allMessages(chatId)) {
        places.append(row.toObject().value("seq").toInteger());
        order.append(row.toObject().value("content").toString());
    }
    // The order is checked beside the numbers, because 1, 2, 3 handed out to the wrong messages
    // would pass on the numbers alone.
    EXPECT_EQ(order, QStringList({"first", "second", "third"}));
    EXPECT_EQ(places, QList<qint64>({1, 2, 3}));
    // Counting goes on after the places the upgrade gave, so the next message gets 4 and does not
    // start again at 1.
    EXPECT_EQ(store->send(text(b.imUserId, a.imUserId, "fourth")).data.toObject().value("seq").toInteger(), 4);
}
