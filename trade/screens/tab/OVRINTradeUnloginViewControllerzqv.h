#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "platform/ui/view/Button.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINTradeUnloginViewzqv;

// Stands in for the Trade tab while the user cannot trade (signed out, or no usable
// account): the root tab bar shows it with its picture; order entry pushes it (showNavc)
// with the navigation bar and without the picture. Its whole content is the table's
// header; a need-help button sits near the bottom. As the tab's page, coming on screen
// asks the server for the accounts again, so that one usable by now turns the tab.
class OVRINTradeUnloginViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINTradeUnloginViewControllerzqv();

    // Set before the page loads, directly or as the route parameter "showNavc".
    bool showNavc() const { return m_showNavc; }
    void setShowNavc(bool showNavc);
    OVRIN_ROUTE_PARAMETERS(OVRINTradeUnloginViewControllerzqv, OVRIN_FIELD_KEY(m_showNavc, "showNavc"))

    bool ovrin_qzr_navigationBarHidden() const override { return !m_showNavc; }
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

    OVRINTradeUnloginViewzqv* unloginView() const { return m_unloginView; }
    platform::Button* needHelpButton() const { return m_needHelpButton; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    bool m_showNavc = false;
    OVRINTradeUnloginViewzqv* m_unloginView = nullptr;
    platform::Button* m_needHelpButton = nullptr;
};
