// A frame of the real-time room while viewers like it: the teacher's picture on the
// display layer, the overlay's bars, and 60 hearts started a second rising over them
// (about 100 in flight once it runs). Each iteration moves the hearts one frame (1/60 s),
// starts one more heart every frame, and draws the room as the window would. Goal: under
// 4 ms per frame.

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/ui/view/View.h"
#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

QImage testPicture() {
    QImage picture(360, 640, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * 360 / 7, 0, 360 / 7 + 1, 640), bars[i]);
    return picture;
}

void BM_RoomFrameWithHearts(benchmark::State& state) {
    platform::View room;
    room.resize(390, 844);
    auto* player = new platform::View;
    room.addSubview(player);
    player->setGeometry(room.rect());
    auto* layer = new platform::media::SampleBufferDisplayLayer;
    player->addLayer(layer);
    layer->setFrame(QRectF(room.rect()));
    layer->setVideoGravity(platform::media::VideoGravity::ResizeAspectFill);
    layer->enqueueSampleBuffer(platform::media::makeSampleBuffer(testPicture()));
    auto* overlay = new platform::View;
    room.addSubview(overlay);
    overlay->setGeometry(room.rect());
    auto record = std::make_shared<OVRINLivingPlaybackModelzqv>();
    record->liveTeacher = QStringLiteral("Ada Moreau");
    record->repeatableSupportCount = 1234;
    auto* hostBar = new OVRINZegoLiveNavigationView(record);
    overlay->addSubview(hostBar);
    hostBar->move(0, 71);
    auto* toolBar = new OVRINZegoLiveToolBarView;
    overlay->addSubview(toolBar);
    toolBar->move(0, 844 - 34 - toolBar->height());
    auto* emitter = new OVRINPDEmitterViewzqv;
    room.addSubview(emitter);
    emitter->setGeometry(room.rect());
    room.layoutIfNeeded();

    // At a phone's two device pixels a point, as the app's window draws.
    QImage frame(room.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    auto step = [&] {
        emitter->sendUpEmitterWithOrign(QPointF(60 + QRandomGenerator::global()->bounded(270), 600));
        emitter->advance(1.0 / 60);
        QPainter painter(&frame);
        room.render(&painter);
    };
    // Two seconds of hearts first: the number in flight has settled.
    for (int i = 0; i < 120; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["hearts_in_flight"] = emitter->flyingCount();
    state.counters["layers"] = emitter->layerCount();
}
BENCHMARK(BM_RoomFrameWithHearts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
