/*
 * Calculates on number texts in exact decimal and writes the result as text. The two operands are
 * read by qj_decimalOperand, combined by calculate, and then written as shortest text, at a fixed
 * scale or through a number pattern. The rounded forms first try DecimalNumber::calculatedText,
 * whose null answer sends them on to the general path. Patterns are parsed into a formatter that
 * each thread keeps for itself. The helpers at the end go through a double instead and so carry
 * only its precision.
 */
#include "foundation/util/NSString+Decimal.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

using Mode = DecimalNumber::RoundingMode;

// An unknown type gives nullopt, which the callers turn into a null text; a failed calculation
// still has a value, NaN.
std::optional<DecimalNumber> calculate(qint64 type, const DecimalNumber& a, const DecimalNumber& b, Mode mode) {
    switch (type) {
    case 0: return a.add(b, mode);
    case 1: return a.subtract(b, mode);
    case 2: return a.multiply(b, mode);
    case 3: return a.divide(b, mode);
    default: return std::nullopt;
    }
}

// A positive number pattern taken apart: literal prefix and suffix, required integer
// digits, grouping size, required and allowed fraction digits.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int grouping = 0;
    int minFraction = 0;
    int maxFraction = 0;

    // Walks the pattern once through prefix, number and suffix, never going back, so a "0" after
    // the number is literal text. "#,##0.00" gives one required integer digit, groups of 3 and
    // exactly two fraction digits; "'USD' 0.##" gives the prefix "USD ", one integer digit and up
    // to two fraction digits.
    static NumberPattern parse(const QString& pattern) {
        NumberPattern p;
        enum { Prefix, Number, Suffix } part = Prefix;
        bool quoted = false, inFraction = false, sawComma = false;
        int sinceComma = 0;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == u'\'') {
                // A quote mark ends the number even before it is known whether it opens literal
                // text or stands for itself.
                if (part == Number)
                    part = Suffix;
                if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                    (part == Prefix ? p.prefix : p.suffix) += c;  // '' is a quote mark
                    ++i;
                } else {
                    quoted = !quoted;
                }
                continue;
            }
            // Inside quotes the pattern characters lose their meaning and count as literal text.
            const bool special = !quoted && (c == u'0' || c == u'#' || c == u',' || c == u'.');
            if (part == Prefix && special)
                part = Number;
            if (part == Number && !special)
                part = Suffix;
            if (part == Prefix) {
                p.prefix += c;
            } else if (part == Suffix) {
                if (!quoted && c == u';')
                    break;  // the negative pattern is not used
                p.suffix += c;
            } else if (c == u'.') {
                inFraction = true;
            } else if (inFraction) {
                if (c == u'0')
                    ++p.minFraction;
                if (c != u',')
                    ++p.maxFraction;
            } else if (c == u',') {
                sawComma = true;
                // Counting starts again at each comma, so the last one sets the group size:
                // "#,##,##0" groups by 3.
                sinceComma = 0;
            } else {
                if (c == u'0')
                    ++p.minInteger;
                ++sinceComma;
            }
        }
        p.grouping = sawComma ? sinceComma : 0;
        return p;
    }

    // Writes the digits without a sign, so the caller passes only values that are not negative.
    // The value is digits times ten to the exponent: "12345" with exponent -1 splits into "1234"
    // and "5", and "#,##0.00" makes "1,234.50" of it.
    QString format(DecimalNumber value, Mode mode) const {
        value = value.rounded(maxFraction, mode);
        const std::string digits = value.coefficientDigits();
        const int nd = int(digits.size());
        // For zero the exponent is ignored, which keeps all its digits in the whole part, where
        // they are stripped below.
        const int exp = value.isZero() ? 0 : value.exponent();
        QString whole, fraction;
        const int wholeCount = nd + exp;
        for (int i = 0; i < wholeCount; ++i)
            whole += QLatin1Char(i < nd ? digits[std::size_t(i)] : '0');
        // wholeCount is negative for small values, and each step below 0 adds a leading zero:
        // digits "5" with exponent -2 start at -1 and give "05", that is 0.05.
        for (int i = wholeCount; i < nd; ++i)
            fraction += QLatin1Char(i < 0 ? '0' : digits[std::size_t(i)]);
        // All leading zeros go first and the required ones are put back below, so 0.5 reads ".50"
        // with "#.00" and "0.50" with "0.00".
        while (!whole.isEmpty() && whole.front() == u'0')
            whole.remove(0, 1);
        while (fraction.size() > minFraction && fraction.endsWith(u'0'))
            fraction.chop(1);
        while (fraction.size() < minFraction)
            fraction += u'0';
        while (whole.size() < minInteger)
            whole.prepend(u'0');
        // A pattern without required digits, such as "#", would otherwise write nothing for zero.
        if (whole.isEmpty() && fraction.isEmpty())
            whole = QStringLiteral("0");
        // Works from right to left so that an inserted comma does not shift the places still to
        // come: "1234567" takes commas at 4 and then 1, "1,234,567". Padding zeros are grouped
        // too, as they are already in place.
        if (grouping > 0)
            for (qsizetype at = whole.size() - grouping; at > 0; at -= grouping)
                whole.insert(at, u',');
        QString out = prefix + whole;
        if (!fraction.isEmpty())
            out += u'.' + fraction;
        return out + suffix;
    }
};

