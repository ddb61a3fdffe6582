/*
 * Puts the genius desk behind HTTP: feeds of published orders, publishing, watching a genius,
 * profiles with trading figures, and control endpoints that drive the desk in tests. Handlers
 * check the parameters, ask GeniusDesk to act or read its store, and let GeniusViews and
 * GeniusFigures shape the JSON. Lists go through geniusApiPaged(), which checks the page before
 * the list is built. Profile calls go through geniusApiMaster(), which decides how much of a
 * record the viewer may read. The handlers keep a plain pointer to the desk, and some a reference
 * to the server, so both must outlive them.
 */
#include "sandbox/endpoints/api/GeniusApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/desks/genius/GeniusFigures.h"
#include "sandbox/desks/genius/GeniusViews.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {
namespace {

constexpr int kGeniusPageSize = 20;
// The message in geniusApiPageRefusal() spells this limit out, so the two have to change together.
constexpr int kGeniusLargestPage = 100;

// The defaults stand for parameters that were not sent. Page numbers start at 1.
struct GeniusPage {
    int number = 1;
    int size = kGeniusPageSize;
};

// Nothing means the request must be refused. An absent or empty parameter keeps its default, but
// one that is not a number is refused rather than replaced: no parameters give page 1 of 20,
// "pageSize=100" passes, while "pageSize=101", "pageNum=0" and "pageNum=abc" do not.
std::optional<GeniusPage> geniusApiPage(const HttpRequest& request) {
    GeniusPage p;
    bool ok = true;
    if (const QString number = trade_requests::param(request, "pageNum"); !number.isEmpty())
        p.number = number.toInt(&ok);
    // Returning here also means that `ok` is still true when the size is parsed, so a size that
    // was not sent cannot inherit a failure from the number.
    if (!ok || p.number < 1)
        return std::nullopt;
    if (const QString size = trade_requests::param(request, "pageSize"); !size.isEmpty())
        p.size = size.toInt(&ok);
    if (!ok || p.size < 1 || p.size > kGeniusLargestPage)
        return std::nullopt;
    return p;
}

HttpResponse geniusApiBadRequest(const QString& message) { return HttpResponse::failure(broker_terms::kBadRequest, message); }

HttpResponse geniusApiPageRefusal() {
    return geniusApiBadRequest(QStringLiteral("pageNum must be 1 or more and pageSize 1 to 100"));
}

// A list handler: the page asked for of the whole list.
HttpHandler geniusApiPaged(std::function<QJsonArray(HttpRequest& request)> all) {
    // The list function is moved into the handler, since the handler may run long after this call
    // returns. The page is checked first, so a bad request costs no list. A good one builds the
    // whole list each time and cuts the page from it.
    return [all = std::move(all)](HttpRequest& request) {
        const std::optional<GeniusPage> page = geniusApiPage(request);
        if (!page)
            return geniusApiPageRefusal();
        return HttpResponse::envelope(GeniusViews::page(all(request), page->number, page->size));
    };
}

// Registers the order calls. The feeds and the order detail are open to signed-out callers;
// mineOrder needs a session, and publishOrder runs with the trading account that withAccount()
// hands it.
void registerGeniusOrders(SandboxServer& server, GeniusDesk* desk) {
    HttpRouter& api = server.api();
    api.get(QStringLiteral("/follow/order/orderList"), geniusApiPaged([desk](HttpRequest& request) {
                // Seeding comes before the read, so that the first request already finds the
                // desk's own geniuses and their orders.
                desk->ensureSeeded();
                GeniusViews views(*desk);
                return views.feed(trade_requests::param(request, "category"), QString(),
                                  GeniusViews::sortOf(trade_requests::param(request, "orderCondition")));
            }));
    api.get(QStringLiteral("/follow/order/orderListBySymbolCode"), [desk](HttpRequest& request) {
        const QString symbol = trade_requests::param(request, "symbolCode");
        if (!marketSymbol(symbol))
            return geniusApiBadRequest(QStringLiteral("Unknown symbol"));
        // Builds a paged handler and calls it at once. This lets the symbol be checked before the
        // page, and the inner function captures the checked symbol by value. The same pattern is
        // used below wherever a list has a parameter of its own.
        return geniusApiPaged([desk, symbol](HttpRequest&) {
            desk->ensureSeeded();
            GeniusViews views(*desk);
            return views.feed(QString(), symbol, GeniusViews::Sort::Time);
        })(request);
    });
    api.get(QStringLiteral("/follow/order/orderDetail"), [desk](HttpRequest& request) {
        desk->ensureSeeded();
        // Three failures end in the same answer: an id that is not a number, an id the store does
        // not know, and an order the view cannot show. Each step runs only when the one before
        // gave a value.
        const std::optional<qint64> id = idNumber(trade_requests::param(request, "followOrderId"));
        const std::optional<PublishedOrder> published = id ? desk->store().published(*id) : std::nullopt;
        GeniusViews views(*desk);
        const std::optional<QJsonObject> order = published ? views.publishedOrder(*published) : std::nullopt;
        if (!order)
            return HttpResponse::failure(broker_terms::kOrderNotFound, QStringLiteral("There is no such published order"));
        return HttpResponse::envelope(*order);
    });
    // PUBLISH lists the orders the user published, FOLLOW those he copied from others. Both are
    // read by the id of the session, so nobody can ask for another user's list here.
    api.post(QStringLiteral("/follow/order/mineOrder"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const QString type = trade_requests::param(request, "mineOrderType");
                 if (type != QLatin1String("PUBLISH") && type != QLatin1String("FOLLOW"))
                     return geniusApiBadRequest(QStringLiteral("mineOrderType must be PUBLISH or FOLLOW"));
                 return geniusApiPaged([desk, type](HttpRequest& r) {
                     const QString user = ApiEnvelope::userId(r);
                     GeniusViews views(*desk);
                     QJsonArray list;
                     if (type == QLatin1String("PUBLISH")) {
                         // An order the view cannot show is skipped before paging. With 25 orders
                         // of which 2 are skipped, pages of 20 hold 20 and 3, without gaps.
                         for (const PublishedOrder& published : desk->store().publishedOf(user))
                             if (const std::optional<QJsonObject> order = views.publishedOrder(published))
                                 list.append(*order);
                     } else {
                         for (const CopyRecord& copy : desk->store().copiesBy(user))
                             if (const std::optional<QJsonObject> order = views.copiedOrder(copy))
                                 list.append(*order);
                     }
                     return list;
                 })(request);
             }));
    // Turns an open order of the account into a published one. The answer carries the id of the
    // publication, which is the id orderDetail takes, not that of the open order.
    api.post(QStringLiteral("/follow/order/publishOrder"),
             trade_requests::withAccount(server.tradingAccounts(), [desk](HttpRequest& request, const TradeAccount& account) {
                 const std::optional<qint64> orderId = idNumber(trade_requests::param(request, "openOrderId"));
                 if (!orderId)
                     return geniusApiBadRequest(QStringLiteral("openOrderId is required"));
                 const TradeOutcome<PublishedOrder> published = desk->publish(account, *orderId);
                 if (!published.ok())
                     return trade_requests::refused(published.refusal());
                 return HttpResponse::envelope(
                     QJsonObject{{QStringLiteral("followOrderId"), QString::number(published.value().id)}});
             }));
}

