/*
 * Makes the agreements view from its registered class name, so that callers need not include the
 * opening screens, and sets both answer callbacks before handing the view over.
 */
#include "trade/core/account/OpeningAgreementsEntry.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

platform::View* OpeningAgreementsEntry::make(std::function<void()> accepted, std::function<void()> cancelled) {
    std::unique_ptr<platform::View> made =
        platform::TypeRegistry::shared().create<platform::View>(kOpeningAgreementsViewClassName);
    auto* entry = dynamic_cast<OpeningAgreementsEntry*>(made.get());
    // The cast gives null both when nothing was created and when the created view does not
    // implement this interface; in the second case the unique_ptr deletes it on return.
    if (!entry) {
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("the opening agreements view is not registered"));
        return nullptr;
    }
    entry->setAnswerBlocks(std::move(accepted), std::move(cancelled));
    // Ownership passes to the caller only here, after the last step that uses the view.
    return made.release();
}
