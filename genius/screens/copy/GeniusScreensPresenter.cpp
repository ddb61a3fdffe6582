/*
 * Puts the alerts, the copy sheet and the spinner of the copy-trading flows on the controller the
 * caller passes in. Nothing is stored between calls: a method builds its popup, shows it and
 * returns, and the user's answer comes back later through the callback that was handed over. The
 * submit check is the exception, as it also answers at once whether the flow may go on.
 */
#include "genius/screens/copy/GeniusScreensPresenter.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <memory>

void GeniusScreensPresenter::showMarketClosed(qint64 nextOpenTime, platform::ViewController* controller) {
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(nextOpenTime, controller);
}

bool GeniusScreensPresenter::ovrin_checkAndHandleEnableSubmit(platform::ViewController* controller) {
    OVRINTradeAccountManagerzqv& accounts = OVRINTradeAccountManagerzqv::shardManager();
    // The general check runs first, and when it refuses, no second alert is stacked on top. Only a
    // status of None leads to the alert below; with another status the copy may go on.
    if (!::ovrin_checkAndHandleEnableSubmit(accounts, controller))
        return false;
    if (accounts.status() != OVRINTradeAccountStatus::None)
        return true;
    // A copy is an order of a trading account: without one, the way to open one.
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Genius_Copy_Needs_Account")), Qt::AlignCenter,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Genius_Open_Account")), 1, [] {
             OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/account"), nullptr);
         })});
    alert->setObjectName(QStringLiteral("geniusCopyNeedsAccount"));
    alert->showAlertViewStyleOnParentController(controller);
    return false;
}

void GeniusScreensPresenter::showFollowExplanation(platform::ViewController* controller, std::function<void()> closed) {
    // The button and any other way of closing lead on the same way, once.
    auto once = std::make_shared<std::function<void()>>(std::move(closed));
    auto closeOnce = [once] {
        // Both users of this closure share one function through the pointer; a copy held by value
        // in each would run twice. The first call empties it, so tapping the button and the
        // dismissal that follows run it once. An empty callback from the caller ends here too.
        if (!*once)
            return;
        // Taken out and cleared before the call, so a dismissal set off by the callback itself
        // finds nothing left to run.
        const std::function<void()> run = std::move(*once);
        *once = nullptr;
        run();
    };
    const QString content = NSLocalizedString(QStringLiteral("CopyMaster_New_Alert_Content1")) + QStringLiteral("\n\n") +
                            NSLocalizedString(QStringLiteral("CopyMaster_New_Alert_Content2"));
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("CopyMaster_New_Alert_Title")), content, Qt::AlignLeft,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1, closeOnce)});
    alert->setObjectName(QStringLiteral("geniusFollowExplanation"));
    alert->setOnDismissBlock(closeOnce);
    // A prefix test, so a regional code such as en-US counts as English too.
    if (OVRINLocalizedzqv::sharedInstance().currentLanguage().startsWith(QLatin1String("en")))
        alert->displayTitleInLine();
    alert->showAlertViewStyleOnParentController(controller);
}

void GeniusScreensPresenter::showFollowSheet(platform::ViewController* controller, const GeniusFollowRequest& request) {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = request.symbolCode;
    OVRINGeniusFollowViewzqv* sheet = OVRINGeniusFollowViewzqv::viewWithSymbol(
        symbol, request.side, request.lots, request.takeProfit, request.stopLoss, request.followOrderId);
    // Set before showing, because the sheet uses this controller for the closed-market alert and
    // for sending the order.
    sheet->setWeakSuperVC(controller);
    sheet->showSheetViewStyleOnParentController(controller);
}

void GeniusScreensPresenter::showPublishConfirmation(platform::ViewController* controller, std::function<void()> confirmed) {
    // Only the second button carries the callback; Cancel has none, so the caller hears nothing of
    // a refusal.
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Genius_Alert_Text1")), Qt::AlignCenter,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Genius_Publish")), 1, std::move(confirmed))});
    alert->setObjectName(QStringLiteral("geniusPublishConfirmation"));
    alert->showAlertViewStyleOnParentController(controller);
}

void GeniusScreensPresenter::showBusy(platform::ViewController* controller, bool busy) {
    // Without a controller the spinner helpers are handed a null view.
    QWidget* view = controller ? controller->view() : nullptr;
    if (busy)
        showHUDLoading(view);
    else
        dismissHUDLoading(view);
}
