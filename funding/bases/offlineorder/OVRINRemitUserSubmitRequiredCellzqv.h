#pragma once

#include "funding/bases/offlineorder/TransferProofCell.h"

#include <functional>

// The bank-transfer proof in one card: amount sent (the currency at its right end),
// payer's account number, payer's name, transfer time (picked from 1 January 2021 on) and
// the voucher area. After each edit the owner gets the four texts (name, amount, account,
// time); filling the row by code tells nobody.
class OVRINRemitUserSubmitRequiredCellzqv : public TransferProofCell {
    Q_OBJECT
public:
    using TransferProofCell::TransferProofCell;

    // Name, amount, account number and time, in this order.
    std::function<void(const QString&, const QString&, const QString&, const QString&)> valueChangeBlock;

    void updateAmount(const QString& amount, const QString& currency, const QString& accountNo, const QString& name,
                      const QString& time, const QString& certImageUrl);
    // The name must hold a text; amount, account and time must be given. The first that
    // fails, in the order name, amount, account, time, turns red and shakes.
    bool ovrin_checkInputIsValid() const;

    OVRINTextFieldAnimationViewzqv* amountView() const { return m_amountView; }
    OVRINTextFieldAnimationViewzqv* accountView() const { return m_accountView; }
    OVRINTextFieldAnimationViewzqv* nameView() const { return m_nameView; }
    OVRINTextFieldAnimationViewzqv* timeView() const { return timeField(); }
    platform::Label* currencyLabel() const { return m_currencyLabel; }

protected:
    void ovrin_onInitViews() override;
    QDateTime earliestTime() const override;
    void ovrin_onValueUpdate() override;

private:
    OVRINTextFieldAnimationViewzqv* m_amountView = nullptr;
    OVRINTextFieldAnimationViewzqv* m_accountView = nullptr;
    OVRINTextFieldAnimationViewzqv* m_nameView = nullptr;
    platform::Label* m_currencyLabel = nullptr;
};
