#include "genius/core/service/OVRINGeniusNetServicezqv.h"

#include "ui/input/NSString+Extension.h"

namespace {

constexpr HttpMethod kGeniusGet = HttpMethod::Get;
constexpr HttpMethod kGeniusPost = HttpMethod::Post;

QVariantMap geniusPage(qint64 pageNum, qint64 pageSize) {
    return {{QStringLiteral("pageNum"), pageNum}, {QStringLiteral("pageSize"), pageSize}};
}

void geniusInsertNonEmpty(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

QString geniusTextOrEmpty(const QString& text) { return text.isNull() ? QString(QLatin1String("")) : text; }

QVariantMap geniusMasterParms(const QString& masterType, const QString& masterUserId) {
    QVariantMap parms{{QStringLiteral("masterUserId"), geniusTextOrEmpty(masterUserId)}};
    if (isEffective(masterType))
        parms.insert(QStringLiteral("masterType"), masterType);
    return parms;
}

// A page of a genius's orders: "NEW" (current) or "HISTORY" (closed).
QVariantMap geniusMasterOrders(qint64 pageNum, qint64 pageSize, const QString& geniusId, const QString& type) {
    QVariantMap parms = geniusPage(pageNum, pageSize);
    parms.insert(QStringLiteral("masterUserId"), geniusId);
    parms.insert(QStringLiteral("type"), type);
    return parms;
}

} // namespace

ZQHTask OVRINGeniusNetServicezqv::send(const QString& path, const QVariantMap& parms, HttpMethod method,
                                       const OVRINModelClass& modelClass, Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(path), parms, method, modelClass, std::move(completion));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_getProfitTimeWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/profitRankingDate"), {}, kGeniusGet, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::profitRankingList(const OVRINModelClass& modelClass, qint64 daysAgo, qint64 pageNo,
                                                    qint64 pageSize, Completion onCompletionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    parms.insert(QStringLiteral("daysAgo"), daysAgo);
    return send(QStringLiteral("/follow/master/profitRankingList"), parms, kGeniusGet, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusRankingList(const OVRINModelClass& modelClass, const QString& type,
                                                          Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/masterRankingList"), {{QStringLiteral("rankingRequest"), type}}, kGeniusGet,
                modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(const OVRINModelClass& modelClass, const QString& geniusId,
                                                         const QString& masterType, Completion onCompletionBlock) {
    QVariantMap parms{{QStringLiteral("masterUserId"), geniusTextOrEmpty(geniusId)}};
    geniusInsertNonEmpty(parms, "masterType", masterType);
    return send(QStringLiteral("/follow/master/masterInfo"), parms, kGeniusGet, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusEjectWithModelClass(const OVRINModelClass& modelClass,
                                                            Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/masterEject"), {}, kGeniusGet, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_getProfitRankingPopupWithModelClass(const OVRINModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/profitRankingPopup"), {}, kGeniusGet, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::beGeniusHistoryWithModelClass(const OVRINModelClass& modelClass, bool isMonth,
                                                                qint64 pageNo, qint64 pageSize,
                                                                Completion onCompletionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    parms.insert(QStringLiteral("masterType"), isMonth ? QStringLiteral("MONTH") : QStringLiteral("WEEK"));
    return send(QStringLiteral("/follow/master/beMasterHistory"), parms, kGeniusGet, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusAlternativeProgressWithModelClass(const OVRINModelClass& modelClass,
                                                                                Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/masterAlternativeProgress"), {}, kGeniusGet, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusInfoMineWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/mine"), {}, kGeniusGet, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusDailyTradeDataWithModelClass(const OVRINModelClass& modelClass,
                                                                     const QString& masterType,
                                                                     const QString& masterUserId,
                                                                     Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/dailyTradeData"), geniusMasterParms(masterType, masterUserId), kGeniusGet,
                modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusportfolioWithModelClass(const OVRINModelClass& modelClass,
                                                                const QString& masterType, const QString& masterUserId,
                                                                Completion onCompletionBlock) {
    return send(QStringLiteral("/follow/master/portfolio"), geniusMasterParms(masterType, masterUserId), kGeniusGet,
                modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::followListWithModelClass(const OVRINModelClass& modelClass, const QString& category,
                                                           const QString& orderCondition, qint64 pageNo,
                                                           qint64 pageSize, Completion completionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    geniusInsertNonEmpty(parms, "category", category);
    geniusInsertNonEmpty(parms, "orderCondition", orderCondition);
    return send(QStringLiteral("/follow/order/orderList"), parms, kGeniusGet, modelClass, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::followListWithModelClass(const OVRINModelClass& modelClass, const QString& symbolCode,
                                                           qint64 pageNo, qint64 pageSize, Completion completionBlock) {
    QVariantMap parms = geniusPage(pageNo, pageSize);
    parms.insert(QStringLiteral("symbolCode"), geniusTextOrEmpty(symbolCode));
    return send(QStringLiteral("/follow/order/orderListBySymbolCode"), parms, kGeniusGet, modelClass,
                std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusLatestOrderListWithModelClass(const OVRINModelClass& modelClass,
                                                                      qint64 pageNum, qint64 pageSize,
                                                                      const QString& geniusId,
                                                                      Completion completionBlock) {
    return send(QStringLiteral("/follow/order/masterOrderList"),
                geniusMasterOrders(pageNum, pageSize, geniusId, QStringLiteral("NEW")), kGeniusGet, modelClass,
                std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusHistoryOrderListWithModelClass(const OVRINModelClass& modelClass,
                                                                       qint64 pageNum, qint64 pageSize,
                                                                       const QString& geniusId,
                                                                       Completion completionBlock) {
    return send(QStringLiteral("/follow/order/masterOrderList"),
                geniusMasterOrders(pageNum, pageSize, geniusId, QStringLiteral("HISTORY")), kGeniusGet, modelClass,
                std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusOrderDetailWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QString& orderId,
                                                                        Completion completionBlock) {
    return send(QStringLiteral("/follow/order/orderDetail"), {{QStringLiteral("followOrderId"), orderId}}, kGeniusGet,
                modelClass, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(const OVRINModelClass& modelClass, bool type,
                                                                  qint64 pageNum, qint64 pageSize,
                                                                  Completion completionBlock) {
    QVariantMap parms = geniusPage(pageNum, pageSize);
    parms.insert(QStringLiteral("mineOrderType"), type ? QStringLiteral("PUBLISH") : QStringLiteral("FOLLOW"));
    return send(QStringLiteral("/follow/order/mineOrder"), parms, kGeniusPost, modelClass, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId(const QString& orderId, Completion completionBlock) {
    QVariantMap parms = assembleAccountWithParms({{QStringLiteral("openOrderId"), orderId}});
    if (parms.value(QStringLiteral("accountId")).toString().isEmpty())
        parms.insert(QStringLiteral("accountId"), QString(QLatin1String("")));
    return send(QStringLiteral("/follow/order/publishOrder"), parms, kGeniusPost, {}, std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusBonusWithVolume(const QString& volume, Completion completionBlock) {
    return send(QStringLiteral("/follow/order/followBonus"), {{QStringLiteral("volume"), volume}}, kGeniusGet, {},
                std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_focusListWithModelClass(const OVRINModelClass& modelClass, qint64 pageNum,
                                                                qint64 pageSize, Completion completionBlock) {
    return send(QStringLiteral("/follow/likeMaster/followList"), geniusPage(pageNum, pageSize), kGeniusGet, modelClass,
                std::move(completionBlock));
}

ZQHTask OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(bool followFlag, const QString& masterUserId,
                                                                  Completion completionBlock) {
    return send(QStringLiteral("/follow/likeMaster/follow"),
                {{QStringLiteral("followFlag"), followFlag}, {QStringLiteral("masterUserId"), masterUserId}}, kGeniusGet,
                {}, std::move(completionBlock));
}
