/*
 * Turns the bodies of the user's topic into typed messages and passes them to the installed
 * handlers. read() parses a body and gives it to take(), which checks the user, then picks a
 * branch by the record's type. A closed account ends the session, the listed object types go to
 * their handlers, and what remains is treated as a trade result, handled first and then shown as a
 * toast. Handlers must be installed before messages arrive, or those messages are dropped.
 */
#include "market/core/usertopic/UserTopic.h"

#include "config/ConfigHooks.h"
#include "foundation/util/NoticePresenter.h"
#include "platform/core/Log.h"
#include "platform/core/ModelJson.h"
#include "ui/base/KitHooks.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QUrl>

namespace {

const QString kUserTopicCategory = QStringLiteral("market");

// The types of the messages that are no trade result, and show no toast.
constexpr const char* kAccountsType = "ACCOUNT";
constexpr const char* kIdentityType = "IDENTITY";
constexpr const char* kOrdersType = "ORDER";
constexpr const char* kFundingType = "FUNDING";
constexpr const char* kFundsType = "FUNDS";
constexpr const char* kMessagesType = "MESSAGE";
constexpr const char* kAlertsType = "ALARM";
constexpr const char* kCouponsType = "COUPON";
constexpr const char* kReferralsType = "INVITE";

// The toast style of a trade result's kind.
ToastStyle userTopicToastStyle(const QString& kind) {
    if (kind == QLatin1String("SL") || kind == QLatin1String("TP"))
        return ToastStyle::StopLossTakeProfit;
    if (kind == QLatin1String("STOP_OUT"))
        return ToastStyle::ForcedClose;
    if (kind == QLatin1String("MARGIN_CALL"))
        return ToastStyle::MarginCall;
    if (kind == QLatin1String("FAIL"))
        return ToastStyle::Error;
    // Reached by "SUCCESS" and also by any kind not named above, since unknown types arrive here
    // as trade results.
    return ToastStyle::Check;
}

// Links of the app's own router; anything else a pushed record carries is not opened.
bool isUserTopicRouterLink(const QString& link) {
    // QUrl gives the scheme in lower case, so capitals in a link do not matter; an empty link has
    // an empty scheme and is refused.
    const QString scheme = QUrl(link).scheme();
    return scheme == QLatin1String("ovrin") || scheme == QLatin1String("tradix");
}

// Calling an empty std::function throws, so a handler not yet installed is skipped here.
template <class Message, class Handler>
void handOn(const Handler& handler, const Message& message) {
    if (handler)
        handler(message);
}

} // namespace

UserTopic& UserTopic::shared() {
    // Never deleted, so it outlives the static market socket, whose destructor still takes the
    // link down through shared() at exit.
    static UserTopic* topic = new UserTopic;
    return *topic;
}

void UserTopic::read(const QString& body) {
    const std::optional<OVRINLatestClosePositionModel> record = platform::modelFromJsonText<OVRINLatestClosePositionModel>(body);
    if (!record) {
        platform::Log::warn(kUserTopicCategory, QStringLiteral("user topic message is not a JSON object; dropped"));
        return;
    }
    take(*record);
}

void UserTopic::take(const OVRINLatestClosePositionModel& record) {
    const QString signedIn = ConfigHooks::currentIsLogin() ? ConfigHooks::currentUserId() : QString();
    // A record without a user id is accepted for whoever is signed in; with "7" signed in, one for
    // "9" is dropped. While signed out, everything is dropped.
    if (signedIn.isEmpty() || (!record.userId.isEmpty() && record.userId != signedIn)) {
        platform::Log::warn(kUserTopicCategory, QStringLiteral("user topic message for another user; dropped"));
        return;
    }
    const QString& type = record.type;
    // The user's account was closed (its deletion approved): the session ends here, told why.
    if (type == QLatin1String(OVRINUserManagerzqv::kAccountClosedReason)) {
        auto& users = OVRINUserManagerzqv::sharedManager();
        users.ovrin_sessionRejected(users.token(), type);
        return;
    }
    // This and the branches below return, which keeps their messages away from the toast at the
    // end.
    if (type == QLatin1String(kAccountsType))
        return handOn(m_handlers.accountsChanged, user_topic::AccountsChanged{record.accountId});
    if (type == QLatin1String(kIdentityType))
        return handOn(m_handlers.identityChanged, user_topic::IdentityChanged{record.status});
    if (type == QLatin1String(kOrdersType))
        return handOn(m_handlers.ordersChanged, user_topic::OrdersChanged{record.accountId, record.orderId});
    if (type == QLatin1String(kFundingType))
        return handOn(m_handlers.fundingChanged, user_topic::FundingChanged{record.orderNo, record.status});
    if (type == QLatin1String(kFundsType))
        return handOn(m_handlers.fundsMoved, user_topic::FundsMoved{record.accountId});
    if (type == QLatin1String(kMessagesType))
        return handOn(m_handlers.messagesChanged, user_topic::MessagesChanged{record.messageType});
    if (type == QLatin1String(kAlertsType))
        return handOn(m_handlers.alertsChanged, user_topic::AlertsChanged{record.alarmId});
    if (type == QLatin1String(kCouponsType))
        return handOn(m_handlers.couponsChanged, user_topic::CouponsChanged{record.couponId});
    if (type == QLatin1String(kReferralsType))
        return handOn(m_handlers.referralsChanged, user_topic::ReferralsChanged{record.inviteeId});
    // Filled by position: the order must match the fields of TradeResult, as swapped strings would
    // still compile.
    const user_topic::TradeResult result{type, record.title, record.content, record.link, record.accountId, record.orderId};
    // What the result changed shows at once, not at the next refresh.
    handOn(m_handlers.tradeResult, result);
    showTradeResult(result);
}

void UserTopic::showTradeResult(const user_topic::TradeResult& result) {
    // Copied because the tap comes after this call, when the caller's result is gone.
    const QString link = result.link;
    notice::showToast(userTopicToastStyle(result.kind), result.title, result.text, [this, link] {
        // The handler is looked up at the tap, not when the toast is shown; when it returns true,
        // the link stays closed.
        if (m_handlers.tradeResultTapped && m_handlers.tradeResultTapped())
            return;
        if (isUserTopicRouterLink(link))
            KitHooks::openURLString(link, nullptr);
    });
}
