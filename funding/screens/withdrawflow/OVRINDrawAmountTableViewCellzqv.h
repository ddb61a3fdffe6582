#pragma once

#include "funding/screens/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
class TextField;
class View;
} // namespace platform
class OVRINQuickDepositInputGridCellzqv;
class OVRINTTitleValueViewzqv;

// The card in which the user types how much to withdraw: the amount available, the amount
// box with the channel's limits and an All button, one tip line (the channel's amount
// description or what is wrong with the amount), the fee and the amount received side by
// side, and, while a cash bonus is held, a line that explains it.
//
// The card judges the typed amount by the withdrawal amount rules (draw_amount::judge):
// valid when it is above 0, within the limits (a maximum of 0 or none means no upper limit;
// limits not yet loaded hold nothing back) and not above the available amount, which is the
// free margin less the cash bonus that cannot be withdrawn (never below 0; 0 while the
// capital is not known). The page reports limits, description,
// cash bonus, fee terms and the computed fee, and hears of the amount through the blocks.
//
// Tip levels: 0 plain, 1 description, 2 error. A tip only replaces one of the same or a
// lower level; reset() returns to the last tip that was not an error.
class OVRINDrawAmountTableViewCellzqv : public OVRINBaseTableViewCellzqv,
                                        public OVRINAccountManagerProtocol,
                                        public QZRQuickDepositInputGridSuperViewProtocol {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINDrawAmountTableViewCellzqv() override;

    // The page's calls.
    void setReloadBlock(std::function<void()> block) { m_reloadBlock = std::move(block); }
    void setCheckReasonBlock(std::function<void()> block) { m_checkReasonBlock = std::move(block); }
    // The fee terms: the rate in percent and, when the channel also charges a fixed part
    // on each withdrawal, that part, named in the fee box's title beside the rate.
    // The fee's terms in the fee box's title: the rate, the fixed part and the least fee
    // when there are ones, named before any amount is typed.
    void setFeeRate(const QString& rate, const QString& fixedFee = QString(), const QString& minFee = QString());
    // Both limits, or nothing changes.
    void updateMin(const QString& min, const QString& max);
    void ovrin_handleDepositDesc(const QString& desc, const QString& risk);
    // "--" for either shows "--". A fee that is the channel's minimum says so after it.
    void updateFee(const QString& fee, const QString& actualAmount, bool minimumFee = false);
    bool ovrin_checkIsValidInputValue();

    // Own steps.
    QString ovrin_calcuteAvaiableAmount();
    void updateTip(const QString& tip, unsigned type);
    void reset();
    void ovrin_onAllAction();
    void ovrin_onCheckReasonAction();

    // The amount box's host.
    void unselectAll() override;
    void handleError(bool error) override;
    CustomAmountBlock customAmountBlock() const override;
    void setCustomAmountBlock(CustomAmountBlock block) override { m_customAmountBlock = std::move(block); }

    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;

    QString min() const { return m_min; }
    QString max() const { return m_max; }
    QString risk() const { return m_risk; }
    QString avaiableAmount() const { return m_avaiableAmount; }
    QString feeRate() const { return m_feeRate; }
    QString tipString() const { return m_tipString; }
    unsigned tipType() const { return m_tipType; }
    QString text() const;

    platform::View* container() const { return m_container; }
    platform::Label* avaiableAmountLabel() const { return m_avaiableAmountLabel; }
    OVRINQuickDepositInputGridCellzqv* input() const { return m_input; }
    platform::TextField* inputField() const;
    platform::Button* allButton() const { return m_allButton; }
    platform::Label* errorTipLabel() const { return m_errorTipLabel; }
    OVRINTTitleValueViewzqv* feeView() const { return m_feeView; }
    OVRINTTitleValueViewzqv* realAmountView() const { return m_realAmountView; }
    platform::Label* cashBonusLabel() const { return m_cashBonusLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    void setAvaiableAmount(const QString& amount);
    void showTip();
    void ovrin_textFieldDidTextValueChanged();
    void reportTyped();

    QString m_min;
    QString m_max;
    QString m_risk;
    QString m_avaiableAmount = QStringLiteral("0");
    QString m_feeRate;
    QString m_tipString;
    unsigned m_tipType = 0;
    QString m_lastTipNotError;
    unsigned m_lastTipTypeNotError = 0;
    CustomAmountBlock m_customAmountBlock;
    std::function<void()> m_reloadBlock;
    std::function<void()> m_checkReasonBlock;

    platform::View* m_container = nullptr;
    platform::Label* m_avaiableAmountLabel = nullptr;
    OVRINQuickDepositInputGridCellzqv* m_input = nullptr;
    platform::Button* m_allButton = nullptr;
    platform::Label* m_errorTipLabel = nullptr;
    OVRINTTitleValueViewzqv* m_feeView = nullptr;
    OVRINTTitleValueViewzqv* m_realAmountView = nullptr;
    platform::Label* m_cashBonusLabel = nullptr;
};
