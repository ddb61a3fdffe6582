#include "config/StringTable.h"
#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/Resources.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A language folder of the test's own.
class StringTableFiles : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& json) {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }
    // Writes the file anew with the same size and change time, as nothing that only
    // looks at the folder could tell.
    void rewriteUnseen(const QString& name, const QByteArray& json) {
        const QByteArray path = QFile::encodeName(m_folder.filePath(name));
        struct stat before {};
        ASSERT_EQ(::stat(path.constData(), &before), 0);
        ASSERT_EQ(qint64(before.st_size), json.size());
        write(name, json);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    }
    strings::StringTable read(const QString& table = QStringLiteral("Localizable")) const {
        return strings::StringTable::read(m_folder.path(), table);
    }
    QString kept() const { return strings::StringTable::keptFile(m_folder.path(), QStringLiteral("Localizable")); }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(StringTableFiles, AreasJoinTheTableAndALaterFileWins) {
    write("Localizable.json", R"({"A": "own", "B": "own", "Empty": "", "Number": 7})");
    write("Localizable-b.json", R"({"B": "area b", "C": "area b"})");
    write("Localizable-c.json", R"({"C": "area c"})");
    write("Other-c.json", R"({"D": "another table"})");
    write("Localizable-d.txt", R"({"D": "not a table file"})");
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass reads the kept block.
        const strings::StringTable table = read();
        EXPECT_EQ(table.text(u"A"), "own") << pass;
        EXPECT_EQ(table.text(u"B"), "area b") << pass;
        EXPECT_EQ(table.text(u"C"), "area c") << pass;
        EXPECT_TRUE(table.text(u"Empty").isEmpty()) << pass;
        EXPECT_FALSE(table.text(u"Empty").isNull()) << pass;
        EXPECT_TRUE(table.text(u"Number").isNull()) << pass;
        EXPECT_TRUE(table.text(u"D").isNull()) << pass;
        EXPECT_TRUE(table.text(u"").isNull()) << pass;
        EXPECT_EQ(table.keys(), QStringList({"A", "B", "C", "Empty"})) << pass;
    }
    EXPECT_EQ(read(QStringLiteral("Other")).text(u"D"), "another table");
    EXPECT_EQ(read(QStringLiteral("Missing")).size(), 0);
}

TEST_F(StringTableFiles, TheKeptBlockStandsOnlyWhileTheFilesAreTheSame) {
    write("Localizable.json", R"({"A": "first"})");
    write("Localizable-x.json", R"({"X": "first"})");
    EXPECT_EQ(read().text(u"A"), "first");
    ASSERT_TRUE(QFileInfo::exists(kept()));

    // Same size and change time: the kept block is what is read.
    rewriteUnseen("Localizable.json", R"({"A": "other"})");
    EXPECT_EQ(read().text(u"A"), "first");

    // Any change the folder shows is read from the files.
    write("Localizable.json", R"({"A": "second one"})");
    EXPECT_EQ(read().text(u"A"), "second one");
    write("Localizable-y.json", R"({"Y": "new area"})");
    EXPECT_EQ(read().text(u"Y"), "new area");
    ASSERT_TRUE(QFile::remove(m_folder.filePath("Localizable-x.json")));
    EXPECT_TRUE(read().text(u"X").isNull());
    EXPECT_EQ(read().text(u"Y"), "new area");
}

// A table read from its kept block reads from the file's pages: it keeps its texts when
// the block is kept anew or removed while the table is in use.
TEST_F(StringTableFiles, ATableFromAKeptBlockOutlivesTheBlockKeptAnew) {
    write("Localizable.json", R"({"A": "first", "B": "second"})");
    ASSERT_EQ(read().text(u"A"), "first");
    ASSERT_TRUE(QFileInfo::exists(kept()));
    const strings::StringTable fromBlock = read();
    write("Localizable.json", R"({"A": "changed text", "B": "changed text"})");
    EXPECT_EQ(read().text(u"A"), "changed text");
    EXPECT_EQ(fromBlock.text(u"A"), "first");
    ASSERT_TRUE(QFile::remove(kept()));
    EXPECT_EQ(fromBlock.text(u"B"), "second");
    EXPECT_EQ(fromBlock.keys(), QStringList({"A", "B"}));
}

