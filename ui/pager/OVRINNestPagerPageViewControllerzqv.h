#pragma once

#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

// A nested pager that is a page of an outer pager: on the theme's background with no line
// under its title bar, it answers the outer pager with its own view and its own pager's main
// table, whose scrolls it reports to the outer pager.
class OVRINNestPagerPageViewControllerzqv : public OVRINNestPagerViewControllerzqv, public PagerViewListViewDelegate {
    Q_OBJECT
public:
    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;

protected:
    void viewDidLoad() override;

private:
    ScrollCallback m_scrollCallback;
};
