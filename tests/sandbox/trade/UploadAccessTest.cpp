// Every upload is served only to those it belongs to: its uploader, the members of a
// conversation it was sent in (while that message stands) and the back office (the control
// side). To another user and to no one signed in it does not exist. Profile pictures are
// for everyone.

#include "TradeFixture.h"

#include "sandbox/desks/content/UploadStore.h"

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

class UploadAccessTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        m_fetcher.setProxy(QNetworkProxy::NoProxy);
    }
    struct Fetched {
        int status = 0;
        QByteArray body;
    };
    Fetched fetch(const QString& address, const QString& token) {
        QNetworkRequest request{QUrl(address)};
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply = m_fetcher.get(request);
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        Fetched got{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        delete reply;
        return got;
    }
    Fetched fetchAsBackOffice(const QString& address) {
        const QString name = address.section(u'/', -1);
        return fetch(QStringLiteral("http://127.0.0.1:%1/__sandbox/uploads/%2").arg(server().controlPort()).arg(name), {});
    }
    qint64 imUserOf(const User& user) {
        return control("GET", "chat/identity", {{"userId", user.id}}).value("data").toObject().value("imUserId").toInteger();
    }

    QNetworkAccessManager m_fetcher;
};

const QByteArray kJpeg("\xff\xd8\xff\xe0 a picture of its own", 24);

} // namespace

