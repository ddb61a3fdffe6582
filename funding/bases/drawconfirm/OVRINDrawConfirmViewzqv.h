#pragma once

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
class ViewController;
} // namespace platform

// The last step of a withdrawal: the server's preview (amount, account, fee when there is
// one, conversion, amount received, cash bonus lost) with Cancel and Confirm. Confirm
// submits the amount once: it is disabled from the tap until the answer, and the request
// carries the key of the confirmation (the same on a Confirm after one that got no
// answer); on
// success the capital is refreshed, `onSuccessBlock` gets the withdrawal number and the
// sheet closes; a refusal asking for a first deposit closes it and offers the deposit
// route; any other failure shows its message and leaves the sheet open.
class OVRINDrawConfirmViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINDrawConfirmViewzqv(const OVRINDrawCalcuteModelzqv& calcuteModel, const QString& amount,
                            const QString& channelId);
    static OVRINDrawConfirmViewzqv* showWithCalcuteModel(const OVRINDrawCalcuteModelzqv& calcuteModel,
                                                         const QString& amount, const QString& channelId,
                                                         platform::ViewController* weakSuperController,
                                                         std::function<void(const QString& withdrawNo)> onSuccessBlock);

    std::function<void(const QString& withdrawNo)> onSuccessBlock;
    platform::Button* confirmButton() const { return m_confirm; }
    // The key the withdrawal under way, or the one to be resent, carries.
    const OVRINIdempotencyKeyzqv& drawKey() const { return m_drawKey; }
    platform::Button* cancelButton() const { return m_cancel; }
    bool isFeeShown() const { return m_feeShown; }
    // The value shown in the row of that title key.
    QString valueOf(const QString& titleKey) const;

    void ovrin_confirmAction();

private:
    void ovrin_setupViews();

    OVRINDrawCalcuteModelzqv m_calcute;
    QString m_amount;
    QString m_channelId;
    QPointer<platform::ViewController> m_superController;
    platform::Button* m_confirm = nullptr;
    OVRINIdempotencyKeyzqv m_drawKey;
    platform::Button* m_cancel = nullptr;
    QHash<QString, platform::Label*> m_values;
    bool m_feeShown = false;
};
