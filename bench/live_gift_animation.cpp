// A gift animation over the real-time room: the full-window view plays a generated
// animation file (the back end's kind: a 256-pixel picture rising, growing and fading,
// here four sprites of it) at 60 frames a second over the dimmed window, drawn at the
// phone's two device pixels a point. Each iteration parses nothing: it shows the next
// frame and draws the window. Goal: under 4 ms per frame. The parse of the file is
// measured on its own, and so is the dimmed window without the animation.

#include "live/core/animation/SVGAVideoEntity.h"
#include "live/screens/gift/SVGAPlayer.h"
#include "platform/ui/view/View.h"
#include "sandbox/desks/live/LiveGifts.h"
#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

namespace {

QByteArray giftPicturePng() {
    QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QRadialGradient glow(128, 128, 128);
    glow.setColorAt(0, QColor(255, 220, 120));
    glow.setColorAt(1, QColor(255, 120, 40, 0));
    painter.setBrush(glow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(picture.rect());
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

SVGAVideoEntity giftMovie() {
    std::optional<SVGAVideoEntity> movie = SVGAVideoEntity::parse(sandbox::LiveGifts::animationFile(giftPicturePng(), 120, 60));
    if (!movie)
        return {};
    // Four sprites of the picture, spread over the box.
    const SVGASpriteEntity sprite = movie->sprites.first();
    for (int i = 1; i < 4; ++i) {
        SVGASpriteEntity copy = sprite;
        for (SVGAFrameEntity& frame : copy.frames)
            frame.transform = frame.transform * QTransform::fromTranslate(40.0 * i - 60, 20.0 * i);
        movie->sprites.append(copy);
    }
    return *movie;
}

// The phone's window under the gift's 60 % black; returns the dimming view.
platform::View* dimmedWindow(platform::View& window) {
    window.resize(390, 844);
    window.setBackgroundColor(QColor(40, 44, 60));
    auto* dim = new platform::View;
    dim->setBackgroundColor(QColor(0, 0, 0, 153));
    window.addSubview(dim);
    dim->setGeometry(window.rect());
    return dim;
}

void BM_GiftAnimationFrame(benchmark::State& state) {
    platform::View window;
    platform::View* dim = dimmedWindow(window);
    auto* player = new SVGAPlayer;
    dim->addSubview(player);
    player->setGeometry(window.rect());
    const SVGAVideoEntity movie = giftMovie();
    if (movie.frames == 0) {
        state.SkipWithError("the animation did not parse");
        return;
    }
    player->setVideoItem(movie);
    window.layoutIfNeeded();
    QImage frame(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    int next = 0;
    for (auto _ : state) {
        player->stepToFrame(next++ % movie.frames);
        QPainter painter(&frame);
        window.render(&painter);
    }
    state.counters["sprites"] = double(movie.sprites.size());
}
BENCHMARK(BM_GiftAnimationFrame)->Unit(benchmark::kMillisecond);

// The dimmed window alone: what a frame costs before any sprite.
void BM_GiftAnimationBackdrop(benchmark::State& state) {
    platform::View window;
    dimmedWindow(window);
    window.layoutIfNeeded();
    QImage frame(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&frame);
        window.render(&painter);
    }
}
BENCHMARK(BM_GiftAnimationBackdrop)->Unit(benchmark::kMillisecond);

void BM_GiftAnimationParse(benchmark::State& state) {
    const QByteArray file = sandbox::LiveGifts::animationFile(giftPicturePng(), 120, 60);
    for (auto _ : state)
        benchmark::DoNotOptimize(SVGAVideoEntity::parse(file));
    state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(BM_GiftAnimationParse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