// Registers the calls about whom the user watches and what he is himself. All of them need a
// session and work on the session's user.
void registerGeniusPeople(SandboxServer& server, GeniusDesk* desk) {
    HttpRouter& api = server.api();
    // signedIn() is the outer wrapper, so a signed-out caller is turned away before the page
    // parameters are looked at.
    api.get(QStringLiteral("/follow/likeMaster/followList"), ApiEnvelope::signedIn(geniusApiPaged([desk](HttpRequest& request) {
                desk->ensureSeeded();
                GeniusViews views(*desk);
                QJsonArray list;
                for (const GeniusWatch& watch : desk->store().watchesOf(ApiEnvelope::userId(request)))
                    list.append(views.watchedGenius(watch));
                return list;
            })));
    // Starts or stops watching, by followFlag. Although it is a GET it changes stored state, so it
    // must not be treated as a call that can be repeated or cached freely.
    api.get(QStringLiteral("/follow/likeMaster/follow"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                // The flag must be present, so that a request that forgot it is refused instead of
                // being read as a choice.
                if (!request.params.contains(QStringLiteral("followFlag")))
                    return geniusApiBadRequest(QStringLiteral("followFlag is required"));
                desk->ensureSeeded();
                const bool on = trade_requests::flag(request.params.value(QStringLiteral("followFlag")));
                if (const std::optional<TradeRefusal> refusal =
                        desk->setWatch(ApiEnvelope::userId(request), trade_requests::param(request, "masterUserId"), on))
                    return trade_requests::refused(*refusal);
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    // Tells the user his own standing: the status comes from the desk, the two flags from his
    // switches. tradeDataFlag is the plain switch here, whereas masterInfo also counts a seeded
    // genius as showing his data.
    api.get(QStringLiteral("/follow/master/mine"), ApiEnvelope::signedIn([desk, &server](HttpRequest& request) {
                const QString user = ApiEnvelope::userId(request);
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("master"), desk->isMaster(user)},
                                {QStringLiteral("autoFollowFlag"), server.userSwitchOn(user, QStringLiteral("AUTO_FOLLOW_ORDER"))},
                                {QStringLiteral("tradeDataFlag"), server.userSwitchOn(user, QStringLiteral("TRADE_DATA"))}});
            }));
}

