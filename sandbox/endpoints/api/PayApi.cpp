/*
 * Serves deposits: the channels, orders, saved cards, USDT transfers, bonus activities and
 * feedback of the app, the calls of the cashier web page, and control routes that settle or change
 * them. Handlers turn request text into arguments and leave the money rules to one DepositDesk,
 * whose outcome becomes either JSON or a refusal. A web payment starts at /pay/h5/h5Page, which
 * opens an order and returns a cashier address with its number and token; the page then presents
 * both to settle the order. When the desk signals a credit, the push gateway tells the user.
 */
#include "sandbox/endpoints/api/PayApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/pay/CardRules.h"
#include "sandbox/desks/pay/DepositDesk.h"
#include "sandbox/desks/push/PushGateway.h"
#include "sandbox/desks/trade/BrokerTerms.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <limits>

namespace sandbox {
namespace {

// A larger pageSize is refused, not cut down to this.
constexpr int kPayLargestPage = 100;
// Used twice for feedback, in the declared fields and in the handler's own check. The error text
// there repeats both limits in words.
constexpr qsizetype kFeedbackMaxLength = 800, kFeedbackMaxPictures = 3;

// The web domain as the app reached it: the page addresses handed to the app must be
// on the domain the app's bridge trusts.
QString payWebBase(const HttpRequest& request, quint16 port) {
    // Two forms are accepted, each with an optional port: a plain name or IPv4 address, and an
    // IPv6 address in brackets such as "[::1]:8080". Both alternatives carry their own anchors,
    // because an anchor binds only to its side of the bar.
    static const QRegularExpression plainHost(
        QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("Host"));
    // A missing or odd Host header falls through to the loopback address, so header text that does
    // not match never becomes part of a page address.
    if (!host.isEmpty() && plainHost.match(host).hasMatch())
        return QStringLiteral("http://") + host;
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The region the device reports decides which channels are offered and goes along with each new
// order. It is empty when the device data has none.
QString payRegion(const HttpRequest& request) {
    return ApiEnvelope::device(request).value(QStringLiteral("sysRegion")).toString();
}

// Gives none for text that is not an id. Callers either refuse that or pass 0 on to the desk.
std::optional<qint64> payId(const HttpRequest& request, const char* name) {
    return idNumber(trade_requests::param(request, name));
}

// The defaults are what a request gets for a page parameter it leaves out.
struct PayPage {
    int number = 1;
    int size = 20;
};

// Missing parameters take the defaults, but a parameter that is present must be valid. pageSize
// "50" alone gives page 1 of 50; pageNo "abc", pageNo "0" or pageSize "101" give none.
std::optional<PayPage> payPage(const HttpRequest& request) {
    PayPage page;
    bool ok = true;
    if (const QString no = trade_requests::param(request, "pageNo"); !no.isEmpty())
        page.number = no.toInt(&ok);
    // ok still holds true if pageNo was left out, so the default passes. Returning here also means
    // that a failure in the check below can only come from pageSize.
    if (!ok || page.number < 1)
        return std::nullopt;
    if (const QString size = trade_requests::param(request, "pageSize"); !size.isEmpty())
        page.size = size.toInt(&ok);
    if (!ok || page.size < 1 || page.size > kPayLargestPage)
        return std::nullopt;
    return page;
}

// Asks the store for one row more than the page holds, to learn whether another page follows
// without a count. Page 2 of size 20 skips 20 rows and asks for 21: if 21 come back, 20 are listed
// and haveNext is true. An empty kind is how the order history asks for all kinds.
QJsonObject pagedOrders(DepositDesk& desk, const QString& userId, const QString& kind, const PayPage& page) {
    const QList<DepositOrder> rows = desk.store().ordersOf(userId, kind, (page.number - 1) * page.size, page.size + 1);
    QJsonArray list;
    for (qsizetype i = 0; i < rows.size() && i < page.size; ++i) {
        // The channel may be gone from the store, in which case the order is written without it.
        // The pointer refers into the local optional, which lives until the end of this pass.
        const std::optional<PayChannel> channel = desk.store().channel(rows.at(i).channelId);
        list.append(DepositDesk::orderJson(rows.at(i), channel ? &*channel : nullptr));
    }
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), rows.size() > page.size}};
}

// The single-order counterpart of pagedOrders, used wherever the answer is one order, so the app
// reads the same fields in lists and details.
HttpResponse orderAnswer(DepositDesk& desk, const DepositOrder& order) {
    const std::optional<PayChannel> channel = desk.store().channel(order.channelId);
    return HttpResponse::envelope(DepositDesk::orderJson(order, channel ? &*channel : nullptr));
}

