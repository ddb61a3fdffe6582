/*
 * Walks the form's navigation stack to the first page that is also an OfflineOrderList, has it
 * reload and pops back to it.
 */
#include "funding/bases/offlineorder/OfflineOrderList.h"

#include "platform/ui/controller/NavigationController.h"

namespace order_lists {

bool returnToOrderList(platform::ViewController& form) {
    platform::NavigationController* nav = form.navigationController();
    if (!nav)
        return false;
    for (const auto& page : nav->viewControllers())
        if (auto* list = dynamic_cast<OfflineOrderList*>(page.get())) {
            list->reloadOrders();
            nav->popToViewController(page.get(), true);
            return true;
        }
    // False means the stack was left as it was.
    return false;
}

} // namespace order_lists