// Past periods the history lists: about a quarter of weeks, half a year of months.
constexpr int kGeniusHistoryWeeks = 12;
// Both counts are below the default page size of 20, so lists of this length fit on one default
// page.
constexpr int kGeniusHistoryMonths = 6;

// A value is the refusal to send back; nothing means the handler goes on. An empty masterType
// passes and is handed on to GeniusFigures as it is. beMasterHistory does not use this check,
// because there the type is required.
std::optional<HttpResponse> geniusApiPeriodRefusal(const HttpRequest& request) {
    const QString type = trade_requests::param(request, "masterType");
    if (!type.isEmpty() && type != QLatin1String("WEEK") && type != QLatin1String("MONTH"))
        return geniusApiBadRequest(QStringLiteral("masterType must be WEEK or MONTH"));
    return std::nullopt;
}

// How much of a user's trading record a viewer may read.
enum class GeniusRecordAccess {
    None,   // not answered: the user is no genius (or unknown) and not the viewer
    Header, // a genius who keeps the trading data to himself: who he is, not what he did
    Full,
};

// Whether the user shows his trading data: the desk's own geniuses do, other geniuses when
// their switch is on.
bool geniusApiShowsTradeData(SandboxServer& server, GeniusDesk* desk, const QString& userId) {
    // A user without a record at the desk shows nothing, whatever his switch says.
    const std::optional<GeniusMaster> genius = desk->store().master(userId);
    return genius && (genius->seeded || server.userSwitchOn(userId, QStringLiteral("TRADE_DATA")));
}

// A genius's profile is public: one holding the status, or one who published orders while
// he held it. Anyone else's record is the user's own business.
GeniusRecordAccess geniusApiAccess(SandboxServer& server, GeniusDesk* desk, const QString& userId, const QString& viewerId) {
    // The user himself reads everything, genius or not and with the switch off. The test for an
    // empty viewer keeps a signed-out caller from ever counting as the owner.
    if (!viewerId.isEmpty() && viewerId == userId)
        return GeniusRecordAccess::Full;
    const std::optional<GeniusMaster> genius = desk->store().master(userId);
    // A lost status does not hide the profile if orders were published. Someone who has a record
    // with `master` false and one published order still gets Header or Full; with no published
    // order he gets None.
    if (!genius || (!genius->master && desk->store().publishedOf(userId).isEmpty()))
        return GeniusRecordAccess::None;
    return geniusApiShowsTradeData(server, desk, userId) ? GeniusRecordAccess::Full : GeniusRecordAccess::Header;
}

// The genius a profile request names when the viewer may read that much of the record; an
// unknown user and one whose record is not the viewer's to read are refused alike.
std::optional<QString> geniusApiMaster(SandboxServer& server, GeniusDesk* desk, const HttpRequest& request,
                                       GeniusRecordAccess least) {
    const QString user = trade_requests::param(request, "masterUserId");
    if (user.isEmpty() || !desk->users().findById(user))
        return std::nullopt;
    // Asking for Header lets Header and Full pass; asking for Full refuses a genius who hides his
    // trading data, unless he is the viewer.
    if (geniusApiAccess(server, desk, user, ApiEnvelope::userId(request)) < least)
        return std::nullopt;
    return user;
}

HttpResponse geniusApiUnknownMaster() { return geniusApiBadRequest(QStringLiteral("Unknown masterUserId")); }

