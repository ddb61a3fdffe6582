// STOMP frame parsing of tick-sized MESSAGE frames, against the raw speed of cutting the
// same bytes at their NULs (the least any frame splitter has to do).
#include "platform/network/StompParser.h"

#include <benchmark/benchmark.h>
#include <cstring>

using namespace platform;

namespace {

constexpr int kFrames = 1000;

// Ticks as the market stream sends them: a counted JSON body with the usual headers.
QList<QByteArray> tickFrames(bool counted) {
    QList<QByteArray> frames;
    for (int i = 0; i < kFrames; ++i) {
        const QByteArray body = QByteArrayLiteral(R"({"symbol":"EURUSD","bid":"1.08)") + QByteArray::number(100 + i % 900) +
                                R"(","ask":"1.08)" + QByteArray::number(112 + i % 880) +
                                R"(","high":"1.09012","low":"1.07561","time":)" +
                                QByteArray::number(1700000000000LL + i) + "}";
        StompFrame frame("MESSAGE", {{"destination", "/topic/latest_quotation/FX.EURUSD"},
                                     {"content-type", "application/json;charset=UTF-8"},
                                     {"subscription", "sub-" + QByteArray::number(i % 4)},
                                     {"message-id", "f3b9c1d2-" + QByteArray::number(i)}},
                         body);
        if (counted)
            frame.headers.append(StompHeader{"content-length", QByteArray::number(body.size())});
        frames.append(frame.encode());
    }
    return frames;
}

QByteArray joined(const QList<QByteArray>& frames) {
    QByteArray all;
    for (const QByteArray& f : frames)
        all += f;
    return all;
}

void report(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * kFrames);
}

// The limit: find each NUL and hand out the piece before it.
void BM_SplitAtNul(benchmark::State& state) {
    const QByteArray all = joined(tickFrames(state.range(0)));
    for (auto _ : state) {
        const char* p = all.constData();
        const char* const end = p + all.size();
        qsizetype pieces = 0;
        while (p < end) {
            const char* nul = static_cast<const char*>(std::memchr(p, 0, size_t(end - p)));
            if (!nul)
                break;
            QByteArrayView piece(p, nul - p);
            benchmark::DoNotOptimize(piece);
            ++pieces;
            p = nul + 1;
        }
        benchmark::DoNotOptimize(pieces);
    }
    report(state, all.size());
}
BENCHMARK(BM_SplitAtNul)->Arg(1)->Arg(0)->ArgName("counted");

// Whole frames: command, headers with their unescaping, body by content-length or NUL.
void BM_ParseFrames(benchmark::State& state) {
    const QByteArray all = joined(tickFrames(state.range(0)));
    StompParser parser;
    for (auto _ : state) {
        qsizetype frames = 0;
        parser.feed(all, [&](const StompFrameView& frame) {
            benchmark::DoNotOptimize(frame.body);
            ++frames;
        });
        benchmark::DoNotOptimize(frames);
    }
    report(state, all.size());
}
BENCHMARK(BM_ParseFrames)->Arg(1)->Arg(0)->ArgName("counted");

// As the client gets them: one frame per WebSocket message, routed by subscription.
void BM_ParseFramePerMessage(benchmark::State& state) {
    const QList<QByteArray> frames = tickFrames(true);
    const qsizetype bytes = joined(frames).size();
    StompParser parser;
    for (auto _ : state) {
        qsizetype routed = 0;
        for (const QByteArray& message : frames)
            parser.feed(message, [&](const StompFrameView& frame) { routed += frame.header("subscription").size(); });
        benchmark::DoNotOptimize(routed);
    }
    report(state, bytes);
}
BENCHMARK(BM_ParseFramePerMessage);

// Parsing plus copying each frame out, as the client hands frames to handlers.
void BM_ParseToOwnedFrames(benchmark::State& state) {
    const QByteArray all = joined(tickFrames(true));
    StompParser parser;
    for (auto _ : state) {
        QList<StompFrame> frames;
        frames.reserve(kFrames);
        parser.feed(all, frames);
        benchmark::DoNotOptimize(frames.data());
    }
    report(state, all.size());
}
BENCHMARK(BM_ParseToOwnedFrames);

} // namespace

BENCHMARK_MAIN();
