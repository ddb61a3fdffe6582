// Decimal-string arithmetic with scale and rounding (the path of every price, profit and
// margin figure) beside the same work on double, and beside the anchor: the IEEE 754
// decimal library of the system (BID128) doing the same pairs, text in, quantized to the
// scale, text out. Goal: each decimal operation at least 1.5x the anchor's rate.

#include "foundation/util/NSString+Decimal.h"

#include <QString>
#include <benchmark/benchmark.h>

// These three settings have to stand before bid_conf.h, which fills in its own value for each one
// left unset. At 0, operands and results go by value instead of through pointers, which is how the
// calls in bidOp are written. They must also agree with how the installed library was built, or
// its functions would read their arguments wrongly.
#define DECIMAL_CALL_BY_REFERENCE 0
// At 0, the rounding direction is an argument of each call, so bidOp can change it from pair to
// pair without touching global state.
#define DECIMAL_GLOBAL_ROUNDING 0
// At 0, the status flags go through a pointer argument, hence the local flags variable beside the
// calls.
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
extern "C" {
#include <bid_conf.h>
#include <bid_functions.h>
}

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

struct Pair {
    // Operands stay text, so each timed operation pays for reading them as well as for the
    // arithmetic.
    QString first;
    QString second;
    int scale;
    DecimalNumber::RoundingMode mode;
};

// Quotes, lots, contract sizes, rates and amounts as they come from the server.
std::vector<Pair> pairs() {
    const char* firsts[] = {"1.08345", "1935.27", "0.01", "152.347", "-12.50", "39215.8", "0.65432", "100000",
                            "2.5", "7.1234567", "-0.00021", "1.2E3"};
    // None of these is zero, and each serves as the divisor in the divide benchmarks. A new entry
    // must keep that, or the double and BID128 forms would format an infinity or a NaN.
    const char* seconds[] = {"1.08297", "0.35", "100000", "3", "1.5", "0.1", "24.6", "-2.75", "1.0000", "365"};
    const DecimalNumber::RoundingMode modes[] = {DecimalNumber::Plain, DecimalNumber::Down, DecimalNumber::Up,
                                                 DecimalNumber::Bankers};
    std::vector<Pair> out;
    int i = 0;
    for (const char* a : firsts)
        for (const char* b : seconds) {
            // Scale and mode both follow i % 4, so they move together: scale 2 comes with Plain, 3
            // with Down, 4 with Up and 5 with Bankers. Twelve firsts by ten seconds make 120
            // pairs.
            out.push_back({QString::fromLatin1(a), QString::fromLatin1(b), 2 + i % 4, modes[i % 4]});
            ++i;
        }
    return out;
}

// Here type 0 adds, 2 multiplies and 3 divides, as the BM_ wrappers below name them. The pairs are
// built before the loop, so only the operation and the life of its result string are timed.
void decimalOp(benchmark::State& state, int type) {
    const auto data = pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        // Wraps by comparison instead of a remainder, which keeps an integer division out of the
        // timed loop.
        i = i + 1 == data.size() ? 0 : i + 1;
        QString r = qj_decimalWithType(type, p.first, p.second, p.scale, p.mode, QString());
        benchmark::DoNotOptimize(r);
    }
    // One pair is one item, so the items per second of the different forms can be compared
    // directly.
    state.SetItemsProcessed(state.iterations());
}

// Scales up, rounds to a whole number and scales back. The first pair added gives 1.08345 +
// 1.08297 = 2.16642; at scale 2 that is 216.642, rounded to 217, then 2.17.
double roundTo(double value, int scale, DecimalNumber::RoundingMode mode) {
    const double f = std::pow(10.0, scale);
    const double x = value * f;
    switch (mode) {
    case DecimalNumber::Down: return std::floor(x) / f;
    case DecimalNumber::Up: return std::ceil(x) / f;
    // nearbyint follows the current floating-point rounding mode, which by default sends ties to
    // the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    case DecimalNumber::Bankers: return std::nearbyint(x) / f;
    // Ties go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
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
        // Whatever is neither 0 nor 2 divides, so 3 needs no test of its own.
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
    // Text beyond 64 characters would be cut here; the operands in pairs() are far shorter.
    const qsizetype n = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < n; ++i)
        buffer[i] = char(text[i].unicode());
    // from_chars leaves the value untouched when it finds no number, so such text reads as 0. Its
    // default format takes exponents too, as in 1.2E3.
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
        // Room for the longest fixed form of a double: a sign, 309 digits before the point, the
        // point and up to 5 decimals.
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, roundTo(v, p.scale, p.mode),
                                       std::chars_format::fixed, p.scale).ptr;
        QString r = QString::fromLatin1(buffer, end - buffer);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

