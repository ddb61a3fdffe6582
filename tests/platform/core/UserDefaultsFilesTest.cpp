/*
 * Sets and removes values through the shared UserDefaults store, then compares its answers with
 * what lies on disk. Small values are expected as text in defaults.ini, large ones in a folder
 * beside it with a file per key. The tests look at one data folder from three sides: the ini's
 * text, the list of value files, and the store after reopen() has made it read the disk again.
 * Files are counted and listed exactly, so the data folder has to start out empty.
 */
#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/UserDefaultsFiles.h"
#include "support/TestSupport.h"
#include "tests/platform/core/EarlierDefaultsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A text of some kilobytes, told apart by its tag.
QString largeText(const QString& tag, int repeats = 400) {
    // With the tag "hot" one repeat is 32 characters, so 400 repeats give 12,800, and more bytes
    // than that in UTF-8. The tag goes in by a single arg() call before repeating, so a tag with
    // percent signs of its own, such as %25, stays as it is.
    return QStringLiteral("{\"tag\":\"%1\",\"name\":\"Gold \u00e9 \u2603\"},").arg(tag).repeated(repeats);
}

QString valueFolder() { return AppPaths::dataDir() + QStringLiteral("/defaults"); }

// Hidden and system entries count too, so a leftover file would show. A folder that does not exist
// yet gives an empty list.
QStringList valueFiles() { return QDir(valueFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// What the defaults file on disk holds, as text.
QByteArray defaultsText() {
    QFile file(AppPaths::dataDir() + QStringLiteral("/defaults.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store opened afresh over the same folder, as at the next start: what it had read of
// the values' files is gone.
void reopen() {
    // The path is kept before the switch, as dataDir() would give the other folder afterwards. The
    // temporary folder is deleted at the end, when the data folder is already set back. Callers
    // synchronize first, so that the values they look for are on disk.
    const QString dir = AppPaths::dataDir();
    QTemporaryDir other;
    AppPaths::setDataDir(other.path());
    AppPaths::setDataDir(dir);
}


} // namespace

TEST(UserDefaultsFiles, LargeValuesOfEveryKindLiveInFilesOfTheirOwnAndSurviveReopening) {
    // Four of the six values are large: a string list, a string, a map and a byte array. The bytes
    // include 0xff, which is not valid UTF-8, and a zero, kept by giving the length 2, so passing
    // them through text could spoil them.
    const QVariantMap values{
        {"appLanguage", "pt"},
        {"kRuns", 7},
        {"OVRINCacheTypeHomeHotTrades", QStringList{largeText("hot 1"), largeText("hot 2"), "{}"}},
        {"OVRINCacheTypeMarketsWatchList_UNLOGIN", largeText("watch")},
        {"kSymbols", QVariantMap{{"FOREX", QStringList{largeText("forex")}}, {"METAL", QStringList{"{}"}}}},
        {"kLaunchBannerImageKey", QByteArray(9000, '\xff') + QByteArray("\x00\x01", 2)},
    };
    auto& defaults = UserDefaults::standard();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        defaults.set(it.key(), it.value());
    defaults.synchronize();

    const QByteArray file = defaultsText();
    EXPECT_TRUE(file.contains("appLanguage=pt"));
    for (const char* tag : {"hot 1", "watch", "forex"})
        EXPECT_FALSE(file.contains(tag)) << tag;
    EXPECT_LT(file.size(), 1000);
    EXPECT_EQ(valueFiles().size(), 4) << valueFiles().join(' ').toStdString();

    // The answers must be the same with and without reading ahead. The checks follow the call with
    // no wait, so they have to hold even when the background reading is not done yet.
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read at the first ask");
        reopen();
        if (readAhead)
            UserDefaults::readAheadInBackground();
        EXPECT_EQ(defaults.string("appLanguage"), "pt");
        EXPECT_EQ(defaults.integer("kRuns"), 7);
        EXPECT_EQ(defaults.object("OVRINCacheTypeHomeHotTrades").toStringList(),
                  values.value("OVRINCacheTypeHomeHotTrades").toStringList());
        EXPECT_EQ(defaults.string("OVRINCacheTypeMarketsWatchList_UNLOGIN"), largeText("watch"));
        EXPECT_EQ(defaults.map("kSymbols"), values.value("kSymbols").toMap());
        EXPECT_EQ(defaults.data("kLaunchBannerImageKey"), values.value("kLaunchBannerImageKey").toByteArray());
        EXPECT_TRUE(defaults.contains("kSymbols"));
        EXPECT_FALSE(defaults.contains("kNeverSet"));
        QStringList keys = defaults.keys();
        keys.sort();
        EXPECT_EQ(keys, values.keys());
    }
}

TEST(UserDefaultsFiles, AValueMovesBetweenTheDefaultsFileAndItsOwnFileAsItGrowsAndShrinksAndItsFileGoesWithIt) {
    auto& defaults = UserDefaults::standard();
    const QString key = QStringLiteral("OVRINCacheTypeHomeFollowList");
    const struct {
        const char* name;
        QVariant value; // invalid: removed
        bool removeCall;
        bool inFile;
    } steps[] = {
        {"small", QStringLiteral("small text"), false, false},
        {"grown", largeText("grown"), false, true},
        {"grown again", QStringList{largeText("again")}, false, true},
        {"shrunk", QStringList{"one", "two"}, false, false},
        {"grown once more", largeText("more"), false, true},
        {"removed", QVariant(), true, false},
        {"grown after removal", largeText("back"), false, true},
        {"set to nothing", QVariant(), false, false},
    };
    // A step starts from what the one before left on disk, so their order matters: "shrunk" needs
    // the file made by "grown again", and "grown after removal" needs a key just removed.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.removeCall)
            defaults.remove(key);
        else
            defaults.set(key, step.value);
        defaults.synchronize();
        EXPECT_EQ(valueFiles(), step.inFile ? QStringList{key} : QStringList{});
        // The ini names the key even when the value is in its own file: for "grown" both the file
        // and the ini entry are expected. The entry goes when the value does, by remove() or by
        // setting an invalid QVariant.
        EXPECT_EQ(defaultsText().contains(key.toUtf8()), step.value.isValid());
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "reopened" : "as set");
            if (reopened)
                reopen();
            EXPECT_EQ(defaults.contains(key), step.value.isValid());
            EXPECT_EQ(defaults.keys().count(key), step.value.isValid() ? 1 : 0);
            if (step.value.typeId() == QMetaType::QStringList)
                EXPECT_EQ(defaults.object(key).toStringList(), step.value.toStringList());
            else
                EXPECT_EQ(defaults.string(key), step.value.toString());
        }
    }
}

