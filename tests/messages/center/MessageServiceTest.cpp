#include "market/core/warnings/OVRINQuotationWarningMessageModelzqv.h"
#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "platform/core/ModelJson.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

TEST(MessageModels, TheIdentifierComesFromIdBeforeIdField) {
    struct Case {
        const char* json;
        qint64 expected;
    };
    const QList<Case> cases{
        {R"({"id": 42, "title": "a"})", 42},
        {R"({"idField": 7})", 7},
        {R"({"id": 42, "idField": 7})", 42},
        {R"({"id": "9"})", 9},
        {R"({"title": "none"})", 0},
    };
    for (const Case& c : cases) {
        // As the network service reads a message.
        OVRINMessageListModelzqv model;
        ASSERT_TRUE(platform::readJsonValue(model, QJsonDocument::fromJson(c.json).object())) << c.json;
        EXPECT_EQ(model.idField, c.expected) << c.json;
    }
}

TEST(MessageModels, OnlyEnableTurnsTheMuteMarkOff) {
    for (const auto& [status, muted] : QList<std::pair<QString, bool>>{{"ENABLE", false}, {"DISABLE", true}, {"", true}}) {
        OVRINMessageTypeModelzqv type;
        type.switchStatus = status;
        EXPECT_EQ(type.u_isMuted(), muted) << status.toStdString();
    }
    const auto missing = platform::modelFromJsonText<OVRINMessageTypeModelzqv>(R"({"typeCode": "SYSTEM", "time": 1700000000000})");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->u_isMuted());
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(missing->time), Qt::UTC).toString(Qt::ISODate), "2023-11-14T22:13:20Z");
}

TEST(MessageModels, APriceAlertMessageIsReadFromItsJsonText) {
    const auto alert = OVRINQuotationWarningMessageModelzqv::fromJsonText(
        R"({"symbolCode":"EURUSD","askPrice":"1.1002","bidPrice":"1.1000","triggerPrice":"1.1"})");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->symbolCode, "EURUSD");
    EXPECT_EQ(alert->triggerPrice, "1.1");
    EXPECT_FALSE(OVRINQuotationWarningMessageModelzqv::fromJsonText("not json"));
    EXPECT_FALSE(OVRINQuotationWarningMessageModelzqv::fromJsonText("[1,2]"));
}

namespace {
using MessageService = messagetest::MessageSandboxSuite;
} // namespace

TEST_F(MessageService, TypesCarryTheNewestMessageAndTheUnreadCount) {
    signInChatUser();
    addMessage("BONUS", "Cashback paid", "12.50 USD cashback arrived.");
    const OVRINResponseResultzqv answer = await([](auto done) {
        OVRINMessageNetServicezqv::ovrin_getMessageTypeListWithModelClass(OVRINModelClass::of<OVRINMessageTypeModelzqv>(), done);
    });
    ASSERT_EQ(answer.responseCode, 200);
    const auto* types = answer.responseDataAs<QList<OVRINMessageTypeModelzqv>>();
    ASSERT_TRUE(types);
    QStringList codes;
    for (const auto& type : *types)
        codes.append(type.typeCode);
    EXPECT_EQ(codes, QStringList({"SYSTEM", "QUOTATION", "BONUS"}));
    const OVRINMessageTypeModelzqv& bonus = types->at(2);
    EXPECT_EQ(bonus.latestMessageContent, "12.50 USD cashback arrived.");
    EXPECT_EQ(bonus.unreadCount, 1); // this one; the welcome bonus comes read
    EXPECT_GT(bonus.time, 0);
    EXPECT_EQ(bonus.switchStatus, "ENABLE");
}

