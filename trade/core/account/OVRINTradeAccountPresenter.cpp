/*
 * Keeps one presenter for the whole process, shared as a plain pointer that is null until install.
 */
#include "trade/core/account/OVRINTradeAccountPresenter.h"

namespace {

std::shared_ptr<OVRINTradeAccountPresenter>& installedTradeAccountPresenter() {
    static std::shared_ptr<OVRINTradeAccountPresenter> presenter;
    return presenter;
}

} // namespace

OVRINTradeAccountPresenter* OVRINTradeAccountPresenter::shared() { return installedTradeAccountPresenter().get(); }

void OVRINTradeAccountPresenter::install(std::shared_ptr<OVRINTradeAccountPresenter> presenter) {
    // Replacing the presenter gives up this slot's ownership of the earlier one.
    installedTradeAccountPresenter() = std::move(presenter);
}
