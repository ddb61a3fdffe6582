#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/model/ChatText.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatMulitiSendModelzqv.h"
#include "chat/core/model/OVRINChatReadAckModelzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

OVRINChatMessageDataModelzqv recordFrom(const QJsonObject& object) {
    return platform::modelFromJson<OVRINChatMessageDataModelzqv>(object);
}

class ChatMessageRecord : public ::testing::Test {
protected:
    void SetUp() override { OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en")); }
    void TearDown() override { OVRINUserManagerzqv::replaceSharedManager(); }

    static void signInWithImIdentity(std::optional<qint64> imUserId) {
        auto user = std::make_shared<OVRINUserModelzqv>();
        user->userId = QStringLiteral("10000042");
        if (imUserId) {
            OVRINChatImUserInfoModelzqv identity;
            identity.imUserId = *imUserId;
            user->imUserInfo = identity;
        }
        OVRINUserManagerzqv::sharedManager().updateUserInfo(user);
    }

    static QString invitation(qint64 count, int listed) {
        QJsonArray invitees;
        for (int i = 0; i < listed; ++i)
            invitees.append(QJsonObject{{"nickname", QStringLiteral("P%1").arg(i + 1)}});
        const QJsonObject extension{{"inviter", QJsonObject{{"nickname", "Ann"}}},
                                    {"inviteesInfoList", invitees},
                                    {"inviteesCount", count}};
        return QString::fromUtf8(QJsonDocument(extension).toJson(QJsonDocument::Compact));
    }
};

} // namespace

TEST_F(ChatMessageRecord, SettingNoTypeStoresTextWhileJsonWithoutTheKeyHasNone) {
    OVRINChatMessageDataModelzqv record;
    record.setFileType(QString());
    EXPECT_EQ(record.fileType, "TEXT");
    record.setFileType(QStringLiteral("IMAGE"));
    EXPECT_EQ(record.fileType, "IMAGE");
    EXPECT_TRUE(recordFrom({{"id", "1"}}).fileType.isNull());
}

TEST_F(ChatMessageRecord, ConvertsToTheCellRecord) {
    struct Case {
        double sendTime;
        const char* messageId;
        qint64 date;
    };
    for (const Case& c : {Case{1500.0, "1500", 1}, Case{2999.5, "2999.5", 2}, Case{1700000000123.0, "1700000000123", 1700000000}}) {
        OVRINChatMessageDataModelzqv record;
        record.sendTime = c.sendTime;
        record.imUserIdFrom = 50000001;
        record.imUserIdTo = 50000002;
        record.content = QStringLiteral("hi");
        record.fileType = TypeText;
        const OVRINMessagezqv message = record.message();
        EXPECT_EQ(message.messageId, c.messageId);
        EXPECT_EQ(message.date, c.date);
        EXPECT_EQ(message.from, "50000001");
        EXPECT_EQ(message.to, "50000002");
        EXPECT_EQ(message.deliveryState, MessageDeliveryState::Sent);
    }
}

TEST_F(ChatMessageRecord, OnlyANonEmptyQuoteMakesAQuote) {
    OVRINChatMessageDataModelzqv record;
    record.fileType = TypePic;
    record.quoteMessage = QStringLiteral("");
    EXPECT_EQ(record.message().type, "IMAGE");
    record.fileType = TypeText;
    record.quoteMessage = recordFrom({{"id", "9"}, {"content", "quoted"}}).toJsonString();
    EXPECT_EQ(record.message().type, "QUOTE");
    const auto quoted = OVRINChatMessageDataModelzqv::fromJsonString(record.quoteMessage);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->content, "quoted");
    EXPECT_FALSE(OVRINChatMessageDataModelzqv::fromJsonString(QStringLiteral("not json")));
}

TEST_F(ChatMessageRecord, QuoteSummaryByType) {
    struct Case {
        const char* fileType;
        QString content;
        QString expected;
    };
    const Case cases[] = {
        {"IMAGE", QStringLiteral("ignored"), NSLocalizedString(QStringLiteral("Chat_Image_Description"))},
        {"AUDIO", QString(), NSLocalizedString(QStringLiteral("Chat_Audio_Description"))},
        {"TEXT", QString(), QStringLiteral("...")},
        {"TEXT", QStringLiteral(""), QStringLiteral("")},
        {"TEXT", QStringLiteral("hello"), QStringLiteral("hello")},
    };
    for (const Case& c : cases) {
        OVRINChatMessageDataModelzqv record;
        record.fileType = QLatin1String(c.fileType);
        record.content = c.content;
        EXPECT_EQ(record.u_quote_content(), c.expected) << c.fileType;
        EXPECT_TRUE(record.u_quote_content().isNull() == c.expected.isNull());
    }
    EXPECT_EQ(NSLocalizedString(QStringLiteral("Chat_Image_Description")), "[Image]");
}

TEST_F(ChatMessageRecord, ReadStateIsExactlyRead) {
    OVRINChatMessageDataModelzqv record;
    EXPECT_FALSE(record.u_hasRead());
    record.messageAckStatus = QStringLiteral("read");
    EXPECT_FALSE(record.u_hasRead());
    record.messageAckStatus = QStringLiteral("READ");
    EXPECT_TRUE(record.u_hasRead());
}

// A user without an IM identity sent nothing: a record from IM id 0 is not drawn as own.
TEST_F(ChatMessageRecord, SenderSideFollowsTheSignedInIdentityAndNeverAUserWithoutOne) {
    OVRINChatMessageDataModelzqv record;
    record.imUserIdFrom = 50000007;
    signInWithImIdentity(50000007);
    EXPECT_TRUE(record.u_isSender());
    EXPECT_TRUE(record.messageModel().isSender);
    signInWithImIdentity(50000008);
    EXPECT_FALSE(record.u_isSender());

    record.imUserIdFrom = 0;
    signInWithImIdentity(std::nullopt);
    EXPECT_FALSE(record.u_isSender());
    signInWithImIdentity(0);
    EXPECT_FALSE(record.u_isSender());
    OVRINUserManagerzqv::replaceSharedManager();
    EXPECT_FALSE(record.u_isSender());
}

