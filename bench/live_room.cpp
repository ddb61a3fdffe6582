// The live room's cost where the user stays longest: the process's CPU per second and the
// pictures it draws, for the real room beside a bare player of the same stream
// (bench/anchors/bare_player.cpp), in the same run.
//
// The back end runs as a process of its own, off the timed core, and its teacher sends the
// room's stream (360 x 640 JPEG pictures, 25 a second, and the sound). Each benchmark runs
// the anchor, then the room, each in a process of its own on the timed core, and after a
// warm-up takes over ten seconds the process's CPU time (every thread's, from /proc) and
// its pictures received, drawn and dropped (replaced before they were drawn):
//   BM_LiveRoomVideoAndChat     a signed-out viewer in the on-air room, the chat running
//                               (two messages a second from other viewers)
//   BM_LiveRoomWithHearts       the same, with ten hearts a second rising (taps on the video)
//   BM_LiveRoomWithGiftBanner   the same, with a gift banner always showing
//   BM_LiveRoomWithCoHostSheet  the same, with the co-host sheet open over the room
//   BM_PlaybackRoom             a recording played in the playback room, beside the anchor
//                               playing the same recording
// Counters: cpu_percent and anchor_cpu_percent (of one core), frames_per_s and
// anchor_frames_per_s (drawn), dropped_frames and anchor_dropped_frames.
// Goals (bench/goals.tsv): the room's CPU within 1.5x the anchor's with the video and the
// chat, within 2.5x with something on top; no picture dropped.
//
// The room is the whole app (its composition, as the road tests start it) in a child of
// this program started with "--room LINK"; the hearts and the co-host sheet are asked of
// the room's page as its tap and its button would (the sheet without the sign-in the
// button asks for first, which the drawing does not depend on).

#include "services/router/OVRINRouterzqv.h"
#include "shell/ShellAppDelegate.h"
#include "bench/support/BenchMain.h"
#include "bench/support/TimedCore.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoGuestsSheet.h"
#include "platform/core/AppState.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/media/VideoPlayerView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kReadyLimit = 60s;
constexpr auto kWarmUp = 3s;
constexpr auto kWindow = 10s;
// The recording is twelve seconds long: it is measured over most of it.
constexpr auto kPlaybackWarmUp = 2s;
constexpr auto kPlaybackWindow = 8s;
const QString kRoom = QStringLiteral("1001");
const QString kTeacherStream = QStringLiteral("1001_70001");
const QString kRecording = QStringLiteral("1201");

// Turns the loop until the condition holds or the time is up; whether it held.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void turnFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- the room's process -----------------------------------------------------------------

// What the room's process counts of the pictures it shows.
struct Counts {
    qint64 received = 0, drawn = 0, dropped = 0;
};

// Counts a video player view's pictures as they are painted.
class PlayerFrames : public QObject {
public:
    explicit PlayerFrames(platform::VideoPlayerView* player) : m_player(player) { player->installEventFilter(this); }
    Counts counts() const {
        return {m_player ? m_player->framesShown() : 0, m_drawn, m_dropped};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_player) {
            const qint64 shown = m_player->framesShown();
            if (shown > m_painted) {
                m_dropped += shown - m_painted - 1;
                ++m_drawn;
                m_painted = shown;
            }
        }
        return false;
    }

private:
    QPointer<platform::VideoPlayerView> m_player;
    qint64 m_painted = 0;
    qint64 m_drawn = 0;
    qint64 m_dropped = 0;
};

