#include "ui/input/NSString+Extension.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NSDate+Helper.h"
#include "platform/core/Clock.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QRegularExpression>

bool isEffective(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    return text != QStringLiteral("null") && text != QStringLiteral("nil") && text != QStringLiteral("NULL") &&
           text != QStringLiteral("NSNull");
}

bool isValidPwd(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[\\dA-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,24}$"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The whole text must match, as a predicate match does ($ alone allows a final line break).
    const auto match = pattern.match(text);
    return match.hasMatch() && match.capturedLength() == text.size();
}

bool ovrin_containSpecialCharacters(const QString& text) {
    static const QString characters = QStringLiteral("[~`!@#$%^&*()_+-=[]|{};':\",./<>?]{,}/");
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return characters.contains(c); });
}

namespace {
bool isEmojiSequence(const QString& sequence) {
    const ushort high = sequence.at(0).unicode();
    if (high >= 0xD800 && high <= 0xDBFF) {
        if (sequence.size() < 2)
            return false;
        const ushort low = sequence.at(1).unicode();
        const uint code = ((high - 0xD800u) * 0x400u) + (low - 0xDC00u) + 0x10000u;
        return code >= 0x1D000 && code <= 0x1FAFF;
    }
    if (sequence.size() >= 2) {
        const ushort second = sequence.at(1).unicode();
        return second == 0x20E3 || second == 0xFE0F || second == 0xD83C;
    }
    if (high >= 0x2100 && high <= 0x27FF)
        return !(high >= 0x278B && high <= 0x2792);
    if ((high >= 0x2B05 && high <= 0x2B07) || (high >= 0x2934 && high <= 0x2935) || (high >= 0x3297 && high <= 0x3299))
        return true;
    switch (high) {
    case 0x00A9:
    case 0x00AE:
    case 0x303D:
    case 0x3030:
    case 0x2B55:
    case 0x2B1C:
    case 0x2B1B:
    case 0x2B50: return true;
    default: return false;
    }
}
} // namespace

bool containEmoji(const QString& text) {
    const QStringList sequences = ovrin_characters(text);
    return std::any_of(sequences.cbegin(), sequences.cend(), isEmojiSequence);
}

QString trim(const QString& text) {
    QString out = text.trimmed();
    out.remove(QLatin1Char(' '));
    return out;
}

QString addSymbol(const QString& text) {
    if (text.contains(QLatin1Char('-')))
        return text;
    return QStringLiteral("+") + text;
}

QString timeString(const QString& text) {
    const double milliseconds = text.trimmed().toDouble();
    const QDateTime then = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
    const DateComponents span = componentsWithOffsetFromDate(platform::Clock::now(), then);
    if (span.year > 0 || span.month > 0 || span.day > 7) {
        OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatter();
        return formatter.format(then);
    }
    QString key;
    qint64 count = 0;
    if (span.day >= 1) {
        key = QStringLiteral("Transcation_Message_Day");
        count = span.day;
    } else if (span.hour >= 1) {
        key = QStringLiteral("Transcation_Message_Hour");
        count = span.hour;
    } else {
        key = QStringLiteral("Transcation_Message_Minute");
        count = std::max<qint64>(1, span.minute);
    }
    QString format = NSLocalizedString(key);
    return format.replace(QStringLiteral("%@"), QString::number(count));
}
