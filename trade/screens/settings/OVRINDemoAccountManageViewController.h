#pragma once

#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINTitleValueNewViewzqv;
namespace platform {
class Button;
class Label;
} // namespace platform

// The demo account page: the current account's capital in a card that follows every
// capital broadcast, the demo expiry date with an extend button inside the last 15 days
// (or a bind-e-mail button without an e-mail), the adjustment rules and one action: bind
// an e-mail, go back trading (equity of 50,000 or more) or reset the demo funds. The
// whole header is built anew after an account change, an extension, a reset and a
// binding.
class OVRINDemoAccountManageViewController : public OVRINBaseTableViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINDemoAccountManageViewController();

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    void setupHeader();
    void handleData();
    void ovrin_updateCard(const OVRINTradeCapitalModelPtr& capital);
    void requestToExtendDuration();
    void bindEmail();
    void resetFund();
    void requestToResetCapital(bool retainHistory);

    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    OVRINTitleValueNewViewzqv* equityView() const { return m_equityView; }
    OVRINTitleValueNewViewzqv* totalProfitView() const { return m_totalProfitView; }
    OVRINTitleValueNewViewzqv* marginView() const { return m_marginView; }
    OVRINTitleValueNewViewzqv* freeMarginView() const { return m_freeMarginView; }
    OVRINTitleValueNewViewzqv* marginLevelView() const { return m_marginLevelView; }
    platform::Label* expiredLabel() const { return m_expiredLabel; }
    // The dark button under the expiry line (extend or bind), if any, and the action button.
    platform::Button* expiryButton() const { return m_expiryButton; }
    platform::Button* actionButton() const { return m_actionButton; }

    // The expiry line's date: "1st Mar 2025" in the device's time zone.
    static QString expiryDateText(double expireTimeMs);

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void rebuild();

    bool m_listening = false;
    OVRINTitleValueNewViewzqv* m_equityView = nullptr;
    OVRINTitleValueNewViewzqv* m_totalProfitView = nullptr;
    OVRINTitleValueNewViewzqv* m_marginView = nullptr;
    OVRINTitleValueNewViewzqv* m_freeMarginView = nullptr;
    OVRINTitleValueNewViewzqv* m_marginLevelView = nullptr;
    platform::Label* m_expiredLabel = nullptr;
    platform::Button* m_expiryButton = nullptr;
    platform::Button* m_actionButton = nullptr;
};
