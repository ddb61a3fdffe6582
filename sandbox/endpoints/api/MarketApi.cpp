#include "sandbox/endpoints/api/MarketApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/desks/market/MarketViews.h"
#include "sandbox/desks/market/WatchListStore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <memory>

namespace sandbox {
namespace {

constexpr int kKLinePage = 300;
constexpr int kLargestPage = 100;

QString param(const HttpRequest& request, const QString& name) { return request.params.value(name).toString(); }

bool withMinutePoints(const HttpRequest& request) {
    return param(request, QStringLiteral("openTimeSharingDiagram")) == QLatin1String("1");
}

// The quote group whose prices a request sees and the leverage of its trading account: the
// account its "accountId" names, put into the context by the trading accounts' middleware
// (TradeAccountContext); without one, the prices without group and the symbols' leverage.
QString groupOf(const HttpRequest& request) { return request.context.value(QStringLiteral("quoteGroup")).toString(); }
int accountLeverageOf(const HttpRequest& request) { return request.context.value(QStringLiteral("leverage")).toInt(); }

const MarketSymbol* symbolParam(const HttpRequest& request) {
    return marketSymbol(param(request, QStringLiteral("symbolCode")));
}

HttpResponse unknownSymbol() { return HttpResponse::failure(400, QStringLiteral("Unknown symbol")); }

void registerLists(HttpRouter& api, const std::shared_ptr<MarketViews>& views) {
    api.get(QStringLiteral("/symbol/category/list"), [views](HttpRequest& request) {
        return HttpResponse::envelope(views->categories(groupOf(request), withMinutePoints(request)));
    });
    api.get(QStringLiteral("/market/symbol/industry"), [](HttpRequest&) {
        QJsonArray list;
        for (const MarketIndustry& industry : marketIndustries())
            list.append(QJsonObject{{QStringLiteral("industryCode"), industry.code},
                                    {QStringLiteral("industryName"), industry.name}});
        return HttpResponse::envelope(list);
    });
    api.get(QStringLiteral("/market/symbol/price"), [views](HttpRequest& request) {
        const QStringList codes = param(request, QStringLiteral("symbolCodeList")).split(u',', Qt::SkipEmptyParts);
        return HttpResponse::envelope(views->symbols(codes, groupOf(request), withMinutePoints(request)));
    });
    api.get(QStringLiteral("/market/symbol/page"), [views](HttpRequest& request) {
        bool ok = false;
        const int pageNo = param(request, QStringLiteral("pageNo")).toInt(&ok);
        bool sizeOk = false;
        const int pageSize = param(request, QStringLiteral("pageSize")).toInt(&sizeOk);
        if (!ok || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > kLargestPage)
            return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be 1 or more (pageSize at most 100)"));
        const QString category = param(request, QStringLiteral("categoryCode"));
        const QString industry = param(request, QStringLiteral("industryCode"));
        const QString search = param(request, QStringLiteral("symbolCode"));
        QList<const MarketSymbol*> members;
        for (const MarketSymbol& symbol : marketSymbols()) {
            if ((category.isEmpty() || symbol.category == category) && (industry.isEmpty() || symbol.industry == industry) &&
                (search.isEmpty() || symbol.code.contains(search, Qt::CaseInsensitive)))
                members.append(&symbol);
        }
        const QString order = param(request, QStringLiteral("orderByFiled"));
        if (order == QLatin1String("RISE_FALL_DESC") || order == QLatin1String("RISE_FALL_ASC")) {
            QHash<const MarketSymbol*, double> change;
            for (const MarketSymbol* s : members)
                change.insert(s, views->dayChange(*s));
            const bool descending = order == QLatin1String("RISE_FALL_DESC");
            std::stable_sort(members.begin(), members.end(), [&](const MarketSymbol* a, const MarketSymbol* b) {
                return descending ? change.value(a) > change.value(b) : change.value(a) < change.value(b);
            });
        } else if (order == QLatin1String("VOLUME") || order == QLatin1String("AMOUNT")) {
            QHash<const MarketSymbol*, double> size;
            for (const MarketSymbol* s : members) {
                const MarketViews::TradingDay day = views->tradingDay(*s);
                const double bid = double(views->currentBid(*s));
                size.insert(s, order == QLatin1String("VOLUME") ? double(day.ticks) : double(day.ticks) * bid);
            }
            std::stable_sort(members.begin(), members.end(),
                             [&](const MarketSymbol* a, const MarketSymbol* b) { return size.value(a) > size.value(b); });
        }
        const qsizetype from = qsizetype(pageNo - 1) * pageSize;
        QJsonArray list;
        for (qsizetype i = from; i < members.size() && i < from + pageSize; ++i)
            list.append(views->symbol(*members.at(i), groupOf(request), withMinutePoints(request)));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list},
                                                  {QStringLiteral("haveNext"), from + pageSize < members.size()}});
    });
}