int runRoom(int argc, char** argv, const QString& link) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setOrganizationName(QStringLiteral("ovrin"));
    platform::AppState::shared().becomeActive();
    ShellAppDelegate delegate;
    if (!delegate.didFinishLaunchingWithOptions({}))
        return 1;
    platform::AppState::shared().finishLaunching();
    delegate.openURL(QUrl(link));

    // The room's page once it is on top; it stays the room while a sheet is over it.
    QPointer<OVRINLiveViewController> page;
    auto room = [&] {
        if (!page)
            page = qobject_cast<OVRINLiveViewController*>(OVRINRouterzqv::currentViewController());
        return page.data();
    };
    std::unique_ptr<PlayerFrames> player;
    auto counts = [&]() -> std::optional<Counts> {
        if (OVRINLiveViewController* live = room(); live && live->playerLayer()) {
            const platform::media::SampleBufferDisplayLayer* layer = live->playerLayer();
            return Counts{layer->enqueuedCount(), layer->drawnCount(), layer->droppedCount()};
        }
        if (!player && delegate.window()) {
            for (auto* view : delegate.window()->findChildren<platform::VideoPlayerView*>())
                if (!view->videoUrl().isEmpty())
                    player = std::make_unique<PlayerFrames>(view);
        }
        return player ? std::optional<Counts>(player->counts()) : std::nullopt;
    };
    if (!waitFor([&] { return counts() && counts()->drawn > 0; }, kReadyLimit)) {
        std::fputs("the room drew no picture\n", stdout);
        return 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    QTimer hearts;
    hearts.setInterval(100);
    QObject::connect(&hearts, &QTimer::timeout, [&] {
        if (OVRINLiveViewController* live = room())
            live->singleTapAction(QPointF(live->view()->width() * 0.7, live->view()->height() * 0.6));
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (read <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray& command : QByteArray(line, read).split('\n')) {
            if (command == "hearts") {
                hearts.start();
            } else if (command == "sheet") {
                if (OVRINLiveViewController* live = room())
                    live->guestSheet()->showSheetOnRoom(live);
            } else if (command == "count") {
                const Counts c = counts().value_or(Counts{});
                std::printf("frames %lld %lld %lld\n", c.received, c.drawn, c.dropped);
                std::fflush(stdout);
            }
        }
    });
    const int status = app.exec();
    delegate.applicationWillTerminate();
    return status;
}

// ---- the harness ------------------------------------------------------------------------------

// The CPU time of every thread of the process so far, in seconds.
double processCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // After the command's name in parentheses: state is field 3, utime 14 and stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The back end, a process of its own off the timed core, on free ports.
class BackEnd {
public:
    BackEnd() {
        m_process.setProgram(QStringLiteral(OVRIN_BENCH_SANDBOX));
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), m_data.path()});
        m_process.setChildProcessModifier([] { benchsupport::moveOffTheTimedCore(); });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QByteArray line;
        waitFor([&] {
            line += m_process.readAllStandardOutput();
            return line.contains('\n') || m_process.state() == QProcess::NotRunning;
        }, 15s);
        const QJsonObject ports = QJsonDocument::fromJson(line.left(line.indexOf('\n'))).object();
        m_ports = line.left(line.indexOf('\n'));
        m_http = quint16(ports.value(QStringLiteral("http")).toInt());
        m_control = quint16(ports.value(QStringLiteral("control")).toInt());
        m_network.setProxy(QNetworkProxy::NoProxy);
    }
    ~BackEnd() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool started() const { return m_http != 0 && m_control != 0; }
    const QByteArray& ports() const { return m_ports; }
    QString http() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_http); }

    // A call of the app's API, waited for: its envelope's data.
    QJsonObject get(const QString& path) {
        QNetworkReply* reply = m_network.get(QNetworkRequest(QUrl(http() + path)));
        waitFor([reply] { return reply->isFinished(); }, 10s);
        const QJsonObject data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toObject();
        reply->deleteLater();
        return data;
    }
    // A control call, not waited for.
    void post(const QString& path, const QJsonObject& args) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_control).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = m_network.post(request, QJsonDocument(args).toJson(QJsonDocument::Compact));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

private:
    QTemporaryDir m_data;
    QProcess m_process;
    QByteArray m_ports;
    quint16 m_http = 0;
    quint16 m_control = 0;
    QNetworkAccessManager m_network;
};

struct Figures {
    double cpuPercent = 0;
    double framesPerSecond = 0;
    double dropped = 0;
    QString failure;
};

