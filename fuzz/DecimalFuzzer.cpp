// Reads arbitrary text as the decimals the server sends (prices, lots, amounts) and checks
// the app's exact decimal arithmetic: the one-pass text arithmetic gives the same text as
// reading, computing and writing step by step, and a number's own text reads back as the
// same number. The first bytes choose the operation, the scale and the rounding; the rest
// is the two operands, split at the first '|'.
#include "fuzz/FuzzCheck.h"
#include "foundation/util/DecimalNumber.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

DecimalNumber stepByStep(int op, const DecimalNumber& a, const DecimalNumber& b, int scale,
                         DecimalNumber::RoundingMode mode) {
    switch (op) {
    case 0: return a.add(b, mode);
    case 1: return a.subtract(b, mode);
    case 2: return a.multiply(b, mode);
    default: return a.divide(b, scale, mode);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const int op = data[0] % 4;
    const int scale = data[1] % 14;
    const auto mode = DecimalNumber::RoundingMode(data[2] % 4);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 3, qsizetype(size - 3));
    const qsizetype bar = text.indexOf(u'|');
    const QStringView first = bar < 0 ? QStringView(text) : QStringView(text).left(bar);
    const QStringView second = bar < 0 ? QStringView() : QStringView(text).mid(bar + 1);

    qsizetype consumed = 0;
    const DecimalNumber a = DecimalNumber::fromString(first, &consumed);
    check(consumed >= 0 && consumed <= first.size());
    const DecimalNumber b = DecimalNumber::fromString(second);
    // A number's own text reads back as the number.
    for (const DecimalNumber& n : {a, b}) {
        if (n.isNaN())
            continue;
        const QString written = n.toString();
        check(DecimalNumber::fromString(written) == n);
        check(!written.contains(u'e') && !written.contains(u'E'));
    }
    QString fast;
    if (DecimalNumber::calculateText(op, first, second, scale, mode, &fast)) {
        const QString slow = stepByStep(op, a, b, scale, mode).toString(scale, mode);
        if (fast != slow) {
            std::fprintf(stderr, "op %d scale %d mode %d: %s and %s give %s in one pass, %s step by step\n", op, scale,
                         int(mode), first.toUtf8().constData(), second.toUtf8().constData(), fast.toUtf8().constData(),
                         slow.toUtf8().constData());
            check(false);
        }
    }
    return 0;
}
