#pragma once

#include "funding/bases/offlineorder/TransferProofCell.h"

#include <functional>

// The coin-transfer proof in one card: amount sent (the currency at its right end),
// transaction id, sending wallet address and the voucher area. After each typed edit the
// owner gets the texts in the order sending address, amount, transaction id; filling the
// row by code tells nobody.
class OVRINUSDTUserInfoTableViewCellzqv : public TransferProofCell {
    Q_OBJECT
public:
    using TransferProofCell::TransferProofCell;

    // Sending address, amount and transaction id, in this order.
    std::function<void(const QString&, const QString&, const QString&)> valueChangeBlock;

    void updateAmount(const QString& amount, const QString& currency, const QString& fromId, const QString& txtId,
                      const QString& certImageUrl);
    // The sending address must hold a text; amount and transaction id must be given. The
    // first that fails, in the order address, amount, transaction id, turns red and shakes.
    bool ovrin_checkInputIsValid() const;

    OVRINTextFieldAnimationViewzqv* amountView() const { return m_amountView; }
    OVRINTextFieldAnimationViewzqv* txtView() const { return m_txtView; }
    OVRINTextFieldAnimationViewzqv* fromView() const { return m_fromView; }
    platform::Label* currencyLabel() const { return m_currencyLabel; }

protected:
    void ovrin_onInitViews() override;
    // No time field here.
    QDateTime earliestTime() const override { return {}; }
    void ovrin_onValueUpdate() override;

private:
    OVRINTextFieldAnimationViewzqv* m_amountView = nullptr;
    OVRINTextFieldAnimationViewzqv* m_txtView = nullptr;
    OVRINTextFieldAnimationViewzqv* m_fromView = nullptr;
    platform::Label* m_currencyLabel = nullptr;
};