// The order a payment web page names with its token; none for a wrong pair.
// The payment web page's keys: in the query of its reads; in the JSON text body of its
// writes, whose parameters never come in the query (the app's envelope refuses them there).
QString cashierKey(const HttpRequest& request, const QString& name) {
    // FullyDecoded turns percent escapes back into characters; otherwise a token with escaped
    // characters would not equal the stored one.
    if (request.method != "POST")
        return request.query.queryItemValue(name, QUrl::FullyDecoded);
    // A body that is not a JSON object yields an empty string, which the token check in
    // cashierOrder then turns down.
    return QJsonDocument::fromJson(request.body).object().value(name).toString();
}

// The cashier routes run without a signed-in user, so the order number together with its token is
// what entitles the page to an order.
std::optional<DepositOrder> cashierOrder(DepositDesk& desk, const HttpRequest& request) {
    const QString orderNo = cashierKey(request, QStringLiteral("orderNo"));
    const QString token = cashierKey(request, QStringLiteral("token"));
    const std::optional<DepositOrder> order = desk.store().order(orderNo);
    // The test for an empty stored token matters: without it, a request that sends no token would
    // match an order that has none. Orders of other kinds are turned down even if their number is
    // right.
    if (!order || order->kind != QLatin1String("H5") || order->pageToken.isEmpty() || token != order->pageToken)
        return std::nullopt;
    return order;
}

// The handlers copy the bare desk pointer, here and in the other register functions, so the desk
// must live as long as the routes.
void registerChannels(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    SandboxServer* srv = &server;
    api.get(QStringLiteral("/pay/channel/list"), ApiEnvelope::signedIn([desk, srv](HttpRequest& request) {
                QJsonArray list;
                const QString base = payWebBase(request, srv->port());
                // Parent id 0 asks for the top level of channels; the sublist route below passes a
                // channel's own id to get its children.
                for (const PayChannel& channel : desk->channelsFor(payRegion(request), 0))
                    list.append(DepositDesk::channelJson(channel, base));
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/channel/sublist"), ApiEnvelope::signedIn([desk, srv](HttpRequest& request) {
                const std::optional<qint64> id = payId(request, "channelId");
                // A missing id is refused and not replaced by 0, because 0 would return the
                // top-level list instead.
                if (!id)
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("channelId is required"));
                QJsonArray list;
                const QString base = payWebBase(request, srv->port());
                for (const PayChannel& channel : desk->channelsFor(payRegion(request), *id))
                    list.append(DepositDesk::channelJson(channel, base));
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/exchange/rate/list"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<qint64> id = payId(request, "channelId");
                const std::optional<PayChannel> channel = id ? desk->store().channel(*id) : std::nullopt;
                // A disabled channel answers like an unknown one, so the app gets no rate for a
                // channel it cannot use.
                if (!channel || !channel->enabled)
                    return HttpResponse::failure(broker_terms::kBadRequest,
                                                 QStringLiteral("This deposit channel is not available"));
                // The rate is sent as text, which keeps its decimal digits exact; a JSON number
                // would pass through a double.
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("currency"), channel->currency},
                                                          {QStringLiteral("digits"), channel->digits},
                                                          {QStringLiteral("rate"), channel->rate.toString()}});
            }));
    api.get(QStringLiteral("/pay/digital/currency/tutorial"), ApiEnvelope::signedIn([srv](HttpRequest& request) {
                const QString base = payWebBase(request, srv->port());
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("url"), base + QStringLiteral("/tutorial/")},
                                {QStringLiteral("videoUrl"), base + QStringLiteral("/tutorial/#video")}});
            }));
}

