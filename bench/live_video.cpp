// The teacher's pictures on their way to the screen: the local back end generates the
// room's stream (25 frames a second) on a thread of its own, the real-time engine decodes
// it, the room's engine wrapper hands each picture to the display layer on the main
// queue, and the window draws it. Each iteration waits for the next picture and times the
// way from the decoder to the drawn screen. Goal: under one frame of the stream (40 ms).

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/ui/view/View.h"
#include "sandbox/server/SandboxServer.h"
#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kStreamFramesPerSecond = 25;

void spinUntil(const std::function<bool()>& condition, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    if (!condition())
        loop.exec();
}

void BM_DecoderToScreen(benchmark::State& state) {
    sandbox::SandboxOptions options;
    options.port = 0;
    options.market = false;
    auto* server = new sandbox::SandboxServer(options);
    QThread serverThread;
    server->moveToThread(&serverThread);
    QObject::connect(&serverThread, &QThread::finished, server, &QObject::deleteLater);
    serverThread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(server, [&] { port = server->start() ? server->port() : 0; }, Qt::BlockingQueuedConnection);
    if (!port) {
        state.SkipWithError("the local back end did not start");
        return;
    }
    const QString base = QStringLiteral("127.0.0.1:%1").arg(port);
    platform::DeploymentConfig::set(QStringLiteral("market_socketUrl"), QStringLiteral("ws://") + base);
    platform::rtc::RtcMediaOptions silent;
    silent.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(silent);

    // A guest's room token for the seeded room on air.
    QNetworkAccessManager http;
    http.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = http.get(QNetworkRequest(QUrl(QStringLiteral("http://%1/live/zegoToken").arg(base))));
    spinUntil([reply] { return reply->isFinished(); }, 5000);
    const QJsonObject token = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toObject();

    platform::View screen;
    screen.resize(390, 844);
    auto* layer = new platform::media::SampleBufferDisplayLayer;
    screen.addLayer(layer);
    layer->setFrame(QRectF(screen.rect()));
    {
        OVRINZegoLiveManager wrapper;
        wrapper.updateToken(token.value(QStringLiteral("zegoToken")).toString(), token.value(QStringLiteral("userId")).toString(),
                            QStringLiteral("bench"), QStringLiteral("1001"), QStringLiteral("1001_70001"),
                            QStringLiteral("1001_bench_cohost"), OVRINZegoLiveManager::kLiveRoomType, layer);
        spinUntil([layer] { return layer->enqueuedCount() > 10; }, 15000);
        if (layer->enqueuedCount() <= 10) {
            state.SkipWithError("no pictures arrived");
        } else {
            QImage frame(screen.size() * 2, QImage::Format_ARGB32_Premultiplied);
            frame.setDevicePixelRatio(2);
            double worst = 0;
            for (auto _ : state) {
                const qint64 seen = layer->enqueuedCount();
                spinUntil([layer, seen] { return layer->enqueuedCount() > seen; }, 1000);
                screen.render(&frame);
                const double seconds = double(layer->lastDecodeToDrawDelay().count()) / 1e6;
                worst = std::max(worst, seconds);
                state.SetIterationTime(seconds);
            }
            state.counters["worst_ms"] = worst * 1000;
            state.counters["frame_budget_ms"] = 1000.0 / kStreamFramesPerSecond;
        }
        wrapper.stop();
        wrapper.destroy();
    }
    serverThread.quit();
    serverThread.wait();
}
BENCHMARK(BM_DecoderToScreen)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