TEST(UserDefaultsFiles, ALargeChangeReachesItsFileWithTheOthersAMomentLater) {
    auto& defaults = UserDefaults::standard();
    defaults.set("kProbe", "one");
    defaults.set("OVRINCacheTypeHomeHotTrades", largeText("hot"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(valueFiles().isEmpty()); // not one write per change
    // The small value in the ini is the sign to wait for. Once it shows, the large value's file
    // must be there already, so the file may not be left for a later turn.
    ASSERT_TRUE(testing_support::spinUntil([] { return defaultsText().contains("kProbe=one"); }, 5000));
    EXPECT_EQ(valueFiles(), QStringList{"OVRINCacheTypeHomeHotTrades"});
    EXPECT_EQ(UserDefaultsFiles(valueFolder()).read("OVRINCacheTypeHomeHotTrades").toString(), largeText("hot"));
}

TEST(UserDefaultsFiles, AFileOfAnEarlierBuildIsReadAsItIsAndMovesItsLargeValuesOutAtItsNextWrite) {
    const QStringList hot{largeText("hot 1"), largeText("hot 2")};
    const QString watch = largeText("watch");
    const QVariantMap symbols{{"FOREX", QStringList{largeText("forex")}}};
    ASSERT_NO_FATAL_FAILURE(leaveEarlierDefaultsFile({{"appLanguage", "pt"},
                                                      {"kRuns", 7},
                                                      {"OVRINCacheTypeHomeHotTrades", hot},
                                                      {"OVRINCacheTypeMarketsWatchList_UNLOGIN", watch},
                                                      {"kSymbols", symbols}}));
    const QByteArray earlier = defaultsText();
    UserDefaults::readAheadInBackground();
    auto& defaults = UserDefaults::standard();
    // Used before and after the large values move, so both layouts must give the same answers. It
    // expects kRuns to be 7, which has to be put back after the change to 8.
    auto expectEarlierValues = [&] {
        EXPECT_EQ(defaults.string("appLanguage"), "pt");
        EXPECT_EQ(defaults.integer("kRuns"), 7);
        EXPECT_EQ(defaults.object("OVRINCacheTypeHomeHotTrades").toStringList(), hot);
        EXPECT_EQ(defaults.string("OVRINCacheTypeMarketsWatchList_UNLOGIN"), watch);
        EXPECT_EQ(defaults.map("kSymbols"), symbols);
    };
    expectEarlierValues();
    // Reading and synchronizing change nothing on disk.
    defaults.synchronize();
    EXPECT_EQ(defaultsText(), earlier);
    EXPECT_TRUE(valueFiles().isEmpty());

    // The next change writes the new layout.
    defaults.set("kRuns", 8);
    defaults.synchronize();
    const QByteArray file = defaultsText();
    EXPECT_TRUE(file.contains("kRuns=8"));
    for (const char* tag : {"hot 1", "watch", "forex"})
        EXPECT_FALSE(file.contains(tag)) << tag;
    QStringList files = valueFiles();
    files.sort();
    EXPECT_EQ(files, (QStringList{"OVRINCacheTypeHomeHotTrades", "OVRINCacheTypeMarketsWatchList_UNLOGIN", "kSymbols"}));

    reopen();
    defaults.set("kRuns", 7);
    expectEarlierValues();
    QStringList keys = defaults.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"OVRINCacheTypeHomeHotTrades", "OVRINCacheTypeMarketsWatchList_UNLOGIN", "appLanguage",
                                 "kRuns", "kSymbols"}));
}

