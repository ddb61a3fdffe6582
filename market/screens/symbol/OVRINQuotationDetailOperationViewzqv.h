#pragma once

// The bar at the bottom of the symbol page: a pending-order button, Sell with the bid, the
// spread in ticks and Buy with the ask. A tap hands the symbol to order entry; while the
// market is closed the buttons are grey and a tap tells when the market opens. A coupon
// list holding the symbol hides the pending button and opens the Sell sheet once.

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class OVRINLabelzqv;
class OVRINQuotationDetailPagerControllerzqv;

namespace detail_trade_bar_metrics {
constexpr int kHeight = 70;
constexpr int kSide = 15;
constexpr int kPendingGap = 12;
constexpr int kSpreadGap = 38;
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 42;
constexpr int kPendingMinWidth = 40;
constexpr int kSpreadHeight = 18;
constexpr int kSpreadInset = 5;
} // namespace detail_trade_bar_metrics

class OVRINQuotationDetailOperationViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationDetailOperationViewzqv();

    void setWeakSuperVC(OVRINQuotationDetailPagerControllerzqv* page) { m_weakSuperVC = page; }
    // The symbol on every price change and bundle load, with the symbols carrying coupons.
    void updateSymbol(const OVRINSymbolModelPtr& symbol, const QStringList& voucherSymbols);
    void setVoucherSymbols(const QStringList& voucherSymbols);
    // Starts an order on the symbol; a pending order opens on the sell side. A closed
    // market shows when it opens again instead.
    void quick(OrderSide side, bool pending = false);

    OVRINSymbolModelPtr model() const { return m_model; }
    platform::Button* pendingB() const { return m_pendingB; }
    platform::Button* sellB() const { return m_sellB; }
    platform::Button* buyB() const { return m_buyB; }
    OVRINLabelzqv* spreadL() const { return m_spreadL; }

private:
    void ovrin_setupViews();
    void placeButtons();
    int pendingWidth() const;

    OVRINSymbolModelPtr m_model;
    QStringList m_voucherSymbols;
    bool m_hasAutoShowWhenVoucher = false;
    QPointer<OVRINQuotationDetailPagerControllerzqv> m_weakSuperVC;
    platform::Button* m_pendingB = nullptr;
    platform::Button* m_sellB = nullptr;
    platform::Button* m_buyB = nullptr;
    OVRINLabelzqv* m_spreadL = nullptr;
};
