/*
 * Tests the process-wide services of the platform layer: application state, reachability, resource
 * lookup, logging, the clock, the device profile and the type registry. Most of them are reached
 * through shared instances or static calls, so what one test sets can be seen by the next. Several
 * tests therefore put back the earlier root, level, sink or clock before they end. Notifications
 * are collected through observers whose owner is a local object, and console output is caught by
 * consoleOf, which redirects the standard error descriptor around a call.
 */
#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <unistd.h>

using namespace platform;

namespace {
// What the calls wrote to the process's standard error.
template <class Fn>
QString consoleOf(Fn calls) {
    // Works on descriptor 2 rather than on a stream object, so it catches whatever writes to
    // standard error, Qt's own messages included.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr.txt"));
    // Text buffered earlier must go to the real standard error before the switch, or it would end
    // up in the capture.
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    ::dup2(::fileno(file), 2);
    calls();
    // Flushes while descriptor 2 still points at the file. After the switch back, buffered text
    // would go to the console and be absent from the result.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(file);
    QFile read(path);
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll());
}
} // namespace

TEST(AppState, LifeCycleIsPostedInOrderWithoutRepeats) {
    QObject owner;
    QStringList seen;
    for (const QString& name : {kAppDidBecomeActiveNotification, kAppWillResignActiveNotification,
                                kAppDidEnterBackgroundNotification, kAppWillEnterForegroundNotification})
        NotificationCenter::defaultCenter().addObserver(&owner, name, [&](const Notification& n) { seen << n.name; });
    auto& state = AppState::shared();
    state.becomeActive();
    state.becomeActive();
    // Going to the background from the active state posts two notifications, resign then
    // background, and coming back posts foreground then active. With the first activation that
    // makes five, as the repeated becomeActive adds none.
    state.enterBackground();
    state.becomeActive();
    EXPECT_EQ(seen, (QStringList{kAppDidBecomeActiveNotification, kAppWillResignActiveNotification,
                                 kAppDidEnterBackgroundNotification, kAppWillEnterForegroundNotification,
                                 kAppDidBecomeActiveNotification}));
    EXPECT_TRUE(state.isActive());
}

// The first screen is reported once per run; work put off until then runs a turn later.
TEST(AppState, WorkPutOffForTheFirstScreenRunsOnceAfterIt) {
    auto& state = AppState::shared();
    // The flag belongs to the shared state, so this test needs a process in which nothing has
    // reported the first screen yet.
    ASSERT_FALSE(state.hasShownFirstFrame());
    QStringList ran;
    state.afterFirstFrame([&] { ran << QStringLiteral("before"); });
    // Running the event loop here shows that the work is held back for the screen and not merely
    // queued for the next turn.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());

    state.firstFrameShown();
    // A second report must not run the waiting work again.
    state.firstFrameShown();
    EXPECT_TRUE(ran.isEmpty()); // not inside the report
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("before")});

    // Work handed over after the screen is shown is not run inside the call either: the count
    // stays at 1 until events are processed.
    state.afterFirstFrame([&] { ran << QStringLiteral("after"); });
    EXPECT_EQ(ran.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
}

TEST(Reachability, SimulatedChangesArePostedOnceWithTheMonitorAsSender) {
    auto& reach = Reachability::shared();
    QObject owner;
    QList<bool> seen;
    // The last argument limits the observer to posts sent by the monitor itself, so a post with
    // another sender would leave the list empty.
    NotificationCenter::defaultCenter().addObserver(&owner, kReachabilityChangedNotification,
        [&](const Notification& n) { seen << n.userInfo.value("reachable").toBool(); }, &reach);
    EXPECT_TRUE(reach.isReachable());
    reach.simulate(false);
    // Repeating the same state is no change and posts nothing, so three simulate calls give two
    // entries.
    reach.simulate(false);
    EXPECT_FALSE(reach.isReachable());
    reach.simulate(true);
    EXPECT_EQ(seen, (QList<bool>{false, true}));
}

TEST(Reachability, HostsOnThisMachineAreReachedWhateverTheSystemSays) {
    auto& reach = Reachability::shared();
    // The flag tells whether the host is this machine. The whole 127 range counts and the name is
    // matched in any case, but private network addresses do not count, nor does a longer name that
    // merely starts with localhost.
    const std::pair<const char*, bool> hosts[] = {
        {"127.0.0.1", true},    {"127.8.9.10", true},   {"::1", true},          {"localhost", true},
        {"LocalHost", true},    {"192.168.1.5", false}, {"10.0.0.1", false},    {"::ffff:8.8.8.8", false},
        {"example.com", false}, {"", false},            {"localhost.example.com", false}};
    for (const bool online : {true, false}) {
        reach.simulate(online);
        for (const auto& [host, loopback] : hosts) {
            EXPECT_EQ(Reachability::isLoopbackHost(host), loopback) << host;
            EXPECT_EQ(reach.reaches(host), loopback || online) << host << " online " << online;
        }
    }
}

