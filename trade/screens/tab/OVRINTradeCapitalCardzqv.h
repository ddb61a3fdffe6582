#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/controls/OVRINTitleValueImageViewzqv.h"

// The Trade tab's capital card: the current account's total equity in large figures with
// the floating profit beside it and, under a rule, margin, free margin and margin level.
// Each figure has an information icon opening a sheet that explains it; the eye hides
// every figure of every card behind "****". On a live account with open positions below
// a margin level of 100 the margin level's icon becomes a warning and its sheet offers a
// deposit. The card follows the trading-account manager's capital; it is as wide as the
// screen's shorter side and 160 points high.
class OVRINTradeCapitalCardzqv : public platform::View, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    explicit OVRINTradeCapitalCardzqv(QWidget* parent = nullptr);
    ~OVRINTradeCapitalCardzqv() override;

    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;
    // Renders every figure from the capital (none: placeholders) and the margin-level icon.
    void ovrin_updateCard(const OVRINTradeCapitalModelPtr& capital);
    // Follows the shared hiding setting when it differs from the eye.
    void ovrin_handleSecurity();
    void ovrin_updateSecurity();
    // The explanation of a figure; the margin-level one offers a deposit while the margin
    // is short.
    void ovrin_showTextSheet(const QString& title, const QString& content);

    platform::Label* equityLabel() const { return m_equityLabel; }
    platform::Label* equityNameLabel() const { return m_equityNameLabel; }
    OVRINTitleValueImageViewzqv* totalProfitView() const { return m_totalProfitView; }
    OVRINTitleValueImageViewzqv* marginView() const { return m_marginView; }
    OVRINTitleValueImageViewzqv* freeMarginView() const { return m_freeMarginView; }
    OVRINTitleValueImageViewzqv* marginLevelView() const { return m_marginLevelView; }
    platform::Button* securyButton() const { return m_securyButton; }
    platform::ImageView* equityImageView() const { return m_equityImageView; }
    // The margin-level icon is the warning.
    bool showsMarginWarning() const { return m_marginWarning; }

private:
    void ovrin_setupViews();
    // The margin is short on an account with open positions (below 100 %).
    static bool marginIsShort(const OVRINTradeCapitalModelPtr& capital);

    platform::ImageView* m_backgroundImageView = nullptr;
    OVRINTitleValueImageViewzqv* m_totalProfitView = nullptr;
    OVRINTitleValueImageViewzqv* m_marginView = nullptr;
    OVRINTitleValueImageViewzqv* m_freeMarginView = nullptr;
    OVRINTitleValueImageViewzqv* m_marginLevelView = nullptr;
    platform::Label* m_equityLabel = nullptr;
    platform::Label* m_equityNameLabel = nullptr;
    platform::ImageView* m_equityImageView = nullptr;
    platform::Button* m_securyButton = nullptr;
    bool m_marginWarning = false;
};
