#pragma once

#include "funding/screens/deposit/OVRINArriveDepositInfoModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The deposit-arrived alert: a picture header, the title and caption, one line per reward
// that came with the deposit, and a trade button that, once the alert has gone, opens the
// Markets tab. 280 points wide on every screen; its height follows its content.
class OVRINArriveDepositAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINArriveDepositAlertzqv* viewWithModel(const OVRINArriveDepositInfoModelzqv& model);
    explicit OVRINArriveDepositAlertzqv(const OVRINArriveDepositInfoModelzqv& model);

    double widthAdaptePercent() const override;

    const OVRINArriveDepositInfoModelzqv& model() const { return m_model; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* tipLabel() const { return m_tipLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* tradeButton() const { return m_tradeButton; }

private:
    void ovrin_setupViews();

    OVRINArriveDepositInfoModelzqv m_model;
    platform::View* m_container = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_tipLabel = nullptr;
    platform::View* m_tipLine = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_tradeButton = nullptr;
};
