/*
 * Fills in the two page factories of the shared KitHooks object, so code that holds only the hooks
 * can build a share page without including its class.
 */
#include "surfaces/bases/share/OVRINShareRegistration.h"

#include "surfaces/bases/share/OVRINShareLinkViewControllerzqv.h"
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"
#include "ui/base/KitHooks.h"

void ovrin_installShareHooks() {
    KitHooks& hooks = KitHooks::shared();
    hooks.makeShareLinkController = [](const QString& title, const QImage& image, const QString& link,
                                       std::function<void()> completion) -> platform::ViewController::Ptr {
        // The fields are filled before the page is handed out, because its owner may show it
        // straight away. The completion is moved, as this by-value copy has no other use.
        auto page = std::make_shared<OVRINShareLinkViewControllerzqv>();
        page->titleText = title;
        page->image = image;
        page->link = link;
        page->completionBlock = std::move(completion);
        return page;
    };
    hooks.makeShareSnapController = [](platform::View* snapView, double saveButtonRightMargin) -> platform::ViewController::Ptr {
        auto page = std::make_shared<OVRINShareSnapViewControllerzqv>();
        page->snapView = snapView;
        page->saveButtonRightMargin = saveButtonRightMargin;
        return page;
    };
}
