// The texts the back end writes for the app's screens (the Home and Me function menus, the
// announcements) exist in every language the app ships a table for, and the answers carry
// them in the language of the request.

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/endpoints/api/ServerTexts.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The languages the app ships, as its device header names them ("zh-Hans" as "zh", "pt-PT"
// as "pt"; "zh-Hant-TW" whole).
QStringList appLanguages() {
    QStringList codes;
    const QDir resources(testing_support::sourceDir() + QStringLiteral("/resources"));
    for (const QString& folder : resources.entryList({QStringLiteral("*.lproj")}, QDir::Dirs)) {
        // The folder suffix ".lproj" is six characters, so "de.lproj" leaves "de".
        const QString code = folder.chopped(6);
        // A code without a dash comes back whole from section(), so "de" stays "de" while
        // "zh-Hans" is cut to "zh". Traditional Chinese is kept apart because cutting it would
        // turn it into the same "zh".
        codes.append(code == QLatin1String("zh-Hant-TW") ? code : code.section(QLatin1Char('-'), 0, 0));
    }
    return codes;
}

// GoogleTest builds a new fixture for each test, so every test starts its own server and signs in
// its own user. The tests speak to that server over HTTP and compare its answers with what
// ServerTexts says for the same text.
class ServerTextsApi : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox::SandboxOptions options;
        // Port 0 lets the system pick a free port, so runs side by side do not collide. get() asks
        // the server which port it was given.
        options.port = 0;
        options.market = false;
        options.dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox");
        m_server = std::make_unique<sandbox::SandboxServer>(options);
        // A fatal failure in SetUp() keeps the test body from running, so no test speaks to a
        // server that did not start.
        ASSERT_TRUE(m_server->start());
        // The requests go to the loopback address, and a proxy set on the machine must not take
        // them.
        m_network.setProxy(QNetworkProxy::NoProxy);
        // The token is issued straight from the server's sessions, with no login request. Every
        // get() sends it, so all answers are those for user 10000001.
        m_token = m_server->sessions().issue(QStringLiteral("10000001"));
    }
    // Returns only the "data" member of the answer. A body that is not JSON, or has no such
    // member, gives an undefined value that turns into an empty array or object, which is why the
    // callers check for emptiness or an exact size before they compare rows.
    QJsonValue get(const QString& path, const QString& language, const QVariantMap& params = {}) {
        QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(path));
        QUrlQuery query;
        for (auto it = params.begin(); it != params.end(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        url.setQuery(query);
        QNetworkRequest request(url);
        // The language travels in the "locale" field of this JSON header, not in the address. The
        // compact form keeps the JSON on one line, as a header value has to be.
        request.setRawHeader("GeneralParam", QJsonDocument(QJsonObject{{"appType", "OVRIN"}, {"locale", language}})
                                                 .toJson(QJsonDocument::Compact));
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        QNetworkReply* reply = m_network.get(request);
        // The reply finishes only while events are processed, hence the spinning wait. EXPECT is
        // used because the fatal ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const QJsonValue data = QJsonDocument::fromJson(reply->readAll()).object().value("data");
        delete reply;
        return data;
    }
    // The names keep the order of the answer, so comparing two of these lists checks the order of
    // the menu as well as its words.
    QStringList menuNames(const char* type, const QString& language) {
        QStringList names;
        for (const QJsonValue& menu : get("/front/common/menu", language, {{"type", type}}).toArray())
            names.append(menu.toObject().value("menuName").toString());
        return names;
    }

    // Members are destroyed in reverse order, so the network manager goes before the server it has
    // been talking to.
    std::unique_ptr<sandbox::SandboxServer> m_server;
    QNetworkAccessManager m_network;
    QString m_token;
};

} // namespace

TEST_F(ServerTextsApi, EveryTextIsInEveryLanguageTheAppShips) {
    const QStringList languages = appLanguages();
    // Without this floor an empty or misplaced resources folder would give no languages, and the
    // loop below would pass without checking anything.
    ASSERT_GE(languages.size(), 13);
    for (const QString& language : languages) {
        // English has no translation to look for: the English text is itself the key by which
        // has() and translate() are asked.
        if (language == QLatin1String("en"))
            continue;
        // The check is not fatal, so one run names every missing pair of text and language.
        for (const QString& text : sandbox::ServerTexts::texts())
            EXPECT_TRUE(sandbox::ServerTexts::has(text, language))
                << "\"" << text.toStdString() << "\" has no " << language.toStdString() << " text";
    }
}

