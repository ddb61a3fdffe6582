#pragma once

#include <QString>

// The three kinds of a price alert. They travel to the server as upper-case keys and
// become these kinds only when read.
enum class WarningRemindType : quint64 { Once = 0, PerDay = 1, EveryTime = 2 };
enum class WarningCompareType : quint64 { AtOrAbove = 0, AtOrBelow = 1 };
// Which price of the symbol is watched: the bid ("SELL") or the ask ("BUY").
enum class WarningDirectionType : quint64 { Bid = 0, Ask = 1 };

// The mapping between the kinds and their server keys, compared exactly. A key the
// mapping does not know reads as a fixed fallback: remind once, but at or below and the
// ask (the second value of those two kinds).
class OVRINQuotationWarningManagerzqv {
public:
    OVRINQuotationWarningManagerzqv() = delete;

    // The key of a kind; a value outside the kind gives no key (a null text).
    static QString ovrin_keyStringWithRemindType(WarningRemindType type);
    static QString ovrin_keyStringWithCompareType(WarningCompareType type);
    static QString ovrin_keyStringWithDirectionType(WarningDirectionType type);

    static WarningRemindType ovrin_remindTypeWithKeyString(const QString& key);
    static WarningCompareType ovrin_compareTypeWithKeyString(const QString& key);
    static WarningDirectionType ovrin_directionTypeWithKeyString(const QString& key);
};
