#include "live/screens/route/OVRINLiveRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/list/OVRINLivingPagerViewControllerzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"
#include "live/screens/input/OVRINExpressionKeyboardzqv.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "platform/core/AppState.h"
#include "platform/device/ProtectedData.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

void ovrin_registerLiveClasses() {
    OVRINRouterzqv::registerClass<OVRINLiveViewController>(QStringLiteral("OVRINLiveViewController"));
    OVRINRouterzqv::registerClass<OVRINLivingPagerViewControllerzqv>(QStringLiteral("OVRINLivingPagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINLivingViewControllerzqv>(QStringLiteral("OVRINLivingViewControllerzqv"));
}

namespace {

class LiveScreensPresenter : public LivePresenter {
public:
    void showLoading(platform::ViewController* on) override {
        if (on)
            showHUDLoading(on->view());
    }
    void dismissLoading(platform::ViewController* on) override {
        if (on)
            dismissHUDLoading(on->view());
    }
    void showMessage(const QString& message) override { UIViewHud::showHUDMessage(message); }
    void showSubscribedTip(platform::ViewController* on) override {
        auto* alert = OVRINAlertViewzqv::viewWithTitle(
            QString(), NSLocalizedString(QStringLiteral("Living_Subscribe_Tip")),
            {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
        alert->showAlertViewStyleOnParentController(on);
    }
};

} // namespace

void ovrin_installLiveHooks() {
    LivePresenter::install(std::make_shared<LiveScreensPresenter>());
    // The rooms' input bars type emoji and send expressions through the shared keyboard.
    OVRINZegoLiveInputBarView::expressionKeyboardSource() = {
        .keyboard = []() -> QWidget* { return &OVRINExpressionKeyboardzqv::keyboard(); },
        .setInputResponder =
            [](QWidget* keyboard, platform::TextField* responder) {
                if (auto* expressions = qobject_cast<OVRINExpressionKeyboardzqv*>(keyboard))
                    expressions->setInputResponder(responder);
            },
        .setMessageBlock =
            [](QWidget* keyboard, std::function<void(const QString&)> send) {
                if (auto* expressions = qobject_cast<OVRINExpressionKeyboardzqv*>(keyboard))
                    expressions->setMessageBlock(std::move(send));
            },
    };
    // The screen lock is followed over the session bus once the first screen is up: a room,
    // the only screen that listens, opens after it.
    platform::AppState::shared().afterFirstFrame([] { platform::ProtectedData::shared().follow(); });
    // The engine is made and torn down once before any room opens, once the first screen
    // is up.
    platform::AppState::shared().afterFirstFrame([] { OVRINZegoLiveManager::warmUp(); });
}
