/*
 * Checks the language tables on disk and the code that chooses a language and looks texts up in
 * it. The table tests read each language's folder, mostly through tableOf(), and gather what they
 * find in one list, so a single run reports the problems of all languages together. The lookup
 * tests set a device locale, start the language as at launch and compare the texts shown with the
 * tables. The default locale and the language in use are shared by the process, so the fixture
 * restores the locale and resets the language after each test.
 */
#include "config/NSBundle+Language.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"
#include "platform/network/HttpClient.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The whole default table of a language: Localizable.json and every Localizable-<area>.json.
QJsonObject tableOf(const QString& code) {
    // The code is the folder's name without its ending, so it has to match in spelling and case,
    // as in "zh-Hant-TW".
    const QDir folder(platform::Resources::root() + "/" + code + ".lproj");
    QJsonObject table;
    // Names come sorted, and insert() below replaces an existing key, so for a key found in two
    // files the later file name wins.
    for (const QString& name : folder.entryList({"Localizable.json", "Localizable-*.json"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        // An unreadable file is passed over here; callers notice it by the keys missing from the
        // result. A folder that does not exist gives an empty table in the same way.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Broken JSON becomes an empty object, so it also shows up as missing keys and not as a
        // parse error.
        const QJsonObject part = QJsonDocument::fromJson(file.readAll()).object();
        for (auto e = part.begin(); e != part.end(); ++e)
            table.insert(e.key(), e.value());
    }
    return table;
}

// Taken from the app's own list, so a language added there is covered by the table tests without a
// change here.
QStringList languageCodes() {
    QStringList codes;
    for (const auto& l : OVRINLocalizedzqv::languages())
        codes.append(l.value("code").toString());
    return codes;
}

// Each test sets the device language it needs and starts the language as at launch.
class Language : public ::testing::Test {
protected:
    // A default-constructed QLocale is a copy of the current default locale, which is what
    // TearDown() has to put back.
    void SetUp() override { m_saved = QLocale(); }
    void TearDown() override {
        QLocale::setDefault(m_saved);
        ::setLanguage(QString());
    }
    // The locale has to be set before initLanguage(), which consults it when no choice is stored.
    // A code under kAppLanguageKey wins over the locale, so a test about the device language must
    // remove that entry first.
    void launchOnDevice(const char* locale) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        OVRINLocalizedzqv::sharedInstance().initLanguage();
    }
    QLocale m_saved;
};

} // namespace

