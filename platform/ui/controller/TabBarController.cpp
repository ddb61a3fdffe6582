/*
 * Keeps the child screens in m_tabs and places the selected one's view in m_container, which fills
 * the space behind or above the tab bar. The widgets exist only after loadView(), so tabs and
 * selection can be set earlier and are applied there. A tap goes through the delegate to
 * setSelectedIndex(), which swaps the views between the appearance calls. layoutContent() sizes
 * the container from m_tabBarHidden and m_slideCarrier, so methods that change either call it
 * afterwards. During a slide the bar sits under another parent until endTabBarSlide() brings it
 * back.
 */
#include "platform/ui/controller/TabBarController.h"

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/view/View.h"

#include <QEvent>

namespace platform {

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() {
    endTabBarSlide();
    for (const Ptr& c : std::as_const(m_tabs)) {
        // A widget deletes its children, so the tabs' views leave the container before it can take
        // them down with it.
        if (View* v = c->viewIfLoaded(); v && m_container && m_container->isAncestorOf(v)) {
            v->hide();
            v->setParent(nullptr);
        }
    }
}

void TabBarController::loadView() {
    auto* root = new View;
    root->setObjectName(QStringLiteral("tabBarControllerView"));
    root->setBackgroundColor(Qt::white);
    m_container = new View(root);
    m_container->setObjectName(QStringLiteral("tabContent"));
    m_tabBar = new TabBar(root);
    connect(m_tabBar, &TabBar::tabTapped, this, &TabBarController::onTabTapped);
    // layoutContent() starts from viewIfLoaded(), so the root has to be set before the calls
    // below.
    setView(root);
    refreshItems();
    if (m_selected >= 0)
        show(m_selected);
    layoutContent();
}

TabBar* TabBarController::tabBar() {
    view();
    return m_tabBar;
}

ViewController* TabBarController::selectedViewController() const {
    // The upper bound matters inside setViewControllers(), where m_tabs is already empty while
    // m_selected still holds the old index.
    return m_selected >= 0 && m_selected < m_tabs.size() ? m_tabs.at(m_selected).get() : nullptr;
}

QList<ViewController*> TabBarController::childrenForAppearance() const {
    ViewController* selected = selectedViewController();
    return selected ? QList<ViewController*>{selected} : QList<ViewController*>{};
}

void TabBarController::refreshItems() {
    if (!m_tabBar)
        return;
    QList<TabBarItem*> items;
    for (const Ptr& c : std::as_const(m_tabs))
        items.append(c->tabBarItem());
    m_tabBar->setItems(items);
    m_tabBar->setSelectedIndex(m_selected);
}

void TabBarController::setViewControllers(const QList<Ptr>& controllers) {
    endTabBarSlide();
    ViewController* oldSelected = selectedViewController();
    const bool onScreen = isViewLoaded() && appearance() == Appearance::Appeared;
    if (oldSelected && onScreen)
        oldSelected->beginAppearanceTransition(false, false);
    // The old list stays in this local to the end: oldSelected is a bare pointer to one of its
    // screens, and the dropped ones still get their parent calls.
    const QList<Ptr> old = std::exchange(m_tabs, {});
    for (const Ptr& c : old) {
        if (View* v = c->viewIfLoaded(); v && m_container && m_container->isAncestorOf(v)) {
            v->hide();
            v->setParent(nullptr);
        }
    }
    if (oldSelected && onScreen)
        oldSelected->endAppearanceTransition();
    for (const Ptr& c : old) {
        // A screen that is also in the new list keeps its parent, so the next loop does not add it
        // a second time.
        bool kept = false;
        for (const Ptr& n : controllers)
            kept = kept || n == c;
        if (!kept) {
            c->willMoveToParentViewController(nullptr);
            c->removeFromParentViewController();
        }
    }
    for (const Ptr& c : controllers) {
        // Nulls are dropped, so the other loops can use the entries of m_tabs unchecked. Later
        // screens move up: of {a, null, b}, b gets index 1.
        if (!c)
            continue;
        if (c->parentViewController() != this)
            addChildViewController(c);
        m_tabs.append(c);
        c->didMoveToParentViewController(this);
    }
    // The selection stays at its index where it can: index 3 becomes 1 when two tabs are left, and
    // -1 becomes 0 once there are tabs.
    m_selected = m_tabs.isEmpty() ? -1 : std::clamp(m_selected, 0, int(m_tabs.size()) - 1);
    refreshItems();
    if (isViewLoaded() && m_selected >= 0) {
        show(m_selected);
        if (onScreen) {
            selectedViewController()->beginAppearanceTransition(true, false);
            selectedViewController()->endAppearanceTransition();
        }
    }
    updateTabBarVisibility(false);
}

void TabBarController::replaceViewController(int index, const Ptr& controller) {
    if (index < 0 || index >= m_tabs.size() || !controller)
        return;
    // Working on a copy of the whole list keeps the count, and with it the selected index; the
    // other screens count as kept.
    QList<Ptr> tabs = m_tabs;
    tabs[index] = controller;
    setViewControllers(tabs);
}

void TabBarController::show(int index) {
    ViewController* c = index >= 0 && index < m_tabs.size() ? m_tabs.at(index).get() : nullptr;
    if (!c || !m_container)
        return;
    // view() loads the screen on demand, so a tab's view is not built here until the tab is first
    // shown.
    View* v = c->view();
    m_container->addSubview(v);
    v->setGeometry(m_container->rect());
    v->show();
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= m_tabs.size() || index == m_selected)
        return;
    ViewController* from = selectedViewController();
    ViewController* to = m_tabs.at(index).get();
    const bool onScreen = isViewLoaded() && appearance() == Appearance::Appeared;
    // Set before the views are swapped, because the layout, the tab bar's visibility and the
    // status bar all find the screen through selectedViewController().
    m_selected = index;
    if (m_tabBar)
        m_tabBar->setSelectedIndex(index);
    if (isViewLoaded()) {
        if (onScreen) {
            to->beginAppearanceTransition(true, false);
            if (from)
                from->beginAppearanceTransition(false, false);
        }
        // The new view goes in before the old one is taken out, so the container is not left empty
        // in between. The appearance calls begin before this swap and end after it.
        show(index);
        if (from && from->viewIfLoaded() && m_container->isAncestorOf(from->viewIfLoaded())) {
            from->viewIfLoaded()->hide();
            from->viewIfLoaded()->setParent(nullptr);
        }
        if (onScreen) {
            if (from)
                from->endAppearanceTransition();
            to->endAppearanceTransition();
        }
        updateTabBarVisibility(false);
        setNeedsStatusBarAppearanceUpdate();
    }
    emit selectedIndexChanged(index);
}