// The profile without what the genius did (the header of his page).
QJsonObject geniusApiHeaderOnly(const QJsonObject& profile) {
    // A list of what may be shown, not of what is removed: a figure newly added to the profile
    // stays hidden from such viewers until its key is named here.
    static const char* const kKept[] = {"userId", "nickname", "profilePhoto", "master", "masterType",
                                        "weekAndMonthMaster", "masterDays", "fansCount", "followPeopleCount",
                                        "publishOrderCount", "followFlag", "tradeDataFlag"};
    QJsonObject header;
    // Keys the profile does not have are left out instead of being sent as null.
    for (const char* key : kKept)
        if (profile.contains(QLatin1String(key)))
            header.insert(QLatin1String(key), profile.value(QLatin1String(key)));
    return header;
}

// Registers the profile calls. Seeding comes first in the calls that name a genius, because the
// access check reads the desk's store and would otherwise not find the desk's own geniuses.
void registerGeniusProfiles(SandboxServer& server, GeniusDesk* desk) {
    HttpRouter& api = server.api();
    api.get(QStringLiteral("/follow/master/masterInfo"), [desk, &server](HttpRequest& request) {
        desk->ensureSeeded();
        if (const std::optional<HttpResponse> refusal = geniusApiPeriodRefusal(request))
            return *refusal;
        // Header is enough here, since the answer can be cut down. The portfolio and the daily
        // data have nothing to show without the figures and ask for Full.
        const std::optional<QString> master = geniusApiMaster(server, desk, request, GeniusRecordAccess::Header);
        if (!master)
            return geniusApiUnknownMaster();
        const QString viewer = ApiEnvelope::userId(request);
        QJsonObject profile = GeniusFigures(*desk).profile(*master, trade_requests::param(request, "masterType"), viewer);
        // Inserted before the cut, and named in the kept keys, so the app learns that the data is
        // hidden. A genius who looks at his own page with the switch off gets all figures and
        // still sees false here.
        profile.insert(QStringLiteral("tradeDataFlag"), geniusApiShowsTradeData(server, desk, *master));
        if (geniusApiAccess(server, desk, *master, viewer) != GeniusRecordAccess::Full)
            profile = geniusApiHeaderOnly(profile);
        return HttpResponse::envelope(profile);
    });
    api.get(QStringLiteral("/follow/master/portfolio"), [desk, &server](HttpRequest& request) {
        desk->ensureSeeded();
        if (const std::optional<HttpResponse> refusal = geniusApiPeriodRefusal(request))
            return *refusal;
        // A genius who hides his data is answered like an unknown one, not with an empty
        // portfolio.
        const std::optional<QString> master = geniusApiMaster(server, desk, request, GeniusRecordAccess::Full);
        if (!master)
            return geniusApiUnknownMaster();
        return HttpResponse::envelope(GeniusFigures(*desk).portfolio(*master, trade_requests::param(request, "masterType")));
    });
    api.get(QStringLiteral("/follow/master/dailyTradeData"), [desk, &server](HttpRequest& request) {
        desk->ensureSeeded();
        if (const std::optional<HttpResponse> refusal = geniusApiPeriodRefusal(request))
            return *refusal;
        const std::optional<QString> master = geniusApiMaster(server, desk, request, GeniusRecordAccess::Full);
        if (!master)
            return geniusApiUnknownMaster();
        return HttpResponse::envelope(
            GeniusFigures(*desk).dailyTradeData(*master, trade_requests::param(request, "masterType")));
    });
    // Lists one genius's published orders, NEW or HISTORY. The type is checked first, then the
    // genius, then the page, and the first failure is the one answered.
    api.get(QStringLiteral("/follow/order/masterOrderList"), [desk, &server](HttpRequest& request) {
        desk->ensureSeeded();
        const QString type = trade_requests::param(request, "type");
        if (type != QLatin1String("NEW") && type != QLatin1String("HISTORY"))
            return geniusApiBadRequest(QStringLiteral("type must be NEW or HISTORY"));
        // A genius's published orders are public; anyone else's are his own to read.
        const std::optional<QString> master = geniusApiMaster(server, desk, request, GeniusRecordAccess::Header);
        if (!master)
            return geniusApiUnknownMaster();
        return geniusApiPaged([desk, master, type](HttpRequest&) {
            GeniusViews views(*desk);
            QJsonArray list;
            // GeniusFigures picks the orders and GeniusViews turns each into JSON; those without a
            // view are left out before the page is cut.
            for (const PublishedOrder& published :
                 GeniusFigures(*desk).publishedOrders(*master, type == QLatin1String("NEW")))
                if (const std::optional<QJsonObject> order = views.publishedOrder(published))
                    list.append(*order);
            return list;
        })(request);
    });
    // Takes no masterUserId: the progress is that of the session's user.
    api.get(QStringLiteral("/follow/master/masterAlternativeProgress"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                return HttpResponse::envelope(GeniusFigures(*desk).progress(ApiEnvelope::userId(request)));
            }));
    // The user's own past periods. The type has no default because it also chooses how far back
    // the list goes: 12 periods for WEEK, 6 for MONTH.
    api.get(QStringLiteral("/follow/master/beMasterHistory"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const QString type = trade_requests::param(request, "masterType");
                if (type != QLatin1String("WEEK") && type != QLatin1String("MONTH"))
                    return geniusApiBadRequest(QStringLiteral("masterType must be WEEK or MONTH"));
                const bool month = type == QLatin1String("MONTH");
                return geniusApiPaged([desk, month](HttpRequest& r) {
                    desk->ensureSeeded();
                    return GeniusFigures(*desk).history(ApiEnvelope::userId(r), month,
                                                        month ? kGeniusHistoryMonths : kGeniusHistoryWeeks);
                })(request);
            }));
}