TEST_F(ServerTextsApi, TheMenusAndAnnouncementsAnswerInTheLanguageOfTheRequest) {
    const QStringList languages = appLanguages();
    for (const char* type : {"INDEX", "MINE", "MINE_SERVICE"}) {
        // The English answer serves twice: its names are the keys looked up in the table, and
        // their translations are what the other languages must answer.
        const QStringList english = menuNames(type, QStringLiteral("en"));
        ASSERT_FALSE(english.isEmpty()) << type;
        for (const QString& name : english)
            EXPECT_TRUE(sandbox::ServerTexts::texts().contains(name)) << "\"" << name.toStdString() << "\" has no table row";
        // English is not skipped here, so translate() has to give an English name back unchanged
        // when asked for "en".
        for (const QString& language : languages) {
            QStringList expected;
            for (const QString& name : english)
                expected.append(sandbox::ServerTexts::translate(name, language));
            EXPECT_EQ(menuNames(type, language), expected) << type << " in " << language.toStdString();
        }
    }
    // The expectations above come from translate() itself and would hold even if it handed back
    // English for everything. A word written out here rules that out.
    EXPECT_EQ(menuNames("MINE", QStringLiteral("de")).first(), "Handelskonten");

    const QJsonArray english = get("/front/message/notice/list", QStringLiteral("en"), {{"pageNo", 1}, {"pageSize", 20}})
                                   .toObject()
                                   .value("list")
                                   .toArray();
    ASSERT_FALSE(english.isEmpty());
    const QJsonArray german = get("/front/message/notice/list", QStringLiteral("de"), {{"pageNo", 1}, {"pageSize", 20}})
                                  .toObject()
                                  .value("list")
                                  .toArray();
    // The loop below walks the English rows only, so a surplus German row would go unseen without
    // this comparison.
    ASSERT_EQ(german.size(), english.size());
    // Rows are paired by position: both languages must list the same announcements in the same
    // order.
    for (qsizetype i = 0; i < english.size(); ++i)
        for (const char* field : {"title", "content"}) {
            const QString text = english.at(i).toObject().value(field).toString();
            EXPECT_TRUE(sandbox::ServerTexts::texts().contains(text)) << text.toStdString();
            EXPECT_EQ(german.at(i).toObject().value(field).toString(), sandbox::ServerTexts::translate(text, "de"));
        }
    // This address answers with a bare array, whereas the notice list wraps its rows in a "list"
    // member.
    const QJsonArray homeEnglish = get("/front/message/notice/index", QStringLiteral("en")).toArray();
    const QJsonArray homeItalian = get("/front/message/notice/index", QStringLiteral("it")).toArray();
    ASSERT_FALSE(homeEnglish.isEmpty());
    ASSERT_EQ(homeItalian.size(), homeEnglish.size());
    for (qsizetype i = 0; i < homeEnglish.size(); ++i)
        for (const char* field : {"title", "content"}) {
            const QString text = homeEnglish.at(i).toObject().value(field).toString();
            EXPECT_TRUE(sandbox::ServerTexts::texts().contains(text)) << text.toStdString();
            EXPECT_EQ(homeItalian.at(i).toObject().value(field).toString(), sandbox::ServerTexts::translate(text, "it"));
        }
    const QJsonObject info = get("/front/message/notice/info", QStringLiteral("ja")).toObject();
    // GoogleTest compares the QString with a UTF-8 literal here, so this source has to stay saved
    // as UTF-8.
    EXPECT_EQ(info.value("typeDesc").toString(), "お知らせ");

    // The message centre's kinds (they were English in every language).
    auto kinds = [&](const QString& language) {
        QStringList found;
        for (const QJsonValue& kind : get("/front/message/type", language).toArray())
            found.append(kind.toObject().value("typeDesc").toString());
        return found;
    };
    const QStringList englishKinds = kinds(QStringLiteral("en"));
    ASSERT_EQ(englishKinds.size(), 3);
    // Each language is asked anew and compared as a whole list, so a kind that is out of order
    // fails just as a wrong word does.
    for (const QString& language : languages) {
        QStringList expected;
        for (const QString& kind : englishKinds) {
            EXPECT_TRUE(sandbox::ServerTexts::texts().contains(kind)) << kind.toStdString();
            expected.append(sandbox::ServerTexts::translate(kind, language));
        }
        EXPECT_EQ(kinds(language), expected) << language.toStdString();
    }
    // As with the German menu word, a fixed text shows that the translation really differs from
    // English. Position 1 is the second kind in the order of the answer.
    EXPECT_EQ(kinds(QStringLiteral("es")).at(1), "Alertas de precio");

    // The welcome messages a new user finds under the system messages, and the kind's row
    // that quotes the latest.
    auto system = [&](const QString& language) {
        return get("/front/message/list", language, {{"type", "SYSTEM"}, {"pageNo", 1}, {"pageSize", 20}})
            .toObject()
            .value("list")
            .toArray();
    };
    const QJsonArray welcomes = system(QStringLiteral("en"));
    // The user has received nothing else under this type, so the two rows are exactly the welcome
    // messages.
    ASSERT_EQ(welcomes.size(), 2);
    const QJsonArray spanish = system(QStringLiteral("es"));
    ASSERT_EQ(spanish.size(), welcomes.size());
    for (qsizetype i = 0; i < welcomes.size(); ++i)
        for (const char* field : {"title", "content"}) {
            const QString text = welcomes.at(i).toObject().value(field).toString();
            EXPECT_TRUE(sandbox::ServerTexts::has(text, QStringLiteral("es"))) << text.toStdString();
            EXPECT_EQ(spanish.at(i).toObject().value(field).toString(), sandbox::ServerTexts::translate(text, "es"));
        }
    // The system kind has to be the first row of the answer. Its quoted text is compared with the
    // first row of the message list, so the two answers must agree on which message is the latest.
    const QJsonObject systemKind = get("/front/message/type", QStringLiteral("es")).toArray().first().toObject();
    EXPECT_EQ(systemKind.value("latestMessageContent").toString(),
              sandbox::ServerTexts::translate(welcomes.first().toObject().value("content").toString(), "es"));
}

