#pragma once

// The model side of the two order screens, the quick-trade sheet and the coupon order
// page: the drafts (one per pending flag and side), the loads of the symbol's trading
// terms and latest price, the rows of the form table (the screen's table shows the
// form as its data source), the margin of the draft, the default stops, the market
// socket's ticks for the symbol, and the checks of the action button before the draft
// goes to the submission. Each screen owns one form and tells it what differs through
// OrderFormHost.
//
// Prices, lots and money stay exact decimal texts. Main thread.

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "rewards/core/coupons/OVRINCouponsModelForTrade.h"
#include "trade/bases/order/OVRINQuotationHungPriceTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationMarginTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPTableViewCell.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "ui/list/OVRINRowItemzqv.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINBaseAlertSheetViewzqv;
class OVRINLabelzqv;

// The rows of the form.
enum class OrderRow : qint64 { PendingPrice = 1, Lots = 2, Margin = 3, Coupon = 4, StopLoss = 5, TakeProfit = 6 };

// What differs between the screens showing a form.
class OrderFormHost {
public:
    virtual ~OrderFormHost() = default;
    // The table showing the rows (the form is its data source and delegate).
    virtual platform::TableView* orderTable() = 0;
    // Where the loading overlay and the form's messages show.
    virtual QWidget* orderMessageView() = 0;
    // The sheet keeps its table as tall as the rows: it grows or shrinks by the change.
    virtual bool tracksTableHeight() const { return false; }
    virtual void changeTableHeight(double delta) { Q_UNUSED(delta); }
    // The sheet the lots row lives in, if any.
    virtual OVRINBaseAlertSheetViewzqv* lotsRowSheet() { return nullptr; }
    // The chosen coupon, and a tap on the coupon row.
    virtual std::optional<OVRINCouponsModelForTrade> selectedCoupon() const { return std::nullopt; }
    virtual void ovrin_showCouponSheet() {}
    // The trading terms and the price have arrived (the form shows them already).
    virtual void termsLoaded() {}
    // The user changed the lots.
    virtual void lotsChanged(const QString& lots) { Q_UNUSED(lots); }
    // The market is closed: the closed-market alert for the next opening (ms, 0: none).
    virtual void showClosedMarket(qint64 nextOpenTime) = 0;
    // The draft passed the checks: hand it to the submission with its margin.
    virtual void sendDraft(const QString& margin, bool autoFollow) = 0;
};

// How a screen opens its form.
struct OrderFormOpening {
    OrderSide side = OrderSide::Buy;
    QString lots;
    QString takeProfit; // null: none given
    QString stopLoss;   // null: none given
    bool pending = false;
    QString version;
    bool couponRow = false; // the coupon order page's coupon row
    // The trading terms come from "/trade/symbol/info" alone, without the symbol's detail
    // (the copy sheet's way); a symbol without a code loads nothing.
    bool termsOnly = false;
};

// The header views the form keeps current; the screen lays them out.
struct OrderFormViews {
    platform::Label* symbol = nullptr;
    OVRINLabelzqv* accountType = nullptr;
    platform::Label* bid = nullptr;
    OVRINLabelzqv* spread = nullptr;
    platform::Label* ask = nullptr;
    platform::Button* sell = nullptr;
    platform::Button* buy = nullptr;
    platform::Button* action = nullptr;
};

