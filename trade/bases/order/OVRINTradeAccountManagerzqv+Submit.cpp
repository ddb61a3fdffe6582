/*
 * Takes an order from the submit tap to the feedback on its answer. submit checks login, then
 * margin, then asks for confirmation where one is needed, and sendSubmission hands the order to
 * the order desk. The answer comes back to a closure that first settles the draft's key and then
 * lets handleSubmitAnswer show the outcome and run the caller's callbacks. The state shared
 * between calls is the table in draftKeys, which stops a draft from being sent twice at once and
 * remembers an order whose outcome is unknown. canSendAtOnce, answerClosesOrderSheet and
 * isSubmitting let callers ask about these rules without setting anything off.
 */
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/ViewController.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/bases/order/OVRINOpenPositionSuccessAlertzqv.h"
#include "trade/bases/order/OVRINSubmitConfirmViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace {

// Leads to the alert that offers a deposit, and counts as an answer that closes the order sheet.
constexpr qint64 kInsufficientMarginCode = 803;
// Leads to the limit alert and also closes the order sheet, but ends the handling without
// onCompletionBlock.
constexpr qint64 kContractLimitCode = 811;
constexpr std::chrono::milliseconds kLimitAlertPopDelay{500};
const QString kPositionsLink = QStringLiteral("ovrin://qvx/app/main?tab=trade&type=hold");

// The confirmation keys of the drafts whose orders wait for their answer, or whose last
// order got no answer (kept for its resend).
QHash<const OVRINSubmitModelzqv*, OVRINIdempotencyKeyzqv>& draftKeys() {
    // Made at the first call and kept for the life of the process. The key is the address of the
    // draft object, so two drafts with equal contents are two separate orders. sendSubmission adds
    // entries, and its answer closure removes them.
    static QHash<const OVRINSubmitModelzqv*, OVRINIdempotencyKeyzqv> keys;
    return keys;
}

QString submitTradixLink(const QString& path) {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path);
}

// The amount as exact decimal text; a missing amount, or one that is no number, is 0.
QString submitAmountOrZero(const QString& text) {
    // Adding 0 sends the text through the decimal parser, which returns "NaN" for text it cannot
    // read. The caller can then compare the result without checking it first.
    const QString value = decimal::add(text, QStringLiteral("0"));
    return value == QLatin1String("NaN") ? QStringLiteral("0") : value;
}

// The controller a submission reports to, kept alive until its answer has been handled.
struct SubmissionHost {
    // Empty when there is no controller or when no shared_ptr owns it. In that case nothing keeps
    // the controller alive, and the guarded pointer below tells whether it still exists.
    std::shared_ptr<platform::ViewController> keep;
    QPointer<platform::ViewController> controller;
    // Not kept alive: if this view goes away before the answer, view() falls back to the
    // controller's view.
    QPointer<QWidget> messageView;

    SubmissionHost(platform::ViewController* c, QWidget* messages) : controller(c), messageView(messages) {
        if (c)
            keep = c->weak_from_this().lock();
    }
    // Worked out afresh at each call, since either object may have gone since the last one. The
    // result is null when neither is left.
    QWidget* view() const {
        if (messageView)
            return messageView;
        return controller ? controller->view() : nullptr;
    }
};

QVariantMap submitOrderParameters(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission) {
    const OVRINSubmitModelzqv& draft = *submission.draft;
    const OVRINTradeAccountModelPtr account = manager.currentAccount();
    // A null text is replaced by an empty one, so the event carries an empty string and not a null
    // value. With no current account the type is reported as Live.
    return {{QStringLiteral("symbolId"), draft.symbolCode.isNull() ? QString(QLatin1String("")) : draft.symbolCode},
            {QStringLiteral("type"), draft.isPending ? QStringLiteral("Pending") : QStringLiteral("Market")},
            {QStringLiteral("volume"), draft.lots.isNull() ? QString(QLatin1String("")) : draft.lots},
            {QStringLiteral("direction"), OVRINQuotationUtilzqv::ovrin_sideStringWithSide(draft.side)},
            {QStringLiteral("accountType"),
             account && account->isDemoAccount() ? QStringLiteral("Demo") : QStringLiteral("Live")},
            {QStringLiteral("detailVersion"), submission.version}};
}

// "EURUSD\nBuy 0.01 Lot, Price 1.10012".
QString orderFigures(const QString& symbol, bool sell, const QString& lots, const QString& price) {
    // The arg call with several texts fills all places in one pass, so a percent sign inside a
    // symbol or price is not taken for another place.
    return QStringLiteral("%1\n%2 %3 %4, %5 %6")
        .arg(symbol, NSLocalizedString(sell ? QStringLiteral("Deal_Sell") : QStringLiteral("Deal_Buy")), lots,
             NSLocalizedString(QStringLiteral("Deal_Lot")), NSLocalizedString(QStringLiteral("Deal_Price")), price);
}