// A value written with exactly `scale` fraction digits (a negative scale ends in ".").
QString formatAtScale(const DecimalNumber& value, int scale, Mode mode) {
    if (value.isNaN())
        return QStringLiteral("NaN");
    QString text = value.toString(scale, mode);
    if (scale < 0)
        text += u'.';
    return text;
}

// The formatter of the rounded forms, made once per thread and set anew at every call.
struct DecimalFormatter {
    int minimumFractionDigits = 0;
    QString positiveFormat;
    NumberPattern pattern;

    // The sign is judged before rounding. A negative value bypasses the pattern and its literal
    // text and is written at the scale.
    QString format(const DecimalNumber& value, Mode mode) const {
        if (value.isNaN())
            return QStringLiteral("NaN");
        if (!positiveFormat.isEmpty() && !value.isNegative())
            return pattern.format(value, mode);
        return formatAtScale(value, minimumFractionDigits, mode);
    }
};

// The reference is to one object per thread that the next call changes, so use it at once and
// don't keep it. The pattern is parsed again only when its text differs from the last one.
DecimalFormatter& numberFormatterWithScale(int scale, const QString& positiveFormat) {
    thread_local DecimalFormatter formatter;
    formatter.minimumFractionDigits = scale;
    if (formatter.positiveFormat != positiveFormat) {
        formatter.positiveFormat = positiveFormat;
        formatter.pattern = NumberPattern::parse(positiveFormat);
    }
    return formatter;
}

// The double value of the number the text starts with; 0 when there is none.
double leadingDouble(QStringView text) {
    qsizetype used = 0;
    const DecimalNumber exact = DecimalNumber::fromString(text, &used);
    if (used == 0)
        return 0;
    // std::from_chars takes neither leading blanks nor a "+", so both are removed and the sign is
    // put back at the end.
    QByteArray latin1 = text.first(used).toLatin1().trimmed();
    bool negative = false;
    if (latin1.startsWith('+') || latin1.startsWith('-')) {
        negative = latin1.startsWith('-');
        latin1.remove(0, 1);
    }
    double value = 0;
    const auto result = std::from_chars(latin1.constData(), latin1.constData() + latin1.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = exact.isNaN() ? HUGE_VAL : 0.0;  // too large to read exactly, or too small
    return negative ? -value : value;
}

} // namespace

