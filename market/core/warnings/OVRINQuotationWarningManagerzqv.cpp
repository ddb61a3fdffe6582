/*
 * Translates the three alert kinds into their server keys with switches and back again with plain
 * comparisons, holding no state. A known key survives the round trip. An unknown one does not:
 * "WEEKLY" reads as Once, and writing that kind back gives "ONLY_ONCE".
 */
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"

#include "foundation/util/OrderSide.h"

namespace {

const QString kWarningOnlyOnce = QStringLiteral("ONLY_ONCE");
const QString kWarningDayOnce = QStringLiteral("DAY_ONCE");
const QString kWarningEveryOnce = QStringLiteral("EVERY_ONCE");
const QString kWarningGreaterOrEqual = QStringLiteral("GE");
const QString kWarningLessOrEqual = QStringLiteral("LE");

} // namespace

QString OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType type) {
    switch (type) {
    case WarningRemindType::Once: return kWarningOnlyOnce;
    case WarningRemindType::PerDay: return kWarningDayOnce;
    case WarningRemindType::EveryTime: return kWarningEveryOnce;
    }
    // Reached just for a number cast to the enumeration from outside its values. The switch has no
    // default label, so a compiler can warn when a new kind is added without a key.
    return QString();
}

QString OVRINQuotationWarningManagerzqv::ovrin_keyStringWithCompareType(WarningCompareType type) {
    switch (type) {
    case WarningCompareType::AtOrAbove: return kWarningGreaterOrEqual;
    case WarningCompareType::AtOrBelow: return kWarningLessOrEqual;
    }
    return QString();
}

QString OVRINQuotationWarningManagerzqv::ovrin_keyStringWithDirectionType(WarningDirectionType type) {
    // Both directions of this mapping take their text from order_side::text, so the key written
    // here and the key compared in ovrin_directionTypeWithKeyString cannot drift apart.
    switch (type) {
    // The bid is what a sell gets, the ask what a buy pays.
    case WarningDirectionType::Bid: return order_side::text(OrderSide::Sell);
    case WarningDirectionType::Ask: return order_side::text(OrderSide::Buy);
    }
    return QString();
}

WarningRemindType OVRINQuotationWarningManagerzqv::ovrin_remindTypeWithKeyString(const QString& key) {
    if (key == kWarningDayOnce)
        return WarningRemindType::PerDay;
    if (key == kWarningEveryOnce)
        return WarningRemindType::EveryTime;
    // "ONLY_ONCE" has no test of its own: it shares this line with empty and unknown keys.
    return WarningRemindType::Once;
}

WarningCompareType OVRINQuotationWarningManagerzqv::ovrin_compareTypeWithKeyString(const QString& key) {
    // The comparison is case-sensitive, so "ge" reads as AtOrBelow just as "LE" does.
    return key == kWarningGreaterOrEqual ? WarningCompareType::AtOrAbove : WarningCompareType::AtOrBelow;
}

WarningDirectionType OVRINQuotationWarningManagerzqv::ovrin_directionTypeWithKeyString(const QString& key) {
    return key == order_side::text(OrderSide::Sell) ? WarningDirectionType::Bid : WarningDirectionType::Ask;
}
