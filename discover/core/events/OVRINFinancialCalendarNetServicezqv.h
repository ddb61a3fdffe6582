#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The economic calendar's calls. The list is a page ({list, haveNext}) of releases; the
// detail one object; the filter categories one object; the reminder has no payload.
//
//   GET /calendar/economic/list     "to", "from" (ms as text), "pageNo", "pageSize",
//                                   "countryCategoryCodeList" and "levelCategoryCodeList" (codes
//                                   joined with ",") only when not empty
//   GET /calendar/economic/detail   "id", "calendarEconomicId"
//   PUT /calendar/addRemind         "calendarEconomicRecordId", "remindType", "status"
//   GET /calendar/filter/category
class OVRINFinancialCalendarNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model>
    static ZQHTask ovrin_getFinancialCalendarDetailWithId(const QString& id, const QString& calendarEconomicId,
                                                          Completion completion) {
        return get(QStringLiteral("/calendar/economic/detail"),
                   {{QStringLiteral("id"), id}, {QStringLiteral("calendarEconomicId"), calendarEconomicId}},
                   OVRINModelClass::of<Model>(), std::move(completion));
    }
    // The end of the range comes before its start.
    template <class Model>
    static ZQHTask ovrin_getFinancialCalendarListWithEndTime(const QString& endTime, const QString& startTime,
                                                             const QString& countryCategoryCode,
                                                             const QString& levelCategoryCode, qint64 pageNo,
                                                             qint64 pageSize, Completion completion) {
        return get(QStringLiteral("/calendar/economic/list"),
                   listParams(endTime, startTime, countryCategoryCode, levelCategoryCode, pageNo, pageSize),
                   OVRINModelClass::of<Model>(), std::move(completion));
    }
    static ZQHTask ovrin_addRemindWithCalendarEconomicRecordId(const QString& recordId, const QString& remindType,
                                                               const QString& status, Completion completion);
    template <class Model>
    static ZQHTask ovrin_getFinancialCalendarFilterWithModelClass(Completion completion) {
        return get(QStringLiteral("/calendar/filter/category"), {}, OVRINModelClass::of<Model>(), std::move(completion));
    }

    static QVariantMap listParams(const QString& endTime, const QString& startTime, const QString& countryCategoryCode,
                                  const QString& levelCategoryCode, qint64 pageNo, qint64 pageSize);

private:
    static ZQHTask get(const QString& path, const QVariantMap& params, const OVRINModelClass& modelClass,
                       Completion completion);
};