// The present status of the order in the trade store, or an empty string when the store has no
// such order.
QString geniusControlStatus(TradeStore& trades, qint64 orderId) {
    const std::optional<TradeOrder> order = trades.order(orderId);
    return order ? orderStatuses().text(order->status) : QString();
}

// Registers the control endpoints. They take the user as an argument instead of a session, so a
// test can act for anyone. ControlArgs gathers argument errors, and each handler that reads
// arguments checks ok() before it acts on the desk.
void registerGeniusControl(SandboxServer& server, GeniusDesk* desk) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("genius/");
    // Lists every genius the store holds, including those whose status is off at present. Ids go
    // out as text, since a JSON number read as a double is exact only up to 2^53.
    control.get(prefix + QStringLiteral("masters"), [desk](HttpRequest&) {
        desk->ensureSeeded();
        QJsonArray list;
        for (const GeniusMaster& genius : desk->store().masters()) {
            const std::optional<UserStore::User> user = desk->users().findById(genius.userId);
            list.append(QJsonObject{{QStringLiteral("userId"), genius.userId},
                                    {QStringLiteral("nickname"), user ? user->nickname : QString()},
                                    {QStringLiteral("master"), genius.master},
                                    {QStringLiteral("seeded"), genius.seeded},
                                    {QStringLiteral("accountId"), QString::number(genius.accountId)}});
        }
        return HttpResponse::envelope(list);
    });
    // Gives or takes the status; without the argument "master" it is given. The user must exist,
    // so no status is stored for an unknown id.
    control.post(prefix + QStringLiteral("master"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString user = args.text(QStringLiteral("userId"));
        const bool master = args.flag(QStringLiteral("master"), true);
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        if (!desk->users().findById(user))
            return geniusApiBadRequest(QStringLiteral("Unknown user"));
        desk->ensureSeeded();
        if (!desk->setMaster(user, master))
            return HttpResponse::failure(500, QStringLiteral("The status could not be stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    // Opens a market order and publishes it in one call. Without arguments it buys EURUSD at the
    // symbol's smallest volume for a genius of the desk's own.
    control.post(prefix + QStringLiteral("publish"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        desk->ensureSeeded();
        QString user = args.text(QStringLiteral("userId"));
        if (user.isEmpty())
            for (const GeniusMaster& genius : desk->store().masters())
                if (genius.seeded && genius.master && user.isEmpty())
                    user = genius.userId;
        TradingEngine::MarketOrder order;
        order.symbol = args.text(QStringLiteral("symbol"), QStringLiteral("EURUSD"));
        const QString direction = args.text(QStringLiteral("direction"), QStringLiteral("BUY"));
        // Rejecting through `args` leaves the refusal to the one check below, which comes after
        // all arguments have been read.
        if (direction != QLatin1String("BUY") && direction != QLatin1String("SELL"))
            args.reject(QStringLiteral("direction must be BUY or SELL"));
        order.buy = direction == QLatin1String("BUY");
        // The symbol is looked up only for the default volume. An unknown one is not refused here;
        // it leaves the volume empty when none was given, and the order goes on to the desk.
        const MarketSymbol* symbol = marketSymbol(order.symbol);
        order.volume = args.text(QStringLiteral("volume"), symbol ? symbol->minVolume : QString());
        order.sl = args.text(QStringLiteral("sl"));
        order.tp = args.text(QStringLiteral("tp"));
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        // The answer holds two ids: followOrderId names the publication, as the close and copies
        // calls expect it, and orderId the trade behind it. The user is returned too, because he
        // may have been chosen above.
        const TradeOutcome<PublishedOrder> published = desk->openAndPublish(user, order);
        if (!published.ok())
            return trade_requests::refused(published.refusal());
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("followOrderId"), QString::number(published.value().id)},
                                                  {QStringLiteral("orderId"), QString::number(published.value().orderId)},
                                                  {QStringLiteral("userId"), published.value().userId}});
    });
    // Closes by the id of the publication, not of the trade. The volume is passed on as text,
    // empty when not given.
    control.post(prefix + QStringLiteral("close"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 id = args.number(QStringLiteral("followOrderId"), 0, 1, std::numeric_limits<qint64>::max());
        const QString volume = args.text(QStringLiteral("volume"));
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        const TradeOutcome<TradeDeal> closed = desk->closePublished(id, volume);
        if (!closed.ok())
            return trade_requests::refused(closed.refusal());
        // The deal, with what it booked onto the genius's balance.
        const TradeDeal& deal = closed.value();
        // "booked" is the net effect on the balance. Commission is kept as a positive charge and
        // therefore subtracted, while storage carries its own sign: profit 12.50, storage -0.30
        // and commission 0.70 book 11.50.
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("dealId"), QString::number(deal.id)},
            {QStringLiteral("accountId"), QString::number(deal.accountId)},
            {QStringLiteral("profit"), deal.profit.toString()},
            {QStringLiteral("storage"), deal.storage.toString()},
            {QStringLiteral("commission"), deal.commission.toString()},
            {QStringLiteral("booked"), (deal.profit + deal.storage - deal.commission).toString()}});
    });
    // Shows who copied a published order and what became of each copy. The status is read from the
    // trading engine at the time of the call, not from the copy record.
    control.get(prefix + QStringLiteral("copies"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 id = args.number(QStringLiteral("followOrderId"), 0, 1, std::numeric_limits<qint64>::max());
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        QJsonArray list;
        for (const CopyRecord& copy : desk->store().copiesOf(id))
            list.append(QJsonObject{{QStringLiteral("orderId"), QString::number(copy.orderId)},
                                    {QStringLiteral("userId"), copy.userId},
                                    {QStringLiteral("accountId"), QString::number(copy.accountId)},
                                    {QStringLiteral("status"), geniusControlStatus(desk->engine().store(), copy.orderId)}});
        return HttpResponse::envelope(list);
    });
    // Plays the user on a page not built into the app yet (a genius's profile): the user
    // starts or stops watching a genius.
    control.post(prefix + QStringLiteral("watch"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString user = args.text(QStringLiteral("userId"));
        const QString master = args.text(QStringLiteral("masterUserId"));
        const bool on = args.flag(QStringLiteral("on"), true);
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        // Checks the watching user only; whether the genius can be watched is left to setWatch(),
        // whose refusal is passed on.
        if (!desk->users().findById(user))
            return geniusApiBadRequest(QStringLiteral("Unknown user"));
        desk->ensureSeeded();
        if (const std::optional<TradeRefusal> refusal = desk->setWatch(user, master, on))
            return trade_requests::refused(*refusal);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    // Sets the interval of the desk's activity in milliseconds, from 0 up to one day, which is
    // 86,400,000. The product is written with 24LL, so it is computed in 64 bits.
    control.post(prefix + QStringLiteral("activity"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 interval = args.number(QStringLiteral("intervalMs"), 0, 0, 24LL * 3600 * 1000);
        if (!args.ok())
            return geniusApiBadRequest(args.error());
        desk->setActivity(std::chrono::milliseconds(interval));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    // Runs one step of the desk's activity on request and answers what the step returns, so a test
    // need not wait for the interval.
    control.post(prefix + QStringLiteral("step"), [desk](HttpRequest&) { return HttpResponse::envelope(desk->stepActivity()); });
}

} // namespace

// Takes the desk from the server once and hands the same pointer to each group, so an order
// published through a control endpoint shows up in the app's feeds.
void registerGeniusApi(SandboxServer& server) {
    GeniusDesk* desk = &server.genius();
    registerGeniusOrders(server, desk);
    registerGeniusPeople(server, desk);
    registerGeniusProfiles(server, desk);
    registerGeniusControl(server, desk);
}

} // namespace sandbox