void TabBarController::setSelectedViewController(ViewController* controller) {
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).get() == controller)
            setSelectedIndex(i);
    }
}

TabBarItem* TabBarController::itemWithTag(int tag) const {
    for (const Ptr& c : m_tabs) {
        if (c->tabBarItem()->tag() == tag)
            return c->tabBarItem();
    }
    return nullptr;
}

bool TabBarController::selectItemWithTag(int tag) {
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i)->tabBarItem()->tag() == tag) {
            // Also answers true when the tab is already selected, although setSelectedIndex() then
            // does nothing.
            setSelectedIndex(i);
            return true;
        }
    }
    return false;
}

void TabBarController::onTabTapped(int index) {
    if (index < 0 || index >= m_tabs.size())
        return;
    ViewController* c = m_tabs.at(index).get();
    // Only taps ask the delegate; a selection made from code goes straight to setSelectedIndex().
    if (TabBarControllerDelegate* d = delegate(); d && !d->tabBarControllerShouldSelect(*this, c))
        return;
    if (index == m_selected) {
        // Tapping the selected tab again goes back to its first screen.
        if (auto* nav = qobject_cast<NavigationController*>(c))
            nav->popToRootViewController(true);
    } else {
        setSelectedIndex(index);
    }
    // Fetched again, because the selection above runs other code that may have changed the
    // delegate. A repeated tap on the selected tab is reported too.
    if (TabBarControllerDelegate* d = delegate())
        d->tabBarControllerDidSelect(*this, c);
}

bool TabBarController::wantsTabBarHidden() const {
    if (m_tabBarForcedHidden)
        return true;
    auto* nav = qobject_cast<NavigationController*>(selectedViewController());
    return nav && NavigationController::stackHidesBottomBar(nav->viewControllers());
}

void TabBarController::setTabBarHidden(bool hidden) {
    m_tabBarForcedHidden = hidden;
    updateTabBarVisibility(false);
}

bool TabBarController::isTabBarHidden() const {
    return m_tabBarHidden;
}

void TabBarController::updateTabBarVisibility(bool) {
    m_tabBarHidden = wantsTabBarHidden();
    layoutContent();
}

