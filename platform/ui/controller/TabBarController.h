#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/controller/ViewController.h"

#include <QPointer>
#include <concepts>

namespace platform {

class TabBar;
class TabBarController;
class TabBarItem;

// Optional answers and notices of a tab bar controller's delegate, for taps on tabs.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool tabBarControllerShouldSelect(TabBarController& tabs, ViewController* controller) {
        (void)tabs, (void)controller;
        return true;
    }
    virtual void tabBarControllerDidSelect(TabBarController& tabs, ViewController* controller) {
        (void)tabs, (void)controller;
    }
};

// Screens side by side, one shown at a time, chosen with the tab bar along the bottom.
// Each screen's tabBarItem is its tab. The tab bar hides while the selected tab is a
// navigation controller showing a screen pushed with hidesBottomBarWhenPushed.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    TabBarController();
    ~TabBarController() override;

    QList<Ptr> viewControllers() const { return m_tabs; }
    void setViewControllers(const QList<Ptr>& controllers);
    // Puts a new screen in the tab at the index (its own tabBarItem becomes the tab).
    void replaceViewController(int index, const Ptr& controller);

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(ViewController* controller);
    // Selects the first tab whose item has the tag; false when none has it.
    bool selectItemWithTag(int tag);
    TabBarItem* itemWithTag(int tag) const;

    TabBar* tabBar();
    bool isTabBarHidden() const;
    // Hides the tab bar whatever the selected stack asks for, until called with false
    // (a screen in an edit mode that needs the whole height).
    void setTabBarHidden(bool hidden);

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TabBarControllerDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    TabBarControllerDelegate* delegate() const { return m_delegate.get(); }

    ViewController* childViewControllerForStatusBarStyle() const override { return selectedViewController(); }

    // Reads the selected screen's wish for the tab bar again (navigation controllers
    // call it when their stack changes).
    void updateTabBarVisibility(bool animated);
    // While a push hides the tab bar or a pop brings it back, the bar slides with the
    // screen it belongs to: it goes into that screen view's superview, just above the
    // screen, along the bottom edge, and follows the screen sideways. The selected tab's
    // navigation controller calls these at the start and at the end of the transition.
    void slideTabBarWith(View* screenView);
    void endTabBarSlide();
    bool isTabBarSliding() const { return m_slideCarrier != nullptr; }

signals:
    void selectedIndexChanged(int index);

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    void onTabTapped(int index);
    void show(int index);
    void layoutContent();
    void refreshItems();
    bool wantsTabBarHidden() const;
    void placeSlidingTabBar();

    QList<Ptr> m_tabs;
    int m_selected = -1;
    QPointer<TabBar> m_tabBar;   // goes with the view, which a window may delete first
    QPointer<View> m_container;  // the same
    bool m_tabBarHidden = false;
    bool m_tabBarForcedHidden = false;
    QPointer<View> m_slideCarrier;   // the screen the bar slides with, while it does
    WeakDelegate<TabBarControllerDelegate> m_delegate;
};

} // namespace platform
