#pragma once

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "funding/core/cards/OVRINCardModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
}
class OVRINTTitleValueViewzqv;

// The last step of a card deposit, centred over its opener: the amount, the issuer, the
// channel's fee, the total and the total in the channel's currency. Confirm charges the
// card (a saved one by its id, a typed one with its fields); success hands the new order
// number to the opener, which moves on to the deposit status page, and closes the sheet;
// a failure shows the server's message and leaves the sheet open. Confirm is disabled
// from the tap until the answer, and the charge carries the key of the confirmation (the
// same on a Confirm after a charge that got no answer).
class OVRINCardRechargeConfirmViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QString& orderNo)>;

    static OVRINCardRechargeConfirmViewzqv* showCardRechargeConfirmView(
        const OVRINChannelModelzqv& channel, const OVRINCardModelzqv& card, const QString& amount,
        const std::optional<OVRINChannelRateModelzqv>& rate, bool addPackage, platform::ViewController* controller,
        SuccessBlock onSuccessBlock);

    OVRINCardRechargeConfirmViewzqv(const OVRINChannelModelzqv& channel, const OVRINCardModelzqv& card,
                                    const QString& amount, const std::optional<OVRINChannelRateModelzqv>& rate,
                                    bool addPackage, SuccessBlock onSuccessBlock);

    void ovrin_confirmAction();
    void ovrin_cancelAction();

    QString amountText() const;
    QString feeTitle() const;
    QString feeText() const;
    QString totalText() const;
    QString rateText() const;
    bool isRateRowShown() const { return m_rateShown; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    // The key the charge under way, or the one to be resent, carries.
    const OVRINIdempotencyKeyzqv& paymentKey() const { return m_paymentKey; }

private:
    void setupViews(const std::optional<OVRINChannelRateModelzqv>& rate);

    OVRINChannelModelzqv m_channel;
    OVRINCardModelzqv m_card;
    QString m_amount;
    bool m_addPackage = false;
    bool m_rateShown = true;
    SuccessBlock m_onSuccess;
    OVRINIdempotencyKeyzqv m_paymentKey;
    OVRINTTitleValueViewzqv* m_amountView = nullptr;
    OVRINTTitleValueViewzqv* m_issuerView = nullptr;
    OVRINTTitleValueViewzqv* m_feeView = nullptr;
    OVRINTTitleValueViewzqv* m_totalView = nullptr;
    OVRINTTitleValueViewzqv* m_rateView = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
