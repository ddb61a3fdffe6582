#include "ui/base/UIViewController+NavigatiionBar.h"

#include "platform/ui/controller/ViewController.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

namespace {
const char* const kHolderName = "rm_navgationBar";

// The bar a controller carries.
class BarHolder : public QObject {
public:
    explicit BarHolder(platform::ViewController* controller) : QObject(controller) {
        setObjectName(QLatin1String(kHolderName));
    }
    QPointer<OVRINRMNavigationBarzqv> bar;
};

BarHolder* holderOf(const platform::ViewController* controller) {
    return controller ? controller->findChild<BarHolder*>(QLatin1String(kHolderName), Qt::FindDirectChildrenOnly)
                      : nullptr;
}
} // namespace

void setRm_navgationBar(platform::ViewController* controller, OVRINRMNavigationBarzqv* bar) {
    if (!controller)
        return;
    BarHolder* holder = holderOf(controller);
    if (!holder)
        holder = new BarHolder(controller);
    if (holder->bar == bar)
        return;
    if (OVRINRMNavigationBarzqv* old = holder->bar) {
        platform::View::removeFromSuperview(old);
        old->deleteLater();
    }
    holder->bar = bar;
    if (bar)
        ovrin_add(controller->view(), bar);
}

OVRINRMNavigationBarzqv* rm_navgationBar(const platform::ViewController* controller) {
    const BarHolder* holder = holderOf(controller);
    return holder ? holder->bar.data() : nullptr;
}