TEST_F(StringTableFiles, ADamagedKeptBlockIsReadFromTheFilesAndKeptAnew) {
    write("Localizable.json", R"({"Alpha": "one", "Beta": "two", "Gamma": "three"})");
    ASSERT_EQ(read().text(u"Beta"), "two");
    QFile file(kept());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_GT(whole.size(), 40);

    auto flipped = [&](qsizetype at) {
        QByteArray bytes = whole;
        bytes[at] = char(bytes[at] ^ 0x5a);
        return bytes;
    };
    const std::pair<const char*, QByteArray> damages[] = {
        {"empty", QByteArray()},
        {"cut in the header", whole.left(20)},
        {"cut in the texts", whole.left(whole.size() - 3)},
        {"longer", whole + "xyz"},
        {"magic", flipped(0)},
        {"count", flipped(24)},
        {"an entry", flipped(33)},
        {"a text", flipped(whole.size() - 2)},
    };
    for (const auto& [damage, bytes] : damages) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const strings::StringTable table = read();
        EXPECT_EQ(table.text(u"Alpha"), "one") << damage;
        EXPECT_EQ(table.text(u"Gamma"), "three") << damage;
        EXPECT_EQ(table.size(), 3) << damage;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), whole) << damage;
        file.close();
    }
}

namespace {

// A folder of built tables of the test's own, the build's own again after the test.
class BuiltTables : public StringTableFiles {
protected:
    BuiltTables() : m_previous(strings::StringTable::builtFolder()) { strings::StringTable::setBuiltFolder(m_built.path()); }
    ~BuiltTables() override { strings::StringTable::setBuiltFolder(m_previous); }

    QString built() const { return strings::StringTable::builtFile(m_folder.path(), QStringLiteral("Localizable")); }
    void writeBuilt(const QByteArray& block) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(built()).path()));
        QFile file(built());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(block), block.size());
    }
    void build() {
        const QByteArray block = strings::StringTable::builtBlock(m_folder.path(), QStringLiteral("Localizable"));
        ASSERT_FALSE(block.isEmpty());
        writeBuilt(block);
    }

    QTemporaryDir m_built;
    QString m_previous;
};

} // namespace

