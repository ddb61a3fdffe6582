// Account deletion from the about page. A user whose current account is live passes the
// server's check for an earlier request, the open-position check and the money check
// (both on positions and capital fetched for the check), confirms, and files the request
// with the identity form. A user with only a demo account, or none, confirms, enters the
// code sent to the own phone or e-mail and is deleted at once.

#include "user/screens/settings/OVRINAboutUsViewControllerzqv.h"

#include "surfaces/bases/verifycode/VerifyCodeMetrics.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/core/withdraw/DrawAmountRules.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/OVRINWriteOffReviewSheetViewzqv.h"

#include <QDateTime>
#include <QPointer>
#include <chrono>

namespace write_off {

// The one response code that lets a live user go on to the position and money checks; every other
// answer ends the road in ovrin_writeoff_request.
constexpr qint64 kNoRequestYet = 552;
// Compared with "greater than", so exactly 25 still counts as small: 25 may be given up, 25.01 has
// to be withdrawn first.
constexpr double kSmallAmount = 25;
constexpr std::chrono::milliseconds kCodePageDelay{500};

QString text(const char* key) { return NSLocalizedString(QLatin1String(key)); }

// The secondary action is handed over first and the primary second, whatever the order of a
// caller's arguments.
void showAlert(platform::ViewController* on, const QString& title, const QString& content, Qt::Alignment align,
               const OVRINAlertActionzqv& secondary, const OVRINAlertActionzqv& primary) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(title, content, align, {secondary, primary});
    alert->showAlertViewStyleOnParentController(on);
}

// An empty function is allowed for either button and gives it no action of its own; the callers
// use that for the button that backs out.
void showTwoActions(platform::ViewController* on, const char* contentKey, const char* secondaryKey,
                    std::function<void()> secondary, const char* primaryKey, std::function<void()> primary) {
    showAlert(on, QString(), text(contentKey), Qt::AlignHCenter,
              OVRINAlertActionzqv::actionWithTitle(text(secondaryKey), 0, std::move(secondary)),
              OVRINAlertActionzqv::actionWithTitle(text(primaryKey), 1, std::move(primary)));
}

// DemoCurrent gives false although such a user also has a live account: what counts is the account
// that is current now.
bool currentIsLive() {
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    return status == OVRINTradeAccountStatus::LiveOnly || status == OVRINTradeAccountStatus::LiveCurrent;
}

} // namespace write_off

using namespace write_off;

// Entry of the whole flow, which picks the road by account status. Without a live account there
// are no checks and the confirmation comes at once; with a live account current, the server is
// asked first.
void OVRINAboutUsViewControllerzqv::writeOff() {
    switch (OVRINTradeAccountManagerzqv::shardManager().status()) {
    case OVRINTradeAccountStatus::None:
    case OVRINTradeAccountStatus::DemoOnly:
        ovrin_continueWriteOff();
        return;
    case OVRINTradeAccountStatus::DemoCurrent:
        // Agreeing only selects the live account. Deletion does not go on by itself, so the user
        // taps the row again and then enters by the live case.
        showTwoActions(this, "Setting_Write_Off_Switch_To_Live", "Btn_Cancel", {}, "Setting_Switch",
                       [] { OVRINTradeAccountManagerzqv::shardManager().selectLive(); });
        return;
    case OVRINTradeAccountStatus::LiveOnly:
    case OVRINTradeAccountStatus::LiveCurrent:
        ovrin_writeoff_request();
        return;
    }
}

void OVRINAboutUsViewControllerzqv::ovrin_writeoff_request() {
    // This loading indicator stays up across the chain of requests, through the position and
    // capital checks. Each branch that stops or shows an alert has to dismiss it, and a new branch
    // must do the same.
    showHUDLoading(view());
    OVRINUserNetServicezqv::ovrin_getDestroyStatusWithCompletionBlock(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Tested before tellIfFailed, so that this code is taken as the way forward and is not
            // handed to the failure report.
            if (result.responseCode == kNoRequestYet) {
                ovrin_writeoff_position();
                return;
            }
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            // A request that is already filed shows its sheet over this page and leaves the user
            // signed in.
            if (result.responseJson().toString() == QLatin1String("SUBMIT")) {
                auto* sheet = new OVRINWriteOffReviewSheetViewzqv;
                sheet->showSheetViewStyleOnParentController(this);
                return;
            }
            // Any other successful answer ends the session: the user is signed out first, then the
            // stack goes back to its root page.
            OVRINUserManagerzqv::sharedManager().logout();
            if (navigationController())
                navigationController()->popToRootViewController(true);
        }));
}