TEST(Resources, FindsByNameAndTypeAndReportsMissingOnes) {
    QTemporaryDir dir;
    // The file lies two folders down, yet the lookups below give only its name and type.
    QDir(dir.path()).mkpath("routes/deep");
    QFile f(dir.path() + "/routes/deep/Router.geojson");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"([{"url":"/app/main"}])");
    f.close();
    const QString previous = Resources::root();
    Resources::setRoot(dir.path());

    bool found = false;
    EXPECT_EQ(Resources::read("Router", "geojson", &found), R"([{"url":"/app/main"}])");
    EXPECT_TRUE(found);
    EXPECT_TRUE(Resources::path("Region", "geojson").isNull());
    // The flag was true from the read before, so this also shows that a failed read sets it to
    // false. That is how a caller can tell a missing file from an empty one.
    EXPECT_TRUE(Resources::read("Region", "geojson", &found).isEmpty());
    EXPECT_FALSE(found);
    Resources::setRoot(previous);
}

// Every regular file below the root, through linked folders and links to files, found as
// the standard library's walk of the folder finds it: the first of a name in the walk's order.
TEST(Resources, EveryFileBelowTheRootIsFoundWhereTheFolderWalkMeetsItFirst) {
    QTemporaryDir dir;
    QTemporaryDir linkedAway;
    const QString root = dir.path();
    // Eleven files but eight names, because Same.json occurs in four folders and only one of them
    // can answer.
    const QStringList files{
        "Router.geojson", "a/b/c/Deep.json", "a/Same.json", "a/b/Same.json", "b/Same.json", "zh-Hans.lproj/Same.json",
        "a/b/c/d/e/f/g/h/Deeper.png", ".hidden", "ключ ☃.txt", "with space.json", "x/y.z.w",
    };
    for (const QString& file : files) {
        QDir(root).mkpath(QFileInfo(root + '/' + file).path());
        QFile f(root + '/' + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file holds its own relative path, so a read shows which file was really opened.
        f.write(file.toUtf8());
    }
    {
        QFile f(linkedAway.path() + "/Linked.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linked");
    }
    ASSERT_TRUE(QFile::link(linkedAway.path(), root + "/linkedFolder"));
    ASSERT_TRUE(QFile::link(root + "/Router.geojson", root + "/a/LinkToFile.geojson"));
    // A link whose target does not exist must be left out of the index.
    ASSERT_TRUE(QFile::link(root + "/gone", root + "/Broken.json"));

    // The order in which a folder lists its entries is not specified, so the expected winner among
    // equal names is taken from a real walk and not written down. try_emplace keeps the first path
    // met.
    std::map<QString, QString> walked;
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root.toStdString()),
                                                              fs::directory_options::follow_directory_symlink)) {
        // Takes any error from the file check in place of an exception, so an entry that cannot be
        // examined is passed over.
        std::error_code broken;
        if (entry.is_regular_file(broken))
            walked.try_emplace(QString::fromStdString(entry.path().filename().string()),
                               QString::fromStdString(entry.path().string()));
    }
    ASSERT_EQ(walked.size(), 10u); // the names above once each, the linked folder's file and the link to a file

    const QString previous = Resources::root();
    // Both ways of building the index must give the same answers.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "indexed in the background" : "indexed at the first lookup");
        Resources::setRoot(root);
        if (background)
            Resources::indexInBackground();
        for (const auto& [file, path] : walked) {
            EXPECT_TRUE(Resources::contains(file, QString())) << file.toStdString();
            EXPECT_EQ(Resources::path(file, QString()), path) << file.toStdString();
        }
        EXPECT_EQ(Resources::read("Linked", "json"), "linked");
        EXPECT_EQ(Resources::read("LinkToFile", "geojson"), "Router.geojson");
        // Folders, a link to a folder, the broken link and its missing target are not files, so
        // none of them may be found by name.
        for (const char* absent : {"Broken.json", "gone", "a", "b", "c", "linkedFolder", ".", ".."})
            EXPECT_FALSE(Resources::contains(absent, QString())) << absent;
    }
    Resources::setRoot(previous);
}

