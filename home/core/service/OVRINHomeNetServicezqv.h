#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// Posted by the home service after the server took a change of a symbol's analysis
// subscription (type "NEWS_ANALYSIS"); user info "name" = the symbol code, "enable" =
// "ENABLE" or "DISABLE" as sent. Every market analysis list follows it.
inline const QString kMarketAnalyseSubscribeNotification = QStringLiteral("kMarketAnalyseSubscribeNotification");

// The home page's calls: its notices, and those the analysis, news and trade-intelligence
// pages share: the market analyses by category or by symbol, the per-symbol subscription
// switches, likes and the recommended symbols.
//
//   GET /front/message/notice/index      no parameters
//   GET /market/symbol/recommend         "accountId" when there is a current account
//   GET /news/analysis/list              "pageNo", "pageSize", "categoryCode" when not empty
//   GET /news/analysis/listBySymbolCode  "pageNo", "pageSize", "symbolCode" when not empty
//   PUT /common/switch/updateSymbolSwitch "symbolCode", "status", "type" when not empty
//   GET /social/support                  "supportId", "type" ("NEWS" or "ANALYSIS"), "supportFlag"
class OVRINHomeNetServicezqv : public OVRINBaseNetServicezqv {
public:
    static inline const QString kAnalysisSubscribeType = QStringLiteral("NEWS_ANALYSIS");

    template <class Model>
    static ZQHTask ovrin_getNoticeListWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/front/message/notice/index"), {}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // The recommended symbols, as symbol models.
    static ZQHTask ovrin_getRevenuRankingWithCompletionBlock(Completion completionBlock);
    template <class Model>
    static ZQHTask ovrin_getAnalyzeListWithCategoryCode(const QString& categoryCode, qint64 pageNo, qint64 pageSize,
                                                        Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/news/analysis/list"),
                       pageParams(QStringLiteral("categoryCode"), categoryCode, pageNo, pageSize),
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_getAnalyzeListWithSymbolCode(const QString& symbolCode, qint64 pageNo, qint64 pageSize,
                                                      Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/news/analysis/listBySymbolCode"),
                       pageParams(QStringLiteral("symbolCode"), symbolCode, pageNo, pageSize),
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }
    // On code 200 with the type "NEWS_ANALYSIS" posts kMarketAnalyseSubscribeNotification
    // before the completion runs.
    static ZQHTask ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type, bool status,
                                                      Completion completionBlock);
    static ZQHTask ovrin_socialSupportWithSupportId(qint64 supportId, bool flag, const QString& type,
                                                    Completion completionBlock);

private:
    static QVariantMap pageParams(const QString& key, const QString& value, qint64 pageNo, qint64 pageSize);
};
