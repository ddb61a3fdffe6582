// Decimal-string arithmetic with scale and rounding (the path of every price, profit and
// margin figure) beside the same work on double: text in, rounded text out.

#include "foundation/util/NSString+Decimal.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

struct Pair {
    QString first;
    QString second;
    int scale;
    DecimalNumber::RoundingMode mode;
};

// Quotes, lots, contract sizes, rates and amounts as they come from the server.
std::vector<Pair> pairs() {
    const char* firsts[] = {"1.08345", "1935.27", "0.01", "152.347", "-12.50", "39215.8", "0.65432", "100000",
                            "2.5", "7.1234567", "-0.00021", "1.2E3"};
    const char* seconds[] = {"1.08297", "0.35", "100000", "3", "1.5", "0.1", "24.6", "-2.75", "1.0000", "365"};
    const DecimalNumber::RoundingMode modes[] = {DecimalNumber::Plain, DecimalNumber::Down, DecimalNumber::Up,
                                                 DecimalNumber::Bankers};
    std::vector<Pair> out;
    int i = 0;
    for (const char* a : firsts)
        for (const char* b : seconds) {
            out.push_back({QString::fromLatin1(a), QString::fromLatin1(b), 2 + i % 4, modes[i % 4]});
            ++i;
        }
    return out;
}

void decimalOp(benchmark::State& state, int type) {
    const auto data = pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        i = i + 1 == data.size() ? 0 : i + 1;
        QString r = qj_decimalWithType(type, p.first, p.second, p.scale, p.mode, QString());
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

double roundTo(double value, int scale, DecimalNumber::RoundingMode mode) {
    const double f = std::pow(10.0, scale);
    const double x = value * f;
    switch (mode) {
    case DecimalNumber::Down: return std::floor(x) / f;
    case DecimalNumber::Up: return std::ceil(x) / f;
    case DecimalNumber::Bankers: return std::nearbyint(x) / f;
    default: return std::round(x) / f;
    }
}

void doubleOp(benchmark::State& state, int type) {
    const auto data = pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        i = i + 1 == data.size() ? 0 : i + 1;
        const double a = p.first.toDouble(), b = p.second.toDouble();
        const double v = type == 0 ? a + b : type == 2 ? a * b : a / b;
        QString r = QString::number(roundTo(v, p.scale, p.mode), 'f', p.scale);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same on double with the quickest text conversions there are (no locale, no
// allocation but the result's), a tighter reference than QString's own.
double fastToDouble(const QString& text) {
    char buffer[64];
    const qsizetype n = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < n; ++i)
        buffer[i] = char(text[i].unicode());
    double value = 0;
    std::from_chars(buffer, buffer + n, value);
    return value;
}

void doubleFastOp(benchmark::State& state, int type) {
    const auto data = pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        i = i + 1 == data.size() ? 0 : i + 1;
        const double a = fastToDouble(p.first), b = fastToDouble(p.second);
        const double v = type == 0 ? a + b : type == 2 ? a * b : a / b;
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, roundTo(v, p.scale, p.mode),
                                       std::chars_format::fixed, p.scale).ptr;
        QString r = QString::fromLatin1(buffer, end - buffer);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DecimalAdd(benchmark::State& s) { decimalOp(s, 0); }
void BM_DecimalMultiply(benchmark::State& s) { decimalOp(s, 2); }
void BM_DecimalDivide(benchmark::State& s) { decimalOp(s, 3); }
void BM_DoubleAdd(benchmark::State& s) { doubleOp(s, 0); }
void BM_DoubleMultiply(benchmark::State& s) { doubleOp(s, 2); }
void BM_DoubleDivide(benchmark::State& s) { doubleOp(s, 3); }
void BM_DoubleFastTextAdd(benchmark::State& s) { doubleFastOp(s, 0); }
void BM_DoubleFastTextMultiply(benchmark::State& s) { doubleFastOp(s, 2); }
void BM_DoubleFastTextDivide(benchmark::State& s) { doubleFastOp(s, 3); }

// The exact form (no rounding, shortest text) for comparison.
void BM_DecimalDivideExact(benchmark::State& state) {
    const auto data = pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        i = i + 1 == data.size() ? 0 : i + 1;
        QString r = qj_decimalWithType(3, p.first, p.second);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DecimalAdd);
BENCHMARK(BM_DoubleAdd);
BENCHMARK(BM_DoubleFastTextAdd);
BENCHMARK(BM_DecimalMultiply);
BENCHMARK(BM_DoubleMultiply);
BENCHMARK(BM_DoubleFastTextMultiply);
BENCHMARK(BM_DecimalDivide);
BENCHMARK(BM_DoubleDivide);
BENCHMARK(BM_DoubleFastTextDivide);
BENCHMARK(BM_DecimalDivideExact);

BENCHMARK_MAIN();