TEST(Resources, AnIndexBuiltInTheBackgroundAnswersAsOneBuiltAtTheFirstLookup) {
    const QString previous = Resources::root();
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "indexed in the background" : "indexed at the first lookup");
        // New folders on each pass give paths that no earlier pass has indexed.
        QTemporaryDir first;
        QTemporaryDir second;
        for (const auto& [folder, file] : {std::pair{&first, QStringLiteral("/a/b/Router.geojson")},
                                           std::pair{&second, QStringLiteral("/Colors.json")}}) {
            QDir(folder->path()).mkpath(QFileInfo(folder->path() + file).path());
            QFile f(folder->path() + file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file.toUtf8());
        }
        Resources::setRoot(first.path());
        if (background)
            Resources::indexInBackground();
        EXPECT_EQ(Resources::read("Router", "geojson"), "/a/b/Router.geojson");
        EXPECT_FALSE(Resources::contains("Colors", "json"));
        // Another root is indexed afresh, whether or not a background index was asked for.
        Resources::setRoot(second.path());
        if (background)
            Resources::indexInBackground();
        EXPECT_TRUE(Resources::contains("Colors", "json"));
        EXPECT_EQ(Resources::read("Colors", "json"), "/Colors.json");
        // The first root's file must be gone after the change, which shows that the old index is
        // replaced and not added to.
        EXPECT_TRUE(Resources::path("Router", "geojson").isNull());
    }
    Resources::setRoot(previous);
}

TEST(Log, SecretsNeverReachTheLine) {
    // The sink captures nothing, so it reaches the list through static storage. The list outlives
    // a single run of the test, hence the clearing.
    static QStringList lines;
    lines.clear();
    Log::setSink([](const QString& line) { lines << line; });
    // The inputs cover the forms a secret arrives in: JSON values with and without a space after
    // the colon, a bearer header, form pairs and a URL query.
    Log::info("net", R"(body {"token":"abc.def","symbol":"EURUSD","password": "hunter2"})");
    Log::info("net", "Authorization: Bearer eyJhbGciOi and data=AAAA&stamp=BBBB&page=2");
    Log::request("POST", QUrl("https://front.example/user/login?password=hunter2&token=t"), 200);
    // The word token in an ordinary sentence is no key with a value, so this message must come
    // through whole.
    Log::info("net", "token refreshed for the signed-in user");
    Log::setSink(nullptr);
    const QString all = lines.join('\n');
    for (const char* secret : {"abc.def", "hunter2", "eyJhbGciOi", "AAAA", "BBBB"})
        EXPECT_FALSE(all.contains(secret)) << secret << " leaked: " << all.toStdString();
    EXPECT_TRUE(all.contains("EURUSD"));
    EXPECT_TRUE(all.contains("page=2"));
    EXPECT_TRUE(all.contains("net: token refreshed for the signed-in user"));
    // The status follows the path directly, so the request line carries no query at all.
    EXPECT_TRUE(all.contains("POST https://front.example/user/login -> 200"));
}

TEST(Log, TheConsoleShowsWarningsAndErrorsUnlessALevelAsksForMore) {
    // The variable may choose another starting level, and the default checked next would then not
    // apply.
    if (qEnvironmentVariableIsSet("OVRIN_LOG_LEVEL"))
        GTEST_SKIP() << "OVRIN_LOG_LEVEL is set for this run";
    EXPECT_EQ(Log::level(), LogLevel::Warning);
    const LogLevel previous = Log::level();
    // Each row lists fragments that must and must not appear at its level. Requests are logged as
    // info, so GET is hidden at Warning and shown at Debug.
    const struct {
        LogLevel level;
        QStringList shown, hidden;
    } cases[] = {
        {LogLevel::Warning, {"[warn] t: three", "[error] t: four", "qt warning"}, {"one", "two", "GET", "qt debug", "qt info"}},
        {LogLevel::Error, {"[error] t: four"}, {"one", "two", "three", "qt warning"}},
        {LogLevel::Debug, {"[debug] t: one", "[info] t: two", "[info] http: GET http://h/p", "[warn] t: three", "qt debug", "qt info"}, {}},
    };
    // From here on Qt's messages obey the level too: qDebug is hidden at Warning, and qWarning is
    // hidden at Error.
    Log::followQtMessages();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.level));
        Log::setLevel(c.level);
        const QString console = consoleOf([] {
            Log::debug("t", "one");
            Log::info("t", "two");
            Log::request("GET", QUrl("http://h/p"));
            Log::warn("t", "three");
            Log::error("t", "four");
            qDebug("qt debug");
            qInfo("qt info");
            qWarning("qt warning");
        });
        for (const QString& line : c.shown)
            EXPECT_TRUE(console.contains(line)) << line.toStdString() << " missing from " << console.toStdString();
        for (const QString& line : c.hidden)
            EXPECT_FALSE(console.contains(line)) << line.toStdString() << " shown in " << console.toStdString();
    }
    Log::setLevel(previous);
    // A sink (a test's capture) still gets every line.
    static QStringList lines;
    lines.clear();
    Log::setSink([](const QString& line) { lines << line; });
    // The level is back at its earlier value, Warning by default, so this line would not show on
    // the console, yet the sink must receive it.
    Log::debug("t", "one");
    Log::setSink(nullptr);
    EXPECT_EQ(lines.size(), 1);
}