// One measured process: started, waited for until it draws, given the commands, warmed
// up, and measured over the window.
class Measured {
public:
    Measured(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start();
    }
    ~Measured() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    Figures run(const QList<QByteArray>& commands, std::chrono::seconds warmUp, std::chrono::seconds window) {
        Figures figures;
        if (!waitFor([this] { return takeLine("ready") || m_process.state() == QProcess::NotRunning; }, kReadyLimit)
            || m_process.state() == QProcess::NotRunning) {
            figures.failure = QStringLiteral("%1 drew nothing: %2").arg(m_process.program(), QString::fromUtf8(m_output.right(500)));
            return figures;
        }
        for (const QByteArray& command : commands)
            m_process.write(command + '\n');
        turnFor(warmUp);
        const std::optional<Counts> before = counts();
        const double cpuBefore = processCpuSeconds(m_process.processId());
        QElapsedTimer clock;
        clock.start();
        turnFor(window);
        const double cpuAfter = processCpuSeconds(m_process.processId());
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        const std::optional<Counts> after = counts();
        if (!before || !after) {
            figures.failure = QStringLiteral("%1 did not count its pictures").arg(m_process.program());
            return figures;
        }
        figures.cpuPercent = (cpuAfter - cpuBefore) / seconds * 100;
        figures.framesPerSecond = double(after->drawn - before->drawn) / seconds;
        figures.dropped = double(after->dropped - before->dropped);
        return figures;
    }

private:
    bool takeLine(const QByteArray& start) {
        for (qsizetype at = 0; at < m_output.size();) {
            const qsizetype end = m_output.indexOf('\n', at);
            if (end < 0)
                return false;
            const QByteArray line = m_output.mid(at, end - at);
            if (line.startsWith(start)) {
                m_line = line;
                m_output.remove(0, end + 1);
                return true;
            }
            at = end + 1;
        }
        return false;
    }
    std::optional<Counts> counts() {
        m_process.write("count\n");
        if (!waitFor([this] { return takeLine("frames "); }, 5s))
            return std::nullopt;
        const QList<QByteArray> parts = m_line.split(' ');
        if (parts.size() < 4)
            return std::nullopt;
        return Counts{parts[1].toLongLong(), parts[2].toLongLong(), parts[3].toLongLong()};
    }

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_line;
};

struct Stage {
    QTemporaryDir appData;
    BackEnd backEnd;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString failure;

    Stage() {
        if (!backEnd.started()) {
            failure = QStringLiteral("the back end did not start");
            return;
        }
        environment.insert(QStringLiteral("OVRIN_SANDBOX_PORTS"), QString::fromLatin1(backEnd.ports()));
        environment.insert(QStringLiteral("OVRIN_DATA_DIR"), appData.path());
        environment.insert(QStringLiteral("OVRIN_RTC_OUTPUT"), QStringLiteral("none"));
    }
};

Stage* g_stage = nullptr;

// Other viewers' chat (and gifts) in the room while the timer runs.
class RoomTraffic {
public:
    explicit RoomTraffic(bool gifts) {
        QObject::connect(&m_chat, &QTimer::timeout, [this] {
            ++m_sent;
            g_stage->backEnd.post(QStringLiteral("live/chat"),
                                  {{"roomId", kRoom}, {"userId", QString::number(90001 + m_sent % 7)},
                                   {"nickname", QStringLiteral("Viewer %1").arg(m_sent % 7 + 1)},
                                   {"content", QStringLiteral("Gold looks strong above the level, message %1").arg(m_sent)}});
        });
        m_chat.start(500);
        if (!gifts)
            return;
        // A banner stays three seconds: one a second and a half keeps one showing.
        QObject::connect(&m_gifts, &QTimer::timeout, [this] {
            ++m_sent;
            g_stage->backEnd.post(QStringLiteral("live/chat"),
                                  {{"roomId", kRoom}, {"userId", QString::number(90101 + m_sent % 3)},
                                   {"nickname", QStringLiteral("Giver %1").arg(m_sent % 3 + 1)}, {"messageType", "GIFT"},
                                   {"messageExtra", QJsonObject{{"giftType", "HEART"}, {"giftCount", 1}}}});
        });
        m_gifts.start(1500);
    }

private:
    QTimer m_chat;
    QTimer m_gifts;
    int m_sent = 0;
};

