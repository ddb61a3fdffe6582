/*
 * Puts the referral desk behind HTTP: the handlers take the user and the parameters from the
 * request, ask one shared InviteDesk and turn its answer into the response envelope. Paged reads
 * go through a common wrapper that checks pageNo and pageSize before the desk is asked. A change
 * that succeeds is also published as an INVITE change through the market simulator, so a handler
 * that changes something has to tell as well as answer. The handlers hold the desk by shared
 * pointer, but the market, the host and the user store by plain pointers taken from the server,
 * which has to outlive them.
 */
#include "sandbox/endpoints/api/InviteApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/desks/invite/InviteDesk.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/transport/http/ControlArgs.h"

#include <QUuid>

#include <memory>

namespace sandbox {
namespace {

// Largest pageSize a request may ask for: 10000 passes, 10001 is answered with 400. pageNo is
// bounded only by what fits an int.
constexpr int kLargestInvitePage = 10000;

// A parameter that was not sent comes back as an empty string, so the callers cannot tell it from
// one sent empty.
QString inviteParam(const HttpRequest& request, const char* name) {
    return request.params.value(QString::fromLatin1(name)).toString();
}

// pageNo and pageSize, both 1 or more; none when they are not.
std::optional<std::pair<int, int>> invitePaging(const HttpRequest& request) {
    bool pageOk = false;
    bool sizeOk = false;
    const int pageNo = inviteParam(request, "pageNo").toInt(&pageOk);
    const int pageSize = inviteParam(request, "pageSize").toInt(&sizeOk);
    // toInt gives 0 and a false flag for missing text, for text that is no number and for a number
    // too large for an int. So pageNo=2 with pageSize=20 gives the pair (2, 20), while pageNo=0 or
    // pageSize=abc gives none.
    if (!pageOk || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > kLargestInvitePage)
        return std::nullopt;
    return std::pair{pageNo, pageSize};
}

HttpResponse badInvitePaging() {
    return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be 1 or more"));
}

// The desk reports success as 200; with another code the desk's own code and message become the
// failure answer and the data is left out.
HttpResponse inviteAnswer(const InviteDesk::Outcome& outcome) {
    if (outcome.code != 200)
        return HttpResponse::failure(outcome.code, outcome.message);
    // An outcome without data holds an undefined value. It is turned into an explicit null because
    // Qt's JSON objects drop a key that is set to undefined.
    return HttpResponse::envelope(outcome.data.isUndefined() ? QJsonValue(QJsonValue::Null) : outcome.data);
}

} // namespace

// The routes, the control endpoint and the signal handler share the one desk made here; it lives
// until the last lambda that captured it is gone.
void registerInviteApi(SandboxServer& server) {
    const auto desk = std::make_shared<InviteDesk>(server.database(), server.tradingAccounts());
    // Every change of an inviter's referral rewards goes to the inviter's topic, whatever
    // made it: a friend bound, a friend's step (the identity check, a deposit, lots traded:
    // the friend's trading objects changed), a reminder or a reward claimed on any device.
    MarketSimulator* market = &server.market();
    // The first id is the user whose topic gets the change, the second the friend it is about; the
    // second is empty when the change concerns no single friend.
    const auto tell = [market](const QString& inviterId, const QString& inviteeId) {
        market->publishChange(inviterId, QStringLiteral("INVITE"), {{QStringLiteral("inviteeId"), inviteeId}});
    };
    // The engine is both the sender and the context object, so the connection ends with it. The
    // captured copy of the pointer keeps the desk alive until then.
    QObject::connect(&server.trading(), &TradingEngine::userObjectsChanged, &server.trading(),
                     [desk, tell](const QString& userId, const QString&) {
                         // The signal comes for invited and uninvited users alike; an empty
                         // inviter means that there is nobody to tell.
                         if (const QString inviter = desk->inviterOf(userId); !inviter.isEmpty())
                             tell(inviter, userId);
                     });
    // The user's own rewards moved: told to the user, for the user's other devices.
    const auto answerTold = [tell](const QString& userId, const QString& inviteeId, const InviteDesk::Outcome& outcome) {
        // Only code 200 sends the event; a refused claim or reminder is answered without one.
        if (outcome.code == 200)
            tell(userId, inviteeId);
        return inviteAnswer(outcome);
    };
    HttpRouter& api = server.api();
    // Kept as a pointer so that the port is asked for at each request, not at registration: the
    // invite link then follows the port the server has at that moment.
    SandboxServer* host = &server;
    // Wraps a paged read. Sign-in is checked first, then the paging, and only then is the reader
    // called, with a page and a size already known to be in range. The reader gets the desk as an
    // argument, so the lambdas passed in need no capture.
    const auto paged = [desk](auto read) {
        return ApiEnvelope::signedIn([desk, read](HttpRequest& request) {
            const auto paging = invitePaging(request);
            if (!paging)
                return badInvitePaging();
            return read(*desk, request, paging->first, paging->second);
        });
    };
    api.get(QStringLiteral("/activity/invite/inviterData"), ApiEnvelope::signedIn([desk, host](HttpRequest& request) {
        return HttpResponse::envelope(desk->inviterData(ApiEnvelope::userId(request), requestBaseUrl(request, host->port())));
    }));
    api.get(QStringLiteral("/activity/invite/bindInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        const std::optional<QJsonObject> info = desk->bindInfo(ApiEnvelope::userId(request));
        return HttpResponse::envelope(info ? QJsonValue(*info) : QJsonValue(QJsonValue::Null));
    }));
    api.get(QStringLiteral("/activity/invite/redPackage"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return HttpResponse::envelope(desk->redPackages(ApiEnvelope::userId(request)));
    }));
    api.post(QStringLiteral("/activity/invite/bindInviter"), ApiEnvelope::signedIn([desk, tell, market](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        const InviteDesk::Outcome bound = desk->bind(userId, inviteParam(request, "inviteCode"));
        if (bound.code == 200) {
            // The inviter is asked for after the binding, because the request carries only the
            // invite code; before the binding the desk has no inviter for this user.
            tell(desk->inviterOf(userId), userId);
            // The binding gave the invitee the invited friends' coupon.
            market->publishChange(userId, QStringLiteral("COUPON"));
        }
        return inviteAnswer(bound);
    }));
    api.get(QStringLiteral("/activity/invite/historyStatistics"),
            paged([](InviteDesk& d, HttpRequest& request, int page, int size) {
                return HttpResponse::envelope(d.historyStatistics(ApiEnvelope::userId(request), page, size));
            }));
    api.get(QStringLiteral("/activity/invite/rewardFlow"), paged([](InviteDesk& d, HttpRequest& request, int page, int size) {
                return HttpResponse::envelope(
                    d.rewardFlow(ApiEnvelope::userId(request), inviteParam(request, "yearMonth"), page, size));
            }));
    api.get(QStringLiteral("/activity/invite/rewardFlowBroadcast"),
            paged([](InviteDesk& d, HttpRequest&, int page, int size) {
                return HttpResponse::envelope(d.rewardFlowBroadcast(page, size));
            }));
    api.get(QStringLiteral("/activity/invite/monthInviterInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        return HttpResponse::envelope(desk->monthInviterInfo(ApiEnvelope::userId(request)));
    }));
    api.get(QStringLiteral("/activity/invite/monthInviteesList"),
            paged([](InviteDesk& d, HttpRequest& request, int page, int size) {
                // The desk judges sortType and yearMonth itself and gives none when it does not
                // accept them, which becomes the 400 below.
                const std::optional<QJsonObject> list =
                    d.monthInvitees(ApiEnvelope::userId(request), inviteParam(request, "sortType"),
                                    inviteParam(request, "yearMonth"), page, size);
                return list ? HttpResponse::envelope(*list)
                            : HttpResponse::failure(400, QStringLiteral("sortType or yearMonth (yyyy-MM) is not valid"));
            }));
    api.post(QStringLiteral("/activity/invite/receiveCash"), ApiEnvelope::signedIn([desk, answerTold](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        // The friend's id stays empty in the event: the cash is for the month's friends together,
        // not for one of them.
        return answerTold(userId, QString(), desk->receiveCash(userId));
    }));
    api.get(QStringLiteral("/activity/invite/inviteesList"),
            paged([](InviteDesk& d, HttpRequest& request, int page, int size) {
                return HttpResponse::envelope(
                    d.invitees(ApiEnvelope::userId(request), inviteParam(request, "inviteProgressType"), page, size));
            }));
    api.post(QStringLiteral("/activity/invite/remindProgress"), ApiEnvelope::signedIn([desk, answerTold](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        const QString invitee = inviteParam(request, "inviteesId");
        return answerTold(userId, invitee, desk->remind(userId, invitee, inviteParam(request, "inviteesRemindType")));
    }));
    api.post(QStringLiteral("/activity/invite/getRedPackage"), ApiEnvelope::signedIn([desk, answerTold](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        const QString invitee = inviteParam(request, "inviteesId");
        return answerTold(userId, invitee, desk->getRedPackage(userId, invitee, inviteParam(request, "redPackageId")));
    }));
    // A friend registers with the user's invite code: a new user bound to the inviter.
    UserStore* users = &server.tradingAccounts().users();
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("invite/friend"), [desk, users, tell](HttpRequest& request) {
        ControlArgs args(request);
        const QString inviterId = args.text(QStringLiteral("inviterId"));
        // Problems are gathered in args and looked at once, after both arguments are read; no user
        // is created before that check.
        if (inviterId.isEmpty() || !users->findById(inviterId))
            args.reject(QStringLiteral("inviterId must be a user"));
        const QString nickname = args.text(QStringLiteral("nickname"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        UserStore::User fields;
        // The random id makes each friend's address different, so this endpoint can be called
        // repeatedly. Id128 writes it as 32 hex digits without braces or hyphens.
        fields.email = QStringLiteral("friend-%1@example.test").arg(QUuid::createUuid().toString(QUuid::Id128));
        fields.nickname = nickname;
        const std::optional<UserStore::User> friendUser = users->create(fields);
        if (!friendUser)
            return HttpResponse::failure(500, QStringLiteral("The friend could not be stored"));
        // The friend has to be stored first, since the binding needs its id. The inviter's id is
        // turned into the invite code so that the friend goes through the same bind as a user who
        // enters the code.
        const InviteDesk::Outcome bound = desk->bind(friendUser->id, desk->codeOf(inviterId));
        if (bound.code != 200)
            return HttpResponse::failure(bound.code, bound.message);
        tell(inviterId, friendUser->id);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("userId"), friendUser->id}});
    });
}

} // namespace sandbox