TEST(UserDefaultsFiles, AMissingOrDamagedFileReadsAsAbsentAndASetWritesItAgain) {
    auto& defaults = UserDefaults::standard();
    const QString key = QStringLiteral("OVRINCacheTypeHomeHotTrades");
    // Each damage gets a closed QFile on the value's path. An ASSERT that fails inside a lambda
    // ends that lambda, not the test.
    const struct {
        const char* name;
        std::function<void(QFile&)> damage;
    } cases[] = {
        {"missing", [](QFile& file) { ASSERT_TRUE(file.remove()); }},
        {"empty", [](QFile& file) { ASSERT_TRUE(file.resize(0)); }},
        {"cut short", [](QFile& file) { ASSERT_TRUE(file.resize(file.size() / 2)); }},
        {"cut after the header", [](QFile& file) { ASSERT_TRUE(file.resize(8)); }},
        {"with bytes after the value",
         [](QFile& file) {
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("tail");
         }},
        {"of another kind",
         [](QFile& file) {
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(largeText("plain text").toUtf8());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.set(key, largeText("hot"));
        defaults.set("kProbe", "kept");
        defaults.synchronize();
        {
            // The inner block matters: the last two damages leave the file open, and the QFile's
            // destructor closes it and writes out its buffer before reopen() makes the store read
            // again.
            QFile file(UserDefaultsFiles(valueFolder()).path(key));
            ASSERT_TRUE(file.exists());
            c.damage(file);
        }
        reopen();
        // The ini still names the key, but without a readable file the key counts as not set: an
        // invalid QVariant and a null string rather than half a value. The small value beside it
        // is unharmed.
        EXPECT_FALSE(defaults.contains(key));
        EXPECT_FALSE(defaults.object(key).isValid());
        EXPECT_TRUE(defaults.string(key).isNull());
        EXPECT_EQ(defaults.string("kProbe"), "kept");

        defaults.set(key, largeText("again"));
        defaults.synchronize();
        reopen();
        EXPECT_EQ(defaults.string(key), largeText("again"));
        defaults.remove(key);
        defaults.synchronize();
    }
}

TEST(UserDefaultsFiles, AnyKeyNamesItsOwnFileInsideTheFolder) {
    // The data folder one level down, so that a file written outside it would show.
    QTemporaryDir outer;
    // Taken as paths from the value folder data/defaults, "../escape" would land in data and
    // "../../escape" in the outer folder. The listings below look in both places.
    AppPaths::setDataDir(outer.filePath(QStringLiteral("data")));
    // Many of these keys would share a file under a simpler naming. "a/b" and "a%2Fb" clash if the
    // percent sign itself is not escaped; the two forms of é can be one name to some file systems;
    // the second key of k's has just an x more at its end, which cutting to length would lose. 600
    // Cyrillic letters take 1200 bytes in UTF-8, so the limit has to be kept in bytes.
    const QStringList keys{
        "../escape", "../../escape", "/absolute", "a/b", "a%2Fb", "a\\b", "a%5Cb", "a%b", "%", "%25", "..", ".",
        "~", "a~b", "a.b", "with space", "C:\\windows", "ключ ☃ 日本語", "\u00e9", "e\u0301", "tab\there",
        "new\nline", QString(1000, 'k'), QString(1000, 'k') + 'x', QString(600, QChar(0x0436)),
        QString(300, QChar(0x0436)) + "../",
    };
    auto& defaults = UserDefaults::standard();
    for (const QString& key : keys)
        defaults.set(key, largeText(key));
    defaults.synchronize();

    EXPECT_EQ(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"data"});
    QStringList inData = QDir(AppPaths::dataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // QSettings may leave its lock file beside the ini; removeAll() does nothing when it is not
    // listed.
    inData.removeAll(QStringLiteral("defaults.ini.lock"));
    inData.sort();
    EXPECT_EQ(inData, (QStringList{"defaults", "defaults.ini"}));
    EXPECT_TRUE(QDir(valueFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    const QStringList files = valueFiles();
    EXPECT_EQ(files.size(), keys.size()); // one each, none shared
    for (const QString& name : files)
        EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();

    reopen();
    QStringList listed = defaults.keys();
    for (const QString& key : keys) {
        EXPECT_EQ(defaults.string(key), largeText(key)) << key.toStdString();
        EXPECT_EQ(listed.count(key), 1) << key.toStdString();
    }
    for (const QString& key : keys)
        defaults.remove(key);
    defaults.synchronize();
    EXPECT_TRUE(valueFiles().isEmpty());
    EXPECT_TRUE(defaults.keys().isEmpty());
}

namespace {

// While the first screen is on its way: a synchronize() waits for it, the values read from
// memory; once the screen is shown, the file holds them. 0 when it went so.
int synchronizeBeforeTheFirstFrame() {
    // Reports by return value and stderr, because a failed EXPECT in the child process would not
    // reach the parent. Returning instead of exiting here lets the temporary folder's destructor
    // run, which std::exit would skip.
    QTemporaryDir folder;
    AppPaths::setDataDir(folder.path());
    auto& defaults = UserDefaults::standard();
    defaults.set("appLanguage", "de");
    defaults.synchronize();
    bool ok = defaultsText().contains("appLanguage=de");
    if (!ok)
        std::fprintf(stderr, "a synchronize() before the first frame was not written\n");
    // Until this call a synchronize() writes before it returns; from here to firstFrameShown() the
    // write is held back.
    AppState::shared().awaitFirstFrame();
    defaults.set("appLanguage", "fr");
    defaults.set("kTrackingStatus", 3);
    defaults.synchronize();
    defaults.synchronize();
    QCoreApplication::processEvents();
    if (defaultsText().contains("appLanguage=fr") || defaultsText().contains("kTrackingStatus")) {
        std::fprintf(stderr, "written while the first frame was on its way\n");
        ok = false;
    }
    if (defaults.string("appLanguage") != "fr" || defaults.integer("kTrackingStatus") != 3) {
        std::fprintf(stderr, "the values set are not read back\n");
        ok = false;
    }
    AppState::shared().firstFrameShown();
    if (!testing_support::spinUntil([] {
            return defaultsText().contains("appLanguage=fr") && defaultsText().contains("kTrackingStatus=3");
        }, 500)) {
        std::fprintf(stderr, "not written after the first frame: %s\n", defaultsText().constData());
        ok = false;
    }
    // From then on at once again.
    defaults.set("appLanguage", "it");
    defaults.synchronize();
    if (!defaultsText().contains("appLanguage=it")) {
        std::fprintf(stderr, "a synchronize() after the first frame was not written at once\n");
        ok = false;
    }
    return ok ? 0 : 1;
}

} // namespace

// In a fresh process, whose first frame is still to come.
TEST(UserDefaultsDeathTest, ASynchronizeBeforeTheFirstFrameWritesRightAfterIt) {
    // The threadsafe style starts the test program again for the child instead of just forking, so
    // what other tests did to AppState does not carry over. Exit code 0 is the pass; stderr says
    // which step went wrong.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(synchronizeBeforeTheFirstFrame()), ::testing::ExitedWithCode(0), "");
}