TEST_F(UploadAccessTest, EachKindIsServedToItsUploaderAndTheBackOfficeOnly) {
    const User owner = makeUser();
    const User other = makeUser();
    const struct {
        const char* kind;
        const char* uploadType;
    } kinds[] = {
        {"an identity photo", "USER_IDENTITY"},
        {"a payment voucher or feedback picture", "FEED_BACK"},
        {"a picture for the account manager", "AGENT_FEED_BACK"},
        {"a rating's picture", "AGENT_EVALUATION"},
        {"a chat picture not sent yet", "CHAT_MESSAGE_IMAGE"},
        {"a voice note not sent yet", "CHAT_MESSAGE_AUDIO"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const QString address = upload(owner, QString::fromLatin1(k.uploadType), kJpeg);
        ASSERT_FALSE(address.isEmpty());
        const Fetched mine = fetch(address, owner.token);
        EXPECT_EQ(mine.status, 200);
        EXPECT_EQ(mine.body, kJpeg);
        EXPECT_EQ(fetch(address, other.token).status, 404);
        EXPECT_EQ(fetch(address, QString()).status, 404);
        EXPECT_EQ(fetch(address, QStringLiteral("not-a-session")).status, 404);
        EXPECT_EQ(fetchAsBackOffice(address).body, kJpeg);
    }
    // Profile pictures are shown to everyone.
    const QString photo = upload(owner, QStringLiteral("PROFILE_PHOTO"), kJpeg);
    EXPECT_EQ(fetch(photo, other.token).body, kJpeg);
    EXPECT_EQ(fetch(photo, QString()).body, kJpeg);
    // A file of the folder that nobody uploaded is nobody's.
    EXPECT_EQ(fetch(QStringLiteral("http://127.0.0.1:%1/uploads/sandbox.sqlite3").arg(server().port()), owner.token).status,
              404);
}

TEST_F(UploadAccessTest, AChatPictureIsServedToTheMembersOfTheConversationItWasSentIn) {
    const User sender = makeUser();
    const User member = makeUser();
    const User stranger = makeUser();
    const qint64 to = imUserOf(member);
    ASSERT_GT(to, 0);
    const QString picture = upload(sender, QStringLiteral("CHAT_MESSAGE_IMAGE"), kJpeg);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(fetch(picture, member.token).status, 404) << "not before it is sent";
    const QJsonObject sent = call("POST", "/chat/sendMsg",
                                  {{"chatType", "PRIVATE"}, {"imUserIdTo", to}, {"fileType", "IMAGE"}, {"fileUrl", picture},
                                   {"imageWidth", 10}, {"imageHeight", 10}},
                                  sender.token);
    ASSERT_EQ(code(sent), 200) << sent.value("msg").toString().toStdString();
    EXPECT_EQ(fetch(picture, member.token).body, kJpeg);
    EXPECT_EQ(fetch(picture, sender.token).body, kJpeg);
    EXPECT_EQ(fetch(picture, stranger.token).status, 404);
    EXPECT_EQ(fetch(picture, QString()).status, 404);
    // A voice note sent in it, likewise.
    const QString voice = upload(sender, QStringLiteral("CHAT_MESSAGE_AUDIO"), QByteArray("#!AMR\n voice"));
    ASSERT_FALSE(voice.isEmpty());
    ASSERT_EQ(code(call("POST", "/chat/sendMsg",
                        {{"chatType", "PRIVATE"}, {"imUserIdTo", to}, {"fileType", "AUDIO"}, {"fileUrl", voice},
                         {"audioDuration", 2}},
                        sender.token)),
              200);
    EXPECT_EQ(fetch(voice, member.token).status, 200);
    EXPECT_EQ(fetch(voice, stranger.token).status, 404);
}

// Another user's file named in a message, of whatever kind and by whatever address, is not
// taken: the message is refused, and neither its sender nor the conversation's other member
// sees the file. Each kind of upload, to each kind of viewer.
TEST_F(UploadAccessTest, AFileNamedInAMessageByAnotherIsRefusedAndStaysItsOwners) {
    const User owner = makeUser();
    const User namer = makeUser();
    const User member = makeUser();
    const qint64 to = imUserOf(member);
    ASSERT_GT(to, 0);
    const auto send = [&](const User& from, const QString& fileType, const QString& address) {
        QVariantMap message{{"chatType", "PRIVATE"}, {"imUserIdTo", to}, {"fileType", fileType}, {"fileUrl", address},
                            {"content", "look"}};
        if (fileType == "IMAGE") {
            message.insert("imageWidth", 10);
            message.insert("imageHeight", 10);
        }
        if (fileType == "FILE")
            message.insert("extension", R"({"n":"photo.jpg","s":24,"x":1})");
        return call("POST", "/chat/sendMsg", message, from.token);
    };
    const QString front = QStringLiteral("http://127.0.0.1:%1").arg(server().port());
    const struct {
        const char* name;
        const char* uploadType;
        bool everyone; // a public picture
    } kinds[] = {
        {"an identity photo", "USER_IDENTITY", false},
        {"a payment voucher or feedback picture", "FEED_BACK", false},
        {"a picture for the account manager", "AGENT_FEED_BACK", false},
        {"a rating's picture", "AGENT_EVALUATION", false},
        {"a chat picture", "CHAT_MESSAGE_IMAGE", false},
        {"a voice note", "CHAT_MESSAGE_AUDIO", false},
        {"a profile picture", "PROFILE_PHOTO", true},
        {"an avatar", "AVATAR", true},
        {"a chat profile picture", "IM_PROFILE_PHOTO", true},
        {"a post's picture", "MOMENTS", true},
    };
    const char* messageKinds[] = {"AUDIO", "VIDEO", "SHARE", "FILE", "TEXT", "IMAGE"};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const QString address = upload(owner, QString::fromLatin1(k.uploadType), kJpeg);
        ASSERT_FALSE(address.isEmpty());
        const QString name = address.section(u'/', -1);
        // Named by its address here, by another host's, or with a query after it.
        const QString addresses[] = {address, QStringLiteral("http://elsewhere.example/uploads/") + name,
                                     address + QStringLiteral("?x=1"), front + QStringLiteral("//uploads/") + name};
        for (const char* kind : messageKinds)
            for (const QString& named : addresses) {
                const QJsonObject answer = send(namer, QString::fromLatin1(kind), named);
                EXPECT_NE(code(answer), 200) << kind << " " << named.toStdString();
            }
        const int hidden = k.everyone ? 200 : 404;
        EXPECT_EQ(fetch(address, owner.token).status, 200);
        EXPECT_EQ(fetch(address, namer.token).status, hidden) << "another user";
        EXPECT_EQ(fetch(address, member.token).status, hidden) << "a member of a conversation it was named in";
        EXPECT_EQ(fetch(address, QString()).status, hidden) << "no one";
    }
}

