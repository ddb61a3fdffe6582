#pragma once

// The trading-account manager's submission of orders: the checks before sending (signed
// in, enough free margin, the confirmation of version "old"), the sending of a market or
// pending order through the trade service, and the handling of the answer (feedback,
// refresh of positions and capital and "kSubmitOrderSuccessNotification" by the order desk
// (trade/core/desk/OrderDesk.h), the "submit_order" analytics event and the app event
// "fb_mobile_add_payment_info"). Codes 803 (not enough free margin) and 811 (a demo
// account's limit of one kind of contract) have their own alerts.
//
// A draft is sent once at a time: submitting a draft whose order is still waiting for
// its answer sends nothing. Each confirmation carries its key (OVRINIdempotencyKeyzqv);
// the draft's order keeps it until the server has told what became of it, and a
// confirmation meanwhile sends that order again as it was first sent. An order whose
// answer was lost is asked about before anything is told: placed, the success toast says
// "Your order was placed" with what the server booked; else the sheet tells that nothing
// was sent, or that it is not known yet. Main thread.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {
class ViewController;
}

// One order handed to the submission.
struct OrderSubmission {
    OVRINSubmitModelPtr draft;
    QString margin;                                 // the margin the order needs, exact decimal text
    QString followOrderId;                          // the copied order's id; empty for an own order
    QString userRedpackageIds;                      // the chosen coupon's id; empty without one
    bool autoFollow = false;                        // the user's quick-follow setting (carried, not used)
    QString version;                                // the entry point: "new", "living", "analyze", "follow", "old"
    platform::ViewController* controller = nullptr; // shows the feedback; held until the answer
    // Where the loading indicator and a refusal's message show while the order is out (a
    // sheet kept open until the answer); null: the controller's view.
    QPointer<QWidget> messageView;
    // First on every answer, 811 too, before the feedback is shown.
    std::function<void(const OVRINResponseResultzqv& result)> onAnswerBlock;
    // After the answer was handled (not for 811).
    std::function<void(const OVRINResponseResultzqv& result)> onCompletionBlock;
    // After the success toast's positions link was opened.
    std::function<void()> onGotoRecorderBlock;
};

// Signed in: true. Otherwise the sign-in page opens from the controller.
bool ovrin_checkAndHandleEnableSubmit(OVRINTradeAccountManagerzqv& manager, platform::ViewController* controller);
// The margin fits the free margin (equal fits; a missing free margin counts as 0),
// compared exactly. Otherwise the insufficient-funds alert shows on the controller.
bool ovrin_checkMargin(OVRINTradeAccountManagerzqv& manager, const QString& margin,
                       platform::ViewController* controller);
void ovrin_showInsufficientAmountAlertOnController(OVRINTradeAccountManagerzqv& manager,
                                                   platform::ViewController* controller);
// A pending draft, or quick open switched on: runs the callback at once and answers
// true. Otherwise shows the confirmation sheet, whose confirm runs the callback.
bool ovrin_checkEnableQuickSubmit(OVRINTradeAccountManagerzqv& manager, const OVRINSubmitModelPtr& draft,
                                  platform::ViewController* controller, std::function<void()> completion);
// Whether submit() would send the order at once: signed in, the margin fits and no
// confirmation sheet is asked for. Shows nothing.
bool canSendAtOnce(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission);
// Whether an answer ends a sheet kept open while its order was out: success, or a
// refusal the submission tells by an alert of its own on the page (803, 811).
bool answerClosesOrderSheet(const OVRINResponseResultzqv& result);
// Checks, confirms when asked, sends and reports (see above).
void submit(OVRINTradeAccountManagerzqv& manager, OrderSubmission submission);
// Whether the draft's order is waiting for its answer.
bool isSubmitting(const OVRINSubmitModelPtr& draft);