TEST_F(Language, EveryLanguageHasATableWithTheSameKeysAsEnglish) {
    const QJsonObject english = tableOf("en");
    // Stops here because with an empty English table every key of the other languages would be
    // reported as extra.
    ASSERT_FALSE(english.isEmpty());
    const QStringList keys = english.keys();
    const QSet<QString> englishKeys(keys.begin(), keys.end());
    QStringList problems;
    for (const QString& code : languageCodes()) {
        const QJsonObject table = tableOf(code);
        if (table.isEmpty()) {
            problems << code + ": no table";
            // An empty table is one problem; going on would add a line for each English key.
            continue;
        }
        // The comparison runs both ways: this loop finds missing or blank texts, the next one
        // finds keys English does not have. A value that is not a string counts as missing, since
        // toString() turns it into an empty text.
        for (const QString& key : englishKeys) {
            if (!table.contains(key) || table.value(key).toString().trimmed().isEmpty())
                problems << code + ": missing " + key;
        }
        for (const QString& key : table.keys()) {
            if (!englishKeys.contains(key))
                problems << code + ": key not in English " + key;
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// Area files join one table, so a key two areas define with different words would show
// whichever file is read last.
TEST_F(Language, AKeyTwoAreasDefineReadsTheSameInBoth) {
    QStringList problems;
    for (const QString& code : languageCodes()) {
        const QDir folder(platform::Resources::root() + "/" + code + ".lproj");
        // Starts empty for each language, because the same key naturally has different texts in
        // different languages.
        QHash<QString, QPair<QString, QString>> seen; // key -> (file, text)
        for (const QString& name : folder.entryList({"Localizable.json", "Localizable-*.json"}, QDir::Files)) {
            QFile file(folder.filePath(name));
            // Unlike tableOf(), an unreadable file fails the test at once; skipping it could hide
            // a conflict.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QJsonObject part = QJsonDocument::fromJson(file.readAll()).object();
            for (auto e = part.begin(); e != part.end(); ++e) {
                const auto earlier = seen.constFind(e.key());
                // The iterator must be used before the insert() below, which can move the entries
                // it points to.
                if (earlier != seen.cend() && earlier->second != e.value().toString())
                    problems << code + ": " + e.key() + " in " + earlier->first + " and " + name;
                // Replaces the earlier entry, so a text is compared with the last file before it
                // that has the key. Three files reading a, b, b report one problem, between the
                // first and the second.
                seen.insert(e.key(), {name, e.value().toString()});
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST_F(Language, EnglishHasEveryKeyTheAppLooksUp) {
    const QJsonObject english = tableOf("en");
    // Written out by hand, so a key that code starts to use is covered once it is added here.
    const QStringList used = {
        "Net_Error", "Account_Restricted", "Account_Restricted_Desc", "Setting_Service_Title", "Btn_Cancel",
        "Btn_Confirm", "Btn_IKnow", "Btn_Save", "Load_Loading", "Region_Japan", "Login_Msg_Phone_InValid",
        "Msg_Successful", "Msg_Failed", "Msg_CopySuccess", "Tab_Home", "Tab_Markets", "Tab_Trade_For_Ovrin",
        "Tab_Community_For_Ovrin", "Tab_Me", "Setting_Title", "Switch_To_Demo_Account",
        "LaunchGuide_Skip", "Loading_JumpTo_Detail", "Float_Window", "Float_Window_Close",
        "Float_Window_Delete", "Float_Window_Max_Tip", "Poster_Share_To", "Poster_Unshare", "Deal_Share_More",
    };
    for (const QString& key : used)
        EXPECT_TRUE(english.contains(key)) << key.toStdString();
}

// The texts of the account deletion form, Home's identity entry and the Me page's identity
// strip are written in each language's own words: a table that keeps the English wording
// leaves those screens half English after a switch.
TEST_F(Language, TheDeletionFormAndTheIdentityStripSpeakEveryLanguage) {
    const QJsonObject english = tableOf("en");
    const QStringList keys = {
        "Open_Real_Title", "Open_Real_SubTitle", "Open_Real_Name_PlaceHolder", "WithDraw_Auth_Other_BirthDay",
        "Open_Real_Certificate_PlaceHolder", "Open_Real_DocumentId", "Home_Authorization", "Mine_Kyc",
        "Mine_Kyc_Review", "Mine_Kyc_Review_Error", "Mine_Kyc_To_Withdraw", "Mine_Complete_Get_Bonus",
        "Setting_Write_Off", "Setting_Write_Off_Selfie_Tip", "Setting_Write_Off_Final_Tip", "Btn_Submit",
    };
    QStringList problems;
    for (const QString& code : languageCodes()) {
        // English is the yardstick and would fail the comparison with itself.
        if (code == QLatin1String("en"))
            continue;
        const QJsonObject table = tableOf(code);
        for (const QString& key : keys) {
            const QString text = table.value(key).toString();
            // A missing key reads as an empty text and is reported together with wording left in
            // English.
            if (text.isEmpty() || text == english.value(key).toString())
                problems << code + ": " + key + " reads \"" + text + "\"";
            // A format keeps its one gap.
            if (english.value(key).toString().count(QStringLiteral("%@")) != text.count(QStringLiteral("%@")))
                problems << code + ": " + key + " loses or adds a gap";
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST_F(Language, AnAreaFileJoinsItsTable) {
    QTemporaryDir dir;
    // The file closes when the lambda ends, so its content is on disk before the bundle reads the
    // folder. A failed ASSERT_TRUE leaves only the lambda; the test itself goes on.
    auto write = [&](const char* name, const char* json) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    };
    write("Localizable.json", R"({"A": "from the table", "B": "table"})");
    write("Localizable-user.json", R"({"C": "from the user area"})");
    // The part before the hyphen names the table. There is no Other.json here, so the lookup below
    // also shows that an area file is enough to make a table.
    write("Other-user.json", R"({"D": "another table's area"})");
    const OVRINLanguageBundlezqv bundle(dir.path());
    EXPECT_EQ(bundle.textForKey("A", {}), "from the table");
    EXPECT_EQ(bundle.textForKey("C", {}), "from the user area");
    // Without a table name the lookup stays in Localizable, and a key that is absent there gives a
    // null string.
    EXPECT_TRUE(bundle.textForKey("D", {}).isNull());
    EXPECT_EQ(bundle.textForKey("D", "Other"), "another table's area");
}

TEST_F(Language, FirstLaunchTakesTheDeviceLanguageWhenThereIsATable) {
    // Regions matter for Chinese: CN and SG lead to Simplified, TW and HK to Traditional.
    // Elsewhere the language decides, so pt_BR gets pt-PT and de_AT gets de, while French has no
    // table and ends at English.
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP", "ja"},      {"zh_CN", "zh-Hans"},   {"zh_SG", "zh-Hans"}, {"zh_TW", "zh-Hant-TW"},
        {"zh_HK", "zh-Hant-TW"}, {"pt_PT", "pt-PT"},  {"pt_BR", "pt-PT"},   {"de_AT", "de"},
        {"ko_KR", "ko"},      {"hi_IN", "hi"},        {"ms_MY", "ms"},      {"fr_FR", "en"},
        {"en_GB", "en"},      {"vi_VN", "vi"},        {"th_TH", "th"},
    };
    for (const auto& [locale, expected] : cases) {
        // The round before stored its result under this key, and a stored choice would win over
        // the next locale.
        platform::UserDefaults::standard().remove(kAppLanguageKey);
        launchOnDevice(locale);
        EXPECT_EQ(platform::UserDefaults::standard().string(kAppLanguageKey), expected) << locale;
        // Read straight from the file, so the expected text does not pass through the lookup being
        // tested.
        const QString japan = tableOf(expected).value("Region_Japan").toString();
        EXPECT_EQ(NSLocalizedString("Region_Japan"), japan) << locale;
    }
}

TEST_F(Language, TheStoredChoiceWinsOverTheDeviceLanguage) {
    platform::UserDefaults::standard().set(kAppLanguageKey, "de");
    // The device language differs from the stored one, so each check below tells which of the two
    // was used.
    launchOnDevice("ja_JP");
    EXPECT_EQ(OVRINLocalizedzqv::sharedInstance().currentLanguage(), "de");
    EXPECT_EQ(platform::HttpClient::preferredLanguages().value(0), "de");
    EXPECT_EQ(NSLocalizedString("Btn_Cancel"), "Abbrechen");
    EXPECT_EQ(OVRINLocalizedzqv::sharedInstance().ovrin_currentLanguageName(), "Deutsch");
}

TEST_F(Language, ChangingTheLanguageReReadsEveryText) {
    launchOnDevice("en_US");
    auto& language = OVRINLocalizedzqv::sharedInstance();
    for (const QString& code : languageCodes()) {
        language.setLanguage(code);
        EXPECT_EQ(platform::UserDefaults::standard().string(kAppLanguageKey), code);
        // The servers hear it first among the languages the app prefers.
        EXPECT_EQ(platform::HttpClient::preferredLanguages().value(0), code);
        const QJsonObject table = tableOf(code);
        // Walks the whole table after each switch, so a text still held from the language before
        // would be caught wherever the wording differs.
        for (auto it = table.begin(); it != table.end(); ++it)
            EXPECT_EQ(NSLocalizedString(it.key()), it.value().toString()) << code.toStdString() << " " << it.key().toStdString();
    }
}

TEST_F(Language, ChoosingTheCurrentLanguageTouchesNothing) {
    launchOnDevice("en_US");
    auto& language = OVRINLocalizedzqv::sharedInstance();
    language.setLanguage("ja");
    // Kept for the comparison at the end: choosing the same code again has to leave this bundle in
    // use instead of loading another.
    const auto bundle = OVRINBundleExzqv::mainBundle().languageBundle();
    ASSERT_TRUE(bundle);
    // Only a real change writes: a value planted behind the store's back survives.
    platform::UserDefaults::standard().set(kAppLanguageKey, "ja");
    language.setLanguage("ja");
    EXPECT_EQ(OVRINBundleExzqv::mainBundle().languageBundle(), bundle);
}

TEST_F(Language, AStoredCodeWithoutFolderFallsBackToTheNormalLookup) {
    // A stored code without a folder is treated differently from a device language without one: a
    // French device gets English, but a stored "fr" loads no bundle and texts follow the device,
    // here Japanese.
    platform::UserDefaults::standard().set(kAppLanguageKey, "fr");
    launchOnDevice("ja_JP");
    EXPECT_FALSE(OVRINBundleExzqv::mainBundle().languageBundle());
    // The normal lookup follows the device language.
    EXPECT_EQ(NSLocalizedString("Region_Japan"), tableOf("ja").value("Region_Japan").toString());
    // The name is looked up in the list of languages, which has no entry for "fr".
    EXPECT_EQ(OVRINLocalizedzqv::sharedInstance().ovrin_currentLanguageName(), "");
}

TEST_F(Language, AMissingKeyShowsTheKeyOrTheGivenDefault) {
    launchOnDevice("en_US");
    // The key itself is the last resort, so a gap in the tables shows as a readable key and not as
    // an empty label.
    EXPECT_EQ(NSLocalizedString("No_Such_Key_Anywhere"), "No_Such_Key_Anywhere");
    EXPECT_EQ(OVRINBundleExzqv::mainBundle().localizedStringForKey("No_Such_Key_Anywhere", "Fallback"), "Fallback");
    EXPECT_EQ(OVRINBundleExzqv::mainBundle().localizedStringForKey("Btn_Cancel", "Fallback"), "Cancel");
    // An unknown table is handled like a missing key, even though the default table has this one.
    EXPECT_EQ(OVRINBundleExzqv::mainBundle().localizedStringForKey("Btn_Cancel", QString(), "NoSuchTable"), "Btn_Cancel");
}

TEST_F(Language, LanguagesAndLiveChatGroups) {
    const auto list = OVRINLocalizedzqv::languages();
    // Besides the number, the order is fixed at its ends: English comes first and Portuguese last.
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list.first().value("code").toString(), "en");
    EXPECT_EQ(list.at(1).value("name").toString(), QString::fromUtf8("简体中文"));
    EXPECT_EQ(list.last().value("code").toString(), "pt-PT");
    // Each name is the language's own name for itself.
    QMap<QString, QString> names;
    for (const auto& l : list)
        names.insert(l.value("code").toString(), l.value("name").toString());
    EXPECT_EQ(names.value("th"), QString::fromUtf8("ไทย"));
    EXPECT_EQ(names.value("ko"), QString::fromUtf8("한국어"));

    launchOnDevice("en_US");
    auto& language = OVRINLocalizedzqv::sharedInstance();
    // Both Chinese variants share group 5, and pt-PT, ko and de use the same group as English,
    // "1".
    const std::pair<const char*, const char*> groups[] = {
        {"en", "1"}, {"zh-Hans", "5"}, {"zh-Hant-TW", "5"}, {"vi", "2"}, {"ja", "3"},
        {"th", "4"}, {"pt-PT", "1"}, {"ko", "1"}, {"de", "1"},
    };
    for (const auto& [code, group] : groups) {
        language.setLanguage(code);
        EXPECT_EQ(language.ovrin_currentLiveChatGroupId(), group) << code;
    }
}

// The live chat's hint names every kind of text the field takes; since emoji may be sent,
// the hint names them in each language's own word (a table that kept the older hint would
// tell the user emoji are refused).
TEST_F(Language, TheLiveChatHintNamesEmojiInEveryLanguage) {
    // Each entry lists accepted words, and one of them in the hint is enough. The comparison
    // ignores case, so "Emoji" and "emoji" both count.
    const QMap<QString, QStringList> emojiWords{
        {"en", {"emoji"}},       {"de", {"Emoji"}},          {"es", {"emoji"}},   {"hi", {"इमोजी"}},
        {"it", {"emoji"}},       {"ja", {"絵文字"}},          {"ko", {"이모티콘"}}, {"ms", {"emoji"}},
        {"pt-PT", {"emoji"}},    {"th", {"อีโมจิ"}},          {"vi", {"biểu tượng cảm xúc"}},
        {"zh-Hans", {"表情"}},   {"zh-Hant-TW", {"表情"}},
    };
    QStringList problems;
    for (const QString& code : languageCodes()) {
        // A missing hint becomes an empty text, contains none of the words and is reported below.
        const QString tip = tableOf(code).value("Living_Keyboad_Input_Tip").toString();
        if (!emojiWords.contains(code)) {
            // Reported and not skipped, so a new language cannot pass until its word is added to
            // the map.
            problems << code + ": a language this test does not know";
            continue;
        }
        bool named = false;
        for (const QString& word : emojiWords.value(code))
            named = named || tip.contains(word, Qt::CaseInsensitive);
        if (!named)
            problems << code + ": \"" + tip + "\"";
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}
