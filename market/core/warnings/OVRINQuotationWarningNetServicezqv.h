#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"

#include <QStringList>

// The price-alert calls. The kinds go as their server keys, the price exactly as given.
// Completions get the envelope on the main thread; code 1501 of the add call means the
// user keeps as many alerts as the server allows.
//
//   POST /market/alarm/add           alarmType, compareOperator, direction, price, symbolCode
//   GET  /market/alarm/list          symbolCode                 [alert]
//   GET  /market/alarm/allAlarm      categoryCode (when given)  [group]
//   GET  /market/alarm/detail        id                         alert
//   POST /market/alarm/update        the above, id, switchFlag
//   POST /market/alarm/updateSwitch  id, switchFlag
//   POST /market/alarm/del           ids: joined with "," (left out for none)
class OVRINQuotationWarningNetServicezqv : public OVRINBaseNetServicezqv {
public:
    static ZQHTask ovrin_newWarningWithRemindType(WarningRemindType remindType, WarningCompareType compareType,
                                                  WarningDirectionType directionType, const QString& price,
                                                  const QString& symbolCode, Completion completionBlock);
    template <class Model>
    static ZQHTask ovrin_warningsListWithModelClass(const QString& symbolCode, Completion completionBlock) {
        return warningsList(OVRINModelClass::of<Model>(), symbolCode, std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_allWarningsWithModelClass(const QString& categoryCode, Completion completionBlock) {
        return allWarnings(OVRINModelClass::of<Model>(), categoryCode, std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_warningDetailWithModelClass(const QString& warningId, Completion completionBlock) {
        return warningDetail(OVRINModelClass::of<Model>(), warningId, std::move(completionBlock));
    }
    static ZQHTask ovrin_changeWarningWithRemindType(WarningRemindType remindType, WarningCompareType compareType,
                                                     WarningDirectionType directionType, const QString& warningId,
                                                     const QString& price, const QString& symbolCode, bool switchFlag,
                                                     Completion completionBlock);
    static ZQHTask ovrin_updateWarningSwitchWithWarningId(const QString& warningId, bool switchFlag,
                                                          Completion completionBlock);
    static ZQHTask ovrin_deleteWarningWithIds(const QStringList& ids, Completion completionBlock);

    static ZQHTask warningsList(const OVRINModelClass& modelClass, const QString& symbolCode,
                                Completion completionBlock);
    static ZQHTask allWarnings(const OVRINModelClass& modelClass, const QString& categoryCode,
                               Completion completionBlock);
    static ZQHTask warningDetail(const OVRINModelClass& modelClass, const QString& warningId,
                                 Completion completionBlock);
};
