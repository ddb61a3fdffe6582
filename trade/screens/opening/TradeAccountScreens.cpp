/*
 * Puts the trading-account sheets, alerts and pages on screen and runs the demo-account and
 * identity steps behind them. The class stays private to this file and is reached through the
 * presenter interface it is installed as. It keeps no state of its own: account data is read from
 * the shared account manager, and the visible controllers are looked up when needed. Network steps
 * show a busy indicator, then clear it in the answer, where views and controllers are held weakly
 * because the user may have left by then.
 */
#include "trade/screens/opening/TradeAccountScreens.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NoticePresenter.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"
#include "trade/screens/opening/OVRINOpenDemoAccountSuccessSheetView.h"
#include "trade/screens/opening/OVRINOpenLiveReviewSheetViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/guards/OVRINBindContactPage.h"

#include <QPointer>

namespace {

// The identity form of the identity area, created by its registered name.
const QString kIdentityFormClass = QStringLiteral("OVRINOpenRealNameFillViewControllerzqv");

class TradeAccountScreens : public OVRINTradeAccountPresenter {
public:
    void showDemoAccountExpired() override {
        auto* sheet = new OVRINDemoAccountExpiredSheetView;
        sheet->showSheetViewStyleOnParentController(nullptr);
    }

    void showDemoAccountOpened() override {
        auto* sheet = new OVRINOpenDemoAccountSuccessSheetView;
        // The navigation controller is looked up when the sheet goes away, not when it is shown,
        // so the stack that is current by then returns to its root.
        sheet->setOnDismissBlock([] {
            if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
                nav->popToRootViewController(true);
        });
        sheet->showSheetViewStyleOnParentController(nullptr);
    }

    void showOpenLiveReview(std::function<void()> dismissAction) override {
        auto* sheet = new OVRINOpenLiveReviewSheetViewzqv;
        // Set before the sheet is shown, so that no dismissal can come before its block. The block
        // may be empty, as it is when passIdentityGate calls this.
        sheet->setOnDismissBlock(std::move(dismissAction));
        sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
    }

