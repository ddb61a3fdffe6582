/*
 * Connects the reward routes to one BonusDesk, which all handlers share and which lives as long as
 * they do. A request has its parameters checked here, the desk does the work, and the answer is
 * wrapped in an envelope, with coupon and task texts translated on the way out. Changes travel the
 * other way: the desk and the trading engine report them, and they are published to the user
 * through the market simulator. The control routes at the end use the same desk, so what they
 * grant or claim shows up in the app's own routes.
 */
#include "sandbox/endpoints/api/BonusApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/endpoints/api/ServerTexts.h"
#include "sandbox/desks/bonus/BonusDesk.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/TradingEngine.h"


#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sandbox {
namespace {

// The figure is repeated in the text of badPaging, so the two must change together.
constexpr int kLargestBonusPage = 100;

QString bonusParam(const HttpRequest& request, const char* name) {
    return request.params.value(QString::fromLatin1(name)).toString();
}

// pageNum and pageSize, both 1 or more (the size at most 100); none when they are not.
std::optional<std::pair<int, int>> bonusPaging(const HttpRequest& request) {
    // toInt clears these for a missing parameter too, so a request without paging is refused
    // instead of getting a default page.
    bool pageOk = false;
    bool sizeOk = false;
    const int pageNo = bonusParam(request, "pageNum").toInt(&pageOk);
    const int pageSize = bonusParam(request, "pageSize").toInt(&sizeOk);
    if (!pageOk || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > kLargestBonusPage)
        return std::nullopt;
    return std::pair{pageNo, pageSize};
}

HttpResponse badPaging() {
    return HttpResponse::failure(400, QStringLiteral("pageNum and pageSize must be 1 or more (pageSize at most 100)"));
}

// A coupon's name and conditions in the app's language (the request's device header).
QJsonObject couponInLanguage(QJsonObject coupon, const HttpRequest& request) {
    const QString language = ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
    // insert replaces the value under the same key, so the coupon keeps its shape and only these
    // two texts change.
    for (const QString& key : {QStringLiteral("name"), QStringLiteral("conditionDescribe")})
        coupon.insert(key, ServerTexts::translate(coupon.value(key).toString(), language));
    return coupon;
}

// A page of coupons, each in the app's language.
QJsonObject couponsInLanguage(QJsonObject page, const HttpRequest& request) {
    // This is a copy of the page's array. The loop writes through QJsonValueRef into the copy, and
    // the page shows the translated coupons only once the list is inserted again below.
    QJsonArray list = page.value(QStringLiteral("list")).toArray();
    for (QJsonValueRef coupon : list)
        coupon = couponInLanguage(coupon.toObject(), request);
    page.insert(QStringLiteral("list"), list);
    return page;
}

// Turns a desk outcome into the HTTP answer: code 200 sends the data, and any other code goes out
// as a failure with the desk's own code and message. Exchange, join and both claim routes answer
// through it, so a refusal looks the same in each.
HttpResponse bonusAnswer(const BonusDesk::Outcome& outcome) {
    if (outcome.code != 200)
        return HttpResponse::failure(outcome.code, outcome.message);
    return HttpResponse::envelope(outcome.data);
}

} // namespace

