#include "ui/input/CountryPickerPage.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"

platform::ViewController::Ptr CountryPickerPage::make(SelectBlock selected) {
    auto made = platform::TypeRegistry::shared().create<platform::ViewController>(kCountryPickerPageClassName);
    if (!made)
        return nullptr;
    platform::ViewController::Ptr page(made.release());
    auto* picker = dynamic_cast<CountryPickerPage*>(page.get());
    if (!picker)
        return nullptr;
    picker->setSelectBlock(std::move(selected));
    return page;
}

bool CountryPickerPage::pushFromCurrentPage(SelectBlock selected) {
    platform::ViewController* current = CommonKit::currentViewController();
    platform::NavigationController* navigation = current ? current->navigationController() : nullptr;
    if (!navigation)
        return false;
    platform::ViewController::Ptr page = make(std::move(selected));
    if (!page)
        return false;
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
    return true;
}