// Picks one of three kinds of feedback, and the first that fits wins: what the server booked after
// a lost answer, the bonus alert, or the ordinary toast. The early returns keep them from showing
// together.
void showSubmitSuccessFeedback(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission,
                               const SubmissionHost& host, const OVRINResponseResultzqv& result, bool resent) {
    const OVRINSubmitModelzqv& draft = *submission.draft;
    // Copied because the toast's action can run long after this call, when the submission it came
    // from may be gone.
    const std::function<void()> gotoRecords = submission.onGotoRecorderBlock;
    const auto showToast = [gotoRecords](const QString& title, const QString& subtitle) {
        OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Opened, title, subtitle,
                                               [gotoRecords] {
                                                   OVRINRouterzqv::openURLString(kPositionsLink, nullptr);
                                                   if (gotoRecords)
                                                       gotoRecords();
                                               })
            ->showToast();
    };
    // Its answer was lost, or it was a resend after one: the user is told that the order was
    // placed, with what the server booked (the sheet may show other figures by now).
    if (result.keyed == KeyedOutcome::Recovered || resent) {
        // Each figure is taken from the server's answer, and the draft's figure fills in where one
        // is missing or is no string. If the draft now shows 1.10020 but the answer says openPrice
        // 1.10012, the toast names 1.10012. An answer that is no JSON object gives an empty one,
        // and so the draft's figures throughout.
        const QJsonObject booked = result.responseJson().toObject();
        // The match is exact: any direction other than "SELL" reads as a buy. The draft's side is
        // used only when the answer has no direction at all.
        const bool sell = booked.contains(QStringLiteral("direction"))
                              ? booked.value(QStringLiteral("direction")).toString() == QLatin1String("SELL")
                              : draft.side == OrderSide::Sell;
        const QString price = booked.value(draft.isPending ? QStringLiteral("pendingPrice") : QStringLiteral("openPrice"))
                                  .toString(draft.isPending ? draft.pendingPrice : draft.price);
        showToast(NSLocalizedString(QStringLiteral("Keyed_OrderPlaced")),
                  orderFigures(booked.value(QStringLiteral("symbol")).toString(draft.symbolCode), sell,
                               booked.value(QStringLiteral("volume")).toString(draft.lots), price));
        return;
    }
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& info =
        OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    // Needs a live account, loaded bonus info with neither flag set, and a market order. While the
    // info has not been loaded, the ordinary toast is shown instead.
    if (manager.liveAccount() && info && !info->liveOpenPosition && !info->finishFirstDeposit && !draft.isPending) {
        (new OVRINOpenPositionSuccessAlertzqv)->showAlertViewStyleOnParentController(host.controller);
        OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion();
        return;
    }
    // A pending order names the price it waits for; it waits for its price: it is placed,
    // not opened.
    showToast(NSLocalizedString(draft.isPending ? QStringLiteral("Pending_Success_Title")
                                                : QStringLiteral("Open_Position_Success_Title")),
              orderFigures(draft.symbolCode, draft.side == OrderSide::Sell, draft.lots,
                           draft.isPending ? draft.pendingPrice : draft.price));
}

void showContractLimitAlert(OVRINTradeAccountManagerzqv& manager, const QString& message) {
    // The alert's buttons can be tapped long after this function returns, so the manager is held
    // by a guarded pointer and checked at the tap.
    QPointer<OVRINTradeAccountManagerzqv> owner(&manager);
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Contract_Type_Limit")),
        message.isNull() ? QString(QLatin1String("")) : message, Qt::AlignCenter,
        {OVRINAlertActionzqv::actionWithTitle(
             NSLocalizedString(QStringLiteral("Position_Close")), 1,
             [] {
                 // Read before the link is opened, so that the stack popped after the delay is the
                 // one that was current at the tap, and not the one the link may have switched to.
                 QPointer<platform::NavigationController> navigation = CommonKit::currentNavigationViewController();
                 OVRINRouterzqv::openURLString(
                     submitTradixLink(QStringLiteral("/app/main")) + QStringLiteral("?tab=trade&type=hold"), nullptr);
                 // The pop waits 500 ms after the link is opened, and is skipped if the navigation
                 // controller has been destroyed by then.
                 platform::MainQueue::after(kLimitAlertPopDelay, [navigation] {
                     if (navigation)
                         navigation->popToRootViewController(true);
                 });
             }),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")), 1,
                                              [owner] {
                                                  if (owner)
                                                      owner->ovrin_doOpenLiveAccount();
                                              })});
    alert->showAlertViewStyleOnParentController(nullptr);
}

