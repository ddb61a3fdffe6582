/*
 * Builds the parameter map of each price-alert call and hands it to doRequestWithUrl with the
 * path, the HTTP method, the model class and the completion. The reading calls use GET and pass on
 * the model class that the header's templates made from their type; the changing calls use POST
 * with a default-constructed one. Nothing is kept between calls, and each returns the task of its
 * request.
 */
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"

namespace {

constexpr HttpMethod kWarningGet = HttpMethod::Get;
constexpr HttpMethod kWarningPost = HttpMethod::Post;

// The five parameters that adding and changing an alert have in common, kept in one place so both
// calls send the same names and keys. A kind outside its enumeration still gets its entry, with a
// null text as the value. The price stays text all the way, so "1.08500" keeps its zeros instead
// of passing through a floating-point number.
QVariantMap warningKindParameters(WarningRemindType remindType, WarningCompareType compareType,
                                  WarningDirectionType directionType, const QString& price,
                                  const QString& symbolCode) {
    return {{QStringLiteral("alarmType"), OVRINQuotationWarningManagerzqv::ovrin_keyStringWithRemindType(remindType)},
            {QStringLiteral("compareOperator"),
             OVRINQuotationWarningManagerzqv::ovrin_keyStringWithCompareType(compareType)},
            {QStringLiteral("direction"), OVRINQuotationWarningManagerzqv::ovrin_keyStringWithDirectionType(directionType)},
            {QStringLiteral("price"), price},
            {QStringLiteral("symbolCode"), symbolCode}};
}

} // namespace

ZQHTask OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
    WarningRemindType remindType, WarningCompareType compareType, WarningDirectionType directionType,
    const QString& price, const QString& symbolCode, Completion completionBlock) {
    // The completion is moved into the request here and in the calls below, so completionBlock
    // must not be used after this statement.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/add")),
                            warningKindParameters(remindType, compareType, directionType, price, symbolCode),
                            kWarningPost, OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::warningsList(const OVRINModelClass& modelClass, const QString& symbolCode,
                                                         Completion completionBlock) {
    // The symbol code is sent even when empty, unlike the category in allWarnings.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/list")),
                            {{QStringLiteral("symbolCode"), symbolCode}}, kWarningGet, modelClass,
                            std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::allWarnings(const OVRINModelClass& modelClass, const QString& categoryCode,
                                                        Completion completionBlock) {
    QVariantMap parms;
    // Without a category the parameter is missing from the map rather than present with an empty
    // value.
    if (!categoryCode.isEmpty())
        parms.insert(QStringLiteral("categoryCode"), categoryCode);
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/allAlarm")), parms, kWarningGet,
                            modelClass, std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::warningDetail(const OVRINModelClass& modelClass, const QString& warningId,
                                                          Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/detail")),
                            {{QStringLiteral("id"), warningId}}, kWarningGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::ovrin_changeWarningWithRemindType(
    WarningRemindType remindType, WarningCompareType compareType, WarningDirectionType directionType,
    const QString& warningId, const QString& price, const QString& symbolCode, bool switchFlag,
    Completion completionBlock) {
    // Starts from the map of the add call and adds the identifier and the switch, seven entries in
    // all. The whole alert goes out each time, so a caller that changes just the price also has to
    // pass the current kinds, symbol and switch state.
    QVariantMap parms = warningKindParameters(remindType, compareType, directionType, price, symbolCode);
    parms.insert(QStringLiteral("id"), warningId);
    parms.insert(QStringLiteral("switchFlag"), switchFlag);
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/update")), parms, kWarningPost,
                            OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(const QString& warningId,
                                                                                  bool switchFlag,
                                                                                  Completion completionBlock) {
    // Sends the identifier and the new state alone, so the switch can be flipped without knowing
    // the alert's price or kinds. The flag is a boolean in the map, not a text.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/updateSwitch")),
                            {{QStringLiteral("id"), warningId}, {QStringLiteral("switchFlag"), switchFlag}}, kWarningPost,
                            OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINQuotationWarningNetServicezqv::ovrin_deleteWarningWithIds(const QStringList& ids,
                                                                      Completion completionBlock) {
    QVariantMap parms;
    // The identifiers travel as one text: "12" and "15" become "12,15", and a single "12" stays
    // "12" without a comma. For an empty list the map stays empty, yet the request is still made
    // and the completion handed on.
    if (!ids.isEmpty())
        parms.insert(QStringLiteral("ids"), ids.join(QLatin1Char(',')));
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/alarm/del")), parms, kWarningPost,
                            OVRINModelClass{}, std::move(completionBlock));
}
