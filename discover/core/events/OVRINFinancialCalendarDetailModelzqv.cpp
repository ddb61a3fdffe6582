#include "discover/core/events/OVRINFinancialCalendarDetailModelzqv.h"

#include "foundation/util/DecimalNumber.h"
#include "ui/input/NSString+Extension.h"

namespace {

// A release has a figure to chart when its actual text says one ("null" and the like say
// none) and its plain number reads as one; without it the point would stand at 0.
bool calendarReleaseHasActualFigure(const OVRINFinancialCalendarListModelzqv& release) {
    return isEffective(release.actual) && !DecimalNumber::fromString(release.actualNum).isNaN();
}

} // namespace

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
        if (calendarReleaseHasActualFigure(**it))
            u_reverse_calendarEconomicRecordList.append(*it);
}

bool OVRINFinancialCalendarDetailModelzqv::u_showChart() const {
    for (const OVRINFinancialCalendarListModelPtr& record : u_calendarEconomicRecordList)
        if (isEffective(record->previous) || isEffective(record->actual) || isEffective(record->forecast))
            return true;
    return false;
}