// The owner's own file is sent by its address here only; once it was sent, the member who
// was shown it may send it on, and those it is sent on to see it.
TEST_F(UploadAccessTest, AFileIsSentByItsAddressHereAndSentOnByThoseShownIt) {
    const User owner = makeUser();
    const User member = makeUser();
    const User next = makeUser();
    const QString picture = upload(owner, QStringLiteral("CHAT_MESSAGE_IMAGE"), kJpeg);
    ASSERT_FALSE(picture.isEmpty());
    const auto audio = [&](const User& from, const User& toUser, const QString& address) {
        return code(call("POST", "/chat/sendMsg",
                         {{"chatType", "PRIVATE"}, {"imUserIdTo", imUserOf(toUser)}, {"fileType", "AUDIO"},
                          {"fileUrl", address}, {"audioDuration", 2}},
                         from.token));
    };
    EXPECT_NE(audio(owner, member, QStringLiteral("http://elsewhere.example/uploads/") + picture.section(u'/', -1)), 200);
    EXPECT_EQ(fetch(picture, member.token).status, 404);
    ASSERT_EQ(audio(owner, member, picture), 200);
    EXPECT_EQ(fetch(picture, member.token).status, 200);
    EXPECT_EQ(fetch(picture, next.token).status, 404);
    ASSERT_EQ(audio(member, next, picture), 200) << "sent on by one who was shown it";
    EXPECT_EQ(fetch(picture, next.token).status, 200);
}

