#pragma once

#include "foundation/livestate/LiveLink.h"
#include "market/core/model/OVRINLatestClosePositionModel.h"
#include "market/core/usertopic/UserTopicMessages.h"

#include <QString>
#include <functional>

// The one reader of the signed-in user's own topic ("/topic/login_<id>" of the market
// socket, which keeps the subscription and hands every message on). Each body becomes one
// typed message of its kind (UserTopicMessages.h), handed to the live state of that kind
// through the handler its core installs at start-up. A message for another user than the
// signed-in one is dropped; a body that is not a JSON object is dropped with a log line. A
// trade result also shows its toast; the account's closing ends the session.
//
// Its link (a LiveLink) is up while the topic is subscribed on a connected socket: the live
// states of the user's objects follow it, stale while it is down and read again when it is
// back. Main thread only.
class UserTopic {
public:
    // Who takes each kind, installed at start-up (ovrin_installTradeHooks,
    // ovrin_installFundingOrderHooks, ovrin_installTradeHistoryHooks,
    // ovrin_installMessageCentreHooks, ovrin_installPriceAlertHooks, ovrin_installCouponHooks,
    // ovrin_installReferralHooks). Until installed a
    // kind's messages are dropped (a trade result still shows its toast).
    struct Handlers {
        std::function<void(const user_topic::TradeResult&)> tradeResult;
        std::function<void(const user_topic::AccountsChanged&)> accountsChanged;
        std::function<void(const user_topic::IdentityChanged&)> identityChanged;
        std::function<void(const user_topic::OrdersChanged&)> ordersChanged;
        std::function<void(const user_topic::FundingChanged&)> fundingChanged;
        std::function<void(const user_topic::FundsMoved&)> fundsMoved;
        std::function<void(const user_topic::MessagesChanged&)> messagesChanged;
        std::function<void(const user_topic::AlertsChanged&)> alertsChanged;
        std::function<void(const user_topic::CouponsChanged&)> couponsChanged;
        std::function<void(const user_topic::ReferralsChanged&)> referralsChanged;
        // A trade result's toast was tapped: true when a screen took it (the closed deals on
        // screen), so that the result's link is not opened.
        std::function<bool()> tradeResultTapped;
    };

    static UserTopic& shared();

    Handlers& handlers() { return m_handlers; }
    LiveLink& link() { return m_link; }

    // One body of the topic, as the socket received it.
    void read(const QString& body);
    // One message, read.
    void take(const OVRINLatestClosePositionModel& record);

private:
    UserTopic() = default;
    void showTradeResult(const user_topic::TradeResult& result);

    Handlers m_handlers;
    LiveLink m_link;
};