TEST_F(MessageService, ListsPageByTwentyAndReadingMarksRead) {
    signInChatUser();
    for (int i = 0; i < 22; ++i)
        addMessage("SYSTEM", QStringLiteral("Notice %1").arg(i), QStringLiteral("Body %1").arg(i));
    auto page = [](qint64 pageNo) {
        return await([pageNo](auto done) {
            OVRINMessageNetServicezqv::getMessageListWithType("SYSTEM", pageNo, OVRINMessageNetServicezqv::kPageSize,
                                                              OVRINModelClass::of<OVRINMessageListModelzqv>(), done);
        });
    };
    const OVRINResponseResultzqv first = page(1);
    ASSERT_EQ(first.responseCode, 200);
    const auto* rows = first.responseDataAs<QList<OVRINMessageListModelzqv>>();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 20);
    EXPECT_TRUE(first.haveNext);
    EXPECT_EQ(rows->first().title, "Notice 21");
    EXPECT_GT(rows->first().idField, 0);
    const QJsonObject sent = lastRequestTo("/front/message/list");
    EXPECT_EQ(sent.value("type").toString(), "SYSTEM");
    EXPECT_EQ(sent.value("pageNo").toVariant().toInt(), 1);
    EXPECT_EQ(sent.value("pageSize").toVariant().toInt(), 20);

    const OVRINResponseResultzqv second = page(2);
    ASSERT_EQ(second.responseCode, 200);
    EXPECT_EQ(second.responseDataAs<QList<OVRINMessageListModelzqv>>()->size(), 4); // with the two welcome messages
    EXPECT_FALSE(second.haveNext);
    for (const QJsonValue& message : serverMessages("SYSTEM"))
        EXPECT_TRUE(message.toObject().value("read").toBool()) << message.toObject().value("title").toString().toStdString();
}

TEST_F(MessageService, AListWithoutTypeStillSendsAnEmptyType) {
    signInChatUser();
    const OVRINResponseResultzqv answer = await([](auto done) {
        OVRINMessageNetServicezqv::getMessageListWithType(QString(), 1, 20, OVRINModelClass::of<OVRINMessageListModelzqv>(), done);
    });
    ASSERT_EQ(answer.responseCode, 200);
    const QJsonObject sent = lastRequestTo("/front/message/list");
    ASSERT_TRUE(sent.contains("type"));
    EXPECT_EQ(sent.value("type").toString(), "");
    EXPECT_TRUE(sent.contains("pageNo"));
    EXPECT_TRUE(sent.contains("pageSize"));
}

TEST_F(MessageService, AnnouncementsCountUnreadUntilListed) {
    signInChatUser();
    setNotices({QJsonObject{{"title", "Maintenance"}, {"content", "Sunday 02:00 UTC"}, {"link", ""}},
                QJsonObject{{"title", "New symbols"}, {"content", "Ten new stocks"}, {"link", "ovrin://qvx/app/news"}}});
    auto unread = [] {
        return await([](auto done) { OVRINMessageNetServicezqv::getNoticeUnreadCountWithModelClass({}, done); });
    };
    EXPECT_EQ(unread().responseJson().toInt(), 2);
    const OVRINResponseResultzqv info = await([](auto done) {
        OVRINMessageNetServicezqv::ovrin_getNoticeInfoWithModelClass(OVRINModelClass::of<OVRINMessageTypeModelzqv>(), done);
    });
    ASSERT_EQ(info.responseCode, 200);
    ASSERT_TRUE(info.responseDataAs<OVRINMessageTypeModelzqv>());
    EXPECT_EQ(info.responseDataAs<OVRINMessageTypeModelzqv>()->unreadCount, 2);
    const OVRINResponseResultzqv list = await([](auto done) {
        OVRINMessageNetServicezqv::getNoticeListWithPageNo(1, 20, OVRINModelClass::of<OVRINMessageListModelzqv>(), done);
    });
    ASSERT_EQ(list.responseCode, 200);
    ASSERT_EQ(list.responseDataAs<QList<OVRINMessageListModelzqv>>()->size(), 2);
    EXPECT_EQ(list.responseDataAs<QList<OVRINMessageListModelzqv>>()->first().title, "New symbols");
    EXPECT_EQ(unread().responseJson().toInt(), 0);
}

TEST_F(MessageService, TheUnreadCheckFollowsTheMessages) {
    signInChatUser();
    setNotices({});
    auto hasUnread = [] {
        return await([](auto done) { OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass({}, done); })
            .responseJson()
            .toBool();
    };
    EXPECT_FALSE(hasUnread()); // the welcome messages come read
    addMessage("SYSTEM", "Account verified", "You may now deposit.");
    addMessage("BONUS", "Cashback paid", "3 USD");
    EXPECT_TRUE(hasUnread());
    for (const char* type : {"SYSTEM", "BONUS"})
        await([type](auto done) {
            OVRINMessageNetServicezqv::getMessageListWithType(type, 1, 20, OVRINModelClass::of<OVRINMessageListModelzqv>(), done);
        });
    EXPECT_FALSE(hasUnread());
}
