#pragma once

// The coupon order page: the full-screen form for a market order that may use a coupon,
// shown in place of the quick-trade sheet when the user has coupons usable for opening a
// position. It draws its own navigation view (back, symbol, account kind, bid, spread,
// ask), the side buttons with the crowd's sentiment, the order rows with the coupon row,
// and the action button. The first coupon is chosen on entry; the coupon sheet picks
// another or none. The chosen coupon's id travels with the order and changes nothing
// else. A successful order pops the page; a failed one leaves it open.

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "rewards/core/coupons/OVRINCouponsModelForTrade.h"
#include "trade/bases/order/OVRINQuotationCouponSheetView.h"
#include "trade/bases/order/OrderForm.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class OVRINQuickTranscationCouponsController : public OVRINBaseTableViewControllerzqv, public OrderFormHost {
    Q_OBJECT
public:
    // The page for the symbol on the side (0 buy, 1 sell) with the lots, the stops given
    // (null: none), pending or not, and the version of the entry point.
    OVRINQuickTranscationCouponsController(const OVRINSymbolModelPtr& symbol, OrderSide side, const QString& lots,
                                           const QString& takeProfit, const QString& stopLoss, bool pending,
                                           const QString& version);
    static std::shared_ptr<OVRINQuickTranscationCouponsController>
    controllerWithSymbol(const OVRINSymbolModelPtr& symbol, OrderSide side, const QString& lots, const QString& takeProfit,
                         const QString& stopLoss, bool pending, const QString& version);
    ~OVRINQuickTranscationCouponsController() override;

    // The usable coupons, set before the page loads.
    QList<OVRINCouponsModelForTrade> coupons() const { return m_coupons; }
    void setCoupons(const QList<OVRINCouponsModelForTrade>& coupons) { m_coupons = coupons; }
    const std::optional<OVRINCouponsModelForTrade>& selectCoupon() const { return m_selectCoupon; }
    // A coupon, or none: the coupon row and the action button's picture follow.
    void setSelectCoupon(const std::optional<OVRINCouponsModelForTrade>& coupon);
    // The coupon sheet while it is shown; each showing opens on the entry picked last.
    OVRINQuotationCouponSheetView* sheetView() const { return m_sheetView; }

    OrderForm& form() { return *m_form; }
    const OrderFormViews& views() const { return m_views; }
    platform::View* navigationView() const { return m_navigationView; }
    platform::Button* backButton() const { return m_backButton; }

    bool ovrin_qzr_navigationBarHidden() const override { return true; }

    // OrderFormHost
    platform::TableView* orderTable() override { return tableView(); }
    QWidget* orderMessageView() override { return view(); }
    std::optional<OVRINCouponsModelForTrade> selectedCoupon() const override { return m_selectCoupon; }
    void ovrin_showCouponSheet() override;
    void showClosedMarket(qint64 nextOpenTime) override;
    void sendDraft(const QString& margin, bool autoFollow) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void ovrin_setupNavigationView();
    void ovrin_setupHeader();
    void ovrin_setupTableView();
    void ovrin_setupFooter();

    std::unique_ptr<OrderForm> m_form;
    OrderFormViews m_views;
    QList<OVRINCouponsModelForTrade> m_coupons;
    std::optional<OVRINCouponsModelForTrade> m_selectCoupon;
    QPointer<OVRINQuotationCouponSheetView> m_sheetView;
    qint64 m_sheetSelectIndex = 0;
    platform::View* m_navigationView = nullptr;
    platform::Button* m_backButton = nullptr;
};
