/*
 * Creates the settings page by its registered class name and gives it the save callback before the
 * caller sees it.
 */
#include "charts/bases/container/IndicatorSettingsPage.h"

#include "platform/core/TypeRegistry.h"

platform::ViewController::Ptr IndicatorSettingsPage::make(std::function<void()> saved) {
    auto made = platform::TypeRegistry::shared().create<platform::ViewController>(kIndicatorSettingsPageClassName);
    if (!made)
        return nullptr;
    platform::ViewController::Ptr page(made.release());
    // A registered page without this interface is still returned, just without the callback.
    if (auto* settings = dynamic_cast<IndicatorSettingsPage*>(page.get()))
        settings->setSaveBlock(std::move(saved));
    return page;
}