TEST_F(ChatMessageRecord, GroupCreationNoticeHighlightsTheCreator) {
    OVRINChatMessageDataModelzqv record;
    record.fileType = TypeGroupCreate;
    record.extension = QStringLiteral(R"({"creatorNickname": "Ann", "groupName": "Gold"})");
    const platform::AttributedString line = record.u_extension_attr();
    EXPECT_EQ(line.string(), chat_text::localizedFormat(QStringLiteral("Chat_Group_Create_String"), {"Ann", "Gold"}));
    EXPECT_EQ(line.string(), "Ann created the group \"Gold\"");
    EXPECT_EQ(line.attributesAt(0).foregroundColor, OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    EXPECT_EQ(line.attributesAt(5).foregroundColor, QColor(0x76, 0x7B, 0x84));
    ASSERT_TRUE(line.attributesAt(5).paragraphStyle);
    EXPECT_EQ(line.attributesAt(5).paragraphStyle->alignment, Qt::AlignHCenter);
    EXPECT_EQ(record.message().extensionAttr, line);

    record.extension = QStringLiteral("not json");
    EXPECT_TRUE(record.u_extension_attr().isEmpty());
    record.extension = QStringLiteral(R"({"creatorNickname": "Ann"})");
    record.fileType = TypeText;
    EXPECT_TRUE(record.u_extension_attr().isEmpty());
}

TEST_F(ChatMessageRecord, InvitationListsAllNamesUpToSixElseSixAndTheCount) {
    OVRINChatMessageDataModelzqv record;
    record.fileType = TypeGroupInvite;
    record.extension = invitation(6, 6);
    EXPECT_EQ(record.u_extension_attr().string(), "Ann invited P1,P2,P3,P4,P5,P6 to join the group");
    record.extension = invitation(7, 7);
    EXPECT_EQ(record.u_extension_attr().string(), "Ann invited P1,P2,P3,P4,P5,P6 and others to join the group (7 in all)");
    record.extension = invitation(9, 2);
    EXPECT_EQ(record.u_extension_attr().string(), "Ann invited P1,P2 and others to join the group (9 in all)");
    const platform::AttributedString line = record.u_extension_attr();
    EXPECT_EQ(line.attributesAt(line.string().indexOf("P1")).foregroundColor,
              OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
}

TEST_F(ChatMessageRecord, LayoutIsKeptUntilItIsReset) {
    OVRINChatMessageDataModelzqv record;
    record.fileType = TypeText;
    record.content = QStringLiteral("short");
    const double first = record.messageFrame().chatLabelF().width();
    const OVRINChatMessageDataModelzqv copy = record;
    record.content = QStringLiteral("a much longer text than the first one was");
    EXPECT_EQ(record.messageFrame().chatLabelF().width(), first);
    EXPECT_EQ(&copy.messageFrame(), &record.messageFrame());
    record.resetMessageFrame();
    EXPECT_GT(record.messageFrame().chatLabelF().width(), first);
}

TEST_F(ChatMessageRecord, SmallRecordsMapTheirJson) {
    const auto ack = platform::modelFromJsonText<OVRINChatReadAckModelzqv>(QStringLiteral("{}"));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->chatId, 0);
    const auto sent = platform::modelFromJsonText<OVRINChatMulitiSendModelzqv>(
        QStringLiteral(R"({"batchSendRecordId": 4, "receiveCount": 2, "receiveNames": "A,B", "chatMessage": {"id": 77, "content": "x"}})"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->chatMessage.id, "77");
    EXPECT_EQ(sent->receiveCount, 2);
    EXPECT_FALSE(sent->u_unfold);
}

TEST(ChatText, FillsPlaceholdersInOrderOrByPosition) {
    EXPECT_EQ(chat_text::format(QStringLiteral("%@ and %@ (%ld)"), {"a", "b", "3"}), "a and b (3)");
    EXPECT_EQ(chat_text::format(QStringLiteral("%2$@ before %1$@"), {"a", "b"}), "b before a");
    EXPECT_EQ(chat_text::format(QStringLiteral("100%% of %@"), {"x"}), "100% of x");
    EXPECT_EQ(chat_text::format(QStringLiteral("%@ %@"), {"only"}), "only ");
}

// In 24 hours, as every other time of the app, with the ordinal day.
TEST(ChatCellRecord, DisplayTimeUsesTheOrdinalDay) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    struct Case {
        QDate date;
        QTime time;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2024, 3, 21), QTime(9, 5), "09:05, 21st Mar"},   {QDate(2024, 12, 2), QTime(17, 40), "17:40, 2nd Dec"},
        {QDate(2024, 5, 11), QTime(12, 0), "12:00, 11th May"},  {QDate(2024, 5, 12), QTime(0, 1), "00:01, 12th May"},
        {QDate(2024, 5, 13), QTime(1, 0), "01:00, 13th May"},   {QDate(2024, 5, 22), QTime(23, 59), "23:59, 22nd May"},
        {QDate(2024, 5, 23), QTime(1, 0), "01:00, 23rd May"},   {QDate(2024, 5, 31), QTime(16, 41), "16:41, 31st May"},
    };
    for (const Case& c : cases) {
        OVRINMessagezqv message;
        message.date = QDateTime(c.date, c.time, zone).toSecsSinceEpoch();
        EXPECT_EQ(message.dateString(), c.expected);
    }
}
