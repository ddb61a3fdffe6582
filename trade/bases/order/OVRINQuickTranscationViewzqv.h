#pragma once

// The quick-trade sheet: the bottom sheet in which the user places a market or a pending
// order for one symbol without leaving the screen. It shows the symbol, the current
// account's kind, the live bid, spread and ask, a link to the symbol's quote page, the
// sell and buy buttons with the crowd's sentiment, the order form and the action button.
// Whether the order is pending is fixed when the sheet is made. Its form (OrderForm)
// loads the symbol's terms, follows the ticks and checks the draft; a draft that passes
// goes to the submission from the screen the sheet was opened on, the sheet open until
// the answer (submitFormFromSheet).

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/Constraint.h"
#include "trade/bases/order/OrderForm.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <memory>

namespace platform {
class ScrollView;
}

class OVRINQuickTranscationViewzqv : public OVRINBaseAlertSheetViewzqv, public OrderFormHost {
    Q_OBJECT
public:
    // A new sheet for the symbol on the side (0 buy, 1 sell) with the lots, the stops
    // given (null: none), pending or not, and the version of the entry point.
    static OVRINQuickTranscationViewzqv* viewWithSymbol(const OVRINSymbolModelPtr& symbol, OrderSide side,
                                                        const QString& lots, const QString& takeProfit,
                                                        const QString& stopLoss, bool pending, const QString& version);
    ~OVRINQuickTranscationViewzqv() override;

    double widthAdaptePercent() const override { return 1; }

    // The screen the sheet was opened on: it shows the follow-up alerts and submits.
    platform::ViewController* weakSuperVC() const { return m_weakSuperVC; }
    void setWeakSuperVC(platform::ViewController* controller) { m_weakSuperVC = controller; }

    double tableViewHeight() const { return m_tableViewHeight; }
    // The table's height; the sheet shows it and everything around it, up to 80 % of the
    // screen, scrolling beyond.
    void setTableViewHeight(double height);

    OrderForm& form() { return *m_form; }
    const OrderFormViews& views() const { return m_views; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::View* container() const { return m_container; }
    platform::Button* closeB() const { return m_closeB; }
    platform::Button* marketB() const { return m_marketB; }
    platform::TableView* table() const { return m_table; }

    // The Markets button: closes the sheet and opens the symbol's quote page unless it
    // is the page on top.
    void ovrin_onMarketAction();

    // OrderFormHost
    platform::TableView* orderTable() override { return m_table; }
    QWidget* orderMessageView() override { return this; }
    bool tracksTableHeight() const override { return true; }
    void changeTableHeight(double delta) override { setTableViewHeight(m_tableViewHeight + delta); }
    OVRINBaseAlertSheetViewzqv* lotsRowSheet() override { return this; }
    void showClosedMarket(qint64 nextOpenTime) override;
    void sendDraft(const QString& margin, bool autoFollow) override;

protected:
    void layoutSubviews() override;

private:
    OVRINQuickTranscationViewzqv(const OVRINSymbolModelPtr& symbol, const OrderFormOpening& opening);
    void ovrin_setupViews();
    void applyHeight();

    std::unique_ptr<OrderForm> m_form;
    OrderFormViews m_views;
    QPointer<platform::ViewController> m_weakSuperVC;
    double m_tableViewHeight = 0;
    platform::ScrollView* m_scrollView = nullptr;
    platform::View* m_container = nullptr;
    platform::Button* m_closeB = nullptr;
    platform::Button* m_marketB = nullptr;
    platform::TableView* m_table = nullptr;
    platform::ConstraintList m_scrollHeight;
    platform::ConstraintList m_tableHeight;
};
