// The economic calendar in the language of the request: its names, descriptions, countries,
// levels and refusals in every language the app offers, the figures and codes as they are,
// and English for a language it does not have.

#include "sandbox/desks/discover/CalendarTexts.h"
#include "sandbox/desks/discover/EconomicCalendar.h"
#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"
#include "tests/sandbox/SandboxApiClient.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

// The languages the app offers, as it names them.
const QStringList kAppLanguages{"en", "zh-Hans", "zh-Hant-TW", "vi", "ja", "th", "de",
                                "it", "es", "hi", "ms", "ko", "pt-PT"};

class CalendarLanguages : public ::testing::Test {
protected:
    // Port 0 asks for any free port, so no test relies on a fixed one; tests reach the server
    // through call(), which hands the client the server object. A fatal failure here makes gtest
    // skip the test body, so the tests can use m_server without checking it.
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox-calendar-languages");
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }

    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params,
                     const QList<QPair<QByteArray, QByteArray>>& headers, const QString& token = {}) {
        return m_client.call(*m_server, method, path, params, token, headers);
    }
    static QList<QPair<QByteArray, QByteArray>> acceptLanguage(const QByteArray& value) {
        return {{"Accept-Language", value}};
    }
    // Yesterday's releases, in the language the headers ask for.
    QJsonArray yesterday(const QList<QPair<QByteArray, QByteArray>>& headers) {
        // The window is the 48 hours up to the moment of the call, 2 * 86400000 ms, and it is
        // taken anew each time. With its end at now, it holds no release that is still to come.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QJsonObject answer = call("GET", "/calendar/economic/list",
                                        {{"from", now - 2 * 86400000LL}, {"to", now}, {"pageNo", 1}, {"pageSize", 500}},
                                        headers);
        // EXPECT and not ASSERT, because gtest's fatal assertions work only in functions that
        // return void. After a failed answer the chain below yields an empty array, which the
        // callers catch with their own check.
        EXPECT_EQ(answer.value("code").toInt(), 200);
        return answer.value("data").toObject().value("list").toArray();
    }
    // The route takes both the release's id and its indicator's id, and both are passed on as the
    // strings the list gave. Extra query parameters such as "locale" come in through more; a key
    // present in both maps takes its value from more.
    QJsonObject detailOf(const QJsonObject& release, const QList<QPair<QByteArray, QByteArray>>& headers,
                         const QVariantMap& more = {}) {
        QVariantMap params{{"id", release.value("id").toString()},
                           {"calendarEconomicId", release.value("calendarEconomicId").toString()}};
        params.insert(more);
        const QJsonObject answer = call("GET", "/calendar/economic/detail", params, headers);
        EXPECT_EQ(answer.value("code").toInt(), 200);
        return answer.value("data").toObject();
    }
    // Registers a new user in three steps that must keep their order: request a code for the
    // phone, read that code back through the sandbox's own route, then register with it. The
    // returned string is the token to pass to call(), and it is empty if the registration gave no
    // data.
    QString signUp() {
        // The upper bound is exclusive, so the random part has eight digits: 12345678 gives
        // "44-7712345678". A random number keeps one sign-up from meeting a phone that an earlier
        // one has registered.
        const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
        EXPECT_EQ(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone}}, {}).value("code").toInt(), 200);
        const QString code =
            call("GET", "/__sandbox/user/code", {{"dest", phone}}, {}).value("data").toObject().value("code").toString();
        const QJsonObject made = call("POST", "/user/register",
                                      {{"type", "PHONE"}, {"dest", phone}, {"code", code}, {"password", "Secret-123"}}, {});
        EXPECT_EQ(made.value("code").toInt(), 200);
        return made.value("data").toString();
    }

    // Declared before the client, so the client is destroyed first and the server outlives it.
    std::unique_ptr<SandboxServer> m_server;
    sandboxtest::SandboxApiClient m_client;
};

} // namespace

