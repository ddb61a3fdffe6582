#include "trade/screens/opening/TradeAccountScreens.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"
#include "trade/screens/opening/OVRINOpenDemoAccountSuccessSheetView.h"
#include "trade/screens/opening/OVRINOpenLiveReviewSheetViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/guards/OVRINBindContactPage.h"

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
        sheet->setOnDismissBlock([] {
            if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
                nav->popToRootViewController(true);
        });
        sheet->showSheetViewStyleOnParentController(nullptr);
    }

    void showOpenLiveReview(std::function<void()> dismissAction) override {
        auto* sheet = new OVRINOpenLiveReviewSheetViewzqv;
        sheet->setOnDismissBlock(std::move(dismissAction));
        sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
    }

    void showCompletionOpenInfoAlert(platform::ViewController* parent, std::function<void()> completion) override {
        OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
            QString(), NSLocalizedString(QStringLiteral("Open_Account_Alert_CompletionContent")),
            {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
             OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Open_Account_Alert_Btn_Complete")), 1,
                                                  [completion] {
                                                      if (completion)
                                                          completion();
                                                  })});
        alert->showAlertViewStyleOnParentController(parent);
    }

    void pushBindContact(platform::NavigationController* nav, std::function<void()> bound) override {
        platform::ViewController::Ptr page = OVRINBindContactPage::make(OVRINBindContactPage::kChoose, std::move(bound));
        if (!page || !nav)
            return;
        page->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(page, true);
    }

    void pushIdentityForm(platform::NavigationController* nav) override {
        platform::ViewController::Ptr form = madeByName(kIdentityFormClass);
        if (!form || !nav)
            return;
        form->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(form, true);
    }

private:
    static platform::ViewController::Ptr madeByName(const QString& name) {
        std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(name);
        if (!made) {
            platform::Log::info(QStringLiteral("trade"), QStringLiteral("%1 is not registered").arg(name));
            return nullptr;
        }
        return platform::ViewController::Ptr(made.release());
    }
};

} // namespace

void ovrin_installTradeAccountScreens() { OVRINTradeAccountPresenter::install(std::make_shared<TradeAccountScreens>()); }