// The anchor: the same pairs through BID128, each operand read from its text, the result
// quantized to the pair's scale in the matching rounding direction and written as text.
unsigned bidRounding(DecimalNumber::RoundingMode mode) {
    switch (mode) {
    case DecimalNumber::Down: return BID_ROUNDING_TO_ZERO;
    case DecimalNumber::Up: return BID_ROUNDING_UP;
    case DecimalNumber::Bankers: return BID_ROUNDING_TO_NEAREST;
    default: return BID_ROUNDING_TIES_AWAY;
    }
}

void bidOp(benchmark::State& state, int type) {
    const auto data = pairs();
    // The library reads plain char text, so the operands are converted once here and the
    // conversion from QString stays out of the timing.
    std::vector<std::string> firsts, seconds;
    for (const Pair& p : data) {
        firsts.push_back(p.first.toStdString());
        seconds.push_back(p.second.toStdString());
    }
    // quanta[s] holds 1E-s, whose exponent quantize gives to the result. The table covers scales 0
    // to 7, and the pairs use 2 to 5; a larger scale needs a longer table.
    BID_UINT128 quanta[8];
    for (int scale = 0; scale < 8; ++scale) {
        _IDEC_flags flags = 0;
        std::string quantum = "1E-" + std::to_string(scale);
        quanta[scale] = bid128_from_string(quantum.data(), BID_ROUNDING_TO_NEAREST, &flags);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = data[i];
        _IDEC_flags flags = 0;
        const BID_UINT128 a = bid128_from_string(firsts[i].data(), BID_ROUNDING_TO_NEAREST, &flags);
        const BID_UINT128 b = bid128_from_string(seconds[i].data(), BID_ROUNDING_TO_NEAREST, &flags);
        const unsigned rounding = bidRounding(p.mode);
        const BID_UINT128 v = type == 0   ? bid128_add(a, b, rounding, &flags)
                              : type == 2 ? bid128_mul(a, b, rounding, &flags)
                                          : bid128_div(a, b, rounding, &flags);
        // BID128 carries at most 34 digits, so sign, digits, exponent and terminating zero fit
        // well within 64 bytes.
        char buffer[64];
        bid128_to_string(buffer, bid128_quantize(v, quanta[p.scale], rounding, &flags), &flags);
        QString r = QString::fromLatin1(buffer);
        benchmark::DoNotOptimize(r);
        // The index moves on last, unlike in the other loops, because firsts[i] and seconds[i] are
        // read after p is taken.
        i = i + 1 == data.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DecimalAdd(benchmark::State& s) { decimalOp(s, 0); }
void BM_AnchorBid128Add(benchmark::State& s) { bidOp(s, 0); }
void BM_AnchorBid128Multiply(benchmark::State& s) { bidOp(s, 2); }
void BM_AnchorBid128Divide(benchmark::State& s) { bidOp(s, 3); }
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

// Benchmarks run in the order they are registered, so each operation is reported beside its anchor
// and its two double forms.
BENCHMARK(BM_DecimalAdd);
BENCHMARK(BM_AnchorBid128Add);
BENCHMARK(BM_DoubleAdd);
BENCHMARK(BM_DoubleFastTextAdd);
BENCHMARK(BM_DecimalMultiply);
BENCHMARK(BM_AnchorBid128Multiply);
BENCHMARK(BM_DoubleMultiply);
BENCHMARK(BM_DoubleFastTextMultiply);
BENCHMARK(BM_DecimalDivide);
BENCHMARK(BM_AnchorBid128Divide);
BENCHMARK(BM_DoubleDivide);
BENCHMARK(BM_DoubleFastTextDivide);
BENCHMARK(BM_DecimalDivideExact);

BENCHMARK_MAIN();