// A message deleted takes its file from those who saw it only through that message; a file
// still shown by another message of a conversation one is in stays seen, and its owner and
// the back office keep it whatever is deleted.
TEST_F(UploadAccessTest, AFileOfADeletedMessageIsNoLongerServedToThoseItShowedItTo) {
    const User owner = makeUser();
    const User member = makeUser();
    const User next = makeUser();
    const User stranger = makeUser();
    const auto send = [&](const User& from, const User& toUser, const QString& fileType, const QString& address) {
        QVariantMap message{{"chatType", "PRIVATE"}, {"imUserIdTo", imUserOf(toUser)}, {"fileType", fileType},
                            {"fileUrl", address}};
        if (fileType == "IMAGE") {
            message.insert("imageWidth", 10);
            message.insert("imageHeight", 10);
        }
        if (fileType == "AUDIO")
            message.insert("audioDuration", 2);
        if (fileType == "FILE")
            message.insert("extension", R"({"n":"photo.jpg","s":24,"x":1})");
        const QJsonObject answer = call("POST", "/chat/sendMsg", message, from.token);
        EXPECT_EQ(code(answer), 200) << answer.value("msg").toString().toStdString();
        return answer.value("data").toObject();
    };
    const auto remove = [&](const User& by, const QJsonObject& sent) {
        return code(call("POST", "/chat/deleteMsg",
                         {{"id", sent.value("id").toVariant().toLongLong()},
                          {"chatId", sent.value("chatId").toVariant().toLongLong()}},
                         by.token));
    };
    const auto seen = [&](const QString& address, const User& user) { return fetch(address, user.token).status; };
    const struct {
        const char* uploadType;
        const char* fileType;
    } kinds[] = {{"CHAT_MESSAGE_IMAGE", "IMAGE"}, {"CHAT_MESSAGE_AUDIO", "AUDIO"}, {"CHAT_MESSAGE_IMAGE", "FILE"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.fileType);
        const QString type = QString::fromLatin1(k.fileType);
        // Sent once and deleted: the member no longer sees it, nor may send it on.
        const QString once = upload(owner, QString::fromLatin1(k.uploadType), kJpeg);
        ASSERT_FALSE(once.isEmpty());
        const QJsonObject onceSent = send(owner, member, type, once);
        ASSERT_EQ(seen(once, member), 200);
        EXPECT_NE(remove(member, onceSent), 200) << "only its sender deletes a message";
        EXPECT_EQ(seen(once, member), 200);
        ASSERT_EQ(remove(owner, onceSent), 200);
        EXPECT_EQ(seen(once, member), 404) << "shown only by the deleted message";
        EXPECT_EQ(seen(once, owner), 200) << "its owner keeps it";
        EXPECT_EQ(fetchAsBackOffice(once).body, kJpeg);
        EXPECT_NE(code(call("POST", "/chat/sendMsg",
                            {{"chatType", "PRIVATE"}, {"imUserIdTo", imUserOf(next)}, {"fileType", "AUDIO"},
                             {"fileUrl", once}, {"audioDuration", 2}},
                            member.token)),
                  200)
            << "not sent on by one it is no longer shown to";

        // Sent twice in the same conversation: seen until both are deleted.
        const QString twice = upload(owner, QString::fromLatin1(k.uploadType), kJpeg);
        ASSERT_FALSE(twice.isEmpty());
        const QJsonObject first = send(owner, member, type, twice);
        const QJsonObject second = send(owner, member, type, twice);
        ASSERT_EQ(remove(owner, first), 200);
        EXPECT_EQ(seen(twice, member), 200) << "still shown by the other message";
        ASSERT_EQ(remove(owner, second), 200);
        EXPECT_EQ(seen(twice, member), 404);

        // Sent on by the member to another conversation: the member still sees it through the
        // message it sent on once the original is deleted; both lose it once that one goes too.
        const QString onward = upload(owner, QString::fromLatin1(k.uploadType), kJpeg);
        ASSERT_FALSE(onward.isEmpty());
        const QJsonObject original = send(owner, member, type, onward);
        const QJsonObject sentOn = send(member, next, type, onward);
        ASSERT_EQ(remove(owner, original), 200);
        EXPECT_EQ(seen(onward, member), 200) << "through the message it sent on";
        EXPECT_EQ(seen(onward, next), 200);
        EXPECT_EQ(seen(onward, stranger), 404);
        ASSERT_EQ(remove(member, sentOn), 200);
        EXPECT_EQ(seen(onward, member), 404);
        EXPECT_EQ(seen(onward, next), 404);
        EXPECT_EQ(seen(onward, owner), 200);
    }
}

// One user keeps so much in uploads and no more: the file past it is refused and not kept;
// another user uploads all the same.
TEST_F(UploadAccessTest, AUsersUploadsHaveAQuota) {
    const User user = makeUser();
    const qint64 quota = sandbox::UploadStore::kUserQuotaBytes;
    const qint64 largest = 10 * 1024 * 1024;
    const QByteArray large = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(largest - 4, 'a');
    qint64 kept = 0;
    while (kept + largest <= quota) {
        ASSERT_FALSE(upload(user, QStringLiteral("AVATAR"), large).isEmpty()) << kept;
        kept += largest;
    }
    const QByteArray rest = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(quota - kept - 4, 'b');
    if (rest.size() > 4)
        ASSERT_FALSE(upload(user, QStringLiteral("AVATAR"), rest).isEmpty()) << "up to the quota";
    EXPECT_TRUE(upload(user, QStringLiteral("AVATAR"), kJpeg).isEmpty()) << "past it";
    EXPECT_TRUE(upload(user, QStringLiteral("CHAT_MESSAGE_IMAGE"), kJpeg).isEmpty()) << "whatever its kind";
    EXPECT_FALSE(upload(makeUser(), QStringLiteral("AVATAR"), kJpeg).isEmpty()) << "another user";
}