// Covers web page and remittance orders and the order lists. The lists also include USDT orders,
// whose other routes are in registerUsdt.
void registerOrders(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    SandboxServer* srv = &server;
    // Although a GET, this opens a new order each time it succeeds.
    api.get(QStringLiteral("/pay/h5/h5Page"), ApiEnvelope::signedIn([desk, srv](HttpRequest& request) {
                const std::optional<qint64> id = payId(request, "channelId");
                // The account, amount and channel are not examined here. The desk decides, and its
                // refusal is what the app receives.
                const TradeOutcome<DepositOrder> made = desk->openOrder(
                    ApiEnvelope::userId(request), trade_requests::param(request, "accountId"), id.value_or(0),
                    trade_requests::param(request, "money"), QStringLiteral("H5"), payRegion(request));
                if (!made.ok())
                    return trade_requests::refused(made.refusal());
                // The page must be on the host the app already uses, so the address is built from
                // the request and not from a fixed name.
                QUrl page(payWebBase(request, srv->port()) + QStringLiteral("/cashier/index.html"));
                QUrlQuery query;
                query.addQueryItem(QStringLiteral("orderNo"), made.value().orderNo);
                // The page has no session of its own. It sends this token back with the order
                // number, and cashierOrder compares it with the stored one.
                query.addQueryItem(QStringLiteral("token"), made.value().pageToken);
                page.setQuery(query);
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("openAddress"), page.toString(QUrl::FullyEncoded)},
                                {QStringLiteral("orderNo"), made.value().orderNo}});
            }));
    // Unlike the web page route, which returns only an address and a number, this one returns the
    // whole order. The amount also arrives under another name, orderRecharge instead of money.
    api.post(QStringLiteral("/pay/remittance/order"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const std::optional<qint64> id = payId(request, "channelId");
                 const TradeOutcome<DepositOrder> made = desk->openOrder(
                     ApiEnvelope::userId(request), trade_requests::param(request, "accountId"), id.value_or(0),
                     trade_requests::param(request, "orderRecharge"), QStringLiteral("REMITTANCE"), payRegion(request));
                 return made.ok() ? orderAnswer(*desk, made.value()) : trade_requests::refused(made.refusal());
             }));
    // The order is named by its numeric id here, while the transfer report below names it by its
    // order number in remittanceNo.
    api.post(QStringLiteral("/pay/remittance/cancelTransfer"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const TradeOutcome<DepositOrder> cancelled = desk->cancelOffline(
                     ApiEnvelope::userId(request), payId(request, "id").value_or(0), QStringLiteral("REMITTANCE"));
                 return cancelled.ok() ? HttpResponse::envelope(QJsonValue::Null)
                                       : trade_requests::refused(cancelled.refusal());
             }));
    api.get(QStringLiteral("/pay/remittance/transferDetail"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<DepositOrder> order = desk->store().orderById(payId(request, "id").value_or(0));
                // Another user's order, or one of another kind, gets the same answer as a missing
                // one, so the reply does not reveal that it exists.
                if (!order || order->userId != ApiEnvelope::userId(request)
                    || order->kind != QLatin1String("REMITTANCE"))
                    return HttpResponse::failure(broker_terms::kOrderNotFound,
                                                 QStringLiteral("There is no such remittance order"));
                return orderAnswer(*desk, *order);
            }));
    // The list between path and handler declares the fields the route takes and which may be left
    // out. A new field has to be declared here as well as read in the handler.
    api.post(QStringLiteral("/pay/remittance/transferInfo"),
             {fields::id(QStringLiteral("remittanceNo")), fields::money(QStringLiteral("actualMoney")),
              fields::text(QStringLiteral("name"), 128), fields::text(QStringLiteral("cardNo"), 64).optional(),
              fields::upload(QStringLiteral("pictureVoucher")).optional(), fields::lines(QStringLiteral("remark"), 500).optional(),
              fields::dateTime(QStringLiteral("time")).optional()},
             ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 // This order object only carries the user's report to the desk. It is not a
                 // stored order: everything except the order number and the reported details keeps
                 // its default.
                 DepositOrder proof;
                 proof.orderNo = trade_requests::param(request, "remittanceNo");
                 proof.actualMoney = trade_requests::param(request, "actualMoney");
                 proof.payerCardNo = trade_requests::param(request, "cardNo");
                 proof.payerName = trade_requests::param(request, "name");
                 proof.voucher = trade_requests::param(request, "pictureVoucher");
                 proof.remark = trade_requests::param(request, "remark");
                 proof.transferTime = trade_requests::param(request, "time");
                 // Only the amount and the payer's name are insisted on. The card number, voucher,
                 // remark and time are declared optional and may reach the desk empty.
                 if (!ExactDecimal::parse(proof.actualMoney) || proof.payerName.isEmpty())
                     return HttpResponse::failure(
                         broker_terms::kBadRequest,
                         QStringLiteral("The amount transferred and the payer's name are required"));
                 const TradeOutcome<DepositOrder> reported =
                     desk->reportTransfer(ApiEnvelope::userId(request), proof, QStringLiteral("REMITTANCE"));
                 return reported.ok() ? HttpResponse::envelope(QJsonValue::Null)
                                      : trade_requests::refused(reported.refusal());
             }));
    // Builds one signed-in handler per kind of order, so the three list routes differ only in
    // their filter. The inner lambda copies kind because it runs long after this call has
    // returned.
    const auto list = [desk](const QString& kind) {
        return ApiEnvelope::signedIn([desk, kind](HttpRequest& request) {
            const std::optional<PayPage> page = payPage(request);
            if (!page)
                return HttpResponse::failure(broker_terms::kBadRequest,
                                             QStringLiteral("pageNo and pageSize must be pages"));
            return HttpResponse::envelope(pagedOrders(*desk, ApiEnvelope::userId(request), kind, *page));
        });
    };
    api.get(QStringLiteral("/pay/remittance/transferList"), list(QStringLiteral("REMITTANCE")));
    api.get(QStringLiteral("/pay/digital/currency/transferList"), list(QStringLiteral("USDT")));
    // The empty kind lifts the filter, so this route lists the user's deposits of all kinds
    // together.
    api.get(QStringLiteral("/pay/order/orderList"), list(QString()));
    api.get(QStringLiteral("/pay/order/orderDetail"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<DepositOrder> order =
                    desk->store().order(trade_requests::param(request, "orderNo"));
                // Only the owner is compared here, not the kind, since this detail view serves the
                // mixed list above.
                if (!order || order->userId != ApiEnvelope::userId(request))
                    return HttpResponse::failure(broker_terms::kOrderNotFound,
                                                 QStringLiteral("There is no such deposit order"));
                return orderAnswer(*desk, *order);
            }));
}

