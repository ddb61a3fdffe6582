#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class View;
} // namespace platform
class OVRINActionDisabledTextFieldzqv;
class OVRINVashelFirstDepositCashBackViewzqv;

// The amount card of the deposit amount page in activity mode: the chosen tier's amount
// in a field that takes no input, the strip of what it earns, and the amount actually
// paid after the channel's fee, converted at the channel's rate, with the fee and the
// conversion spelled out. It takes no input and reports nothing.
class OVRINVashelFirstDepositAmountTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model);
    void setBonusTag(const QString& tag);
    void updateChanneRate(const OVRINChannelRateModelPtr& rate, const OVRINChannelModelPtr& channel);
    void ovrin_calcuteRateAndFee();

    OVRINActionDisabledTextFieldzqv* textField() const { return m_textField; }
    OVRINVashelFirstDepositCashBackViewzqv* cashBackView();
    platform::Label* amountNameLabel() const { return m_amountNameLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    QString m_bonusTag;
    OVRINChannelModelPtr m_channelModel;
    OVRINChannelRateModelPtr m_rateModel;
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    OVRINActionDisabledTextFieldzqv* m_textField = nullptr;
    platform::View* m_lineView = nullptr;
    OVRINVashelFirstDepositCashBackViewzqv* m_cashBackView = nullptr;
    platform::Label* m_amountNameLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
};