// The order of steps matters to callers: the loading sign goes first, onAnswerBlock then hears of
// every answer, the feedback for the code follows, and onCompletionBlock comes last.
void handleSubmitAnswer(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission,
                        const SubmissionHost& host, const OVRINResponseResultzqv& result, bool resent) {
    dismissHUDLoading(host.view());
    if (submission.onAnswerBlock)
        submission.onAnswerBlock(result);
    switch (result.responseCode) {
    case 200: {
        showSubmitSuccessFeedback(manager, submission, host, result, resent);
        const QVariantMap parameters = submitOrderParameters(manager, submission);
        OVRINAnalyticszqv::logEvent(QStringLiteral("submit_order"), parameters);
        SocialPlatforms::shared().logEvent(QStringLiteral("fb_mobile_add_payment_info"), parameters);
        break;
    }
    case kInsufficientMarginCode:
        ovrin_showInsufficientAmountAlertOnController(manager, host.controller);
        break;
    case kContractLimitCode:
        showContractLimitAlert(manager, result.responseMessage);
        // Returns where the other cases break, so onCompletionBlock is not run for this code. A
        // caller that must hear of every answer has to use onAnswerBlock.
        return;
    default:
        // A refusal in the server's words; after a lost answer, what became of the order
        // (nothing was sent, or not known yet).
        showHUDMessage(host.view(), result.responseMessage);
        break;
    }
    if (submission.onCompletionBlock)
        submission.onCompletionBlock(result);
}

// An equal amount is enough: a free margin of 100 covers a margin of 100, but 99.99 does not.
// Missing capital counts as 0, so any margin above 0 is then refused. An unknown margin also
// counts as 0 and fits unless the free margin is negative.
bool marginFits(OVRINTradeAccountManagerzqv& manager, const QString& margin) {
    const OVRINTradeCapitalModelPtr capital = manager.capitalModel();
    const QString freeMargin = submitAmountOrZero(capital ? capital->freeMargin : QString());
    return OVRINQuotationUtilzqv::compare(freeMargin, submitAmountOrZero(margin)) >= 0;
}

// A market order of version "old" of one's own asks for the confirmation sheet first
// (unless quick open is on).
bool asksConfirmation(const OrderSubmission& submission) {
    // Has to agree with the branch in submit together with the quick-open test in
    // ovrin_checkEnableQuickSubmit. If one changes alone, canSendAtOnce will give answers that
    // submit does not follow.
    return !submission.draft->isPending && submission.followOrderId.isEmpty() &&
           submission.version == QLatin1String("old") && !OVRINGeneralConfigSettingzqv::enableQuickOpen();
}

void sendSubmission(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission) {
    const OVRINSubmitModelPtr draft = submission.draft;
    // Looking the draft up this way adds a blank key when it has none yet.
    OVRINIdempotencyKeyzqv& key = draftKeys()[draft.get()];
    // The draft's order is still under way, so this call ends quietly: nothing is sent and none of
    // the submission's callbacks run.
    if (key.isWaiting())
        return;
    // The draft's order is one intent: while its outcome is not known, a confirmation sends
    // that order again (as it was first sent), whatever the sheet shows by now.
    const bool resent = !key.keptKey().isEmpty();
    // Taken after resent is read, so that resent speaks of an earlier sending and not of this one.
    const QString idempotencyKey = key.take();
    // Shared with the answer closure below, which keeps the controller alive until the answer has
    // been handled.
    auto host = std::make_shared<SubmissionHost>(submission.controller, submission.messageView);
    showHUDLoading(host->view());
    QPointer<OVRINTradeAccountManagerzqv> owner(&manager);
    // Everything is captured by value, as the caller's submission may be gone when the answer
    // comes. Holding the draft also keeps its address, and with it the table entry, from passing
    // to another draft while the order waits.
    auto answered = [owner, submission, host, draft, resent](const OVRINResponseResultzqv& result) {
        // Looked up again and not captured as a reference, because other drafts added in the
        // meantime can move the entries of a QHash.
        OVRINIdempotencyKeyzqv& kept = draftKeys()[draft.get()];
        kept.answered(result);
        // With no key kept the outcome is known, so the entry goes and the next confirmation of
        // this draft is a new order. This happens before the feedback and even when the manager is
        // gone, so callbacks that ask isSubmitting already see the settled state.
        if (kept.keptKey().isEmpty())
            draftKeys().remove(draft.get());
        if (owner)
            handleSubmitAnswer(*owner, submission, *host, result, resent);
    };
    order_desk::send(draft, submission.followOrderId, submission.userRedpackageIds, std::move(answered),
                    idempotencyKey);
}

} // namespace