// The card fields of an add or a typed-card payment.
DepositDesk::CardInput cardInput(const HttpRequest& request) {
    // The values are matched to the members by position. Since they are all read the same way,
    // swapping two lines would still compile and put, say, the year into the month, so the order
    // must follow the declaration of CardInput.
    return DepositDesk::CardInput{trade_requests::param(request, "cardNo"),
                                  trade_requests::param(request, "firstName"),
                                  trade_requests::param(request, "lastName"),
                                  trade_requests::param(request, "expiryYear"),
                                  trade_requests::param(request, "expiryMonth"),
                                  trade_requests::param(request, "cvv2"),
                                  trade_requests::param(request, "cardIssuer")};
}

// Saved cards and card payments. The card fields are read by cardInput both for adding a card and
// for paying with a typed one, so both routes use the same parameter names.
void registerCards(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    api.get(QStringLiteral("/pay/card/list"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                QJsonArray list;
                // Cards leave through cardJson here, after an add and in the control route, so
                // that function alone decides which card details are shown.
                for (const SavedCard& card : desk->store().cardsOf(ApiEnvelope::userId(request)))
                    list.append(DepositDesk::cardJson(card));
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/card/issuerList"), ApiEnvelope::signedIn([](HttpRequest&) {
                QJsonArray list;
                // Each issuer is a pair: the name to show and the value to send back.
                for (const auto& [name, value] : card_rules::issuers())
                    list.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
                return HttpResponse::envelope(list);
            }));
    api.post(QStringLiteral("/pay/card/add"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const TradeOutcome<SavedCard> added = desk->addCard(ApiEnvelope::userId(request), cardInput(request));
                 return added.ok() ? HttpResponse::envelope(DepositDesk::cardJson(added.value()))
                                   : trade_requests::refused(added.refusal());
             }));
    api.post(QStringLiteral("/pay/card/remove"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const std::optional<qint64> id = payId(request, "cardId");
                 // Stays false unless the store removes a card, so an unreadable id and a card
                 // that is not among this user's give the same answer.
                 bool removed = false;
                 if (id)
                     (void)desk->store().transaction([&] {
                         // The assignment does two jobs: its value tells the transaction whether
                         // the work succeeded, and removed carries the result out to the answer
                         // below.
                         return removed = desk->store().removeCard(ApiEnvelope::userId(request), *id);
                     });
                 return removed ? HttpResponse::envelope(QJsonValue::Null)
                                : HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("There is no such card"));
             }));
    api.post(QStringLiteral("/pay/creditcard/pay"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const std::optional<qint64> cardId = payId(request, "cardId");
                 std::optional<DepositDesk::CardInput> typed;
                 // Typed card fields are read only when no saved card is named. With cardId 12,
                 // typed stays empty and the desk gets 12; with cardId 0 or none, the desk gets 0
                 // and the typed fields.
                 if (!cardId || *cardId == 0)
                     typed = cardInput(request);
                 const TradeOutcome<DepositOrder> paid = desk->payByCard(
                     ApiEnvelope::userId(request), trade_requests::param(request, "accountId"),
                     payId(request, "channelId").value_or(0), trade_requests::param(request, "money"),
                     payRegion(request), cardId.value_or(0), typed,
                     trade_requests::flag(request.params.value(QStringLiteral("saveCard"))));
                 if (!paid.ok())
                     return trade_requests::refused(paid.refusal());
                 // The data of this envelope is the bare order number as a string, not an object;
                 // the app can look the order up with it at /pay/order/orderDetail.
                 return HttpResponse::envelope(QJsonValue(paid.value().orderNo));
             }));
}

