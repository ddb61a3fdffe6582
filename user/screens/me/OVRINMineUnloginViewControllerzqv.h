#pragma once

#include "platform/ui/view/Button.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINMineUnloginViewzqv;

// The Me tab while nobody is signed in: the dark invitation header as the list's only
// content, and a need-help button floating above the tab bar. It loads nothing.
class OVRINMineUnloginViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMineUnloginViewControllerzqv();

    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

    OVRINMineUnloginViewzqv* unloginView() const { return m_unloginView; }
    platform::Button* needHelpButton() const { return m_needHelpButton; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    OVRINMineUnloginViewzqv* m_unloginView = nullptr;
    platform::Button* m_needHelpButton = nullptr;
};
