#pragma once

#include "messages/screens/lists/MessageList.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

// The bonus messages ("BONUS"), page by page; the middle tab of the bonus pager.
class OVRINMessageBonusCashBonusViewControllerzqv : public MessageList {
    Q_OBJECT
public:
    OVRINMessageBonusCashBonusViewControllerzqv();
};

// What the user earned, in tabs: referral cash, cash bonus messages and cashback. The
// referral and cashback pages belong to the invitation and bonus areas and are shown when
// the app has them.
class OVRINMessageBonusPagerViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageBonusPagerViewControllerzqv();

    void handlePagerDatas() override;
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }
    std::shared_ptr<OVRINMessageBonusCashBonusViewControllerzqv> cashBonus();
    // Opens on the cash bonus tab instead of the first: the page is opened for a bonus
    // message, which that tab lists. Set before the page loads.
    void setOpensOnCashBonus(bool cashBonusFirst) { m_opensOnCashBonus = cashBonusFirst; }

protected:
    void viewDidLoad() override;

private:
    platform::ViewController::Ptr m_referral;
    std::shared_ptr<OVRINMessageBonusCashBonusViewControllerzqv> m_cashBonus;
    platform::ViewController::Ptr m_cashBack;
    bool m_opensOnCashBonus = false;
};