enum class OnTop { Nothing, Hearts, GiftBanner, CoHostSheet };

void report(benchmark::State& state, const Figures& room, const Figures& anchor, std::chrono::seconds window) {
    state.SetIterationTime(double(window.count()));
    state.counters["cpu_percent"] = room.cpuPercent;
    state.counters["anchor_cpu_percent"] = anchor.cpuPercent;
    state.counters["cpu_ratio"] = anchor.cpuPercent > 0 ? room.cpuPercent / anchor.cpuPercent : 0;
    state.counters["frames_per_s"] = room.framesPerSecond;
    state.counters["anchor_frames_per_s"] = anchor.framesPerSecond;
    state.counters["dropped_frames"] = room.dropped;
    state.counters["anchor_dropped_frames"] = anchor.dropped;
}

void liveRoom(benchmark::State& state, OnTop onTop) {
    if (!g_stage->failure.isEmpty()) {
        state.SkipWithError(g_stage->failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        Figures anchor;
        {
            const QJsonObject token = g_stage->backEnd.get(QStringLiteral("/live/zegoToken"));
            QString ws = g_stage->backEnd.http();
            ws.replace(QStringLiteral("http:"), QStringLiteral("ws:"));
            Measured player(QStringLiteral(OVRIN_BENCH_PLAYER),
                            {QStringLiteral("live"), ws + QStringLiteral("/webSocket/rtc"), kRoom, kTeacherStream,
                             token.value(QStringLiteral("userId")).toString(), token.value(QStringLiteral("zegoToken")).toString()},
                            g_stage->environment);
            anchor = player.run({}, kWarmUp, kWindow);
        }
        Figures room;
        if (anchor.failure.isEmpty()) {
            RoomTraffic traffic(onTop == OnTop::GiftBanner);
            Measured app(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--room"), QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(kRoom)},
                         g_stage->environment);
            QList<QByteArray> commands;
            if (onTop == OnTop::Hearts)
                commands.append("hearts");
            if (onTop == OnTop::CoHostSheet)
                commands.append("sheet");
            room = app.run(commands, kWarmUp, kWindow);
        }
        const QString failure = !anchor.failure.isEmpty() ? anchor.failure : room.failure;
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
        report(state, room, anchor, kWindow);
    }
}

void playbackRoom(benchmark::State& state) {
    if (!g_stage->failure.isEmpty()) {
        state.SkipWithError(g_stage->failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        Figures anchor;
        {
            Measured player(QStringLiteral(OVRIN_BENCH_PLAYER),
                            {QStringLiteral("recording"),
                             g_stage->backEnd.http() + QStringLiteral("/media/live/playback-%1.mp4").arg(kRecording)},
                            g_stage->environment);
            anchor = player.run({}, kPlaybackWarmUp, kPlaybackWindow);
        }
        Figures room;
        if (anchor.failure.isEmpty()) {
            Measured app(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--room"), QStringLiteral("ovrin://qvx/app/living?recordId=%1").arg(kRecording)},
                         g_stage->environment);
            room = app.run({}, kPlaybackWarmUp, kPlaybackWindow);
        }
        const QString failure = !anchor.failure.isEmpty() ? anchor.failure : room.failure;
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
        report(state, room, anchor, kPlaybackWindow);
    }
}

} // namespace

BENCHMARK_CAPTURE(liveRoom, videoAndChat, OnTop::Nothing)->Name("BM_LiveRoomVideoAndChat")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(liveRoom, hearts, OnTop::Hearts)->Name("BM_LiveRoomWithHearts")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(liveRoom, giftBanner, OnTop::GiftBanner)->Name("BM_LiveRoomWithGiftBanner")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(liveRoom, coHostSheet, OnTop::CoHostSheet)->Name("BM_LiveRoomWithCoHostSheet")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(playbackRoom)->Name("BM_PlaybackRoom")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--room") == 0)
            return runRoom(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    return benchsupport::runWithBench<Stage>(argc, argv, g_stage);
}