// Follows the remittance routes step by step with another kind of order, so a change to the order
// flow there usually has a counterpart here.
void registerUsdt(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    // The handlers capture a copy, since this local is gone by the time they run. The same text
    // marks the orders in the store and filters them in the transfer list, so it must not differ
    // between the two.
    const QString usdt = QStringLiteral("USDT");
    api.post(QStringLiteral("/pay/digital/currency/order"), ApiEnvelope::signedIn([desk, usdt](HttpRequest& request) {
                 const TradeOutcome<DepositOrder> made = desk->openOrder(
                     ApiEnvelope::userId(request), trade_requests::param(request, "accountId"),
                     payId(request, "channelId").value_or(0), trade_requests::param(request, "orderRecharge"), usdt,
                     payRegion(request));
                 return made.ok() ? orderAnswer(*desk, made.value()) : trade_requests::refused(made.refusal());
             }));
    api.post(QStringLiteral("/pay/digital/currency/cancelTransfer"),
             ApiEnvelope::signedIn([desk, usdt](HttpRequest& request) {
                 const TradeOutcome<DepositOrder> cancelled =
                     desk->cancelOffline(ApiEnvelope::userId(request), payId(request, "id").value_or(0), usdt);
                 return cancelled.ok() ? HttpResponse::envelope(QJsonValue::Null)
                                       : trade_requests::refused(cancelled.refusal());
             }));
    // Unlike the remittance detail, this accepts either an id or an order number.
    api.get(QStringLiteral("/pay/digital/currency/transferDetail"),
            ApiEnvelope::signedIn([desk, usdt](HttpRequest& request) {
                const std::optional<qint64> id = payId(request, "id");
                // A readable id wins. If it finds nothing, the order number is not tried as well.
                const std::optional<DepositOrder> order =
                    id ? desk->store().orderById(*id) : desk->store().order(trade_requests::param(request, "orderNo"));
                // As with remittances, the owner and the kind must both match, and any mismatch
                // looks like a missing order.
                if (!order || order->userId != ApiEnvelope::userId(request) || order->kind != usdt)
                    return HttpResponse::failure(broker_terms::kOrderNotFound,
                                                 QStringLiteral("There is no such USDT order"));
                return orderAnswer(*desk, *order);
            }));
    api.post(QStringLiteral("/pay/digital/currency/transferInfo"),
             {fields::id(QStringLiteral("remittanceNo")), fields::money(QStringLiteral("amount"), 6),
              fields::text(QStringLiteral("from"), 128), fields::text(QStringLiteral("txID"), 128),
              fields::upload(QStringLiteral("pictureVoucher"))},
             ApiEnvelope::signedIn([desk, usdt](HttpRequest& request) {
                 // Carries the report only, as in the remittance route, but with the sending
                 // address and the transaction id in place of the payer's name and card.
                 DepositOrder proof;
                 proof.orderNo = trade_requests::param(request, "remittanceNo");
                 proof.actualMoney = trade_requests::param(request, "amount");
                 proof.fromAddress = trade_requests::param(request, "from");
                 proof.txId = trade_requests::param(request, "txID");
                 proof.voucher = trade_requests::param(request, "pictureVoucher");
                 // Trimming serves only this test, so an address or id made of spaces counts as
                 // missing; the text goes to the desk as it was typed. The picture is required
                 // here, while for a remittance it is optional.
                 if (proof.fromAddress.trimmed().isEmpty() || proof.txId.trimmed().isEmpty()
                     || proof.voucher.isEmpty())
                     return HttpResponse::failure(
                         broker_terms::kBadRequest,
                         QStringLiteral("The sending address, the TxID and a picture of the transfer are required"));
                 const TradeOutcome<DepositOrder> reported =
                     desk->reportTransfer(ApiEnvelope::userId(request), proof, usdt);
                 return reported.ok() ? HttpResponse::envelope(QJsonValue::Null)
                                      : trade_requests::refused(reported.refusal());
             }));
}

// These routes are called by the payment page and not by the app, so they are not wrapped in
// signedIn. Both start with cashierOrder, which needs the right pair of order number and token.
void registerCashier(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    api.get(QStringLiteral("/cashier/api/order"), [desk](HttpRequest& request) {
        const std::optional<DepositOrder> order = cashierOrder(*desk, request);
        if (!order)
            return HttpResponse::failure(broker_terms::kOrderNotFound, QStringLiteral("There is no such payment"));
        const std::optional<PayChannel> channel = desk->store().channel(order->channelId);
        return HttpResponse::envelope(DepositDesk::orderJson(*order, channel ? &*channel : nullptr));
    });
    api.post(QStringLiteral("/cashier/api/pay"), [desk](HttpRequest& request) {
        const std::optional<DepositOrder> order = cashierOrder(*desk, request);
        if (!order)
            return HttpResponse::failure(broker_terms::kOrderNotFound, QStringLiteral("There is no such payment"));
        const QString result = cashierKey(request, QStringLiteral("result"));
        // Anything but the two exact words is refused. Otherwise a misspelt result would compare
        // unequal to SUCCESS below and fail the payment.
        if (result != QLatin1String("SUCCESS") && result != QLatin1String("FAIL"))
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("result must be SUCCESS or FAIL"));
        // Uses the number of the order that was just verified. The control route "order" settles
        // through the same desk method, so both ways of finishing a payment follow the same rules.
        const TradeOutcome<DepositOrder> settled = desk->settle(order->orderNo, result == QLatin1String("SUCCESS"));
        if (!settled.ok())
            return trade_requests::refused(settled.refusal());
        // The status comes from the order as it stands after settling, so the page shows the
        // outcome and not its own request.
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("orderNo"), settled.value().orderNo},
                                                  {QStringLiteral("status"), depositStatuses().text(settled.value().status)}});
    });
}

