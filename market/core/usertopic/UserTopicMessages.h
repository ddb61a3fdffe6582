#pragma once

#include <QString>
#include <QtGlobal>

// The messages of the signed-in user's own topic ("/topic/login_<id>"), one type per kind of
// the user's server objects. The topic's reader (UserTopic) makes them from the bodies it is
// handed, and each goes to the live state of its kind; no other code reads the bodies.
namespace user_topic {

// A trade result: a position opened or closed (by the user, at a stop, at the stop-out, by
// the server), a pending order filled or cancelled by the server, a margin call. Its kind is
// the result's type ("SUCCESS", "FAIL", "SL", "TP", "MARGIN_CALL", "STOP_OUT"); its title and
// text are shown as a toast, whose tap opens the link. It changes the positions, the pending
// orders, the capital, the closed deals and the fund flow.
struct TradeResult {
    QString kind;
    QString title;
    QString text;
    QString link;
    QString accountId;
    qint64 orderId = 0;
};

// The user's trading accounts changed: one opened, extended, reset, its leverage changed.
struct AccountsChanged {
    QString accountId;
};

// The user's identity check changed status (sent, approved, rejected).
struct IdentityChanged {
    QString status;
};

// An order of the user changed on the server, whatever made it (placed, changed or
// cancelled on any device, filled, its stops set, opened or closed).
struct OrdersChanged {
    QString accountId;
    qint64 orderId = 0;
};

// A funding order of the user (a deposit, a remittance, a USDT order, a withdrawal) changed
// status, by whatever cause (the provider, the back office, the user on any device).
struct FundingChanged {
    QString orderNo;
    QString status;
};

// Money moved on a trading account of the user (a deposit credited, a withdrawal booked, the
// back office's booking, a claimed loss protection, a rollover's swaps, a demo reset): its
// capital and fund flow changed.
struct FundsMoved {
    QString accountId;
};

// The user's messages of the message centre changed: one stored (by the back office, a fired
// price alert, a bonus credited), some read on any device, everything marked read. The
// category's code ("SYSTEM", "QUOTATION", "BONUS", "NOTICE"), or empty for any.
struct MessagesChanged {
    QString messageType;
};

// A price alert of the user changed on the server, whatever made it (added, changed, switched
// or deleted on any device, fired by the market).
struct AlertsChanged {
    QString alertId;
};

// A coupon or a bonus task of the user changed: one given (by the back office, an
// activity), claimed or used on any device, expired; a task's progress moved.
struct CouponsChanged {
    QString couponId;
};

// A referral reward of the user changed: a friend invited, a friend's step done (a first
// deposit, the identity approved), a reward claimed on any device.
struct ReferralsChanged {
    QString inviteeId;
};

} // namespace user_topic
