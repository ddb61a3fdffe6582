#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The quote HTTP service. Each operation maps the answer's data onto the model type it
// is given (a list of them for a list), calls back on the main thread with the envelope
// and returns the request task, which may be cancelled. Every request but the rise-fall
// and industry lists carries "accountId" of the current trading account when there is one.
//
//   GET /symbol/category/list           the categories with their symbols
//   GET /market/watchlist               the user's watch list
//   PUT /market/watchlist/update        "watchlist": codes joined with ","
//   GET /market/symbol/page             one category's symbols, paged
//   GET /market/symbol/price            prices of the given codes
//   GET /market/symbol/industry         the stock industries
//   GET /market/symbol/newDetail        a symbol's detail bundle
//   GET /market/kLine                   bars of a period, newest page or those before a time
//   GET /market/timeSharingDiagram      the day's minute points
//   GET /market/symbol/riseFallList     price ranges of 5 and 60 minutes and today
//   GET /symbol/symbol/info             the summary rows of a symbol
class OVRINQuotationNetService : public OVRINBaseNetServicezqv {
public:
    // "openTimeSharingDiagram": "1" when the quote settings show the day's minute points.
    static QString openTimeSharingDiagram();

    template <class Model>
    static ZQHTask getCategorySymbolListWithModelClass(Completion onCompletionBlock) {
        return get(QStringLiteral("/symbol/category/list"), {}, OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getWatchListWithModelClass(Completion onCompletionBlock) {
        return get(QStringLiteral("/market/watchlist"),
                   assembleAccountWithParms({{QStringLiteral("openTimeSharingDiagram"), openTimeSharingDiagram()}}),
                   OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // The codes in order, joined with ",".
    static ZQHTask updateWatchList(const QStringList& symbolCodes, Completion onCompletionBlock);

    // "industryCode" and "orderByFiled" only when not empty; "symbolCode" when given.
    template <class Model>
    static ZQHTask getSymbolListWithCategoryCode(const QString& categoryCode, const QString& symbolCode,
                                                 const QString& industryCode, const QString& orderByFiled,
                                                 qint64 pageNo, qint64 pageSize, Completion onCompletionBlock) {
        return get(QStringLiteral("/market/symbol/page"),
                   symbolPageParams(categoryCode, symbolCode, industryCode, orderByFiled, pageNo, pageSize),
                   OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // The codes joined with ","; an empty text for none.
    template <class Model>
    static ZQHTask getSymbolsPriceWithSymbolsString(const QString& symbolsString, Completion onCompletionBlock) {
        return get(QStringLiteral("/market/symbol/price"),
                   assembleAccountWithParms({{QStringLiteral("symbolCodeList"),
                                              symbolsString.isNull() ? QStringLiteral("") : symbolsString}}),
                   OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getMarketSymbolIndustryWithModelClass(Completion onCompletionBlock) {
        return get(QStringLiteral("/market/symbol/industry"), {}, OVRINModelClass::of<Model>(),
                   std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getMarketSymbolNewDetailWithModelClass(const QString& symbolCode, Completion onCompletionBlock) {
        return get(QStringLiteral("/market/symbol/newDetail"),
                   assembleAccountWithParms({{QStringLiteral("symbolCode"), symbolCode}}), OVRINModelClass::of<Model>(),
                   std::move(onCompletionBlock));
    }
    // `type` is a period code ("MINUTE1" ... "MONTH"); a cursor other than 0 (ms since
    // 1970) asks for the bars before that time, 0 for the newest ones.
    template <class Model>
    static ZQHTask getKLineWithSymbolCode(const QString& symbolCode, const QString& type, double cursor,
                                          Completion onCompletionBlock) {
        return get(QStringLiteral("/market/kLine"), kLineParams(symbolCode, type, cursor), OVRINModelClass::of<Model>(),
                   std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getTimeSharingDiagramWithSymbolCode(const QString& symbolCode, Completion onCompletionBlock) {
        return get(QStringLiteral("/market/timeSharingDiagram"),
                   assembleAccountWithParms({{QStringLiteral("symbolCode"), symbolCode}}), OVRINModelClass::of<Model>(),
                   std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getRiseFallListWithModelClass(const QString& symbolCode, Completion onCompletionBlock) {
        return get(QStringLiteral("/market/symbol/riseFallList"), {{QStringLiteral("symbolCode"), symbolCode}},
                   OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    template <class Model>
    static ZQHTask getSymbolInfoWithSymbolCode(const QString& symbolCode, Completion onCompletionBlock) {
        return get(QStringLiteral("/symbol/symbol/info"),
                   assembleAccountWithParms(
                       {{QStringLiteral("symbolCode"), symbolCode.isNull() ? QStringLiteral("") : symbolCode}}),
                   OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }

private:
    static ZQHTask get(const QString& path, const QVariantMap& params, const OVRINModelClass& modelClass,
                       Completion onCompletionBlock);
    static QVariantMap symbolPageParams(const QString& categoryCode, const QString& symbolCode,
                                        const QString& industryCode, const QString& orderByFiled, qint64 pageNo,
                                        qint64 pageSize);
    static QVariantMap kLineParams(const QString& symbolCode, const QString& type, double cursor);
};