void TabBarController::slideTabBarWith(View* screenView) {
    // Ends a running slide first, so its event filters are gone and the bar starts from the root
    // view again.
    endTabBarSlide();
    QWidget* host = screenView ? screenView->parentWidget() : nullptr;
    if (!host || !m_tabBar || !viewIfLoaded())
        return;
    m_slideCarrier = screenView;
    m_tabBar->setParent(host);
    // Just above the screen, so a screen sliding in over it covers the bar too.
    const QObjectList siblings = host->children();
    QWidget* above = nullptr;
    // Children are listed from bottom to top. With (left, screen, right, bar) the search starts
    // after the screen and finds right, so the bar goes under it. The bar itself is skipped, as
    // setParent() has just added it to the list.
    for (qsizetype i = siblings.indexOf(screenView) + 1; i < siblings.size() && !above; ++i) {
        if (auto* w = qobject_cast<QWidget*>(siblings.at(i)); w && w != m_tabBar)
            above = w;
    }
    if (above)
        m_tabBar->stackUnder(above);
    else
        m_tabBar->raise();
    // The screen is watched for its sideways movement, the host because its own position and size
    // affect where the root's bottom edge falls in it.
    screenView->installEventFilter(this);
    host->installEventFilter(this);
    // Changing the parent hides a widget, so the bar must be shown again.
    m_tabBar->show();
    layoutContent();
    placeSlidingTabBar();
}

void TabBarController::endTabBarSlide() {
    // Compares parents instead of testing m_slideCarrier, which turns null by itself when the
    // screen is deleted while the bar is still in the host.
    if (!m_tabBar || m_tabBar->parentWidget() == viewIfLoaded())
        return;
    if (m_slideCarrier) {
        m_slideCarrier->removeEventFilter(this);
        if (QWidget* host = m_slideCarrier->parentWidget())
            host->removeEventFilter(this);
    }
    // The screen may have moved to another parent since the slide began; the bar's parent is still
    // the host that got the filter.
    if (QWidget* host = m_tabBar->parentWidget())
        host->removeEventFilter(this);
    // Cleared before layoutContent(), which would otherwise keep giving the container the full
    // height.
    m_slideCarrier = nullptr;
    if (View* root = viewIfLoaded())
        m_tabBar->setParent(root);
    layoutContent();
}

void TabBarController::placeSlidingTabBar() {
    View* root = viewIfLoaded();
    QWidget* host = m_tabBar ? m_tabBar->parentWidget() : nullptr;
    if (!root || !m_slideCarrier || !host || host == root)
        return;
    const int barHeight = TabBar::kHeight + root->safeAreaInsets().bottom();
    // Only the height comes from the root: with a root 800 high and a bottom inset of 34 the bar
    // is 83 high and starts at 717, or at 617 in a host lying 100 lower. The x is the screen's
    // own, so the bar moves with it.
    const QPoint bottomLeft = host->mapFrom(root, QPoint(0, root->height() - barHeight));
    m_tabBar->setBottomInset(root->safeAreaInsets().bottom());
    m_tabBar->setGeometry(m_slideCarrier->x(), bottomLeft.y(), root->width(), barHeight);
}

bool TabBarController::eventFilter(QObject* watched, QEvent* event) {
    if (m_slideCarrier && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && (watched == m_slideCarrier || watched == m_slideCarrier->parentWidget()))
        placeSlidingTabBar();
    return ViewController::eventFilter(watched, event);
}

void TabBarController::viewDidLayoutSubviews() {
    layoutContent();
    ViewController::viewDidLayoutSubviews();
}

void TabBarController::layoutContent() {
    View* root = viewIfLoaded();
    if (!root || !m_tabBar)
        return;
    const QMargins inherited = root->safeAreaInsets();
    const int w = root->width();
    const int h = root->height();
    const int barHeight = TabBar::kHeight + inherited.bottom();
    // A tab bar that slides with a screen is placed by placeSlidingTabBar().
    if (m_tabBar->parentWidget() == root) {
        m_tabBar->setBottomInset(inherited.bottom());
        m_tabBar->setGeometry(0, h - barHeight, w, barHeight);
        m_tabBar->setVisible(!m_tabBarHidden);
        // Over the pages, but under views laid over the whole controller (guides, covers).
        m_container->stackUnder(m_tabBar);
    }
    // For a root 800 high with a bottom inset of 34, a hidden or sliding bar leaves the container
    // all 800. A translucent bar does too, but reports 83 as the bottom inset, which already
    // includes the 34. An opaque bar shortens the container to 717.
    if (m_tabBarHidden || m_slideCarrier) {
        m_container->setGeometry(0, 0, w, h);
        m_container->clearSafeAreaInsets();
    } else if (m_tabBar->isTranslucent()) {
        m_container->setGeometry(0, 0, w, h);
        m_container->setSafeAreaInsets(QMargins(inherited.left(), inherited.top(), inherited.right(), barHeight));
    } else {
        m_container->setGeometry(0, 0, w, h - barHeight);
        m_container->clearSafeAreaInsets();
    }
    // A selected view that is currently outside the container is left alone.
    if (ViewController* c = selectedViewController(); c && c->viewIfLoaded() && m_container->isAncestorOf(c->viewIfLoaded()))
        c->viewIfLoaded()->setGeometry(m_container->rect());
}

} // namespace platform