void registerBonusApi(SandboxServer& server) {
    const auto desk = std::make_shared<BonusDesk>(server.database(), server.tradingAccounts());
    // Every change of a user's coupons and tasks goes to the user's topic, whatever made it:
    // the desk's own (a coupon given, claimed on any device), and what their statuses follow
    // (a deposit, a trade, the identity check, a loss protection paid).
    MarketSimulator* market = &server.market();
    // Captures only the market pointer, by value, so the copies kept by the desk and by the signal
    // connection still work after this function returns. The market simulator has to outlive both.
    const auto tell = [market](const QString& userId, const QString& couponId) {
        market->publishChange(userId, QStringLiteral("COUPON"), {{QStringLiteral("couponId"), couponId}});
    };
    desk->setCouponChanged(tell);
    // The trading engine is sender and context at once, so the connection ends with it. The signal
    // names no coupon, hence the empty couponId: the message says that something about the user's
    // coupons may have changed, not which one. The type "FUNDING" sends nothing.
    QObject::connect(&server.trading(), &TradingEngine::userObjectsChanged, &server.trading(),
                     [tell](const QString& userId, const QString& type) {
                         if (type != QLatin1String("FUNDING"))
                             tell(userId, QString());
                     });
    HttpRouter& api = server.api();
    // Builds a signed-in handler around a reader that takes the desk, user, page and size. The
    // paging is checked before the reader runs, so a reader gets a page of 1 or more and a size
    // from 1 to 100: pageNum=1 with pageSize=101 is answered by badPaging and the desk is not
    // asked.
    const auto paged = [desk](auto read) {
        return ApiEnvelope::signedIn([desk, read](HttpRequest& request) {
            const auto paging = bonusPaging(request);
            if (!paging)
                return badPaging();
            return HttpResponse::envelope(read(*desk, ApiEnvelope::userId(request), paging->first, paging->second));
        });
    };
    api.get(QStringLiteral("/activity/bonus/bonusInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return HttpResponse::envelope(desk->bonusInfo(ApiEnvelope::userId(request)));
    }));
    api.post(QStringLiteral("/activity/bonus/bonusExchange"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return bonusAnswer(desk->exchange(ApiEnvelope::userId(request)));
    }));
    // The handlers keep the server rather than its port, so the port is read when a request comes
    // in and not when the routes are registered.
    SandboxServer* host = &server;
    api.get(QStringLiteral("/activity/bonus/recommendTask"), ApiEnvelope::signedIn([desk, host](HttpRequest& request) {
        // The tasks' names are written in the app's language.
        const QString language = ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
        QJsonArray tasks = desk->recommendTasks(ApiEnvelope::userId(request), requestBaseUrl(request, host->port()));
        for (QJsonValueRef task : tasks) {
            // toObject gives a copy, so the translated task has to be assigned back to the array
            // element.
            QJsonObject named = task.toObject();
            named.insert(QStringLiteral("name"), ServerTexts::translate(named.value(QStringLiteral("name")).toString(), language));
            task = named;
        }
        return HttpResponse::envelope(tasks);
    }));
    api.post(QStringLiteral("/activity/bonus/bonusRecord"),
             paged([](BonusDesk& d, const QString& user, int page, int size) { return d.bonusRecords(user, page, size); }));
    api.post(QStringLiteral("/activity/bonus/exchangeRecord"),
             paged([](BonusDesk& d, const QString& user, int page, int size) { return d.exchangeRecords(user, page, size); }));
    api.get(QStringLiteral("/activity/bonus/friendHelpDetail"),
            paged([](BonusDesk& d, const QString& user, int page, int size) { return d.friendHelpDetail(user, page, size); }));
    // Registers two routes with one handler body: archive is captured by value, false for
    // available and true for archive. A reader passed to paged does not receive the request, whose
    // device header is needed for the coupon's language, so the paging is checked here instead.
    for (const bool archive : {false, true})
        api.get(archive ? QStringLiteral("/redpackage/archive") : QStringLiteral("/redpackage/available"),
                ApiEnvelope::signedIn([desk, archive](HttpRequest& request) {
                    const auto paging = bonusPaging(request);
                    if (!paging)
                        return badPaging();
                    return HttpResponse::envelope(couponsInLanguage(
                        desk->coupons(ApiEnvelope::userId(request), archive, paging->first, paging->second), request));
                }));
    api.get(QStringLiteral("/redpackage/detail"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        // The lookup takes the user as well as the id, and an empty result becomes a 400 before
        // anything is translated.
        const std::optional<QJsonObject> coupon = desk->coupon(ApiEnvelope::userId(request), bonusParam(request, "id"));
        return coupon ? HttpResponse::envelope(couponInLanguage(*coupon, request))
                      : HttpResponse::failure(400, QStringLiteral("Unknown coupon"));
    }));
    api.get(QStringLiteral("/redpackage/canReceive"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("canReceive"), desk->canReceive(ApiEnvelope::userId(request))}});
    }));
    api.post(QStringLiteral("/redpackage/get"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return bonusAnswer(desk->claim(ApiEnvelope::userId(request), bonusParam(request, "id")));
    }));
    api.get(QStringLiteral("/association/list"), [desk, host](HttpRequest& request) {
        return HttpResponse::envelope(desk->groups(ApiEnvelope::userId(request), requestBaseUrl(request, host->port())));
    });
    api.post(QStringLiteral("/association/join"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return bonusAnswer(desk->joinGroup(ApiEnvelope::userId(request), bonusParam(request, "associationId")));
    }));
    // A coupon the user claims on another device: the same rules as the app's own claim.
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("bonus/claim"), [desk](HttpRequest& request) {
        // reject does not leave the handler. The refusal is picked up by the ok() check below,
        // which has to stay ahead of the call to the desk.
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const QString id = args.text(QStringLiteral("id"));
        if (userId.isEmpty() || id.isEmpty())
            args.reject(QStringLiteral("userId and id are required"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        return bonusAnswer(desk->claim(userId, id));
    });
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("bonus/coupon"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const QString name = args.text(QStringLiteral("name"));
        // A request that leaves out rewardMoney grants a coupon of 5.00.
        const QString money = args.text(QStringLiteral("rewardMoney"), QStringLiteral("5.00"));
        if (userId.isEmpty() || name.isEmpty())
            args.reject(QStringLiteral("userId and name are required"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        // The desk reports a refused grant with an empty id, so the id must be tested before it is
        // sent as a success.
        const QString id = desk->grantCoupon(userId, name, money);
        if (id.isEmpty())
            return HttpResponse::failure(400, QStringLiteral("The coupon was not given: rewardMoney must be above 0"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("id"), id}});
    });
}

} // namespace sandbox
