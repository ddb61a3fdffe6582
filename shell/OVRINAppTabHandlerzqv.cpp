/*
 * Turns a link's "tab" and "type" values into a move within the root tab bar. The handler first
 * closes a presented screen, then finds the tab bar from the top controller, or builds a new root
 * when there is none, and selects the tab. The sub-tab follows in a later main-queue turn, which
 * looks up the top page afresh instead of carrying a pointer to it. Nothing is remembered between
 * calls apart from the fixed lookup tables.
 */
#include "shell/OVRINAppTabHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"

namespace {

// The sub-tab table is keyed by class name, so a placeholder answers with the class it stands in
// for. Another page answers with its meta-object's name, which is its own only if the class
// declares Q_OBJECT.
QString pageClassOf(platform::ViewController* page) {
    if (auto* placeholder = qobject_cast<OVRINShellPlaceholderViewControllerzqv*>(page))
        return placeholder->standsInFor();
    return QString::fromLatin1(page->metaObject()->className());
}

void applyType(const QString& type) {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (!top)
        return;
    auto* page = dynamic_cast<OVRINSubTabPage*>(top);
    const QString cls = pageClassOf(top);
    const int index = OVRINAppTabHandlerzqv::subTabIndex(cls, type);
    // The page must both implement the sub-tab interface and have this type listed for its class;
    // otherwise the type is dropped silently and the user stays on the tab.
    if (!page || index < 0)
        return;
    // For this page index 0 means the share panel, not a tab, so it must not reach selectTab.
    if (cls == QStringLiteral("OVRINQuotationViewControllerzqv"))
        page->selectShare();
    else
        page->selectTab(index);
}

} // namespace

bool OVRINAppTabHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

int OVRINAppTabHandlerzqv::tagForTab(const QString& tab) {
    static const QHash<QString, int> tags = {
        {QStringLiteral("quotation"), OVRINRootViewControllerzqv::kTagMarkets},
        {QStringLiteral("trade"), OVRINRootViewControllerzqv::kTagTrade},
        {QStringLiteral("mine"), OVRINRootViewControllerzqv::kTagMe},
        {QStringLiteral("home"), OVRINRootViewControllerzqv::kTagHome},
        {QStringLiteral("community"), OVRINRootViewControllerzqv::kTagCommunity},
    };
    // A link without "tab" arrives as an empty string and gets the default too, as does "Home",
    // because the match is case-sensitive.
    return tags.value(tab, OVRINRootViewControllerzqv::kTagMarkets);
}

int OVRINAppTabHandlerzqv::subTabIndex(const QString& pageClass, const QString& type) {
    static const QHash<QString, QStringList> types = {
        {QStringLiteral("OVRINTradeViewControllerzqv"), {"hold", "pending", "history"}},
        {QStringLiteral("OVRINCommunityViewControllerzqv"), {"master", "living", "calendar", "analysis", "news"}},
        {QStringLiteral("OVRINQuotationViewControllerzqv"), {"share"}},
    };
    if (type.isEmpty())
        return -1;
    // An unlisted class yields an empty list, whose indexOf is -1 as well. "calendar" gives 2 on
    // the community page and -1 on the trade page.
    return types.value(pageClass).indexOf(type);
}

void OVRINAppTabHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    const QVariantMap query = OVRINRouterzqv::queryDicFromURL(url);
    const int tag = tagForTab(query.value(QStringLiteral("tab")).toString());
    const QString type = query.value(QStringLiteral("type")).toString();

    platform::ViewController* controller = OVRINRouterzqv::currentViewController();
    if (controller && controller->presentingViewController()) {
        // The presenter is read before the dismissal and becomes the starting point, so the tab
        // bar search does not run on the screen being closed.
        platform::ViewController* presenter = controller->presentingViewController();
        presenter->dismissViewController(false);
        controller = presenter;
    }
    platform::TabBarController* tabs = controller ? controller->tabBarController() : nullptr;
    // Covers a controller that is itself the tab bar, as a presenter can be.
    if (!tabs && controller)
        tabs = qobject_cast<platform::TabBarController*>(controller);
    if (tabs) {
        platform::ViewController* selected = tabs->selectedViewController();
        // When the wanted tab is already showing, its stack is popped to the first page; another
        // tab is only selected, with no pop.
        if (selected && selected->tabBarItem()->tag() == tag) {
            if (auto* nav = qobject_cast<platform::NavigationController*>(selected))
                nav->popToRootViewController(true);
        } else {
            tabs->selectItemWithTag(tag);
        }
    } else if (platform::Window* window = platform::Window::keyWindow()) {
        auto root = std::make_shared<OVRINRootViewControllerzqv>();
        root->ovrin_selectWithTabItemTag(tag);
        window->setRootViewController(root);
    }
    // Deferred so that the tab switch or new root comes first; run at once, the lookup could still
    // find the page being left. The text is captured by value because this call has returned by
    // then.
    if (!type.isEmpty())
        platform::MainQueue::async([type] { applyType(type); });
}