// Bonus activity, transfer offer and feedback. Apart from the desk they have little in common;
// each handler stands on its own.
void registerActivity(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& api = server.api();
    SandboxServer* srv = &server;
    api.get(QStringLiteral("/activity/deposit/info"), ApiEnvelope::signedIn([desk, srv](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                // One reading of the clock serves both the choice of the activity and its JSON, so
                // an activity cannot be running for one and over for the other.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                const std::optional<DepositActivity> activity = desk->activityFor(userId, now);
                if (!activity)
                    return HttpResponse::failure(404, QStringLiteral("No deposit activity is running"));
                return HttpResponse::envelope(
                    desk->activityJson(*activity, userId, payRegion(request), payWebBase(request, srv->port()), now));
            }));
    // A user without an offer still gets a full answer, with zero amounts, no waiting time and an
    // empty ratio, so the app needs no separate case.
    api.get(QStringLiteral("/activity/transfer/calcTransferInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<PayStore::TransferOffer> offer =
                    desk->store().transferOffer(ApiEnvelope::userId(request));
                // The store keeps the moment of the next transfer, while nextTime is the
                // milliseconds left until then. With the moment at 5000, a clock of 2000 gives
                // 3000 and a clock of 7000 gives 0, since the difference is cut off at zero.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                return HttpResponse::envelope(QJsonObject{
                    {QStringLiteral("cashBonus"), offer ? offer->cashBonus : QStringLiteral("0")},
                    {QStringLiteral("lossMoney"), offer ? offer->lossMoney : QStringLiteral("0")},
                    {QStringLiteral("nextTime"), double(offer ? qMax<qint64>(0, offer->nextTransferAt - now) : 0)},
                    {QStringLiteral("realTransferRatio"), offer ? offer->ratio : QString()}});
            }));
    api.post(QStringLiteral("/front/common/feedback"),
             // The payment problem report says what it is about; the app's own form sends no type.
             {fields::lines(QStringLiteral("content"), int(kFeedbackMaxLength)),
              fields::choice(QStringLiteral("type"), {QStringLiteral("APP"), QStringLiteral("DEPOSIT")}).optional(),
              fields::uploads(QStringLiteral("img"), int(kFeedbackMaxPictures)).optional(),
              fields::text(QStringLiteral("contact"), 128).optional()},
             ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const QString content = trade_requests::param(request, "content");
                 // The app's own feedback form sends no type.
                 QString type = trade_requests::param(request, "type");
                 // Fills in the default before storing, so the kept feedback has a type either
                 // way.
                 if (type.isEmpty())
                     type = QStringLiteral("APP");
                 const QString images = trade_requests::param(request, "img");
                 if (content.isEmpty())
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("content is required"));
                 // The pictures arrive as one comma-separated text. Empty parts are skipped, so
                 // "a.png,,b.png" counts as two and an empty text as none.
                 if (content.size() > kFeedbackMaxLength || images.split(u',', Qt::SkipEmptyParts).size() > kFeedbackMaxPictures)
                     return HttpResponse::failure(broker_terms::kBadRequest,
                                                  QStringLiteral("At most 800 characters and three pictures"));
                 // The picture list is stored in the form it arrived in; the split above is only
                 // for counting.
                 if (!desk->store().insertFeedback(ApiEnvelope::userId(request), type, content, images,
                                                   trade_requests::param(request, "contact")))
                     return HttpResponse::failure(500, QStringLiteral("The feedback could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

// Applies the channel fields a control call gives.
bool applyChannelArgs(ControlArgs& args, PayChannel& channel) {
    // Handles one decimal field in three ways: an absent key leaves the field alone, readable text
    // replaces it, and unreadable text records an error and also leaves it alone. The remaining
    // fields are still read after an error.
    const auto decimal = [&args](const QString& key, ExactDecimal& field) {
        if (!args.has(key))
            return;
        const std::optional<ExactDecimal> value = ExactDecimal::parse(args.text(key));
        if (!value)
            args.reject(key + QStringLiteral(" must be a decimal number"));
        else
            field = *value;
    };
    // The channel's present value is the fallback for each field, so a call that gives only "rate"
    // changes only the rate.
    channel.enabled = args.flag(QStringLiteral("enabled"), channel.enabled);
    decimal(QStringLiteral("commission"), channel.commission);
    decimal(QStringLiteral("limitMinMoney"), channel.limitMin);
    decimal(QStringLiteral("limitMaxMoney"), channel.limitMax);
    decimal(QStringLiteral("rate"), channel.rate);
    decimal(QStringLiteral("rewardCashback"), channel.rewardCashback);
    decimal(QStringLiteral("rewardCashbonus"), channel.rewardCashbonus);
    channel.digits = int(args.number(QStringLiteral("digits"), channel.digits, 0, 8));
    // The upper bound is simply the largest qint64, so in effect only negative deadlines are
    // refused.
    channel.cashbackDeadline = args.number(QStringLiteral("cashbackDeadline"), channel.cashbackDeadline, 0,
                                           std::numeric_limits<qint64>::max());
    channel.cashbonusDeadline = args.number(QStringLiteral("cashbonusDeadline"), channel.cashbonusDeadline, 0,
                                            std::numeric_limits<qint64>::max());
    channel.showPeriod = args.text(QStringLiteral("showPeriod"), channel.showPeriod);
    channel.tag = args.text(QStringLiteral("tag"), channel.tag);
    // A given list replaces the old one completely; regions are not merged.
    if (args.has(QStringLiteral("regions")))
        channel.regions = args.texts(QStringLiteral("regions"));
    if (args.has(QStringLiteral("amountList"))) {
        // Read from the raw JSON because the value is an object and not text. Null is accepted too
        // and becomes an empty object through toObject, which clears the amounts.
        const QJsonValue list = args.json().value(QStringLiteral("amountList"));
        if (!list.isObject() && !list.isNull())
            args.reject(QStringLiteral("amountList must be an object or null"));
        channel.amountList = list.toObject();
    }
    // On false the channel may already hold some of the new values, so the caller must drop it and
    // not save it.
    return args.ok();
}

// Control routes for driving deposits from outside the app. They take ids, users and results from
// the arguments and ask for no session or page token. Errors are collected in ControlArgs and
// checked before the store or desk is changed.
void registerPayControl(SandboxServer& server, DepositDesk* desk) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("pay/");
    control.post(prefix + QStringLiteral("order"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString orderNo = args.text(QStringLiteral("orderNo"));
        // A call that names only the order completes it successfully.
        const QString result = args.text(QStringLiteral("result"), QStringLiteral("SUCCESS"));
        if (result != QLatin1String("SUCCESS") && result != QLatin1String("FAIL"))
            args.reject(QStringLiteral("result must be SUCCESS or FAIL"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        const TradeOutcome<DepositOrder> settled = desk->settle(orderNo, result == QLatin1String("SUCCESS"));
        if (!settled.ok())
            return trade_requests::refused(settled.refusal());
        return orderAnswer(*desk, settled.value());
    });
    control.post(prefix + QStringLiteral("status"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString orderNo = args.text(QStringLiteral("orderNo"));
        // Gives none for a text that is not a known status. The reject below then makes args.ok()
        // false, and that is what keeps the later *status from reading an empty optional.
        const std::optional<DepositStatus> status = depositStatuses().of(args.text(QStringLiteral("status")));
        if (!status)
            args.reject(QStringLiteral("Unknown order status"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        // Puts the order into the named status directly, where the "order" route above can only
        // report success or failure.
        const TradeOutcome<DepositOrder> moved = desk->moveOrder(orderNo, *status);
        if (!moved.ok())
            return trade_requests::refused(moved.refusal());
        return orderAnswer(*desk, moved.value());
    });
    control.get(prefix + QStringLiteral("cards"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        QJsonArray list;
        for (const SavedCard& card : desk->store().cardsOf(args.text(QStringLiteral("userId"))))
            list.append(DepositDesk::cardJson(card));
        return HttpResponse::envelope(list);
    });
    control.get(prefix + QStringLiteral("orders"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        QJsonArray list;
        // Covers all kinds from the newest page on, at most 1000 orders in one answer, with no
        // paging.
        for (const DepositOrder& order : desk->store().ordersOf(userId, QString(), 0, 1000)) {
            // Written without channel details. The three fields added below are for the control
            // caller and are not set this way in the app's answers.
            QJsonObject json = DepositDesk::orderJson(order, nullptr);
            json.insert(QStringLiteral("userId"), order.userId);
            json.insert(QStringLiteral("kind"), order.kind);
            json.insert(QStringLiteral("activity"), order.activity);
            list.append(json);
        }
        return HttpResponse::envelope(list);
    });
    control.post(prefix + QStringLiteral("channel"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        // A missing id becomes 0, and is then treated like any other id that names no channel.
        std::optional<PayChannel> channel = desk->store().channel(args.number(QStringLiteral("id"), 0, 0, 1000000));
        if (!channel)
            args.reject(QStringLiteral("id must name a channel"));
        // The order of the two tests matters: without a channel the reject above has made ok()
        // false, so applyChannelArgs is not reached and the empty optional is not dereferenced.
        if (!args.ok() || !applyChannelArgs(args, *channel))
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        // Only this call makes the change last. Until here the handler worked on its own copy, so
        // a refused call leaves the stored channel as it was.
        if (!desk->store().updateChannel(*channel))
            return HttpResponse::failure(500, QStringLiteral("The channel could not be changed"));
        return HttpResponse::envelope(DepositDesk::channelJson(*channel, QString()));
    });
    control.post(prefix + QStringLiteral("activity"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        std::optional<DepositActivity> activity = desk->store().activity(args.text(QStringLiteral("kind")));
        if (!activity)
            args.reject(QStringLiteral("kind must be FIRST or LIMITED"));
        // This first check has to come before the lines below, which use the activity and would
        // otherwise read an empty optional.
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        constexpr qint64 kLatest = std::numeric_limits<qint64>::max();
        // As with channels, present values are the fallbacks, so a call may change a single field.
        activity->enabled = args.flag(QStringLiteral("enabled"), activity->enabled);
        activity->startTime = args.number(QStringLiteral("startTime"), activity->startTime, 0, kLatest);
        activity->endTime = args.number(QStringLiteral("endTime"), activity->endTime, 0, kLatest);
        activity->extraCashbackEnd =
            args.number(QStringLiteral("extraCashbackEnd"), activity->extraCashbackEnd, 0, kLatest);
        // Pairs each key with a pointer to its field, so both decimals share one loop and the
        // write through the pointer lands in the activity itself.
        for (const auto& [key, field] : {std::pair{QStringLiteral("cap"), &activity->cap},
                                         std::pair{QStringLiteral("factor"), &activity->factor}}) {
            if (!args.has(key))
                continue;
            const std::optional<ExactDecimal> value = ExactDecimal::parse(args.text(key));
            if (!value)
                args.reject(key + QStringLiteral(" must be a decimal number"));
            else
                *field = *value;
        }
        // The second check catches what was read since the first: bad times, a bad cap or a bad
        // factor. Nothing has been saved yet.
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        if (!desk->store().saveActivity(*activity))
            return HttpResponse::failure(500, QStringLiteral("The activity could not be changed"));
        return HttpResponse::envelope(
            QJsonObject{{QStringLiteral("kind"), activity->kind}, {QStringLiteral("enabled"), activity->enabled}});
    });
    control.post(prefix + QStringLiteral("transfer"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (userId.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        // The 0 only holds the place of the next transfer time, which is worked out in the next
        // statement. The members are filled by position, so their order must match TransferOffer.
        PayStore::TransferOffer offer{args.text(QStringLiteral("cashBonus"), QStringLiteral("0")),
                                      args.text(QStringLiteral("lossMoney"), QStringLiteral("0")), 0,
                                      args.text(QStringLiteral("ratio"))};
        // The caller gives a delay in milliseconds, and the stored value is the moment it ends;
        // calcTransferInfo turns it back into a remaining time. The limit of 365 days is
        // 31536000000, too large for a 32-bit int, so the LL suffix is needed to multiply in 64
        // bits.
        offer.nextTransferAt = QDateTime::currentMSecsSinceEpoch()
                               + args.number(QStringLiteral("nextTime"), 0, 0, 365LL * 24 * 3600 * 1000);
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        if (!desk->store().saveTransferOffer(userId, offer))
            return HttpResponse::failure(500, QStringLiteral("The transfer offer could not be kept"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("feedback"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        // The way to read back what /front/common/feedback stored for a user.
        return HttpResponse::envelope(desk->store().feedback(args.text(QStringLiteral("userId"))));
    });
}

} // namespace

// Creates the single desk that all the route groups share, and links its credits to the push
// gateway before any route is registered.
void registerPayApi(SandboxServer& server) {
    auto* desk = new DepositDesk(server.database(), server.tradingAccounts(), &server);
    SandboxServer* srv = &server;
    // Passing the desk as the context object ties the connection to its lifetime.
    QObject::connect(desk, &DepositDesk::credited, desk, [srv](const QString& userId, const QJsonObject& push) {
        // The gateway is looked up at each credit and not once at registration. If there is none
        // at that moment, the push is dropped and the deposit itself is not affected.
        if (PushGateway* gateway = srv->pushGateway())
            gateway->send(userId, push);
    });
    registerChannels(server, desk);
    registerOrders(server, desk);
    registerCards(server, desk);
    registerUsdt(server, desk);
    registerCashier(server, desk);
    registerActivity(server, desk);
    registerPayControl(server, desk);
}

} // namespace sandbox
