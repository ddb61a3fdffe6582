// The live records as the mapper fills them from the live service's replies.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/chatroom/OVRINChatroomMicModel.h"
#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Checks how the live records are filled from JSON and how they turn the service's words into
// numbers and flags, with no back end involved. Most tests pass a literal through jsonOf and the
// model mapper; the word tables set the text field directly and call the reader on it. Text that
// does not parse gives an empty object here, so a slip in a literal shows up as fields left at
// their defaults.
QJsonObject jsonOf(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

} // namespace

TEST(LiveRecords, ARecordDetailBuildsItsSymbolsFromTheCategoryList) {
    const auto record = platform::modelFromJson<OVRINLivingPlaybackModelzqv>(jsonOf(R"({
        "id": 1001, "teacherId": "70001", "status": "LIVING", "liveTime": 1700000000000,
        "categoryList": [{"symbolCode": "XAUUSD", "desc": "Gold"}, 7, {"symbolCode": "EURUSD"}]})"));
    EXPECT_EQ(record.id, 1001);
    EXPECT_EQ(record.teacherId, 70001) << "text is read as a number";
    EXPECT_EQ(record.liveTime, QStringLiteral("1700000000000")) << "a number is read as text";
    ASSERT_TRUE(record.categoryModelList());
    // Three elements go in and two come out: the 7 is dropped and EURUSD moves up to index 1. The
    // size is asserted because the next lines index the list.
    ASSERT_EQ(record.categoryModelList()->size(), 2) << "an element that is no symbol is skipped";
    EXPECT_EQ(record.categoryModelList()->at(0)->symbolCode, QStringLiteral("XAUUSD"));
    EXPECT_EQ(record.categoryModelList()->at(1)->symbolCode, QStringLiteral("EURUSD"));

    const auto empty = platform::modelFromJson<OVRINLivingPlaybackModelzqv>(jsonOf(R"({"categoryList": []})"));
    // Absent, not a list of size 0, so code that reads the symbols has to test for them first.
    EXPECT_FALSE(empty.categoryModelList()) << "an empty list leaves the symbols absent";
}

TEST(LiveRecords, StatusAndBanWordsAreReadExactly) {
    struct Case {
        const char* status;
        unsigned expected;
    };
    // 0 stands for NOTICE as well as for words that are not recognised, so the number alone cannot
    // tell these apart. "living" gives 0 because case counts.
    for (const Case& c : {Case{"LIVING", 1}, Case{"END", 2}, Case{"NOTICE", 0}, Case{"living", 0}, Case{"", 0}}) {
        OVRINLivingPlaybackModelzqv record;
        record.status = QString::fromLatin1(c.status);
        EXPECT_EQ(record.u_status(), c.expected) << c.status;
    }
    // Near misses on purpose: "enable" rules out a match that ignores case, and "ENABLED" one that
    // looks at the beginning alone.
    for (const char* ban : {"DISABLE", "", "enable", "ENABLED"}) {
        OVRINLivingPlaybackModelzqv record;
        record.banStatus = QString::fromLatin1(ban);
        EXPECT_FALSE(record.u_banStatus()) << ban;
    }
    OVRINLivingPlaybackModelzqv open;
    open.banStatus = QStringLiteral("ENABLE");
    EXPECT_TRUE(open.u_banStatus());
}

TEST(LiveRecords, ALiveItemKeepsItsSubscriptionAsANumberAndAPreviewAsAFlag) {
    const auto live = platform::modelFromJson<OVRINLivingListModelzqv>(jsonOf(R"({"id": 3, "subscribeFlag": 1})"));
    EXPECT_EQ(live.subscribeFlag, 1);
    // The same key as above lands in a different type: the list item keeps the number 1, the
    // preview a bool.
    const auto preview = platform::modelFromJson<OVRINLivingBroadcastModelzqv>(jsonOf(R"({"id": 3, "subscribeFlag": true})"));
    EXPECT_TRUE(preview.subscribeFlag);
}

TEST(LiveRecords, MicEventWordsMeanTheirOperationNumbers) {
    struct Case {
        const char* word;
        MicEventKind kind;
    };
    const QList<Case> cases = {
        {"ACCEPT", MicEventKind::Accept}, {"REQUEST", MicEventKind::Request}, {"CANCEL", MicEventKind::Cancel},
        {"END", MicEventKind::End},       {"REJECT", MicEventKind::Reject},   {"CLOSE_MIC", MicEventKind::CloseMic},
        {"OPEN_MIC", MicEventKind::OpenMic}, {"accept", MicEventKind::None},  {"", MicEventKind::None},
    };
    for (const Case& c : cases) {
        OVRINChatroomMicModel event;
        event.status = QString::fromLatin1(c.word);
        EXPECT_EQ(event.u_status(), c.kind) << c.word;
    }
    // The number is pinned besides the name, so reordering the enumerators cannot change it
    // unnoticed.
    EXPECT_EQ(unsigned(MicEventKind::Reject), 5u);
    // The frame claims u_status 9 next to the word ACCEPT. The kind is worked out from the word,
    // so the 9 has no effect. Ids are given both as text and as numbers.
    const auto mapped = platform::modelFromJson<OVRINChatroomMicModel>(
        jsonOf(R"({"micRecordId": "5001", "fromUserId": 70001, "toUserId": "10000005", "status": "ACCEPT", "u_status": 9})"));
    EXPECT_EQ(mapped.micRecordId, 5001);
    EXPECT_EQ(mapped.toUserId, 10000005);
    EXPECT_EQ(mapped.u_status(), MicEventKind::Accept) << "the number is never taken from the frame";
}

TEST(LiveRecords, ARoomMessageOfAKindCarriesNothingElse) {
    const OVRINChatModelzqv join = OVRINChatModelzqv::ofType(chat_message_type::kJoin);
    EXPECT_EQ(join.messageType, QStringLiteral("JOIN"));
    EXPECT_TRUE(join.content.isEmpty());
    // A message made by kind has no extra part at all, so it must be tested before use.
    EXPECT_FALSE(join.messageExtra);
}
