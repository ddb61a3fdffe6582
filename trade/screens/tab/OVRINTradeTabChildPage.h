#pragma once

class OVRINNestPagerViewControllerzqv;

// A page of the Trade tab's pager that needs to know the Trade tab page: its page
// scroller is the page's nested content scroll view, so the tab never scrolls up and
// down with a sideways swipe between its pages.
class OVRINTradeTabChildPage {
public:
    virtual ~OVRINTradeTabChildPage() = default;
    // The Trade tab page, not owned.
    virtual void setParentPager(OVRINNestPagerViewControllerzqv* parent) = 0;
};