TEST(CalendarTexts, EveryLanguageOfTheAppHasEveryTextAndItsOwnWordsForEachIndicator) {
    // Drops the first entry, so "en" has to stay at the head of kAppLanguages. English is no
    // language of CalendarTexts: its titles and contents stand in the indicators themselves.
    QStringList expected = kAppLanguages.mid(1);
    QStringList offered = CalendarTexts::languages();
    // Both lists are sorted because only the set of languages matters here, not the order in which
    // either side names them.
    std::sort(expected.begin(), expected.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, expected);
    const QStringList keys = CalendarTexts::keys();
    // Each indicator needs two keys built from its code, such as "title.US_NFP" and
    // "content.US_NFP". The loop over keys further down sees only keys that exist, so an indicator
    // added without texts is caught here.
    for (const CalendarIndicator& indicator : calendarIndicators())
        for (const char* kind : {"title.", "content."})
            EXPECT_TRUE(keys.contains(QString::fromLatin1(kind) + indicator.code)) << kind << indicator.code.toStdString();
    for (const QString& language : CalendarTexts::languages()) {
        SCOPED_TRACE(language.toStdString());
        // Trimmed first, so a text made of spaces alone counts as missing.
        for (const QString& key : keys)
            EXPECT_FALSE(CalendarTexts::text(key, language).trimmed().isEmpty()) << key.toStdString();
        // Catches English words copied into another language. An empty text would differ from the
        // English one too, so these checks mean something only together with the two before them.
        for (const CalendarIndicator& indicator : calendarIndicators()) {
            EXPECT_NE(CalendarTexts::text("title." + indicator.code, language), indicator.title) << indicator.code.toStdString();
            EXPECT_NE(CalendarTexts::text("content." + indicator.code, language), indicator.content)
                << indicator.code.toStdString();
        }
    }
    // For a language it lacks, text() gives an empty string and not the English words, so whoever
    // asks has to choose the English text itself.
    EXPECT_TRUE(CalendarTexts::text("title.US_NFP", "fr").isEmpty());
}

TEST(CalendarTexts, ALanguageTagFindsTheCalendarsLanguage) {
    // An empty result means that no language fits, while English is a match of its own and gives
    // "en". For Chinese the script outweighs the region: "zh-HK" reads as Traditional, but
    // "zh-Hans-HK" as Simplified. Bare "zh" is Simplified, and an underscore separates as well as
    // a hyphen does.
    const std::pair<const char*, const char*> tags[] = {
        {"de", "de"},           {"de-AT", "de"},       {"zh-Hans", "zh-Hans"}, {"zh-Hans-CN", "zh-Hans"},
        {"zh", "zh-Hans"},      {"zh-CN", "zh-Hans"},  {"zh-TW", "zh-Hant-TW"}, {"zh-Hant", "zh-Hant-TW"},
        {"zh-Hant-TW", "zh-Hant-TW"}, {"zh-HK", "zh-Hant-TW"}, {"zh-Hans-HK", "zh-Hans"}, {"pt", "pt-PT"},
        {"pt-BR", "pt-PT"},     {"ja_JP", "ja"},       {"en-GB", "en"},        {"fr-FR", ""},
        {"", ""},               {"C", ""},
    };
    for (const auto& [tag, language] : tags)
        EXPECT_EQ(CalendarTexts::languageFor(QString::fromLatin1(tag)), QString::fromLatin1(language)) << tag;
    // The highest weight with a known language wins, whatever the order: in "en-US;q=0.5,
    // ko;q=0.9" it is Korean. A tag without q weighs 1, yet "fr-FR" is passed over as unknown and
    // Japanese at 0.8 follows. A weight of 0 rules a language out. English counts as known, so
    // "en;q=1, de-DE;q=0.9" stops at "en" and does not go on to German.
    const std::pair<const char*, const char*> headers[] = {
        {"de;q=1, en-US;q=0.9", "de"},         {"fr-FR, ja;q=0.8, de;q=0.7", "ja"},
        {"en-US;q=0.5, ko;q=0.9", "ko"},       {"fr, xx", ""},
        {"ja;q=0, es", "es"},                  {"en;q=1, de-DE;q=0.9", "en"},
    };
    for (const auto& [header, language] : headers)
        EXPECT_EQ(CalendarTexts::languageOfAcceptLanguage(header), QString::fromLatin1(language)) << header;
}

