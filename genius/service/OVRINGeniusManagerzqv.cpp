#include "genius/copy/OVRINGeniusManagerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

class GeniusPublishService : public OVRINBaseNetServicezqv {
public:
    static ZQHTask publish(const QString& orderId, Completion completion) {
        return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/follow/order/publishOrder")),
                                assembleAccountWithParms({{QStringLiteral("openOrderId"), orderId}}),
                                QStringLiteral("POST"), {}, std::move(completion));
    }
};

} // namespace

void OVRINGeniusManagerzqv::ovrin_showPublishAlert(platform::ViewController* controller, const QString& orderId,
                                                   std::function<void(const OVRINResponseResultzqv& result)> completionBlock) {
    QPointer<platform::ViewController> screen(controller);
    auto publish = [screen, orderId, completionBlock] {
        if (screen)
            showHUDLoading(screen->view());
        GeniusPublishService::publish(orderId, [screen, completionBlock](const OVRINResponseResultzqv& result) {
            if (screen)
                dismissHUDLoading(screen->view());
            if (completionBlock)
                completionBlock(result);
        });
    };
    OVRINAlertViewzqv::viewWithTitle(QString(), NSLocalizedString(QStringLiteral("Genius_Alert_Text1")), Qt::AlignCenter,
                                     {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
                                      OVRINAlertActionzqv::actionWithTitle(
                                          NSLocalizedString(QStringLiteral("Genius_Publish")), 1, publish)})
        ->showAlertViewStyleOnParentController(controller);
}
