#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"

ZQHTask OVRINFinancialCalendarNetServicezqv::get(const QString& path, const QVariantMap& params,
                                                 const OVRINModelClass& modelClass, Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(path), params, HttpMethod::Get, modelClass, std::move(completion));
}

QVariantMap OVRINFinancialCalendarNetServicezqv::listParams(const QString& endTime, const QString& startTime,
                                                            const QString& countryCategoryCode,
                                                            const QString& levelCategoryCode, qint64 pageNo,
                                                            qint64 pageSize) {
    QVariantMap params{{QStringLiteral("to"), endTime},
                       {QStringLiteral("from"), startTime},
                       {QStringLiteral("pageNo"), pageNo},
                       {QStringLiteral("pageSize"), pageSize}};
    if (!countryCategoryCode.isEmpty())
        params.insert(QStringLiteral("countryCategoryCodeList"), countryCategoryCode);
    if (!levelCategoryCode.isEmpty())
        params.insert(QStringLiteral("levelCategoryCodeList"), levelCategoryCode);
    return params;
}

ZQHTask OVRINFinancialCalendarNetServicezqv::ovrin_addRemindWithCalendarEconomicRecordId(const QString& recordId,
                                                                                       const QString& remindType,
                                                                                       const QString& status,
                                                                                       Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/calendar/addRemind")),
                            {{QStringLiteral("calendarEconomicRecordId"), recordId},
                             {QStringLiteral("remindType"), remindType},
                             {QStringLiteral("status"), status}},
                            HttpMethod::Put, {}, std::move(completion));
}