TEST_F(BuiltTables, ABuiltTableStandsOnlyForTheFilesItWasMadeFrom) {
    write("Localizable.json", R"({"A": "own", "B": "own"})");
    write("Localizable-b.json", R"({"B": "area b", "C": "area b"})");
    build();
    const std::optional<strings::StringTable> table =
        strings::StringTable::readBuilt(m_folder.path(), QStringLiteral("Localizable"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(u"A"), "own");
    EXPECT_EQ(table->text(u"B"), "area b");
    EXPECT_EQ(table->keys(), QStringList({"A", "B", "C"}));
    // A first start reads it, and keeps the table as it keeps one it read from the files.
    EXPECT_EQ(read().text(u"C"), "area b");
    EXPECT_TRUE(QFileInfo::exists(kept()));

    // Another text of the same size, written with the same change time: not what it was made from.
    ASSERT_TRUE(QFile::remove(kept()));
    rewriteUnseen("Localizable-b.json", R"({"B": "area x", "C": "area x"})");
    EXPECT_FALSE(strings::StringTable::readBuilt(m_folder.path(), QStringLiteral("Localizable")));
    EXPECT_EQ(read().text(u"B"), "area x");
    // A new area file, or a damaged block, neither.
    ASSERT_TRUE(QFile::remove(kept()));
    build();
    ASSERT_TRUE(strings::StringTable::readBuilt(m_folder.path(), QStringLiteral("Localizable")));
    write("Localizable-c.json", R"({"C": "area c"})");
    EXPECT_FALSE(strings::StringTable::readBuilt(m_folder.path(), QStringLiteral("Localizable")));
    EXPECT_EQ(read().text(u"C"), "area c");
    ASSERT_TRUE(QFile::remove(kept()));
    build();
    QFile file(built());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray block = file.readAll();
    file.close();
    block[block.size() - 2] = char(block[block.size() - 2] ^ 0x5a);
    writeBuilt(block);
    EXPECT_FALSE(strings::StringTable::readBuilt(m_folder.path(), QStringLiteral("Localizable")));
    EXPECT_EQ(read().text(u"C"), "area c");
    EXPECT_EQ(read().text(u"A"), "own");
}

// The build makes the table of every language folder of the app: a first start reads it,
// with every text its files give.
TEST(BuiltStringTables, EveryLanguageFolderHasItsBuiltTableWithTheTextsOfItsFiles) {
    const QString builtFolder = strings::StringTable::builtFolder();
    ASSERT_FALSE(builtFolder.isEmpty()) << "the build made no string tables";
    const QDir resources(platform::Resources::root());
    const QStringList languages = resources.entryList({QStringLiteral("*.lproj")}, QDir::Dirs, QDir::Name);
    ASSERT_GE(languages.size(), 10);
    for (const QString& language : languages) {
        const QString folder = resources.filePath(language);
        const std::optional<strings::StringTable> built = strings::StringTable::readBuilt(folder, QStringLiteral("Localizable"));
        ASSERT_TRUE(built) << language.toStdString() << ": no built table that stands in " << builtFolder.toStdString();
        // The same table read from its files (no kept table in the test's data folder).
        strings::StringTable::setBuiltFolder(QString());
        const strings::StringTable files = strings::StringTable::read(folder, QStringLiteral("Localizable"));
        strings::StringTable::setBuiltFolder(builtFolder);
        ASSERT_GT(files.size(), 1000) << language.toStdString();
        ASSERT_EQ(built->keys(), files.keys()) << language.toStdString();
        for (const QString& key : files.keys())
            ASSERT_EQ(built->text(key), files.text(key)) << language.toStdString() << " " << key.toStdString();
    }
}

TEST_F(StringTableFiles, TextsOutsideLatinAndEscapesReadBackTheSame) {
    const QString texts[] = {QStringLiteral("取消"), QStringLiteral("Zurück \"quoted\"\n"), QStringLiteral("👍 %@"),
                             QStringLiteral("ยกเลิก")};
    QByteArray json = "{";
    for (int i = 0; i < 4; ++i)
        json += (i ? "," : "") + QByteArray("\"K") + QByteArray::number(i) + "\": \"" +
                texts[i].toUtf8().replace("\"", "\\\"").replace("\n", "\\n") + "\"";
    write("Localizable.json", json + "}");
    for (int pass = 0; pass < 2; ++pass) {
        const strings::StringTable table = read();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(table.text(QStringLiteral("K%1").arg(i)), texts[i]) << pass << " " << i;
    }
}

namespace {

// While the first screen is on its way a table read from its files is kept only after
// that screen, and read from the files meanwhile; 0 when it went so.
int keepAfterTheFirstFrame() {
    QTemporaryDir data;
    platform::AppPaths::setDataDir(data.path());
    QTemporaryDir folder;
    QFile file(folder.filePath("Localizable.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"Tab_Home": "Home", "Tab_Me": "Me"})") <= 0)
        return 2;
    file.close();
    const QString kept = strings::StringTable::keptFile(folder.path(), QStringLiteral("Localizable"));
    platform::AppState::shared().awaitFirstFrame();
    bool ok = strings::StringTable::read(folder.path(), QStringLiteral("Localizable")).text(u"Tab_Me") == "Me";
    QCoreApplication::processEvents();
    if (QFileInfo::exists(kept)) {
        std::fprintf(stderr, "kept while the first frame was on its way\n");
        ok = false;
    }
    ok = strings::StringTable::read(folder.path(), QStringLiteral("Localizable")).text(u"Tab_Home") == "Home" && ok;
    platform::AppState::shared().firstFrameShown();
    if (!testing_support::spinUntil([&] { return QFileInfo::exists(kept); }, 500)) {
        std::fprintf(stderr, "not kept after the first frame\n");
        ok = false;
    }
    return ok && strings::StringTable::read(folder.path(), QStringLiteral("Localizable")).text(u"Tab_Me") == "Me" ? 0 : 1;
}

} // namespace

// In a fresh process, whose first frame is still to come.
TEST(StringTableDeathTest, ATableReadBeforeTheFirstFrameIsKeptRightAfterIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(keepAfterTheFirstFrame()), ::testing::ExitedWithCode(0), "");
}
