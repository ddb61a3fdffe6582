#pragma once

// The two actions of copy trading that the rest of the app starts, and whether the
// signed-in user is a genius:
//   - copying ("following") a published order: the copy entry flow checks sign-in, the
//     order's market hours and the trading account, explains copying once per
//     installation, then opens the copy sheet;
//   - publishing an open position of the user's for others to copy, after a confirmation.
// The manager decides; what it shows (the alerts, the copy sheet, the spinner) the
// copy-trading screens show through the presenter they install at start-up. Until then
// the flows are only logged. Main thread.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/util/InstalledPresenter.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class ViewController;
}

// The copy sheet's opening: a market order on the published order's symbol and side.
struct GeniusFollowRequest {
    QString symbolCode;
    OrderSide side = OrderSide::Buy;
    QString lots;
    QString takeProfit;    // null: none given
    QString stopLoss;      // null: none given
    QString followOrderId;
};

// What the copy-trading flows show, over the controller they were started from (none: the
// top screen). The copy-trading screens install theirs at start-up.
class OVRINGeniusPresenter : public InstalledPresenter<OVRINGeniusPresenter> {
public:
    virtual ~OVRINGeniusPresenter() = default;
    // The symbol's market is closed: the alert with its next opening (nothing for 0).
    virtual void showMarketClosed(qint64 nextOpenTime, platform::ViewController* controller) = 0;
    // Whether the current trading account may submit; when not, the trading side has
    // already sent the user on (to sign in).
    virtual bool ovrin_checkAndHandleEnableSubmit(platform::ViewController* controller) = 0;
    // The explanation of copying; `closed` runs once when it has closed, however closed.
    virtual void showFollowExplanation(platform::ViewController* controller, std::function<void()> closed) = 0;
    // The copy sheet.
    virtual void showFollowSheet(platform::ViewController* controller, const GeniusFollowRequest& request) = 0;
    // Asks whether to publish the position; `confirmed` runs on "publish", nothing on
    // cancel.
    virtual void showPublishConfirmation(platform::ViewController* controller, std::function<void()> confirmed) = 0;
    // A spinner over the controller while a request runs, and its end.
    virtual void showBusy(platform::ViewController* controller, bool busy) = 0;
};

class OVRINGeniusManagerzqv {
public:
    // User defaults: true once the explanation of copying has been closed.
    static inline const QString kGeniusFollowAlertKey = QStringLiteral("kGeniusFollowAlertKey");

    // The signed-in user's genius status; false when signed out or not loaded.
    static bool isGenius();

    // POST "/follow/order/publishOrder" with the order id and the current account.
    static void publish(const QString& orderId, std::function<void(const OVRINResponseResultzqv& result)> completionBlock);
    // Asks, then publishes with a spinner over the controller and hands the answer to the
    // completion (which shows the result). Cancelling sends and calls nothing.
    static void ovrin_showPublishAlert(platform::ViewController* controller, const QString& orderId,
                                       std::function<void(const OVRINResponseResultzqv& result)> completionBlock);

    // The copy entry flow for the published order on the side with the
    // lots, from the controller. Signed out: the sign-in page, and the copy taken up again
    // once the user has signed in and the controller is back on top. Market closed: its alert.
    // A trading account that may not submit: the trading side's own handling. Then, the
    // first time on this installation, the explanation (after the current main-loop
    // pass), and the copy sheet once it has closed; later the copy sheet at once.
    static void follow(platform::ViewController* controller, const OVRINGeniusFollowListModelzqv& followModel,
                       OrderSide side, const QString& volume);
};
