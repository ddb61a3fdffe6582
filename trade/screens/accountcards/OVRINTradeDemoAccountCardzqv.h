#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/screens/accountcards/OVRINTradeBaseAccountCardzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

// The Me page's card while the demo account is current: a "DEMO" pill, the total equity
// with the eye that hides every card's figures, the floating profit and margin level, a
// settings button for the demo account's management, and under the face a wide button
// that opens a live account (demo only) or switches to it (both accounts). Follows the
// trading-account manager's capital. The live card builds on it.
class LiveBinding;

class OVRINTradeDemoAccountCardzqv : public OVRINTradeBaseAccountCardzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    explicit OVRINTradeDemoAccountCardzqv(QWidget* parent = nullptr);
    ~OVRINTradeDemoAccountCardzqv() override;

    // Follows the shared hiding setting when it differs from the eye.
    void ovrin_handleSecurity();
    void ovrin_configSecurity();
    // Shows "****" while the eye is selected, the stored figures otherwise.
    virtual void eyeButtonTapped(platform::Button* button);
    // Opens the demo account's rules page (not on the live card).
    virtual void titleViewTapped();
    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    QString profit() const { return m_profit; }
    QString equity() const { return m_equity; }
    QString level() const { return m_level; }
    OVRINLabelzqv* titleView() const { return m_titleView; }
    platform::ImageView* titleImageView() const { return m_titleImageView; }
    platform::Label* totalEquityLabel() const { return m_totalEquityLabel; }
    platform::View* container() const { return m_container; }
    OVRINTitleValueNewViewzqv* profitView() const { return m_profitView; }
    OVRINTitleValueNewViewzqv* levelView() const { return m_levelView; }
    platform::Button* eyeButton() const { return m_eyeButton; }
    platform::Button* openLiveButton() const { return m_openLiveButton; }
    platform::Button* settingButton() const { return m_settingButton; }

protected:
    void onInitView() override;

private:
    QString m_profit;
    QString m_equity;
    QString m_level;
    OVRINLabelzqv* m_titleView = nullptr;
    platform::ImageView* m_titleImageView = nullptr;
    platform::Label* m_totalEquityLabel = nullptr;
    platform::View* m_container = nullptr;
    OVRINTitleValueNewViewzqv* m_profitView = nullptr;
    OVRINTitleValueNewViewzqv* m_levelView = nullptr;
    platform::Button* m_eyeButton = nullptr;
    // The capital and the accounts the card shows (a child of the card).
    LiveBinding* m_live = nullptr;
    platform::Button* m_openLiveButton = nullptr;
    platform::Button* m_settingButton = nullptr;
};
