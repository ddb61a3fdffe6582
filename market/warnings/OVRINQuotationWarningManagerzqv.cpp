#include "market/warnings/OVRINQuotationWarningManagerzqv.h"

namespace {

const QString kWarningOnlyOnce = QStringLiteral("ONLY_ONCE");
const QString kWarningDayOnce = QStringLiteral("DAY_ONCE");
const QString kWarningEveryOnce = QStringLiteral("EVERY_ONCE");
const QString kWarningGreaterOrEqual = QStringLiteral("GE");
const QString kWarningLessOrEqual = QStringLiteral("LE");
const QString kWarningSell = QStringLiteral("SELL");
const QString kWarningBuy = QStringLiteral("BUY");

} // namespace

QString OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType type) {
    switch (type) {
    case WarningRemindType::Once: return kWarningOnlyOnce;
    case WarningRemindType::PerDay: return kWarningDayOnce;
    case WarningRemindType::EveryTime: return kWarningEveryOnce;
    }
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
    switch (type) {
    case WarningDirectionType::Bid: return kWarningSell;
    case WarningDirectionType::Ask: return kWarningBuy;
    }
    return QString();
}

WarningRemindType OVRINQuotationWarningManagerzqv::ovrin_remindTypeWithKeyString(const QString& key) {
    if (key == kWarningDayOnce)
        return WarningRemindType::PerDay;
    if (key == kWarningEveryOnce)
        return WarningRemindType::EveryTime;
    return WarningRemindType::Once;
}

WarningCompareType OVRINQuotationWarningManagerzqv::ovrin_compareTypeWithKeyString(const QString& key) {
    return key == kWarningGreaterOrEqual ? WarningCompareType::AtOrAbove : WarningCompareType::AtOrBelow;
}

WarningDirectionType OVRINQuotationWarningManagerzqv::ovrin_directionTypeWithKeyString(const QString& key) {
    return key == kWarningSell ? WarningDirectionType::Bid : WarningDirectionType::Ask;
}