void registerSymbolPages(HttpRouter& api, const std::shared_ptr<MarketViews>& views) {
    api.get(QStringLiteral("/market/symbol/newDetail"), [views](HttpRequest& request) {
        const MarketSymbol* symbol = symbolParam(request);
        return symbol ? HttpResponse::envelope(views->detail(*symbol, groupOf(request), accountLeverageOf(request)))
                      : unknownSymbol();
    });
    api.get(QStringLiteral("/market/symbol/riseFallList"), [views](HttpRequest& request) {
        const MarketSymbol* symbol = symbolParam(request);
        return symbol ? HttpResponse::envelope(views->riseFallList(*symbol)) : unknownSymbol();
    });
    api.get(QStringLiteral("/symbol/symbol/info"), [views](HttpRequest& request) {
        const MarketSymbol* symbol = symbolParam(request);
        return symbol ? HttpResponse::envelope(views->summary(*symbol)) : unknownSymbol();
    });
    api.get(QStringLiteral("/market/kLine"), [views](HttpRequest& request) {
        const MarketSymbol* symbol = symbolParam(request);
        if (!symbol)
            return unknownSymbol();
        const std::optional<BarPeriod> period = barPeriodFromCode(param(request, QStringLiteral("type")));
        if (!period)
            return HttpResponse::failure(400, QStringLiteral("Unknown period type"));
        const QString cursorText = param(request, QStringLiteral("cursor"));
        const std::optional<qint64> cursor = cursorText.isEmpty() ? 0 : trade_requests::timeMs(cursorText);
        if (!cursor)
            return HttpResponse::failure(400, QStringLiteral("cursor must be a time in ms"));
        return HttpResponse::envelope(views->kLine(*symbol, *period, *cursor, kKLinePage));
    });
    api.get(QStringLiteral("/market/timeSharingDiagram"), [views](HttpRequest& request) {
        const MarketSymbol* symbol = symbolParam(request);
        return symbol ? HttpResponse::envelope(views->timeSharing(*symbol)) : unknownSymbol();
    });
}

void registerWatchList(HttpRouter& api, const std::shared_ptr<MarketViews>& views,
                       const std::shared_ptr<WatchListStore>& lists) {
    api.get(QStringLiteral("/market/watchlist"), [views, lists](HttpRequest& request) {
        return HttpResponse::envelope(
            views->symbols(lists->of(ApiEnvelope::userId(request)), groupOf(request), withMinutePoints(request)));
    });
    api.put(QStringLiteral("/market/watchlist/update"), ApiEnvelope::signedIn([lists](HttpRequest& request) {
        const QStringList codes = param(request, QStringLiteral("watchlist")).split(u',', Qt::SkipEmptyParts);
        QSet<QString> seen;
        for (const QString& code : codes) {
            if (!marketSymbol(code))
                return HttpResponse::failure(400, QStringLiteral("Unknown symbol %1").arg(code.left(32)));
            if (seen.contains(code))
                return HttpResponse::failure(400, QStringLiteral("%1 is listed twice").arg(code));
            seen.insert(code);
        }
        if (!lists->save(ApiEnvelope::userId(request), codes))
            return HttpResponse::failure(500, QStringLiteral("The watch list could not be stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    }));
}

void registerMarketControl(SandboxServer& server, const std::shared_ptr<WatchListStore>& lists) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("market/");
    MarketSimulator* market = &server.market();
    control.post(prefix + QStringLiteral("symbol"), [market](HttpRequest& request) {
        const QJsonObject args = request.json().toObject();
        const QString code = args.value(QStringLiteral("code")).toString();
        if (!marketSymbol(code))
            return HttpResponse::failure(400, QStringLiteral("Unknown symbol"));
        const QJsonValue open = args.value(QStringLiteral("open"));
        market->setOpenOverride(code, open.isBool() ? std::optional<bool>(open.toBool()) : std::nullopt);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("watchlist"), [lists](HttpRequest& request) {
        const QString userId = param(request, QStringLiteral("userId"));
        return HttpResponse::envelope(QJsonArray::fromStringList(lists->stored(userId).value_or(QStringList{})));
    });
}

} // namespace

void registerMarketApi(SandboxServer& server) {
    const auto views = std::make_shared<MarketViews>(server.market());
    const auto lists = std::make_shared<WatchListStore>(server.database());
    registerLists(server.api(), views);
    registerSymbolPages(server.api(), views);
    registerWatchList(server.api(), views, lists);
    registerMarketControl(server, lists);
}

} // namespace sandbox
