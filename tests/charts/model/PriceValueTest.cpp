#include "charts/core/model/PriceValue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Bit for bit what QString reads, the sign of zero and not-a-number included.
void expectSameAsQString(const QString& text) {
    const double d = chart_price::toDouble(text), qd = text.toDouble();
    const float f = chart_price::toFloat(text), qf = text.toFloat();
    // Comparing bytes matters: == would accept 0.0 for -0.0 and reject not-a-number against
    // itself.
    EXPECT_EQ(std::memcmp(&d, &qd, sizeof d), 0) << text.toStdString() << ": " << d << " vs " << qd;
    EXPECT_EQ(std::memcmp(&f, &qf, sizeof f), 0) << text.toStdString() << ": " << f << " vs " << qf;
}

} // namespace

TEST(PriceValue, ReadsEveryTextAsQStringDoes) {
    const char* const texts[] = {
        "0", "-0", "0.0", "-0.000", "1", "-1", "1.08345", "-1.08345", "152.347", "39215.8", "0.00001",
        "100000", "0.1", "0.2", "0.3", "2.675", "1.005", "9007199254740993", "123456789012345678901234567890",
        "0.00000000000000000000000000001", "99999999999999999999999999.999", "3.4028235677973366e38",
        // Left to QString: other forms, blanks, exponents, words and text that is no number.
        "", " 1.5", "1.5 ", "+1.5", ".5", "5.", "-.5", "00.5", "01", "1e3", "1E-3", "inf", "-inf", "nan",
        "infinity", "1,5", "1.2.3", "abc", "-", "1.5x", "0x10", "1234567890123456789012345678901",
        "1e39", "-1e39", "1e-50", "\xc2\xb9"};
    for (const char* text : texts)
        expectSameAsQString(QString::fromUtf8(text));
}

TEST(PriceValue, PricesOfEveryLengthReadAsQStringDoes) {
    // Prices of one to 29 digits, the point at every place, both signs.
    quint64 seed = 0x9E3779B97F4A7C15ULL;
    for (int round = 0; round < 4000; ++round) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digits = 1 + int((seed >> 33) % 29);
        QString text;
        if ((seed >> 20) & 1)
            text += u'-';
        quint64 s = seed;
        for (int i = 0; i < digits; ++i) {
            // The multiplication wraps modulo 2^64, which unsigned arithmetic defines. Digits come
            // from bit 40 upwards because the low bits of such a generator repeat after few steps.
            s = s * 6364136223846793005ULL + 1442695040888963407ULL;
            text += QChar(u'0' + int((s >> 40) % 10));
        }
        const int point = int((seed >> 45) % quint64(digits + 1));
        // Counting back from the end skips a minus sign: "-12345" with point 2 gives 6 - 5 + 2 =
        // 3, so "-12.345". Point 0 or 5 would leave it a whole number.
        const qsizetype at = text.size() - digits + point;
        if (point > 0 && point < digits)
            text.insert(at, u'.');
        expectSameAsQString(text);
    }
}
