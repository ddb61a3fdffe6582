#pragma once

// What a root page with sub-tabs offers the "/app/main" route's tab handler: the trading
// and community pages select a sub-tab, the markets page opens its share panel.
class OVRINSubTabPage {
public:
    virtual ~OVRINSubTabPage() = default;
    virtual void selectTab(int index) { (void)index; }
    virtual void selectShare() {}
};
