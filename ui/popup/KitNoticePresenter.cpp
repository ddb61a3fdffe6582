/*
 * Turns the abstract notices of NoticePresenter into the kit's own views: toasts, alerts and HUD
 * messages or spinners. Calls reach it through the single instance that installNoticePresenter
 * registers, so that has to run before notices are asked for.
 */
#include "ui/popup/KitNoticePresenter.h"

#include "foundation/util/NoticePresenter.h"
#include "platform/ui/controller/ViewController.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace kit {
namespace {

class KitNoticePresenter : public NoticePresenter {
public:
    void showToast(ToastStyle style, const QString& title, const QString& subtitle, std::function<void()> tapped) override {
        OVRINCommonToastViewzqv::viewWithStyle(style, title, subtitle, std::move(tapped))->showToast();
    }
    void showAlert(const QString& title, const QString& content, const QList<NoticeAction>& actions,
                   platform::ViewController* parent) override {
        // The alert knows button kinds as numbers, so a primary action becomes type 1 and any
        // other type 0, in the order given.
        QList<OVRINAlertActionzqv> buttons;
        for (const NoticeAction& action : actions)
            buttons.append(OVRINAlertActionzqv::actionWithTitle(action.title, action.primary ? 1 : 0, action.block));
        // This overload centres the message and marks no phrase in it. A null parent falls back to
        // the current view controller.
        OVRINAlertViewzqv::viewWithTitle(title, content, buttons)
            ->showAlertViewStyleOnParentController(parent ? parent : CommonKit::currentViewController());
    }
    void showMessage(const QString& text, QWidget* over) override {
        if (over)
            showHUDMessage(over, text);
        else
            UIViewHud::showHUDMessage(text);
    }
    void showBusy(QWidget* over) override { showHUDLoading(over); }
    void hideBusy(QWidget* over) override { dismissHUDLoading(over); }
};

} // namespace

void installNoticePresenter() { NoticePresenter::install(std::make_shared<KitNoticePresenter>()); }

} // namespace kit
