#pragma once

// The copy sheet: a market order on a published order's symbol and side with the user's
// own lots and stops, sent through the trading-account manager's submission with the
// published order's id. It shows the symbol, the side tag and the side's live price, the
// order form (lots, margin, stop loss, take profit: the order-entry rows and their form),
// and a bar with the cashback the copy earns, the rules and the buy or sell button. The
// copy is sent with the sheet open; a refusal is told over the sheet, which keeps the
// lots and stops typed (submitFormFromSheet).
//
// The form loads the symbol's trading terms and price, follows the ticks, checks the lots
// and keeps the deposit shortcut's state for this sheet alone. Until the terms have
// loaded the action button stays disabled; a failed load is shown with a retry.

#include "genius/core/model/OVRINGeniusFollowBonusModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Constraint.h"
#include "trade/bases/order/OrderForm.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <memory>
#include <optional>

class OVRINLabelzqv;
namespace platform {
class Button;
class Label;
class TableView;
} // namespace platform

class OVRINGeniusFollowViewzqv : public OVRINBaseAlertSheetViewzqv, public OrderFormHost {
    Q_OBJECT
public:
    // Posted when a copy was opened; userInfo "followOrderId": the copied order's id.
    static inline const QString kCopiedNotification = QStringLiteral("OVRINGeniusOrderCopiedNotification");

    // A new sheet for the symbol on the side with the lots, the published
    // order's take-profit and stop-loss (null: none) and its id.
    static OVRINGeniusFollowViewzqv* viewWithSymbol(const OVRINSymbolModelPtr& symbol, OrderSide side, const QString& lots,
                                                    const QString& takeProfit, const QString& stopLoss,
                                                    const QString& followOrderId);
    ~OVRINGeniusFollowViewzqv() override;

    double widthAdaptePercent() const override { return 1; }

    platform::ViewController* weakSuperVC() const { return m_weakSuperVC; }
    void setWeakSuperVC(platform::ViewController* controller) { m_weakSuperVC = controller; }

    const QString& followOrderId() const { return m_followOrderId; }
    double tableViewHeight() const { return m_tableViewHeight; }
    void setTableViewHeight(double height);

    OrderForm& form() { return *m_form; }
    const QList<OVRINGeniusFollowBonusModelzqv>& bonusConfig() const { return m_bonusConfig; }
    void setBonusConfig(const QList<OVRINGeniusFollowBonusModelzqv>& tiers);
    const std::optional<platform::AttributedString>& rulesAttr() const { return m_rulesAttr; }
    void setRulesAttr(const platform::AttributedString& rules) { m_rulesAttr = rules; }

    platform::Label* symbolL() const { return m_symbolL; }
    OVRINLabelzqv* typeL() const { return m_typeL; }
    platform::Label* priceL() const { return m_priceL; }
    platform::TableView* table() const { return m_table; }
    platform::Label* cashbackL() const { return m_cashbackL; }
    platform::Button* rulesB() const { return m_rulesB; }
    platform::Button* actionB() const { return m_actionB; }
    platform::Button* closeB() const { return m_closeB; }

    // The cashback line for the lots of the form.
    void ovrin_calculateBonus();
    // The rules sheet over the page; this sheet shows again when it closes.
    void ovrin_showRules();

    // OrderFormHost
    platform::TableView* orderTable() override { return m_table; }
    QWidget* orderMessageView() override { return this; }
    bool tracksTableHeight() const override { return true; }
    void changeTableHeight(double delta) override { setTableViewHeight(m_tableViewHeight + delta); }
    OVRINBaseAlertSheetViewzqv* lotsRowSheet() override { return this; }
    void termsLoaded() override;
    void lotsChanged(const QString& lots) override;
    void showClosedMarket(qint64 nextOpenTime) override;
    void sendDraft(const QString& margin, bool autoFollow) override;

protected:
    void layoutSubviews() override;

private:
    OVRINGeniusFollowViewzqv(const OVRINSymbolModelPtr& symbol, const OrderFormOpening& opening,
                             const QString& followOrderId);
    void ovrin_setupViews(OrderSide side);
    void ovrin_requestBonusConfigAndRules();
    // Published stops on the wrong side of the market are moved to the nearest allowed
    // price once the terms are known.
    void ovrin_handleSLTP();
    void applyHeight();

    std::unique_ptr<OrderForm> m_form;
    QPointer<platform::ViewController> m_weakSuperVC;
    QString m_followOrderId;
    double m_tableViewHeight = 0;
    QList<OVRINGeniusFollowBonusModelzqv> m_bonusConfig;
    std::optional<platform::AttributedString> m_rulesAttr;
    platform::Label* m_symbolL = nullptr;
    OVRINLabelzqv* m_typeL = nullptr;
    platform::Label* m_priceL = nullptr;
    platform::TableView* m_table = nullptr;
    platform::Label* m_cashbackL = nullptr;
    platform::Button* m_rulesB = nullptr;
    platform::Button* m_actionB = nullptr;
    platform::Button* m_closeB = nullptr;
    platform::ConstraintList m_tableHeight;
};