    void showCompletionOpenInfoAlert(platform::ViewController* parent, std::function<void()> completion) override {
        OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
            QString(), NSLocalizedString(QStringLiteral("Open_Account_Alert_CompletionContent")),
            {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
             OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Open_Account_Alert_Btn_Complete")), 1,
                                                  [completion] {
                                                      // Calling an empty std::function throws, so a caller
                                                      // that passes no completion gets an alert whose
                                                      // second button runs nothing from here.
                                                      if (completion)
                                                          completion();
                                                  })});
        alert->showAlertViewStyleOnParentController(parent);
    }

    void pushBindContact(platform::NavigationController* nav, std::function<void()> bound) override {
        platform::ViewController::Ptr page = OVRINBindContactPage::make(OVRINBindContactPage::kChoose, std::move(bound));
        // Without a page or a navigation controller nothing is pushed, and the bound block is
        // dropped without being run.
        if (!page || !nav)
            return;
        page->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(page, true);
    }

    void pushIdentityForm(platform::NavigationController* nav) override {
        // The form is created by name, so this file needs no header of it. If the name is not
        // registered, madeByName logs that and nothing is pushed.
        platform::ViewController::Ptr form = madeByName(kIdentityFormClass);
        if (!form || !nav)
            return;
        form->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(form, true);
    }

    void openDemoAccount() override {
        QPointer<QWidget> view = busyView();
        if (view)
            notice::showBusy(view);
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        // The false asks for a demo account, not a live one. The answer uses this without a guard,
        // so the installed presenter must outlive the request; the view is guarded, as its page
        // can close first.
        manager.ovrin_openMTAccountWithLiveStatus(false, QString(), [this, view](const OVRINResponseResultzqv& result) {
            if (view)
                notice::hideBusy(view);
            if (!result.isSuccess()) {
                if (view)
                    OVRINBaseNetServicezqv::tellIfFailed(result, view);
                return;
            }
            // Reached even when the covered view has gone: the account exists by now, so the user
            // is told and the account list is read again. A failure, by contrast, is shown just
            // while that view lives.
            showDemoAccountOpened();
            OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountList();
            OVRINAnalyticszqv::logEvent(QStringLiteral("open_demo_account"));
        });
    }

    void extendDemoAccount() override {
        QPointer<QWidget> view = busyView();
        if (view)
            notice::showBusy(view);
        TradeAccounts::shared().extendDemo([view](const OVRINResponseResultzqv& result) {
            if (view)
                notice::hideBusy(view);
            if (result.isSuccess()) {
                // An extended demo shows no sheet; the open info and the account list are read
                // again so that the new state reaches the manager.
                OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
                return;
            }
            // The user asked for it here: a refusal is told, not dropped.
            if (view)
                OVRINBaseNetServicezqv::tellIfFailed(result, view);
        });
    }

    void passIdentityGate(platform::NavigationController* nav) override {
        QPointer<platform::NavigationController> target(nav);
        // nav must not be null here, unlike in the push methods, because its view is read at once.
        QPointer<QWidget> view = nav->view();
        notice::showBusy(view);
        // A failed read leaves the status held before to decide.
        OVRINTradeAccountManagerzqv::shardManager().ovrin_getKycStatusOnCompletionBlock([this, target, view](bool, const QString&) {
            if (view)
                notice::hideBusy(view);
            // The user can leave while the status is read. With the navigation controller gone
            // there is nowhere to push, so the gate ends here.
            if (!target)
                return;
            OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
            switch (manager.openInfoStatus()) {
            case OVRINOpenInfoStatus::PendingReview:
                showOpenLiveReview({});
                break;
            // The braces give info a scope of its own; without them the later case labels would
            // jump past its initialisation, which C++ rejects.
            case OVRINOpenInfoStatus::NotSubmitted: {
                const OVRINTradeOpenAccountInfoModelPtr info = manager.openInfo();
                // Both contacts are needed before the identity form. With an email but an empty
                // mobile number, or with no open info at all, the contact page comes first and
                // leads on to the form.
                if (info && !info->email.isEmpty() && !info->mobile.isEmpty()) {
                    pushIdentityForm(target);
                    break;
                }
                pushBindContact(target, [this, target] {
                    // Checked again because the contact page may stay open for long, and the stack
                    // can go away meanwhile.
                    if (target)
                        pushIdentityForm(target);
                });
                break;
            }
            case OVRINOpenInfoStatus::Rejected:
                pushIdentityForm(target);
                break;
            // An approved user has nothing left to fill in, so the gate opens no page.
            case OVRINOpenInfoStatus::Approved:
                break;
            }
        });
    }

    void showAccountSwitched(bool demo) override {
        // With no visible controller there is no view to carry the message, and it is dropped.
        if (platform::ViewController* top = CommonKit::currentViewController())
            notice::showMessage(NSLocalizedString(demo ? QStringLiteral("Switched_To_Demo_Account")
                                                       : QStringLiteral("Switched_To_Live_Account")),
                                top->view());
    }

private:
    // The view the loading indicator of an opening covers: the visible navigation stack's.
    static QWidget* busyView() {
        // The navigation stack's view comes first, then the visible controller's. The result is
        // null when there is neither, and callers then go on without an indicator.
        if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
            return nav->view();
        platform::ViewController* top = CommonKit::currentViewController();
        return top ? top->view() : nullptr;
    }

    static platform::ViewController::Ptr madeByName(const QString& name) {
        std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(name);
        if (!made) {
            platform::Log::info(QStringLiteral("trade"), QStringLiteral("%1 is not registered").arg(name));
            return nullptr;
        }
        // release() gives up the unique_ptr's ownership, so the controller is not deleted when
        // this function returns.
        return platform::ViewController::Ptr(made.release());
    }
};

} // namespace

void ovrin_installTradeAccountScreens() { OVRINTradeAccountPresenter::install(std::make_shared<TradeAccountScreens>()); }