// When nobody is logged in, the login page is opened and false returned. The submission is not
// taken up again after the login; the user has to submit once more.
bool ovrin_checkAndHandleEnableSubmit(OVRINTradeAccountManagerzqv&, platform::ViewController* controller) {
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        return true;
    OVRINRouterzqv::openURLString(submitTradixLink(QStringLiteral("/app/login")), controller);
    return false;
}

// The same test as marginFits, but a failure also puts up the deposit alert. Use marginFits where
// a mere question must show nothing.
bool ovrin_checkMargin(OVRINTradeAccountManagerzqv& manager, const QString& margin,
                       platform::ViewController* controller) {
    if (marginFits(manager, margin))
        return true;
    ovrin_showInsufficientAmountAlertOnController(manager, controller);
    return false;
}

void ovrin_showInsufficientAmountAlertOnController(OVRINTradeAccountManagerzqv&, platform::ViewController* controller) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Deal_Live_InsufficientAmount")), Qt::AlignCenter,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")), 1, [] {
             OVRINRouterzqv::openURLString(submitTradixLink(QStringLiteral("/account/recharge")), nullptr);
         })});
    alert->showAlertViewStyleOnParentController(controller);
}

// True means that completion has already run, within this call. False means that the sheet is up
// and completion waits for the confirm tap; it does not run if the user closes the sheet.
bool ovrin_checkEnableQuickSubmit(OVRINTradeAccountManagerzqv&, const OVRINSubmitModelPtr& draft,
                                  platform::ViewController* controller, std::function<void()> completion) {
    if ((draft && draft->isPending) || OVRINGeneralConfigSettingzqv::enableQuickOpen()) {
        if (completion)
            completion();
        return true;
    }
    OVRINSubmitConfirmViewzqv::showSubmitConfirm(draft, controller, std::move(completion));
    return false;
}

void submit(OVRINTradeAccountManagerzqv& manager, OrderSubmission submission) {
    // The assertion stops debug builds only. In a release build a missing draft ends the call
    // silently by the next check, with no callback.
    Q_ASSERT(submission.draft && !submission.version.isEmpty());
    if (!submission.draft)
        return;
    const bool isFollow = !submission.followOrderId.isEmpty();
    // Login comes before margin, so a user who is not logged in is sent to the login page and not
    // shown a deposit alert. Each check gives its own feedback, so a plain return is enough.
    if (!ovrin_checkAndHandleEnableSubmit(manager, submission.controller))
        return;
    if (!ovrin_checkMargin(manager, submission.margin, submission.controller))
        return;
    const OVRINSubmitModelPtr draft = submission.draft;
    if (!draft->isPending && !isFollow && submission.version == QLatin1String("old")) {
        QPointer<OVRINTradeAccountManagerzqv> owner(&manager);
        platform::ViewController* controller = submission.controller;
        // The closure holds a copy of the submission that points to the same draft as the sheet. A
        // price written by a tick while the sheet is open is thus in the draft when sendSubmission
        // gets it.
        ovrin_checkEnableQuickSubmit(manager, draft, controller, [owner, submission] {
            if (owner)
                sendSubmission(*owner, submission);
        });
        return;
    }
    sendSubmission(manager, submission);
}

// Asks the same questions as submit but opens no page, alert or sheet. It says nothing about an
// order already under way; isSubmitting answers that.
bool canSendAtOnce(OVRINTradeAccountManagerzqv& manager, const OrderSubmission& submission) {
    return submission.draft && OVRINUserManagerzqv::sharedManager().isLogin() &&
           marginFits(manager, submission.margin) && !asksConfirmation(submission);
}

// Any other code is shown as a message by handleSubmitAnswer and does not count as closing the
// sheet.
bool answerClosesOrderSheet(const OVRINResponseResultzqv& result) {
    return result.responseCode == 200 || result.responseCode == kInsufficientMarginCode ||
           result.responseCode == kContractLimitCode;
}

bool isSubmitting(const OVRINSubmitModelPtr& draft) {
    if (!draft)
        return false;
    // constFind is used because the index operator would add a blank entry for each draft asked
    // about. An entry that merely keeps a key for a resend is found but is not waiting, so the
    // result is false and the user can confirm again.
    const auto found = draftKeys().constFind(draft.get());
    return found != draftKeys().constEnd() && found->isWaiting();
}
