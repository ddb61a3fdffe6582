/*
 * Sends HTTP requests to a running sandbox server and checks its answers on switches, front
 * configuration, texts, region, support channels and messages. Requests go through one helper that
 * builds the headers and parameters, waits for the reply and unpacks the envelope; `control` calls
 * bypass the app's API to prepare state or look at it from behind. The server is started once and
 * shared by the suite, so what one test stores is still there for the next, and tests that change
 * state use user ids of their own. The restart test alone runs its own servers, by pointing the
 * shared pointer at them for a while.
 */
#include "sandbox/server/ApiEnvelope.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>
#include <gtest/gtest.h>

using testing_support::SandboxFixture;

namespace {

// The app's response envelope as a test reads it.
struct ResponseEnvelope {
    int httpStatus = 0;
    // -1 is also what `call` falls back to when the answer holds no numeric code, so an answer
    // that is no envelope can't pass for a 200, 400 or 401.
    int code = -1;
    QString msg;
    QJsonValue data;
};

// Calls the sandbox as the app does: the device header, the bearer token of a session of
// `user` (none when empty), GET parameters in the query and PUT parameters as the
// encrypted form fields `data` and `stamp`.
class ConfigApi : public ::testing::Test {
protected:
    // Runs once before the first test, not before each one; `--no-market` is passed to the server
    // at start.
    static void SetUpTestSuite() {
        sandbox = new SandboxFixture({QStringLiteral("--no-market")});
        ASSERT_TRUE(sandbox->start()) << sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() {
        delete sandbox;
        sandbox = nullptr;
    }

    // Parameters are collected as one query string whatever the method: GET puts it in the URL,
    // any other method encrypts it into the body. The call blocks, spinning the event loop until
    // the reply is finished, so tests read as plain sequences. Entries in `device` replace or
    // extend the default device fields.
    ResponseEnvelope call(const QByteArray& method, const QString& path, const QList<std::pair<QString, QString>>& params,
                  const QString& user = {}, const QJsonObject& device = {}) {
        QUrlQuery query;
        // QUrlQuery expects values that are already encoded, so a literal percent sign or
        // ampersand would be misread without this. The list `A,B` goes in as `A%2CB`.
        for (const auto& [key, value] : params)
            query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        QUrl url = sandbox->httpUrl(path);
        QByteArray body;
        if (method == "GET") {
            url.setQuery(query);
        } else {
            // The same stamp goes into the encryption and, in the clear, into the form. Read the
            // clock once only: a second reading could differ by a millisecond and no longer match
            // the data.
            const QByteArray stamp = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
            const QByteArray data = m_envelope.encrypt(query.toString(QUrl::FullyEncoded).toUtf8(), stamp);
            // The encrypted text is percent-encoded because a `+`, `&` or `=` in it would be read
            // as form syntax. The stamp is digits only and needs no encoding.
            body = "data=" + QUrl::toPercentEncoding(QString::fromLatin1(data)) + "&stamp=" + stamp;
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QJsonObject general{{"appType", "OVRIN"}, {"locale", "en"}, {"sysRegion", "US"}};
        // `insert` overwrites an existing key, so `{"sysRegion", "JP"}` replaces `US`, while an
        // empty string sends the field empty rather than leaving it out.
        for (auto it = device.begin(); it != device.end(); ++it)
            general.insert(it.key(), it.value());
        request.setRawHeader("GeneralParam", QJsonDocument(general).toJson(QJsonDocument::Compact));
        request.setRawHeader("Authorization", user.isEmpty() ? QByteArray() : "Bearer " + tokenOf(user).toUtf8());
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
        // EXPECT and not ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value. The code below therefore runs even when the wait fails.
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        ResponseEnvelope envelope;
        envelope.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that isn't JSON parses to an empty object, which gives code -1, an empty message
        // and undefined data instead of a crash.
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        envelope.code = object.value("code").toInt(-1);
        envelope.msg = object.value("msg").toString();
        envelope.data = object.value("data");
        reply->deleteLater();
        return envelope;
    }
    ResponseEnvelope get(const QString& path, const QList<std::pair<QString, QString>>& params, const QString& user = {},
                 const QJsonObject& device = {}) {
        return call("GET", path, params, user, device);
    }
    ResponseEnvelope put(const QString& path, const QList<std::pair<QString, QString>>& params, const QString& user = {}) {
        return call("PUT", path, params, user);
    }

    // A new session of the user.
    static QString tokenOf(const QString& user) {
        // `call` uses this for every signed-in request, so two requests of one user run in
        // different sessions. Whatever a test expects to persist must therefore hang on the user,
        // not on the session.
        return sandbox->control("POST", "api/session", {{"userId", user}}).toObject().value("token").toString();
    }

    // The states of the user's switches as the back end holds them.
    static QJsonObject switchesOf(const QString& user) {
        return sandbox->control("GET", "config/switches?user=" + user).toObject();
    }

    // Collects the values of `field`, in list order. An entry without the field adds an empty
    // string, so the result has as many items as the list and a gap shows up in the comparison.
    static QStringList keysOf(const QJsonArray& list, const char* field) {
        QStringList keys;
        for (const QJsonValue& entry : list)
            keys.append(entry.toObject().value(field).toString());
        return keys;
    }

    // Static so that the suite setup and the static helpers can reach it. Each request reads the
    // pointer anew, which is what lets the restart test redirect all helpers at once.
    static inline SandboxFixture* sandbox = nullptr;
    QNetworkAccessManager m_network;
    sandbox::ApiEnvelope m_envelope;

    // Keeps a proxy configured on the machine from standing between the test and the server.
    void SetUp() override { m_network.setProxy(QNetworkProxy::NoProxy); }
};

// The list endpoints take a comma-separated `types`, the single ones a `type`.
const QString kList = "/common/switch/getSwitchList";
const QString kOne = "/common/switch/getSwitch";
const QString kUpdate = "/common/switch/updateSwitch";
const QString kUpdateList = "/common/switch/updateSwitchList";

} // namespace

TEST_F(ConfigApi, SwitchesNeedASignedInUser) {
    const std::pair<QByteArray, QString> calls[] = {{"GET", kList}, {"GET", kOne}, {"PUT", kUpdate}, {"PUT", kUpdateList}};
    for (const auto& [method, path] : calls) {
        // All the fields any of the four endpoints needs are sent together, so a missing parameter
        // can't be the reason for the refusal. The refusal is in the envelope's code; the HTTP
        // status stays 200.
        const ResponseEnvelope answer = call(method, path, {{"type", "MARKET_ALARM"}, {"types", "MARKET_ALARM"}, {"status", "ENABLE"}});
        EXPECT_EQ(answer.httpStatus, 200) << path.toStdString();
        EXPECT_EQ(answer.code, 401) << path.toStdString();
        EXPECT_FALSE(answer.msg.isEmpty());
    }
}

TEST_F(ConfigApi, ANewUserGetsTheDefaultsOfTheKnownSwitchesAskedInOrder) {
    const ResponseEnvelope answer = get(kList, {{"types", "FRONT_NOTICE,NO_SUCH_SWITCH,OPEN_QUICK_ORDER,MARKET_ALARM"}}, "fresh-user");
    ASSERT_EQ(answer.code, 200);
    const QJsonArray list = answer.data.toArray();
    // Four names are asked and three come back: a list drops an unknown name silently, whereas
    // asking for that name alone is answered with 400 below.
    EXPECT_EQ(keysOf(list, "type"), (QStringList{"FRONT_NOTICE", "OPEN_QUICK_ORDER", "MARKET_ALARM"}));
    EXPECT_EQ(keysOf(list, "status"), (QStringList{"ENABLE", "DISABLE", "ENABLE"}));

    const ResponseEnvelope one = get(kOne, {{"type", "OPEN_QUICK_CLOSE"}}, "fresh-user");
    EXPECT_EQ(one.data.toObject(), (QJsonObject{{"type", "OPEN_QUICK_CLOSE"}, {"status", "DISABLE"}}));
    EXPECT_EQ(get(kOne, {{"type", "NO_SUCH_SWITCH"}}, "fresh-user").code, 400);
    EXPECT_EQ(get(kList, {{"types", ""}}, "fresh-user").data.toArray().size(), 0);
}

TEST_F(ConfigApi, ChangesAreKeptPerUser) {
    // Each new state is the opposite of the switch's default, so a lost change would be noticed.
    // Bob, who changes nothing, must still see the defaults DISABLE, ENABLE, ENABLE.
    ASSERT_EQ(put(kUpdate, {{"type", "OPEN_QUICK_ORDER"}, {"status", "ENABLE"}}, "alice").code, 200);
    ASSERT_EQ(put(kUpdateList, {{"types", "MARKET_ALARM,LIVING_PUSH_MESSAGE"}, {"status", "DISABLE"}}, "alice").code, 200);

    const QJsonArray alice = get(kList, {{"types", "OPEN_QUICK_ORDER,MARKET_ALARM,LIVING_PUSH_MESSAGE"}}, "alice").data.toArray();
    EXPECT_EQ(keysOf(alice, "status"), (QStringList{"ENABLE", "DISABLE", "DISABLE"}));
    const QJsonArray bob = get(kList, {{"types", "OPEN_QUICK_ORDER,MARKET_ALARM,LIVING_PUSH_MESSAGE"}}, "bob").data.toArray();
    EXPECT_EQ(keysOf(bob, "status"), (QStringList{"DISABLE", "ENABLE", "ENABLE"}));
    // Looks past the app's API, to show that the change reached the back end's own state for Alice
    // and no one else.
    EXPECT_EQ(switchesOf("alice").value("OPEN_QUICK_ORDER").toString(), "ENABLE");
    EXPECT_EQ(switchesOf("bob").value("OPEN_QUICK_ORDER").toString(), "DISABLE");
}

TEST_F(ConfigApi, BadChangesAreRefusedAndChangeNothing) {
    struct Case {
        QString path;
        QList<std::pair<QString, QString>> params;
    };
    // Each case breaks one rule: unknown type, status in the wrong case, no status, a list with
    // one unknown type, an unknown status, an empty list. The mixed list matters most:
    // `TRADE_DATA` is valid, yet it must not change, so a list is applied whole or not at all.
    const Case cases[] = {
        {kUpdate, {{"type", "NO_SUCH_SWITCH"}, {"status", "ENABLE"}}},
        {kUpdate, {{"type", "TRADE_DATA"}, {"status", "enable"}}},
        {kUpdate, {{"type", "TRADE_DATA"}}},
        {kUpdateList, {{"types", "TRADE_DATA,NO_SUCH_SWITCH"}, {"status", "ENABLE"}}},
        {kUpdateList, {{"types", "TRADE_DATA"}, {"status", "ON"}}},
        {kUpdateList, {{"types", ""}, {"status", "ENABLE"}}},
    };
    const QJsonObject before = switchesOf("carol");
    for (const Case& c : cases) {
        const ResponseEnvelope answer = put(c.path, c.params, "carol");
        EXPECT_EQ(answer.code, 400) << c.path.toStdString();
        EXPECT_FALSE(answer.msg.isEmpty());
    }
    EXPECT_EQ(switchesOf("carol"), before);
    // Keeps the comparison above from passing on two empty objects. The number is the full set of
    // switches, so adding or removing one means changing it here.
    EXPECT_EQ(before.size(), 20);
}

TEST_F(ConfigApi, FrontConfigurationAnswersTheKnownKeysAsked) {
    const ResponseEnvelope answer = get("/front/common/config", {{"keys", "liveDisplaySwitch,followerRewardRule,inviteReward,unknownKey"}});
    ASSERT_EQ(answer.code, 200);
    const QJsonObject values = answer.data.toObject();
    // QJsonObject returns its keys sorted, so this is alphabetical order and not the order asked.
    EXPECT_EQ(values.keys(), (QStringList{"followerRewardRule", "inviteReward", "liveDisplaySwitch"}));
    // Structured values travel as JSON text.
    const QJsonArray tiers = QJsonDocument::fromJson(values.value("followerRewardRule").toString().toUtf8()).array();
    // Fatal, because `first()` below needs a list that isn't empty.
    ASSERT_EQ(tiers.size(), 3);
    EXPECT_EQ(tiers.first().toObject().value("startVolume").toDouble(), 0.01);
    EXPECT_EQ(tiers.first().toObject().value("endVolume").toDouble(), 1);
    EXPECT_EQ(tiers.first().toObject().value("reward").toDouble(), 5);
    EXPECT_TRUE(QJsonDocument::fromJson(values.value("inviteReward").toString().toUtf8()).isObject());
    EXPECT_TRUE(get("/front/common/config", {{"keys", ""}}).data.toObject().isEmpty());
}

TEST_F(ConfigApi, FrontTextsComeInTheDevicesLanguage) {
    const QString keys = "bonusRule,followOrderRule,noSuchText,inviteSuccessRewardRule";
    // Asks without a user, so only the device's locale can decide the language. The QMap sorts by
    // key, which makes whole results comparable whatever order the server lists them in.
    auto textsIn = [&](const char* locale) {
        QMap<QString, QString> texts;
        const ResponseEnvelope answer = get("/front/common/text", {{"keys", keys}}, {}, {{"locale", locale}});
        EXPECT_EQ(answer.code, 200);
        for (const QJsonValue& entry : answer.data.toObject().value("list").toArray())
            texts.insert(entry.toObject().value("key").toString(), entry.toObject().value("value").toString());
        return texts;
    };
    const auto english = textsIn("en");
    const auto chinese = textsIn("zh");
    const auto japanese = textsIn("ja");
    const auto korean = textsIn("ko");
    EXPECT_EQ(english.keys(), (QStringList{"bonusRule", "followOrderRule", "inviteSuccessRewardRule"}));
    const QJsonArray bonusRules = QJsonDocument::fromJson(english.value("bonusRule").toUtf8()).array();
    ASSERT_EQ(bonusRules.size(), 7) << "the bonus pages read seven rule texts";
    EXPECT_TRUE(bonusRules.first().toString().startsWith("Bonuses are credited"));
    EXPECT_TRUE(QJsonDocument::fromJson(english.value("followOrderRule").toUtf8()).isArray());
    EXPECT_NE(chinese.value("bonusRule"), english.value("bonusRule"));
    EXPECT_NE(japanese.value("bonusRule"), english.value("bonusRule"));
    EXPECT_NE(japanese.value("bonusRule"), chinese.value("bonusRule"));
    // Languages the back end does not write in get English, also for one text written only in English.
    EXPECT_EQ(korean, english);
    EXPECT_EQ(chinese.value("inviteSuccessRewardRule"), english.value("inviteSuccessRewardRule"));
}

TEST_F(ConfigApi, RegionIsTheUsersOrElseTheDevicesAndDecidesTheSupportChannels) {
    // With no user, the region comes from the device alone.
    EXPECT_EQ(get("/user/region", {}, {}, {{"sysRegion", "JP"}}).data.toObject(),
              (QJsonObject{{"code", "JP"}, {"desc", "Japan"}, {"phoneCode", "81"}}));
    // Has to run before Dave is given a region below: until then his device decides, afterwards
    // the stored region wins over the same `DE`.
    EXPECT_EQ(get("/user/region", {}, "dave", {{"sysRegion", "DE"}}).data.toObject().value("code").toString(), "DE");
    // An empty device region falls back to GB.
    EXPECT_EQ(get("/user/region", {}, {}, {{"sysRegion", ""}}).data.toObject().value("code").toString(), "GB");

    // No phone code is given here, so the back end supplies 84 for VN. Erin's explicit empty code,
    // by contrast, is kept empty and not filled in.
    ASSERT_EQ(sandbox->control("POST", "config/region", {{"user", "dave"}, {"code", "VN"}}).toObject().value("phoneCode"), "84");
    EXPECT_EQ(get("/user/region", {}, "dave", {{"sysRegion", "DE"}}).data.toObject(),
              (QJsonObject{{"code", "VN"}, {"desc", "Vietnam"}, {"phoneCode", "84"}}));
    ASSERT_FALSE(sandbox->control("POST", "config/region", {{"user", "erin"}, {"code", "GB"}, {"phoneCode", ""}}).isUndefined());
    EXPECT_EQ(get("/user/region", {}, "erin").data.toObject().value("phoneCode").toString(), "");
    // Without a user the control call is refused, which shows as an undefined value.
    EXPECT_TRUE(sandbox->control("POST", "config/region", {{"code", "GB"}}).isUndefined());

    const QStringList common = {"LIVE_CHAT", "EMAIL", "WHATSAPP"};
    // Dave's device says US here, the default, so `ZALO` can only come from his stored region VN.
    // The regional channel stands between the common ones and the official group.
    EXPECT_EQ(keysOf(get("/front/common/support", {}, "dave").data.toArray(), "contactType"),
              (common + QStringList{"ZALO", "OFFICIAL_GROUP"}));
    EXPECT_EQ(keysOf(get("/front/common/support", {}, {}, {{"sysRegion", "JP"}}).data.toArray(), "contactType"),
              (common + QStringList{"LINE", "OFFICIAL_GROUP"}));
    const QJsonArray british = get("/front/common/support", {}, "erin").data.toArray();
    EXPECT_EQ(keysOf(british, "contactType"), (common + QStringList{"FACEBOOK_MESSENGER", "OFFICIAL_GROUP"}));
    for (const QJsonValue& channel : british) {
        // A missing field reads as undefined and fails `isString`, so this checks presence as well
        // as type; the reward too travels as text.
        for (const char* field : {"contactTypeName", "icon", "info", "appLink", "webLink", "rewardMoney"})
            EXPECT_TRUE(channel.toObject().value(field).isString()) << field;
    }
}

TEST_F(ConfigApi, ARestartKeepsTheMessageCentreAndTheSwitches) {
    const QString dataDir = testing_support::testDataDir() + QStringLiteral("/restarted");
    SandboxFixture* const shared = sandbox;
    // Puts the shared pointer back however the test ends, including an early return from a failed
    // ASSERT. Otherwise later tests and the suite teardown would use a pointer to a destroyed
    // local server.
    struct Restore {
        SandboxFixture* shared;
        ~Restore() { sandbox = shared; }
    } restore{shared};
    const QString user = QStringLiteral("10000777");
    qint64 added = 0;
    {
        // The inner scope ends the first server before the second opens the same data directory.
        SandboxFixture first({QStringLiteral("--no-market"), QStringLiteral("--data-dir"), dataDir});
        ASSERT_TRUE(first.start()) << first.errorOutput().toStdString();
        sandbox = &first;
        ASSERT_EQ(put(kUpdate, {{"type", "FRONT_MESSAGE_BONUS"}, {"status", "DISABLE"}}, user).code, 200);
        // The id arrives as a JSON number and is read as a double, then cast back to an integer;
        // zero means that no message was added.
        added = qint64(first.control("POST", "message/add", {{"userId", user}, {"type", "SYSTEM"}, {"title", "Kept"}, {"content", "Across restarts"}})
                           .toObject()
                           .value("id")
                           .toDouble());
        ASSERT_GT(added, 0);
        // Left unread on purpose, as the counterpart to the read messages: the restart must keep
        // both states apart.
        first.control("POST", "message/add", {{"userId", user}, {"type", "BONUS"}, {"title", "Unread"}, {"content", "Still unread"}});
        // Reading the system page marks its messages read; the announcements are read too.
        ASSERT_EQ(get("/front/message/list", {{"type", "SYSTEM"}, {"pageNo", "1"}, {"pageSize", "20"}}, user).code, 200);
        ASSERT_EQ(get("/front/message/notice/unread", {}, user).data.toInt(), 2);
        ASSERT_EQ(get("/front/message/notice/list", {{"pageNo", "1"}, {"pageSize", "20"}}, user).code, 200);
        ASSERT_EQ(get("/front/message/notice/unread", {}, user).data.toInt(), 0);
        first.stop();
    }
    SandboxFixture second({QStringLiteral("--no-market"), QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(second.start()) << second.errorOutput().toStdString();
    sandbox = &second;
    const QJsonArray kept = second.control("GET", "message/list?userId=" + user).toArray();
    QStringList titles;
    for (const QJsonValue& row : kept)
        titles.append(row.toObject().value("title").toString());
    // Exactly one, so that a message lost and a message stored twice both fail.
    EXPECT_EQ(titles.count("Kept"), 1);
    EXPECT_EQ(titles.count("Unread"), 1);
    EXPECT_EQ(titles.count("Welcome to Ovrin"), 1) << "the welcome messages are not made again";
    for (const QJsonValue& row : kept) {
        const QJsonObject message = row.toObject();
        // Compares two booleans: the row titled `Unread` must have `read` false, every other row
        // true.
        EXPECT_EQ(message.value("read").toBool(), message.value("title").toString() != "Unread") << message.value("title").toString().toStdString();
        if (message.value("title").toString() == "Kept")
            EXPECT_EQ(qint64(message.value("id").toDouble()), added);
    }
    EXPECT_EQ(get("/front/message/notice/unread", {}, user).data.toInt(), 0) << "the announcements stay read";
    EXPECT_EQ(get(kOne, {{"type", "FRONT_MESSAGE_BONUS"}}, user).data.toObject().value("status").toString(), "DISABLE");
    // Without this flag the loop would pass unnoticed if the list had no BONUS row.
    bool bonusRowSeen = false;
    for (const QJsonValue& type : get("/front/message/type", {}, user).data.toArray())
        if (type.toObject().value("typeCode").toString() == "BONUS") {
            bonusRowSeen = true;
            EXPECT_EQ(type.toObject().value("switchStatus").toString(), "DISABLE");
            // Switching the type off doesn't hide its unread message from the count.
            EXPECT_EQ(type.toObject().value("unreadCount").toInt(), 1);
        }
    EXPECT_TRUE(bonusRowSeen);
}

// The Messages page's read-all reads the message centre too: a later look finds nothing
// unread, announcements included.
TEST_F(ConfigApi, ReadingEverythingReadsTheMessageCentre) {
    for (const char* path : {"/chat/clearAllUnreadCount", "/chat/clearDefaultCategoryUnreadCount"}) {
        SCOPED_TRACE(path);
        // The path's length makes the user differ per round: 25 characters give `1000925`, 37 give
        // `1000937`. With one user for both, the second round would find the announcements already
        // read.
        const QString user = QStringLiteral("1000%1").arg(QString::fromLatin1(path).size() + 900);
        sandbox->control("POST", "message/add", {{"userId", user}, {"type", "SYSTEM"}, {"title", "Unread"}, {"content", "x"}});
        // The state before the call is checked first, since the zeros afterwards prove nothing
        // unless something was unread.
        ASSERT_TRUE(get("/front/message/unread", {}, user).data.toBool());
        ASSERT_EQ(get("/front/message/notice/unread", {}, user).data.toInt(), 2);
        ASSERT_EQ(call("POST", path, {}, user).code, 200);
        EXPECT_FALSE(get("/front/message/unread", {}, user).data.toBool());
        EXPECT_EQ(get("/front/message/notice/unread", {}, user).data.toInt(), 0);
        const QJsonObject notice = get("/front/message/notice/info", {}, user).data.toObject();
        EXPECT_EQ(notice.value("unreadCount").toInt(), 0);
        for (const QJsonValue& type : get("/front/message/type", {}, user).data.toArray())
            EXPECT_EQ(type.toObject().value("unreadCount").toInt(), 0) << type.toObject().value("typeCode").toString().toStdString();
    }
}
