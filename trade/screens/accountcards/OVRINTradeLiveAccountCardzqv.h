#pragma once

#include "trade/screens/accountcards/OVRINTradeDemoAccountCardzqv.h"
#include "ui/controls/OVRINTitleValueImageViewzqv.h"

// The Me page's card while the live account is current: the demo card turned to the
// live account ("LIVE", no open-live or settings button, the title opens nothing) with
// a third column for the cash bonus, masked like every figure, whose icon opens the
// cash-bonus rules. The column shows while the balance is not empty or zero.
class OVRINTradeLiveAccountCardzqv : public OVRINTradeDemoAccountCardzqv {
    Q_OBJECT
public:
    explicit OVRINTradeLiveAccountCardzqv(QWidget* parent = nullptr);

    // Stores the balance, shows or hides the column (two or three columns) and sets it.
    void setCashBonus(const QString& cashBonus);
    QString cashBonus() const { return m_cashBonus; }
    OVRINTitleValueImageViewzqv* cashBonusView() const { return m_cashBonusView; }

    void eyeButtonTapped(platform::Button* button) override;
    void titleViewTapped() override {}
    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;
    // The rules of the cash bonus, from the current capital's texts.
    void ovrin_cashBonusAction();

protected:
    void onInitView() override;

private:
    QString cashBonusText() const;
    void layoutColumns(bool withBonus);

    QString m_cashBonus;
    OVRINTitleValueImageViewzqv* m_cashBonusView = nullptr;
};