class OrderForm : public QObject,
                  public platform::TableViewDataSource,
                  public platform::TableViewDelegate,
                  public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    // The row the deposit shortcut adds to the lots row, and a stop row's growth when
    // expanded.
    static constexpr double kDepositRowGrowth = 40;

    OrderForm(OrderFormHost& host, OVRINSymbolModelPtr symbol, const OrderFormOpening& opening);
    ~OrderForm() override;

    // The header views in the order screens' style, not yet placed.
    static OrderFormViews makeViews();
    // Takes the header views (their side and action taps come here), loads the symbol's
    // terms and price and starts following the market socket.
    void start(const OrderFormViews& views);

    // ---- state ------------------------------------------------------------------------------
    const OVRINSymbolModelPtr& symbolModel() const { return m_symbolModel; }
    const std::optional<OVRINSymbolDetailNewModelzqv>& symbolDetail() const { return m_symbolDetail; }
    // The trading terms of the loaded detail (empty ones before it arrives).
    const OVRINTradeSymbolInfoModelzqv& tradeInfo() const;
    const OVRINSubmitModelPtr& submitModel() const { return m_submitModel; }
    QList<OVRINSubmitModelPtr> submitModelArray() const { return m_submitModelArray; }
    QList<OVRINRowItemzqv>& dataSource() { return m_rows; }
    QString version() const { return m_version; }
    bool isLoaded() const { return m_loaded; }
    // While the form's order waits for its answer the action button is disabled.
    bool isSending() const { return m_sending; }
    void setSending(bool sending);

    OVRINQuotationLotTableViewCellzqv* lotsCell() const { return m_lotsCell; }
    OVRINQuotationMarginTableViewCellzqv* marginCell() const { return m_marginCell; }
    OVRINQuotationHungPriceTableViewCellzqv* pendingPriceCell() const { return m_pendingPriceCell; }
    OVRINQuotationSLTPTableViewCell* stopLossCell() const { return m_stopLossCell; }
    OVRINQuotationSLTPTableViewCell* takeProfitCell() const { return m_takeProfitCell; }

    // ---- drafts, loading, prices ----------------------------------------------------------
    // The draft of the pair, made (with the current lots, else the least lots, else
    // "0.01") when there is none.
    OVRINSubmitModelPtr ovrin_getSubmitModelWithPending(bool pending, OrderSide side);
    void ovrin_request();
    void ovrin_onSymbolInfoChanged();
    void ovrin_onSymbolAskBidDidChanged();
    void handleData();
    // The bid for a sell draft, the ask for a buy draft.
    QString ovrin_CurrentSidePrice() const;
    // The margin of the order at orderPrice().
    QString ovrin_currentMargin() const;
    // The price the order goes at: the pending price of a pending order that has one, else
    // the side's market price.
    QString orderPrice() const;
    // The lots and margin rows; with `evaluate` the deposit shortcut follows the margin.
    void ovrin_updateLotsCell(bool evaluate);
    void ovrin_updatePendingCell();
    // The side buttons: another side recomputes the default stops.
    void selectSide(OrderSide side);
    // The day's buyer and seller shares under the side titles.
    void ovrin_setupTradingSentiment();

    // ---- stops ----------------------------------------------------------------------------------
    void ovrin_updateStopLossCell();
    void ovrin_updateTakProfitCell();
    void ovrin_updateSLTPCell();
    // With on: the default stop at a fixed distance from the market; without: none.
    void ovrin_handleDefaultSLPrice(bool on);
    void ovrin_handleDefaultTPPrice(bool on);
    // As above with on = the stop is switched on.
    void ovrin_handleDefaultSLPrice();
    void ovrin_handleDefaultTPPrice();

    // ---- coupon row ---------------------------------------------------------------------------
    // The coupon row shows the chosen look while a coupon is chosen.
    void setCouponRowChosen(bool chosen);

    // ---- the action button ------------------------------------------------------------------
    void ovrin_onSubmitAction();

    // ---- table -------------------------------------------------------------------------------
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

private:
    int rowIndexOf(OrderRow row) const;
    void setStopRowExpanded(OrderRow row, bool expanded);
    void stopSwitchChanged(bool takeProfit, bool on);
    void stopPriceChanged(bool takeProfit, const QString& price);
    void feedStopRow(bool takeProfit);
    void setUpStopRow(OVRINQuotationSLTPTableViewCell* cell, bool takeProfit);
    void setUpLotsRow(OVRINQuotationLotTableViewCellzqv* cell);
    void setUpPendingRow(OVRINQuotationHungPriceTableViewCellzqv* cell);
    QString defaultStop(bool takeProfit) const;
    void detailFailed(const QString& message);
    void scheduleRowHeights();

    OrderFormHost& m_host;
    OVRINSymbolModelPtr m_symbolModel;
    std::optional<OVRINSymbolDetailNewModelzqv> m_symbolDetail;
    OVRINSubmitModelPtr m_submitModel;
    QList<OVRINSubmitModelPtr> m_submitModelArray;
    QList<OVRINRowItemzqv> m_rows;
    QString m_version;
    bool m_termsOnly = false;
    OrderFormViews m_views;
    // Per stop (stop loss, take profit): still the default of its switch, moved with the
    // market until the user sets it.
    std::array<bool, 2> m_stopFollowsMarket{};
    bool m_loaded = false;
    bool m_sending = false;
    bool m_loading = false;
    // The deposit shortcut's state last applied to the sheet's height.
    OVRINQuotationLotTableViewCellzqv::DepositState m_lastDepositState =
        OVRINQuotationLotTableViewCellzqv::DepositState::Hidden;
    bool m_rowHeightsScheduled = false;

    QPointer<OVRINQuotationLotTableViewCellzqv> m_lotsCell;
    QPointer<OVRINQuotationMarginTableViewCellzqv> m_marginCell;
    QPointer<OVRINQuotationHungPriceTableViewCellzqv> m_pendingPriceCell;
    QPointer<OVRINQuotationSLTPTableViewCell> m_stopLossCell;
    QPointer<OVRINQuotationSLTPTableViewCell> m_takeProfitCell;
};

// Hands the form's draft (with the form's version) to the submission from the screen the
// sheet was opened on; the rest of the submission (margin, quick-follow flag, followed
// order, callbacks) is the caller's. A completion that does nothing stands in for a
// missing one. The action button is disabled from the tap. An order that goes at once is
// sent with the sheet kept open, its loading indicator and a refusal's message over the
// sheet: a refusal leaves the sheet as it was typed, the button enabled again; success,
// and a refusal told by an alert of its own (not enough margin, the contract limit), close
// it. When the submission has something to ask first (sign-in, the margin, a
// confirmation), the sheet closes first and the page asks.
void submitFormFromSheet(OVRINBaseAlertSheetViewzqv& sheet, OrderForm& form, platform::ViewController* host,
                         OrderSubmission submission);