// Surrounding spaces are ignored as well, and both warn and warning name the same level. Empty
// text counts as unknown and gives the fallback, here Error.
TEST(Log, LevelNamesAreReadInAnyCaseAndAnUnknownOneGivesTheFallback) {
    const struct {
        const char* text;
        LogLevel level;
    } cases[] = {{"debug", LogLevel::Debug}, {"INFO", LogLevel::Info}, {"warn", LogLevel::Warning},
                 {" Warning ", LogLevel::Warning}, {"error", LogLevel::Error}, {"", LogLevel::Error},
                 {"verbose", LogLevel::Error}};
    for (const auto& c : cases)
        EXPECT_EQ(Log::levelFromText(QString::fromLatin1(c.text), LogLevel::Error), c.level) << c.text;
}

TEST(Clock, FreezeAndAdvance) {
    const QDateTime at = QDateTime::fromString("2026-03-01T08:00:00Z", Qt::ISODate);
    Clock::freeze(at);
    // The step is in milliseconds: 90,000 moves the frozen 08:00:00 to 08:01:30, and a frozen
    // clock allows an exact comparison.
    Clock::advance(90'000);
    EXPECT_EQ(Clock::now(), at.addSecs(90));
    Clock::reset();
    // The two times are read one after the other, so up to a second of difference is accepted.
    EXPECT_LE(std::llabs(Clock::nowMs() - QDateTime::currentMSecsSinceEpoch()), 1000);
}

TEST(DeviceProfile, DefaultPhoneAndItsLandscapeTurn) {
    const DeviceProfile& phone = DeviceProfile::current();
    EXPECT_EQ(phone.screenSize, QSizeF(390, 844));
    const DeviceProfile side = phone.rotated();
    EXPECT_EQ(side.screenSize, QSizeF(844, 390));
    EXPECT_TRUE(side.landscape);
    // A second turn must undo the first, safe area included, and not go on by another quarter in
    // the same direction.
    EXPECT_EQ(side.rotated().screenSize, phone.screenSize);
    EXPECT_EQ(side.rotated().safeArea, phone.safeArea);
}

namespace {
struct Interceptor {
    // Created objects are held and destroyed through the base type, which needs a virtual
    // destructor.
    virtual ~Interceptor() = default;
    virtual QString name() const = 0;
};
struct LoginInterceptor : Interceptor {
    QString name() const override { return "login"; }
};
// A second kind, unrelated to Interceptor, for asking the registry for the wrong type.
struct Screen {
    virtual ~Screen() = default;
};
} // namespace

TEST(TypeRegistry, CreatesByNameOnlyAsTheRegisteredKind) {
    auto& registry = TypeRegistry::shared();
    // Ties the name to a base kind and a concrete class, together with the list of selectors that
    // offers looks up.
    registry.add<Interceptor, LoginInterceptor>("OVRINLoginInterceptorzqv", {"ovrin_interceptorOpenURL"});
    auto made = registry.create<Interceptor>("OVRINLoginInterceptorzqv");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "login");
    // The name is known, but under another kind, so the result is empty and not an object seen
    // through the wrong type.
    EXPECT_FALSE(registry.create<Screen>("OVRINLoginInterceptorzqv"));
    EXPECT_FALSE(registry.create<Interceptor>("OVRINNoSuchClasszqv"));
    EXPECT_TRUE(registry.offers("OVRINLoginInterceptorzqv", "ovrin_interceptorOpenURL"));
    EXPECT_FALSE(registry.offers("OVRINLoginInterceptorzqv", "ovrin_handleURL"));
    // The registry is shared by the whole process, so the entry is taken out again for the tests
    // that follow.
    registry.remove("OVRINLoginInterceptorzqv");
}
