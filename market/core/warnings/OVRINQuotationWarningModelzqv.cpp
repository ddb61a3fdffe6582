/*
 * Reads the alert's key texts as kinds through the manager and builds the localised texts of an
 * alert from those kinds. No kind is cached, so a key changed through any holder of the shared
 * object shows at the next call. The factory goes the other way and writes kinds as keys.
 */
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"

#include "config/OVRINBundleExzqv.h"

WarningRemindType OVRINQuotationWarningModelzqv::u_alarmType() const {
    return OVRINQuotationWarningManagerzqv::ovrin_remindTypeWithKeyString(alarmType);
}

WarningCompareType OVRINQuotationWarningModelzqv::u_compareOperator() const {
    return OVRINQuotationWarningManagerzqv::ovrin_compareTypeWithKeyString(compareOperator);
}

WarningDirectionType OVRINQuotationWarningModelzqv::u_direction() const {
    return OVRINQuotationWarningManagerzqv::ovrin_directionTypeWithKeyString(direction);
}

// Two yes-or-no choices select one of four localisation keys. With direction "SELL",
// compareOperator "GE" and price "1.0850" the key is Deal_Warning_All_Bid_Increase, and " 1.0850"
// follows its translation. Unknown keys fall back to the ask and at or below, so they end at
// Deal_Warning_All_Ask_Decrease.
QString OVRINQuotationWarningModelzqv::u_description() const {
    const bool bid = u_direction() == WarningDirectionType::Bid;
    const bool above = u_compareOperator() == WarningCompareType::AtOrAbove;
    const QString key = bid ? (above ? QStringLiteral("Deal_Warning_All_Bid_Increase")
                                     : QStringLiteral("Deal_Warning_All_Bid_Decrease"))
                            : (above ? QStringLiteral("Deal_Warning_All_Ask_Increase")
                                     : QStringLiteral("Deal_Warning_All_Ask_Decrease"));
    // The price is appended as stored, without rounding or padding to the symbol's digits.
    return NSLocalizedString(key) + QLatin1Char(' ') + price;
}

QString OVRINQuotationWarningModelzqv::u_remindDescription() const {
    switch (u_alarmType()) {
    case WarningRemindType::Once: return NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Once"));
    case WarningRemindType::PerDay: return NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Per_Day"));
    case WarningRemindType::EveryTime: return NSLocalizedString(QStringLiteral("Deal_Warning_Frequency_Every_Time"));
    }
    // Not reached through u_alarmType, which turns every key into one of the three kinds above.
    return QString();
}

OVRINQuotationWarningModelPtr OVRINQuotationWarningModelzqv::ovrin_newWarningDefaultModel() {
    auto model = std::make_shared<OVRINQuotationWarningModelzqv>();
    // The kinds have to be written out as keys: left empty, direction would read as the ask and
    // compareOperator as at or below, the opposite of the defaults wanted here. switchFlag keeps
    // the false of its declaration.
    model->alarmType = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(WarningRemindType::Once);
    model->direction = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithDirectionType(WarningDirectionType::Bid);
    model->compareOperator = OVRINQuotationWarningManagerzqv::ovrin_keyStringWithCompareType(WarningCompareType::AtOrAbove);
    model->id = QStringLiteral("");
    model->symbolCode = QStringLiteral("");
    model->price = QStringLiteral("");
    return model;
}