// Empty text returns before parsing, since the parser's answer for no number is not 0. "12null"
// reads as 0, not 12, because "null" in the rest overrules the number in front.
DecimalNumber qj_decimalOperand(QStringView text) {
    if (text.isEmpty())
        return DecimalNumber();
    qsizetype used = 0;
    const DecimalNumber value = DecimalNumber::fromString(text, &used);
    // The number itself never holds an "n", so only the rest can hold "null".
    if (used < text.size() && text.sliced(used).contains(u"null"))
        return DecimalNumber();
    return value;
}

QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice) {
    const auto result = calculate(type, qj_decimalOperand(onePrice), qj_decimalOperand(twoPrice), DecimalNumber::Plain);
    return result ? result->toString() : QString();
}

QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice, qint64 scale) {
    return qj_decimalWithType(type, onePrice, twoPrice, scale, DecimalNumber::Plain, QString());
}

QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice, qint64 scale,
                           DecimalNumber::RoundingMode mode, const QString& positiveFormat) {
    // The common case first, without the worker's call: plain operands, no pattern.
    if (positiveFormat.isEmpty() && !onePrice.isNull() && type >= 0 && type <= 3) {
        // The scale is cut to 16 bits just as in the worker, so both paths agree: 65538 means 2 in
        // either.
        QString text = DecimalNumber::calculatedText(int(type), onePrice, twoPrice, qint16(scale), mode);
        if (!text.isNull())
            return text;
    }
    return p_stringByCalculationWithType(onePrice, type, twoPrice, scale, mode, positiveFormat);
}

QString p_stringByCalculationWithType(const QString& receiver, qint64 type, const QString& by, qint64 sale,
                                      DecimalNumber::RoundingMode mode, const QString& positiveFormat) {
    if (receiver.isNull())
        return QString();
    const int scale = qint16(sale);
    if (positiveFormat.isEmpty() && type >= 0 && type <= 3) {
        QString text = DecimalNumber::calculatedText(int(type), receiver, by, scale, mode);
        if (!text.isNull())
            return text;
    }
    // With a pattern the quotient is not cut at the scale, because the pattern may show more
    // digits than that.
    const DecimalNumber a = qj_decimalOperand(receiver);
    const DecimalNumber b = qj_decimalOperand(by);
    // Written at the scale: a quotient needs no more digits than that, rounded once.
    const auto result = type == 3 && positiveFormat.isEmpty() ? std::optional(a.divide(b, scale, mode))
                                                              : calculate(type, a, b, mode);
    if (!result)
        return QString();
    if (positiveFormat.isEmpty())
        return formatAtScale(*result, scale, mode);
    // The pattern's fraction digits govern results of 0 or more; the scale then matters only for
    // negative ones.
    return numberFormatterWithScale(scale, positiveFormat).format(*result, mode);
}

QString qj_decimalNumberWithDouble(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("NaN");
    // The largest double has 309 integer digits; with sign, point and six fraction digits that
    // makes 317 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return QStringLiteral("NaN");
    // Reading the fixed text back as a decimal drops its trailing zeros: "0.100000" becomes "0.1".
    return DecimalNumber::fromLatin1(buffer, result.ptr - buffer).toString();
}

QString qj_decimalNumberWithNSNumber(const QVariant& number) {
    return qj_decimalNumberWithDouble(number.isValid() ? number.toDouble() : 0.0);
}

// Passes through a double, so figures beyond about 15 to 17 significant digits are not kept.
QString qj_decimalNumberString(const QString& text) {
    return qj_decimalNumberWithDouble(leadingDouble(text));
}

QString qj_positiveNumberFormat(const QString& receiver, const QString& prefix) {
    if (receiver.isNull() || prefix.isNull())
        return QString();
    // The value only decides about the prefix; the receiver's own text is kept as written, so "+"
    // and "1.50" give "+1.50".
    return leadingDouble(receiver) < 0 ? receiver : prefix + receiver;
}

qint64 qj_fractionDigits(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return 0;
    qint64 digits = 0;
    // Stops at the first character that is no digit: "1.25%" gives 2.
    for (qsizetype i = point + 1; i < text.size() && text.at(i).isDigit(); ++i)
        ++digits;
    return digits;
}
