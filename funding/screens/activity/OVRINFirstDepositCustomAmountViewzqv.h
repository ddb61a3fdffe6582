#pragma once

#include "funding/screens/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QPointer>

class OVRINQuickDepositInputGridCellNewzqv;

// The activity header's tile for an amount of the user's own: the input cell, which checks
// typed amounts against the pay method given as `model`, and the host that hands the cell's
// amounts to the page through `customAmountBlock` and a rejected amount to the page as its
// error amount.
class OVRINFirstDepositCustomAmountViewzqv : public platform::View, public QZRQuickDepositInputGridSuperViewProtocol {
    Q_OBJECT
public:
    OVRINFirstDepositCustomAmountViewzqv();

    QPointer<platform::ViewController> weakSuperVC;
    OVRINChannelModelPtr model() const { return m_model; }
    // A new pay method replaces both limits; the same object again changes nothing.
    void setModel(const OVRINChannelModelPtr& model);
    void setMinDeposit(const QString& minimum);
    void setMaxDeposit(const QString& maximum);
    OVRINQuickDepositInputGridCellNewzqv* inputCell() const { return m_inputCell; }

    // The preview under the committed amount: the cash bonus, then the cashback.
    void handleCash(const QString& cash, const QString& bonus);
    static QString previewText(const QString& cash, const QString& bonus);
    void ovrin_reloadViews() {}

    void unselectAll() override;
    void handleError(bool error) override;
    CustomAmountBlock customAmountBlock() const override { return m_customAmountBlock; }
    void setCustomAmountBlock(CustomAmountBlock block) override { m_customAmountBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    OVRINChannelModelPtr m_model;
    OVRINQuickDepositInputGridCellNewzqv* m_inputCell = nullptr;
    CustomAmountBlock m_customAmountBlock;
};
