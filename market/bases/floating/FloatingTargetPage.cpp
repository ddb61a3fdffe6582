/*
 * Ties a symbol page's appearing, disappearing, back button and floating-window action to the
 * shared window manager. A window's model holds the page parked in it, and comparing that pointer
 * with the page at hand decides which pages leave the stack and whether back shrinks or pops.
 * Before each shrink the symbol's window is made the manager's current one, and only then does
 * popAnimation run on the page's navigation controller.
 */
#include "market/bases/floating/FloatingTargetPage.h"

#include "market/bases/floating/FloatingWindowMetrics.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "platform/ui/controller/NavigationController.h"

#include <QPointer>
#include <QTimer>

namespace floating_target {

void pageDidAppear(platform::ViewController& page) {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    if (platform::NavigationController* nav = page.navigationController()) {
        QList<platform::ViewController::Ptr> stack = nav->viewControllers();
        const qsizetype before = stack.size();
        // Drops the pages that some window holds as its target, but keeps the appearing page even
        // if it is parked itself.
        stack.removeIf([&page, &manager](const platform::ViewController::Ptr& other) {
            if (other.get() == &page)
                return false;
            for (const auto& model : manager.floatingWindowModels())
                if (model->targetViewController == other)
                    return true;
            return false;
        });
        // The stack is set again only when a page was really removed, and without animation.
        if (stack.size() != before)
            nav->setViewControllers(stack, false);
    }
    manager.ovrin_showAllHiddenFloatingWindowViews();
}

void pageDidDisappear() {
    // Uses the manager only if it already exists, so a disappearing page doesn't create one.
    if (OVRINFloatingWindowManagerzqv* manager = OVRINFloatingWindowManagerzqv::sharedManagerIfMade())
        manager->ovrin_showAllHiddenFloatingWindowViews();
}

bool pageShouldPopOnBack(platform::ViewController& page, const QString& symbolCode) {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    if (!manager.ovrin_judgeHasSymbolWithCode(symbolCode))
        return true;
    OVRINFloatingWindowViewzqv* window = manager.ovrin_floatingWindowViewWithSymbolCode(symbolCode);
    platform::NavigationController* nav = page.navigationController();
    // A window of the same symbol may belong to another page; this page then pops normally.
    if (!nav || (window && window->viewModel()->targetViewController.get() != &page))
        return true;
    manager.setCurrentFloatingWindowView(window);
    QPointer<platform::NavigationController> guardNav = nav;
    // The shrink waits for the next turn of the event loop, so the caller gets its false first.
    // The timer is bound to the navigation controller and doesn't fire once that is destroyed.
    QTimer::singleShot(0, nav, [guardNav] {
        if (!guardNav)
            return;
        OVRINFloatingWindowManagerzqv::sharedManager().popAnimation(*guardNav);
        guardNav->setDelegate(nullptr);
    });
    return false;
}

void toggleWindow(platform::ViewController& page, const OVRINSymbolModelzqv& symbol, bool signedIn,
                  const std::function<void()>& signIn) {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    platform::NavigationController* nav = page.navigationController();
    if (!nav)
        return;
    const QString code = symbol.symbolCode;
    if (!manager.ovrin_judgeHasSymbolWithCode(code)) {
        // Signed-out users get no window, and the action isn't resumed after signIn; closing an
        // existing window needs no sign-in.
        if (!signedIn) {
            if (signIn)
                signIn();
            return;
        }
        // The window has to be added before the lookup by code below can find it.
        manager.ovrin_addFloatingWindow(symbol, page.sharedFromThis());
        manager.setCurrentFloatingWindowView(manager.ovrin_floatingWindowViewWithSymbolCode(code));
        manager.popAnimation(*nav);
        nav->setDelegate(nullptr);
        return;
    }
    manager.setCurrentFloatingWindowView(manager.ovrin_floatingWindowViewWithSymbolCode(code));
    manager.popAnimation(*nav);
    // The window is the shrink's target, so its deletion waits 350 ms, as long as kTransition. The
    // code is captured by value because the symbol reference may no longer be valid by then.
    QTimer::singleShot(floating_metrics::kCloseDelay, &manager,
                       [code] { OVRINFloatingWindowManagerzqv::sharedManager().ovrin_deleteFloatingWindow(code); });
    nav->setDelegate(nullptr);
}

} // namespace floating_target
