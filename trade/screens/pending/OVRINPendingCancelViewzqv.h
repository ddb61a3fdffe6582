#pragma once

// The small centred alert that confirms cancelling a pending order: the symbol, the side,
// the lots and the pending price, with Cancel and Confirm. Confirm sends the cancellation
// (pending_cancel: its key, disabled until the answer);
// once the server accepted it the opener's block runs and the alert closes. A refusal
// shows the server's message and has the pending orders read again: the page that opened
// the alert closes it when the order has ended on the server.

#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINPendingCancelViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINPendingCancelViewzqv* ovrin_showCancelPending(const OVRINTradePendingModelPtr& order,
                                                             platform::ViewController* controller,
                                                             std::function<void()> onSuccessBlock);

    double widthAdaptePercent() const override;

    OVRINTradePendingModelPtr pendingModel() const { return m_pendingModel; }
    // Stores the record and fills the texts.
    void setPendingModel(const OVRINTradePendingModelPtr& order);
    std::function<void()> onSuccessBlock;

    void ovrin_onCanacleAction();
    void ovrin_onConfirmAction();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* symbolLabel() const { return m_symbolLabel; }
    platform::Label* sideLabel() const { return m_sideLabel; }
    platform::Label* lotsLabel() const { return m_lotsLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }

private:
    OVRINPendingCancelViewzqv();
    void ovrin_setupViews();

    OVRINTradePendingModelPtr m_pendingModel;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_symbolLabel = nullptr;
    platform::Label* m_sideLabel = nullptr;
    platform::Label* m_lotsLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