void OVRINAboutUsViewControllerzqv::ovrin_writeoff_position() {
    // The check reads the positions as the server has them now, not a list from earlier.
    OVRINTradeAccountManagerzqv::shardManager().ovrin_asyncPositonListOnCompletionBlock(
        platform::guarded(this, [this](const QList<OVRINTradePositionModelPtr>& positions) {
            // Positions that did not arrive are not "none": the check stops and says so.
            if (OVRINTradeAccountManagerzqv::shardManager().positionListFailed()) {
                dismissHUDLoading(view());
                showHUDMessage(view(), text("Load_Tip_NetError"));
                return;
            }
            if (positions.isEmpty()) {
                // The indicator is left showing on purpose of the next step, which goes on under
                // it and takes over its dismissal.
                ovrin_writeoff();
                return;
            }
            dismissHUDLoading(view());
            // The alert's action can run after this page is gone, so it holds a weak pointer and
            // tests it instead of capturing this.
            QPointer<OVRINAboutUsViewControllerzqv> page(this);
            showTwoActions(this, "Setting_Write_Off_Position_Tip", "Btn_Cancel", {}, "Position_Close", [page] {
                if (!page)
                    return;
                OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/main?tab=trade"), page);
                // Tested a second time because opening the route may itself have changed the page
                // stack.
                if (page && page->navigationController())
                    page->navigationController()->popToRootViewController(true);
            });
        }));
}

void OVRINAboutUsViewControllerzqv::ovrin_writeoff() {
    // The capital is fetched for the check: capital that did not arrive is not "empty".
    auto& manager = OVRINTradeAccountManagerzqv::shardManager();
    manager.ovrin_getMTAccountCapitalOnCompletionBlock(platform::guarded(this, [this](bool loaded) {
        const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
        // Both are needed: the flag tells that this fetch worked, and the pointer is read below
        // for balance, credit and free margin.
        if (!loaded || !capital) {
            dismissHUDLoading(view());
            showHUDMessage(view(), text("Load_Tip_NetError"));
            return;
        }
        QVariantMap parms;
        const OVRINTradeAccountModelPtr account = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
        // Without a current account, or with an empty id, the parameter is left out instead of
        // being sent empty.
        if (account && !account->accountId.isEmpty())
            parms.insert(QStringLiteral("accountId"), account->accountId);
        // The capital travels into the callback by capture, so the sum below uses what was checked
        // above and does not ask the manager for its model again.
        OVRINBaseNetServicezqv::doRequestWithUrl(
            OVRINBaseNetServicezqv::appendPathWithSuffix(QStringLiteral("/pay/withdraw/risk")), parms, HttpMethod::Get,
            OVRINModelClass{}, platform::guarded(this, [this, capital](const OVRINResponseResultzqv& result) {
                dismissHUDLoading(view());
                const QJsonValue risk = result.responseJson().toObject().value(QStringLiteral("riskAmount"));
                // The amount may come as a JSON number or as a string. The 'f' format keeps large
                // numbers free of an exponent: 12345678 becomes "12345678.000000", where the
                // default format would give "1.23457e+07". A missing or null value ends as an
                // empty string, and the check stops there instead of counting it as zero.
                const QString riskAmount = risk.isDouble() ? QString::number(risk.toDouble(), 'f') : risk.toString();
                if (OVRINBaseNetServicezqv::tellIfFailed(result, view()) || riskAmount.isEmpty())
                    return;
                // What the withdrawal page would offer the user now, by the same rule.
                const double available =
                    draw_amount::available(capital->balance, capital->creadit, capital->freeMargin, riskAmount).toDouble();
                QPointer<OVRINAboutUsViewControllerzqv> page(this);
                // Three outcomes: with 30 available the user is sent to withdraw and cannot go on;
                // with 25 or 0.5 the user may go on and give it up; with 0 or less the
                // confirmation comes at once.
                if (available > kSmallAmount) {
                    showTwoActions(this, "Setting_Write_Off_Balance_Tip", "Btn_Cancel", {}, "Capital_Withdrawal", [page] {
                        if (page)
                            settings_rows::openPath(QStringLiteral("/account/withdrawal"), page);
                    });
                } else if (available > 0) {
                    // The roles are turned round here: the secondary button carries the deletion
                    // on, and the primary has no action and leaves the account as it is.
                    showTwoActions(this, "Setting_Write_Off_Tip", "Btn_Continue", [page] {
                        if (page)
                            page->ovrin_continueWriteOff();
                    }, "First_Deposit_Later", {});
                } else {
                    ovrin_continueWriteOff();
                }
            }));
    }));
}

// The roads meet here: users without a live account come straight from writeOff, live users only
// after the checks. Nothing has been sent for deletion yet, and Cancel ends the flow.
void OVRINAboutUsViewControllerzqv::ovrin_continueWriteOff() {
    const QString tips = QStringList{text("Setting_Write_Off_Confirm_Tip1"), text("Setting_Write_Off_Confirm_Tip2"),
                                     text("Setting_Write_Off_Confirm_Tip3"), text("Setting_Write_Off_Confirm_Tip4")}
                             .join(QLatin1Char('\n'));
    QPointer<OVRINAboutUsViewControllerzqv> page(this);
    showAlert(this, text("Setting_Write_Off_Confirm_Title"), tips, Qt::AlignLeft,
              OVRINAlertActionzqv::actionWithTitle(text("Btn_Cancel"), 0),
              OVRINAlertActionzqv::actionWithTitle(text("Setting_Write_Off_Continue"), 1, [page] {
                  if (page)
                      page->ovrin_continueWriteOffAction();
              }));
}