// The bonus centre's recommended tasks are named in the language of the request (they were
// English in every language).
TEST_F(ServerTextsApi, TheBonusCentresTasksAnswerInTheLanguageOfTheRequest) {
    auto names = [&](const QString& language) {
        QStringList found;
        for (const QJsonValue& task : get("/activity/bonus/recommendTask", language).toArray())
            found.append(task.toObject().value("name").toString());
        return found;
    };
    const QStringList english = names(QStringLiteral("en"));
    // The exact count keeps the loops from passing on an empty answer, and makes first() below
    // valid.
    ASSERT_EQ(english.size(), 3);
    for (const QString& name : english)
        EXPECT_TRUE(sandbox::ServerTexts::texts().contains(name)) << "\"" << name.toStdString() << "\" has no table row";
    // The whole list is compared for each language, so the tasks must keep their order from one
    // language to the next.
    for (const QString& language : appLanguages()) {
        QStringList expected;
        for (const QString& name : english)
            expected.append(sandbox::ServerTexts::translate(name, language));
        EXPECT_EQ(names(language), expected) << language.toStdString();
    }
    EXPECT_EQ(names(QStringLiteral("es")).first(), "Haz tu primer depósito");
}

// The coupons a new user holds are named and explained in the language of the request, in
// the lists and in the detail (they were English in every language).
TEST_F(ServerTextsApi, TheCouponsAnswerInTheLanguageOfTheRequest) {
    // The coupon list takes its page as "pageNum", while the notice and message lists take
    // "pageNo".
    auto coupons = [&](const QString& language) {
        return get("/redpackage/available", language, {{"pageNum", 1}, {"pageSize", 20}}).toObject().value("list").toArray();
    };
    const QJsonArray english = coupons(QStringLiteral("en"));
    ASSERT_EQ(english.size(), 2);
    for (const QString& language : appLanguages()) {
        const QJsonArray answered = coupons(language);
        // A differing count ends the test at once, since rows paired by position would mean
        // nothing after that.
        ASSERT_EQ(answered.size(), english.size()) << language.toStdString();
        for (qsizetype i = 0; i < english.size(); ++i)
            for (const char* field : {"name", "conditionDescribe"}) {
                const QString text = english.at(i).toObject().value(field).toString();
                EXPECT_TRUE(sandbox::ServerTexts::texts().contains(text)) << text.toStdString();
                EXPECT_EQ(answered.at(i).toObject().value(field).toString(), sandbox::ServerTexts::translate(text, language))
                    << field << " in " << language.toStdString();
            }
    }
    // The id has to be a JSON string, because toString() gives an empty string for a number and
    // the detail would then be asked for without an id.
    const QString id = english.first().toObject().value("id").toString();
    EXPECT_EQ(get("/redpackage/detail", QStringLiteral("es"), {{"id", id}}).toObject().value("name").toString(),
              sandbox::ServerTexts::translate(english.first().toObject().value("name").toString(), "es"));
    // The name is written out so that the test does not rest on translate() alone, which also
    // supplies the expected values above.
    EXPECT_EQ(coupons(QStringLiteral("es")).first().toObject().value("name").toString(), "Reembolso de bienvenida");
}
