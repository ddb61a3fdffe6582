#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/controls/OVRINLabelzqv.h"

// The small account tag at the right end of the Trade tab's title bar: a green "DEMO"
// (or "LIVE") label with a down arrow, sized to fit. It is bound to the accounts
// (TradeAccounts) and follows the current account.
// Its owner makes it react to taps.
class OVRINDemoLiveToggleView : public platform::View, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    explicit OVRINDemoLiveToggleView(QWidget* parent = nullptr);
    ~OVRINDemoLiveToggleView() override;

    // "LIVE" while the live account is current, "DEMO" otherwise.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    OVRINLabelzqv* titleLabel() const { return m_titleLabel; }

private:
    OVRINLabelzqv* m_titleLabel = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
};