TEST_F(CalendarLanguages, TheListTheDetailAndTheFilterAnswerInTheLanguageAskedFor) {
    const QJsonArray english = yesterday(acceptLanguage("en-US"));
    // An empty list would let the loops below pass without comparing anything.
    ASSERT_FALSE(english.isEmpty());
    // A release of the day with its figure known.
    QJsonObject release;
    // There is no break, so the last release with a figure is the one kept for the detail checks.
    for (const QJsonValue& value : english)
        if (value.toObject().contains("actualOriginal"))
            release = value.toObject();
    ASSERT_FALSE(release.isEmpty());
    // The ids travel as strings in the JSON and are turned into numbers for the lookup. The
    // indicator supplies the English words and the code from which the text keys are built.
    const CalendarIndicator* indicator = calendarIndicatorById(release.value("calendarEconomicId").toString().toLongLong());
    ASSERT_TRUE(indicator);
    EXPECT_EQ(release.value("eventTitle").toString(), indicator->title);
    const QJsonObject englishDetail = detailOf(release, acceptLanguage("en-US"));
    EXPECT_EQ(englishDetail.value("eventContent").toString(), indicator->content);

    struct Case {
        QByteArray acceptLanguage;
        QString language;   // empty: English
    };
    // The app sends its chosen language first, then the system's; an unknown one reads English.
    const Case cases[] = {{"de;q=1, en-US;q=0.9", "de"}, {"ja;q=1, en-US;q=0.9", "ja"},
                          {"zh-Hans;q=1, en-US;q=0.9", "zh-Hans"}, {"xx", ""}, {"xx-YY;q=1, fr;q=0.9", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceptLanguage.toStdString());
        const auto headers = acceptLanguage(c.acceptLanguage);
        // Gives the words expected for the case: the text under the key in its language, or the
        // English passed in when the language is empty. For "de" and "title.US_NFP" that is the
        // German title, for "xx" the indicator's own one. The parameter english hides the array of
        // the same name.
        const auto in = [&](const QString& key, const QString& english) {
            return c.language.isEmpty() ? english : CalendarTexts::text(key, c.language);
        };
        const QJsonArray list = yesterday(headers);
        // Fatal, because the loop reads both lists by the same index and compares them release by
        // release.
        ASSERT_EQ(list.size(), english.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QJsonObject shown = list.at(i).toObject();
            // The same release in English. A field absent from both objects reads as undefined in
            // both and compares equal, so a release without a figure passes, while a field present
            // in only one of them fails.
            const QJsonObject plain = english.at(i).toObject();
            const CalendarIndicator* of = calendarIndicatorById(shown.value("calendarEconomicId").toString().toLongLong());
            ASSERT_TRUE(of);
            EXPECT_EQ(shown.value("eventTitle").toString(), in("title." + of->code, of->title));
            EXPECT_EQ(shown.value("countryName").toString(), in("country." + of->countryCode, of->countryName));
            // Figures, units, codes and times are the same in every language.
            for (const char* same : {"id", "calendarEconomicId", "eventTime", "countryCode", "currency", "level", "actualOriginal",
                                     "actualNum", "actualUnit", "forecastOriginal", "previousOriginal", "remindStatus"})
                EXPECT_EQ(shown.value(same), plain.value(same)) << same;
        }
        const QJsonObject detail = detailOf(release, headers);
        EXPECT_EQ(detail.value("eventTitle").toString(), in("title." + indicator->code, indicator->title));
        EXPECT_EQ(detail.value("eventContent").toString(), in("content." + indicator->code, indicator->content));
        const QJsonArray history = detail.value("calendarEconomicRecordList").toArray();
        ASSERT_EQ(history.size(), englishDetail.value("calendarEconomicRecordList").toArray().size());
        // Each entry of the history carries its own title and country name, so these must be
        // translated too. The entries belong to one indicator and therefore share the same
        // expected words.
        for (const QJsonValue& entry : history) {
            EXPECT_EQ(entry.toObject().value("eventTitle").toString(), in("title." + indicator->code, indicator->title));
            EXPECT_EQ(entry.toObject().value("countryName").toString(),
                      in("country." + indicator->countryCode, indicator->countryName));
        }
        const QJsonObject filter = call("GET", "/calendar/filter/category", {}, headers).value("data").toObject();
        // The English filter gives the codes to compare with, and also the country names expected
        // when the case falls back to English.
        const QJsonObject plainFilter = call("GET", "/calendar/filter/category", {}, acceptLanguage("en")).value("data").toObject();
        const QJsonArray countries = filter.value("countryCategoryDTOList").toArray();
        ASSERT_EQ(countries.size(), plainFilter.value("countryCategoryDTOList").toArray().size());
        for (qsizetype i = 0; i < countries.size(); ++i) {
            const QJsonObject country = countries.at(i).toObject();
            const QJsonObject plain = plainFilter.value("countryCategoryDTOList").toArray().at(i).toObject();
            EXPECT_EQ(country.value("countryCategoryCode"), plain.value("countryCategoryCode"));
            EXPECT_EQ(country.value("countryCategoryName").toString(),
                      in("country." + country.value("countryCategoryCode").toString(),
                         plain.value("countryCategoryName").toString()));
        }
        const QJsonArray levels = filter.value("levelCategoryDTOList").toArray();
        ASSERT_EQ(levels.size(), 3);
        // The code is a number in a string, counted from 1: "1" is index 0, "Low", and "3" is
        // index 2, "High". value() returns an empty string for an index out of range, so an
        // unexpected code fails the comparison and does not crash.
        for (const QJsonValue& level : levels)
            EXPECT_EQ(level.toObject().value("levelCategoryName").toString(),
                      in("level." + level.toObject().value("levelCategoryCode").toString(),
                         QStringList{"Low", "Medium", "High"}.value(level.toObject().value("levelCategoryCode").toString().toInt() - 1)));
    }

    // The app's device header names its language as it sends it ("zh" for Simplified
    // Chinese, "pt" for Portuguese) and stands over Accept-Language; the H5 page's "locale"
    // stands over both.
    for (const auto& [locale, language] : {std::pair{"ja", "ja"}, std::pair{"zh", "zh-Hans"}, std::pair{"pt", "pt-PT"},
                                           std::pair{"zh-Hant-TW", "zh-Hant-TW"}}) {
        // The header's value is a JSON object. The compact form has no line breaks, which a header
        // value could not carry.
        const QByteArray device = QJsonDocument(QJsonObject{{"locale", locale}}).toJson(QJsonDocument::Compact);
        // Accept-Language asks for German in every round, so a title in the device's language
        // shows that the device header was preferred.
        EXPECT_EQ(detailOf(release, {{"Accept-Language", "de"}, {"GeneralParam", device}}).value("eventTitle").toString(),
                  CalendarTexts::text("title." + indicator->code, language))
            << locale;
    }
    // Here the locale is a query parameter, added through the last argument of detailOf().
    EXPECT_EQ(detailOf(release, {{"Accept-Language", "ja"}}, {{"locale", "de"}}).value("eventContent").toString(),
              CalendarTexts::text("content." + indicator->code, "de"));
    EXPECT_EQ(detailOf(release, {{"Accept-Language", "ja"}}, {{"locale", "zh-Hant-TW"}}).value("eventTitle").toString(),
              CalendarTexts::text("title." + indicator->code, "zh-Hant-TW"));
}

