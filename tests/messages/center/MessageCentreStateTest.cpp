// The message centre's live state against the back end: a list catches up by the server's
// order (after the newest id it holds) and pages down before the oldest, whatever came
// meanwhile; a list nobody shows is read no more, so that the server takes nothing as read;
// the category rows and their counts follow the server.

#include "messages/core/center/MessageCentreState.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class MessageCentreLiveState : public messagetest::MessageSandboxSuite {
protected:
    void SetUp() override {
        MessageSandboxSuite::SetUp();
        MessageCentreState::resetShared();
    }
    void TearDown() override {
        MessageCentreState::resetShared();
        MessageSandboxSuite::TearDown();
    }
    static bool read(LiveState& state) {
        std::optional<bool> answered;
        state.refresh(RefreshCause::Shown, [&answered](bool ok) { answered = ok; });
        return spinUntil([&] { return answered.has_value(); }, 10000) && *answered;
    }
    static QStringList titles(const MessageCentreState::Messages& list) {
        QStringList out;
        for (const OVRINMessageListModelzqv& message : list.items())
            out.append(message.title);
        return out;
    }
    static qint64 unreadOf(const QString& code) {
        const auto row = MessageCentreState::shared().typeRow(code);
        return row ? row->unreadCount : -1;
    }
    static int unreadOnServer(const QString& type) {
        int unread = 0;
        for (const QJsonValue& message : serverMessages(type))
            unread += message.toObject().value("read").toBool() ? 0 : 1;
        return unread;
    }
};

} // namespace

// The newest page first; then what came since, by id, above it; then the older pages by id,
// below, nothing twice and nothing skipped although messages came between the pages.
TEST_F(MessageCentreLiveState, AListCatchesUpAfterItsNewestAndPagesDownBeforeItsOldest) {
    signInChatUser();
    for (int i = 1; i <= 23; ++i)
        addMessage("SYSTEM", QStringLiteral("m%1").arg(i), "text");
    const int total = int(serverMessages("SYSTEM").size());
    MessageCentreState& centre = MessageCentreState::shared();
    MessageCentreState::Messages& list = centre.list("SYSTEM");
    centre.follow("SYSTEM");
    ASSERT_TRUE(read(list));
    ASSERT_EQ(list.items().size(), int(MessageCentreState::kPageSize));
    EXPECT_EQ(titles(list).first(), "m23");
    EXPECT_TRUE(list.hasMore());

    sandbox().control("DELETE", "api/requests");
    addMessage("SYSTEM", "m24", "text");
    addMessage("SYSTEM", "m25", "text");
    centre.serverChanged("SYSTEM");
    ASSERT_TRUE(spinUntil([&] { return titles(list).value(0) == "m25" && !list.isReading(); }));
    EXPECT_EQ(titles(list).value(1), "m24");
    EXPECT_EQ(list.items().size(), int(MessageCentreState::kPageSize) + 2);
    EXPECT_FALSE(lastRequestTo("/front/message/list").value("sinceId").toString().isEmpty()) << "after the newest held";

    // One more comes before the older page is read: the page is by id, so it skips nothing.
    addMessage("SYSTEM", "m26", "text");
    std::optional<bool> older;
    list.readMore([&older](bool ok) { older = ok; });
    ASSERT_TRUE(spinUntil([&] { return older.has_value(); }));
    ASSERT_TRUE(*older);
    EXPECT_FALSE(list.hasMore());
    EXPECT_EQ(list.items().size(), total + 2) << "every message but the one not read yet";
    QList<qint64> ids;
    for (const OVRINMessageListModelzqv& message : list.items())
        ids.append(message.idField);
    for (qsizetype i = 1; i < ids.size(); ++i)
        EXPECT_GT(ids[i - 1], ids[i]);
    centre.serverChanged("SYSTEM");
    ASSERT_TRUE(spinUntil([&] { return titles(list).value(0) == "m26"; }));
    EXPECT_EQ(list.items().size(), total + 3);
    centre.release("SYSTEM");
}

// The counts follow the server; a list read (which the server takes as read) reads them
// again; a list its last screen let go is emptied and read no more when the server says it
// changed, so its new messages stay unread.
TEST_F(MessageCentreLiveState, CountsFollowTheServerAndAListNobodyShowsIsNotRead) {
    signInChatUser();
    addMessage("SYSTEM", "first", "text");
    MessageCentreState& centre = MessageCentreState::shared();
    ASSERT_TRUE(read(centre.types()));
    EXPECT_EQ(unreadOf("SYSTEM"), 1);
    addMessage("SYSTEM", "second", "text");
    centre.serverChanged("SYSTEM");
    ASSERT_TRUE(spinUntil([&] { return unreadOf("SYSTEM") == 2; }));

    MessageCentreState::Messages& list = centre.list("SYSTEM");
    centre.follow("SYSTEM");
    ASSERT_TRUE(read(list));
    EXPECT_TRUE(spinUntil([&] { return unreadOf("SYSTEM") == 0; })) << "read here, counted again";
    centre.release("SYSTEM");
    EXPECT_FALSE(list.isKnown());
    EXPECT_TRUE(list.items().isEmpty());

    sandbox().control("DELETE", "api/requests");
    addMessage("SYSTEM", "third", "text");
    centre.serverChanged("SYSTEM");
    ASSERT_TRUE(spinUntil([&] { return unreadOf("SYSTEM") == 1; }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(lastRequestTo("/front/message/list").isEmpty()) << "the list nobody shows is not read";
    EXPECT_EQ(unreadOnServer("SYSTEM"), 1);
}
