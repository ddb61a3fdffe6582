/*
 * Builds the binding page through the type registry, so callers need not know its concrete class,
 * and passes it the flag and finish block before returning it.
 */
#include "user/core/guards/OVRINBindContactPage.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

platform::ViewController::Ptr OVRINBindContactPage::make(qint64 flag, std::function<void()> finished) {
    auto made = platform::TypeRegistry::shared().create<platform::ViewController>(
        QStringLiteral("OVRINBindMobileOrEmailViewControllerzqv"));
    if (!made) {
        platform::Log::info(QStringLiteral("user"), QStringLiteral("the contact binding page is not registered"));
        return nullptr;
    }
    platform::ViewController::Ptr page(made.release());
    if (auto* binding = dynamic_cast<OVRINBindContactPage*>(page.get())) {
        binding->setBindFlag(flag);
        // An empty function is not handed over, since merely setting a block changes what the page
        // does.
        if (finished)
            binding->setFinishBlock(std::move(finished));
    }
    return page;
}
