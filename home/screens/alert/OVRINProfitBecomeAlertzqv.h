#pragma once

#include "home/core/queue/HomeAlertModels.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The daily profit-ranking congratulation: the user's place and profit, any cash reward,
// and a button to the Markets tab. 312 points wide.
class OVRINProfitBecomeAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // Built and sized, not shown yet.
    static OVRINProfitBecomeAlertzqv* viewWithModel(const OVRINProfitBecomeModelzqv& model);

    double widthAdaptePercent() const override;

    platform::Label* rankLabel() const { return m_rankLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* bonusLabel() const { return m_bonusLabel; }
    platform::Button* tradeButton() const { return m_tradeButton; }
    platform::Button* closeButton() const { return m_closeButton; }

private:
    OVRINProfitBecomeAlertzqv() = default;
    void ovrin_setupViews();

    OVRINProfitBecomeModelzqv m_model;
    platform::Label* m_rankLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Label* m_bonusLabel = nullptr;
    platform::Button* m_tradeButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
