#include "discover/calendarcore/OVRINFinancialCalendarDetailModelzqv.h"

#include "ui/input/NSString+Extension.h"

void OVRINFinancialCalendarDetailModelzqv::didReadJson(const QJsonObject& object) {
    const QJsonValue list = object.value(QStringLiteral("calendarEconomicRecordList"));
    setCalendarEconomicRecordList(list.isArray() ? std::optional<QJsonArray>(list.toArray()) : std::nullopt);
}

void OVRINFinancialCalendarDetailModelzqv::setCalendarEconomicRecordList(const std::optional<QJsonArray>& list) {
    if (!list)
        return;
    calendarEconomicRecordList = *list;
    QList<OVRINFinancialCalendarListModelPtr> records;
    for (const QJsonValue& value : *list) {
        if (!value.isObject())
            continue;
        auto record = std::make_shared<OVRINFinancialCalendarListModelzqv>();
        platform::readModel(*record, value.toObject());
        records.append(record);
    }
    u_calendarEconomicRecordList = records;
    u_reverse_calendarEconomicRecordList.clear();
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        if (!(*it)->actual.isEmpty())
            u_reverse_calendarEconomicRecordList.append(*it);
}

bool OVRINFinancialCalendarDetailModelzqv::u_showChart() const {
    for (const OVRINFinancialCalendarListModelPtr& record : u_calendarEconomicRecordList)
        if (isEffective(record->previous) || isEffective(record->actual) || isEffective(record->forecast))
            return true;
    return false;
}