// The road is chosen again from the account that is current at this moment, not from the one that
// was current when the row was tapped.
void OVRINAboutUsViewControllerzqv::ovrin_continueWriteOffAction() {
    const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    // The status is asked as well because a user with no account has no current account whose type
    // could be tested; such a user takes the demo road too.
    const bool demoRoad = (current && current->isDemoAccount())
                          || OVRINTradeAccountManagerzqv::shardManager().status() == OVRINTradeAccountStatus::None;
    if (!demoRoad && currentIsLive()) {
        // The live road files its request with the identity form.
        settings_rows::pushRegistered(QStringLiteral("OVRINWriteOffInfoViewControllerzqv"), this);
        return;
    }
    // A code asked for under a minute ago is still on its way, and the server would refuse
    // another as too soon: its page comes again.
    if (const std::optional<qint64> sent = OVRINUserNetServicezqv::ownCodeSentAtMs();
        sent && QDateTime::currentMSecsSinceEpoch() - *sent < qint64(verify_code_metrics::kCountdownSeconds) * 1000) {
        // A code sent 20 seconds ago leads here with no new request. When no sending time is
        // known, the test fails and a code is requested below.
        ovrin_toCodeController();
        return;
    }
    showHUDLoading(view());
    OVRINUserNetServicezqv::sendCode(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        // The server's message is kept for a failure and replaced by the code page's own text on
        // success; an empty one shows nothing.
        QString message = result.responseMessage;
        if (result.isSuccess()) {
            message = text("Register_Code_Title");
            // Pushing half a second later leaves the message below time to appear on this page
            // first. The guard drops the push if the page has gone by then.
            platform::MainQueue::after(kCodePageDelay, platform::guarded(this, [this] { ovrin_toCodeController(); }), this);
        }
        if (!message.isEmpty())
            showHUDMessage(view(), message);
    }));
}

// Reached by both the fresh and the recent code. The page only collects the code and its channel,
// and the deletion itself stays with the about page.
void OVRINAboutUsViewControllerzqv::ovrin_toCodeController() {
    auto code = std::make_shared<OVRINCommonCodeControllerzqv>();
    code->type = OVRINCommonCodeControllerzqv::Form::AccountDeletion;
    QPointer<OVRINAboutUsViewControllerzqv> page(this);
    // The block is stored in the code page itself, so it must hold that page weakly: a shared
    // pointer here would make the page own itself and never be freed.
    QPointer<OVRINCommonCodeControllerzqv> codePage(code.get());
    code->submitBlock = [page, codePage](const QString& entered, const QString& channelType) {
        if (page && codePage)
            page->ovrin_writeOffAction(entered, channelType, codePage);
    };
    if (navigationController())
        navigationController()->pushViewController(code, true);
}

// A last question before anything is deleted, shown over the code page, since that is the page in
// front. Code and channel are copied into the action because the arguments are references that end
// with this call.
void OVRINAboutUsViewControllerzqv::ovrin_writeOffAction(const QString& code, const QString& type,
                                                         platform::ViewController* codePage) {
    QPointer<OVRINAboutUsViewControllerzqv> page(this);
    QPointer<platform::ViewController> onPage(codePage);
    showTwoActions(codePage, "Setting_Write_Off_Final_Tip", "Btn_Cancel", {}, "Btn_Confirm", [page, onPage, code, type] {
        if (page && onPage)
            page->ovrin_writeOff1(code, type, onPage);
    });
}

void OVRINAboutUsViewControllerzqv::ovrin_writeOff1(const QString& code, const QString& type,
                                                    platform::ViewController* codePage) {
    QPointer<platform::ViewController> onPage(codePage);
    // From here on the indicator, errors and messages go to the code page, not to the about page
    // underneath it.
    showHUDLoading(codePage->view());
    OVRINUserNetServicezqv::Destruction request;
    // Also sent for a user without any account, as both kinds share this road; live accounts file
    // their request through the identity form instead.
    request.serverType = QStringLiteral("DEMO");
    request.verificationCode = code;
    request.type = type;
    OVRINUserNetServicezqv::ovrin_destructionWithServerType(request, [onPage](const OVRINResponseResultzqv& result) {
        if (!onPage)
            return;
        dismissHUDLoading(onPage->view());
        // On failure the code page stays open and the user stays signed in, so a wrong code can be
        // entered again.
        if (OVRINBaseNetServicezqv::tellIfFailed(result, onPage->view()))
            return;
        if (!result.responseMessage.isEmpty())
            showHUDMessage(onPage->view(), result.responseMessage);
        // Deleted: signed out, back at the root, and told so.
        if (onPage->navigationController())
            onPage->navigationController()->popToRootViewController(true);
        // Reached only after the server reported success, so the local session is not closed for a
        // deletion that failed.
        OVRINUserManagerzqv::sharedManager().ovrin_accountClosed();
    });
}
