/*
 * Turns each copy-trading call into one HTTP request: a method builds its parameters, names the
 * endpoint and the verb, and hands them with the model class and the completion to request() from
 * the base service. The helpers in the unnamed namespace hold the shared rules: the page keys,
 * optional keys left out, null ids turned into empty text. Nothing is kept between calls, so they
 * may come in any order. The completion is moved into the request, and the answer arrives through
 * it; the return value is only the task.
 */
#include "genius/core/service/OVRINGeniusNetServicezqv.h"

#include "ui/input/NSString+Extension.h"

namespace {

// Base map of every paged call; the caller adds its own keys to the returned copy. The numbers are
// not checked: geniusPage(2, 20) gives pageNum 2 and pageSize 20, and a page 0 would go in as 0.
QVariantMap geniusPage(qint64 pageNum, qint64 pageSize) {
    return {{QStringLiteral("pageNum"), pageNum}, {QStringLiteral("pageSize"), pageSize}};
}

// Null and empty text alike leave the map untouched, so the key is absent rather than blank. The
// key must be Latin-1, since it is read through QLatin1String.
void geniusInsertNonEmpty(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

// Qt tells a null QString from an empty one, although isEmpty() is true for both. Null becomes a
// non-null empty text and anything else passes through, so "42" stays "42".
QString geniusTextOrEmpty(const QString& text) { return text.isNull() ? QString(QLatin1String("")) : text; }

// Shared by the daily trade data and the portfolio. The id's key is present on every call, while
// the type is dropped when isEffective() rejects it, a different test from the isEmpty() in
// geniusInsertNonEmpty().
QVariantMap geniusMasterParms(const QString& masterType, const QString& masterUserId) {
    QVariantMap parms{{QStringLiteral("masterUserId"), geniusTextOrEmpty(masterUserId)}};
    if (isEffective(masterType))
        parms.insert(QStringLiteral("masterType"), masterType);
    return parms;
}

// A page of a genius's orders: "NEW" (current) or "HISTORY" (closed).
QVariantMap geniusMasterOrders(qint64 pageNum, qint64 pageSize, const QString& geniusId, const QString& type) {
    // Both order lists of a genius come through here and differ only in the type text, so a change
    // to the keys reaches both.
    QVariantMap parms = geniusPage(pageNum, pageSize);
    parms.insert(QStringLiteral("masterUserId"), geniusId);
    parms.insert(QStringLiteral("type"), type);
    return parms;
}

} // namespace

ZQHTask OVRINGeniusNetServicezqv::ovrin_getProfitTimeWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/profitRankingDate"), {}, modelClass,
                   std::move(onCompletionBlock));
}