TEST_F(CalendarLanguages, ARefusalIsWrittenInTheLanguageAskedFor) {
    // A reminder belongs to a user, so the requests that set one carry this user's token.
    const QString token = signUp();
    ASSERT_FALSE(token.isEmpty());
    // The window ends at now, so even its latest release is out and the time of a "PUBLISHED"
    // reminder has passed.
    const QJsonArray list = yesterday(acceptLanguage("en"));
    ASSERT_FALSE(list.isEmpty());
    // A reminder of a release that is already out.
    const QVariantMap remind{{"calendarEconomicRecordId", list.first().toObject().value("id").toString()},
                             {"remindType", "PUBLISHED"}, {"status", "ENABLE"}};
    const QJsonObject english = call("PUT", "/calendar/addRemind", remind, acceptLanguage("en"), token);
    EXPECT_EQ(english.value("code").toInt(), 400);
    EXPECT_EQ(english.value("msg").toString(), "The time of this reminder has passed");
    // The same request can be repeated because a refusal stores no reminder. Only the language
    // changes, and the code in the body stays 400.
    for (const char* language : {"de", "ja", "zh-Hans"}) {
        const QJsonObject refused = call("PUT", "/calendar/addRemind", remind, acceptLanguage(language), token);
        EXPECT_EQ(refused.value("code").toInt(), 400);
        EXPECT_EQ(refused.value("msg").toString(), CalendarTexts::text("message.passed", language)) << language;
    }
    // No release has this id. The detail is asked for without a token, so its refusal follows the
    // header alone.
    const QJsonObject missing = call("GET", "/calendar/economic/detail", {{"id", "999999999"}, {"calendarEconomicId", "1"}},
                                     acceptLanguage("de"));
    EXPECT_EQ(missing.value("msg").toString(), CalendarTexts::text("message.noEvent", "de"));
}