// The day and both page values are qint64, so the compiler accepts them in a wrong order.
// Arguments 1, 2, 20 send daysAgo 1, pageNum 2 and pageSize 20.
ZQHTask OVRINGeniusNetServicezqv::profitRankingList(const OVRINModelClass& modelClass, qint64 daysAgo, qint64 pageNo,
                                                    qint64 pageSize, Completion onCompletionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    parms.insert(QStringLiteral("daysAgo"), daysAgo);
    return request(HttpMethod::Get, QStringLiteral("/follow/master/profitRankingList"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusRankingList(const OVRINModelClass& modelClass, const QString& type,
                                                          Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/masterRankingList"),
                   {{QStringLiteral("rankingRequest"), type}}, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(const OVRINModelClass& modelClass, const QString& geniusId,
                                                         const QString& masterType, Completion onCompletionBlock) {
    // The id is kept whatever it holds while the type may drop out: a null id with an empty type
    // leaves just masterUserId, set to the empty text.
    QVariantMap parms{{QStringLiteral("masterUserId"), geniusTextOrEmpty(geniusId)}};
    geniusInsertNonEmpty(parms, "masterType", masterType);
    return request(HttpMethod::Get, QStringLiteral("/follow/master/masterInfo"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusEjectWithModelClass(const OVRINModelClass& modelClass,
                                                            Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/masterEject"), {}, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_getProfitRankingPopupWithModelClass(const OVRINModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/profitRankingPopup"), {}, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::beGeniusHistoryWithModelClass(const OVRINModelClass& modelClass, bool isMonth,
                                                                qint64 pageNo, qint64 pageSize,
                                                                Completion onCompletionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    // The flag allows exactly two period texts, so no third period can be asked for through this
    // call.
    parms.insert(QStringLiteral("masterType"), isMonth ? QStringLiteral("MONTH") : QStringLiteral("WEEK"));
    return request(HttpMethod::Get, QStringLiteral("/follow/master/beMasterHistory"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusAlternativeProgressWithModelClass(const OVRINModelClass& modelClass,
                                                                                Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/masterAlternativeProgress"), {}, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusInfoMineWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/mine"), {}, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusDailyTradeDataWithModelClass(const OVRINModelClass& modelClass,
                                                                     const QString& masterType,
                                                                     const QString& masterUserId,
                                                                     Completion onCompletionBlock) {
    // The type comes before the id here, the reverse of ovrin_geniusGeniusInfo(). Both are
    // QStrings, so a swap would compile and send the type as the id.
    return request(HttpMethod::Get, QStringLiteral("/follow/master/dailyTradeData"),
                   geniusMasterParms(masterType, masterUserId), modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusportfolioWithModelClass(const OVRINModelClass& modelClass,
                                                                const QString& masterType, const QString& masterUserId,
                                                                Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/master/portfolio"),
                   geniusMasterParms(masterType, masterUserId), modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::followListWithModelClass(const OVRINModelClass& modelClass, const QString& category,
                                                           const QString& orderCondition, qint64 pageNo,
                                                           qint64 pageSize, Completion completionBlock) {
    // The two filters are independent: a category with a null condition sends the page keys and
    // category only.
    QVariantMap parms = geniusPage(pageNo, pageSize);
    geniusInsertNonEmpty(parms, "category", category);
    geniusInsertNonEmpty(parms, "orderCondition", orderCondition);
    return request(HttpMethod::Get, QStringLiteral("/follow/order/orderList"), parms, modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::followListWithModelClass(const OVRINModelClass& modelClass, const QString& symbolCode,
                                                           qint64 pageNo, qint64 pageSize, Completion completionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    // Unlike the optional filters of the other overload, the symbol is the subject of this list,
    // so its key stays even for a null code.
    parms.insert(QStringLiteral("symbolCode"), geniusTextOrEmpty(symbolCode));
    return request(HttpMethod::Get, QStringLiteral("/follow/order/orderListBySymbolCode"), parms, modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusLatestOrderListWithModelClass(const OVRINModelClass& modelClass,
                                                                      qint64 pageNum, qint64 pageSize,
                                                                      const QString& geniusId,
                                                                      Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/order/masterOrderList"),
                   geniusMasterOrders(pageNum, pageSize, geniusId, QStringLiteral("NEW")), modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusHistoryOrderListWithModelClass(const OVRINModelClass& modelClass,
                                                                       qint64 pageNum, qint64 pageSize,
                                                                       const QString& geniusId,
                                                                       Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/order/masterOrderList"),
                   geniusMasterOrders(pageNum, pageSize, geniusId, QStringLiteral("HISTORY")), modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusOrderDetailWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QString& orderId,
                                                                        Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/order/orderDetail"),
                   {{QStringLiteral("followOrderId"), orderId}}, modelClass, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(const OVRINModelClass& modelClass, bool type,
                                                                  qint64 pageNum, qint64 pageSize,
                                                                  Completion completionBlock) {
    QVariantMap parms = geniusPage(pageNum, pageSize);
    parms.insert(QStringLiteral("mineOrderType"), type ? QStringLiteral("PUBLISH") : QStringLiteral("FOLLOW"));
    // This list is fetched with POST, unlike the other lists here, and its page keys travel in the
    // same parameter map.
    return request(HttpMethod::Post, QStringLiteral("/follow/order/mineOrder"), parms, modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId(const QString& orderId, Completion completionBlock) {
    // The map to send is the one assembleAccountWithParms() returns, so the account check has to
    // follow it and work on that result.
    QVariantMap parms = assembleAccountWithParms({{QStringLiteral("openOrderId"), orderId}});
    // value() gives an invalid QVariant for a missing key, and its toString() is empty. A missing,
    // null or empty account therefore ends the same way, as a non-null empty text under accountId;
    // a filled one is left alone.
    if (parms.value(QStringLiteral("accountId")).toString().isEmpty())
        parms.insert(QStringLiteral("accountId"), QString(QLatin1String("")));
    return request(HttpMethod::Post, QStringLiteral("/follow/order/publishOrder"), parms, {},
                   std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusBonusWithVolume(const QString& volume, Completion completionBlock) {
    // The volume stays text up to the parameter map, so "0.10" is not shortened to 0.1 by a number
    // conversion here.
    return request(HttpMethod::Get, QStringLiteral("/follow/order/followBonus"), {{QStringLiteral("volume"), volume}},
                   {}, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_focusListWithModelClass(const OVRINModelClass& modelClass, qint64 pageNum,
                                                                qint64 pageSize, Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/follow/likeMaster/followList"), geniusPage(pageNum, pageSize),
                   modelClass, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(bool followFlag, const QString& masterUserId,
                                                                  Completion completionBlock) {
    // The flag carries the wanted state itself and is no toggle, so the caller must know which way
    // it wants to go.
    return request(HttpMethod::Get, QStringLiteral("/follow/likeMaster/follow"),
                   {{QStringLiteral("followFlag"), followFlag}, {QStringLiteral("masterUserId"), masterUserId}}, {},
                   std::move(completionBlock));
}
