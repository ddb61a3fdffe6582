/*
 * Builds the trade bar and turns its taps into order entry. updateSymbol supplies the symbol,
 * writes the prices into the titles, marks the open or closed state and decides on the voucher
 * layout; placeButtons turns that layout into frames. The pending, sell and buy buttons all end in
 * quick(), which opens order entry while trading is open and otherwise shows the next opening
 * time.
 */
#include "market/screens/symbol/OVRINQuotationDetailOperationViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+TextSize.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailViewControllerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UIButton+Position.h"

namespace trade_bar_m = detail_trade_bar_metrics;

namespace {

QColor tradeBarClosedGrey() { return OVRINThemeManagerzqv::sharedManager().market.tradeBarDisabled; }

// Used both to draw the pending button and to measure its title in pendingWidth(), so the width
// matches the text drawn.
QFont tradeBarPendingFont() { return platform::Fonts::system(symbol_font_metrics::kQuotationDetailOperationViewTradeBarPendingFont); }

} // namespace

OVRINQuotationDetailOperationViewzqv::OVRINQuotationDetailOperationViewzqv() { ovrin_setupViews(); }

// Rounded up so a fraction is not cut: a text of 51.2 counts as 52. A translation longer than the
// minimum widens this button, and placeButtons takes the difference from sell and buy.
int OVRINQuotationDetailOperationViewzqv::pendingWidth() const {
    const double text = qj_sizeWithFont(NSLocalizedString(QStringLiteral("Deal_Price_Pending")), tradeBarPendingFont()).width();
    return qMax(trade_bar_m::kPendingMinWidth, int(std::ceil(text)));
}

void OVRINQuotationDetailOperationViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, trade_bar_m::kHeight));
    setBackgroundColor(Qt::white);

    auto* line = new platform::View(this);
    line->setBackgroundColor(theme.darkBackgroundColor);
    line->setFrame(QRect(0, 0, width, 1));

    // The callbacks hold a guarded pointer that turns null when the view is destroyed, so a late
    // call does nothing.
    QPointer<OVRINQuotationDetailOperationViewzqv> self(this);
    auto actionOf = [self](OrderSide side, bool pending) {
        return [self, side, pending](platform::Button*) {
            if (self)
                self->quick(side, pending);
        };
    };
    m_pendingB = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Price_Pending")), theme.lightTitleColor,
                                      tradeBarPendingFont(), actionOf(OrderSide::Sell, true));
    m_pendingB->setObjectName(QStringLiteral("pendingB"));
    m_pendingB->setImage(platform::Images::named(QStringLiteral("ovrin_image_pending")));
    m_pendingB->setParent(this);

    // Holds the address of the member to fill, so that one loop can build both buttons and store
    // each in its place.
    struct Side {
        platform::Button** button;
        const char* key;
        QColor color;
        OrderSide orderSide;
        const char* name;
    };
    const Side sides[] = {{&m_sellB, "Deal_Sell", theme.decreasePriceColor, OrderSide::Sell, "sellB"},
                          {&m_buyB, "Deal_Buy", theme.increasePriceColor, OrderSide::Buy, "buyB"}};
    for (const Side& side : sides) {
        platform::Button* button = createButtonWithText(NSLocalizedString(QLatin1String(side.key)), Qt::white,
                                                        platform::Fonts::system(symbol_font_metrics::kQuotationDetailOperationViewButtonFont, platform::FontWeight::Semibold), actionOf(side.orderSide, false));
        button->setObjectName(QLatin1String(side.name));
        button->setTitle(NSLocalizedString(QLatin1String(side.key)), platform::ControlState::Disabled);
        // "Verkaufen 1.08336" is wider than the button: smaller, never cut.
        button->setAdjustsTitleFontSizeToFitWidth(true);
        button->setBackgroundColor(side.color, platform::ControlState::Normal);
        // Selected stands for "trading closed" here. The button is greyed but stays enabled, so a
        // tap still reaches quick() and can show the opening time.
        button->setBackgroundColor(tradeBarClosedGrey(), platform::ControlState::Selected);
        button->setCornerRadius(2);
        button->setClipsToBounds(true);
        button->setParent(this);
        *side.button = button;
    }

    m_spreadL = OVRINLabelzqv::labelWithInset(QMarginsF(2, 1, 2, 1), QString(), theme.subTitleColor,
                                              platform::Fonts::system(symbol_font_metrics::kQuotationDetailOperationViewSpreadLFont), Qt::AlignCenter);
    m_spreadL->setObjectName(QStringLiteral("spreadL"));
    m_spreadL->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.tradeBarSpread);
    m_spreadL->setCornerRadius(1);
    m_spreadL->setClipsToBounds(true);
    m_spreadL->setAdjustsFontSizeToFitWidth(true);
    m_spreadL->setParent(this);
    // Comes last because it sets the frames of all four controls and needs each of them to exist.
    placeButtons();
}

// A voucher list hides the pending button and shares its width and gap between sell and buy. The
// buy button is placed from the right edge, so an odd point left by the halving, as when 301 gives
// 150 twice, widens the middle gap and not the margin.
void OVRINQuotationDetailOperationViewzqv::placeButtons() {
    const int width = int(qj_shorterSide());
    const bool voucher = !m_voucherSymbols.isEmpty();
    const int pending = pendingWidth();
    const int sellX = voucher ? trade_bar_m::kSide : trade_bar_m::kSide + pending + trade_bar_m::kPendingGap;
    const int buttonWidth = voucher ? (width - 2 * trade_bar_m::kSide - trade_bar_m::kSpreadGap) / 2
                                    : (width - 2 * trade_bar_m::kSide - trade_bar_m::kPendingGap - trade_bar_m::kSpreadGap - pending) / 2;
    m_pendingB->setHidden(voucher);
    m_pendingB->setFrame(QRect(trade_bar_m::kSide, trade_bar_m::kButtonTop, pending, trade_bar_m::kButtonHeight));
    adjustAt(m_pendingB, Position::bottom, 0);
    m_sellB->setFrame(QRect(sellX, trade_bar_m::kButtonTop, buttonWidth, trade_bar_m::kButtonHeight));
    m_buyB->setFrame(QRect(width - trade_bar_m::kSide - buttonWidth, trade_bar_m::kButtonTop, buttonWidth, trade_bar_m::kButtonHeight));
    m_spreadL->setFrame(QRect(sellX + buttonWidth + trade_bar_m::kSpreadInset, trade_bar_m::kButtonTop + (trade_bar_m::kButtonHeight - trade_bar_m::kSpreadHeight) / 2,
                              trade_bar_m::kSpreadGap - 2 * trade_bar_m::kSpreadInset, trade_bar_m::kSpreadHeight));
}

// A null symbol clears the model but leaves the texts; taps then take the closed-market path in
// quick().
void OVRINQuotationDetailOperationViewzqv::updateSymbol(const OVRINSymbolModelPtr& symbol, const QStringList& voucherSymbols) {
    m_model = symbol;
    if (!symbol)
        return;
    // Both states get the priced title, since the Disabled one was set to the bare word when the
    // button was built.
    const auto titled = [](platform::Button* button, const char* key, const QString& price) {
        const QString title = QStringLiteral("%1%2%3").arg(NSLocalizedString(QLatin1String(key)), QStringLiteral(" "), price);
        button->setTitle(title, platform::ControlState::Normal);
        button->setTitle(title, platform::ControlState::Disabled);
    };
    titled(m_buyB, "Deal_Buy", symbol->ask);
    titled(m_sellB, "Deal_Sell", symbol->bid);
    // Hidden when empty, as the label would otherwise remain as a small coloured box.
    const QString spread = symbol->u_spread();
    m_spreadL->setText(spread);
    m_spreadL->setHidden(spread.isEmpty());
    for (platform::Button* button : {m_pendingB, m_sellB, m_buyB})
        button->setSelected(!symbol->tradeOpen);

    // Voucher mode depends on this symbol being in the list, but the whole list is kept. Any other
    // symbol stores an empty one, so a non-empty m_voucherSymbols means voucher mode to
    // placeButtons.
    if (voucherSymbols.contains(symbol->symbolCode)) {
        setVoucherSymbols(voucherSymbols);
        if (!m_hasAutoShowWhenVoucher) {
            // Set before the delay starts, so price updates arriving within the 250 ms, and after
            // it, do not open order entry again.
            m_hasAutoShowWhenVoucher = true;
            QPointer<OVRINQuotationDetailOperationViewzqv> self(this);
            // quick() reads the model when the delay ends, so it acts on the symbol and open state
            // of that moment.
            platform::MainQueue::after(std::chrono::milliseconds(250), [self] {
                if (self)
                    self->quick(OrderSide::Sell);
            });
        }
    } else {
        setVoucherSymbols({});
    }
}

// The layout depends only on whether the list is empty. Going from none to one symbol moves the
// buttons; swapping one list for another just stores it, which spares a layout on each price
// update.
void OVRINQuotationDetailOperationViewzqv::setVoucherSymbols(const QStringList& voucherSymbols) {
    const bool changed = voucherSymbols.isEmpty() != m_voucherSymbols.isEmpty();
    m_voucherSymbols = voucherSymbols;
    if (changed)
        placeButtons();
}

// A pending order is passed on as Sell whatever side was given. With no model, or with trading
// closed, the call falls through to the opening-time alert.
void OVRINQuotationDetailOperationViewzqv::quick(OrderSide side, bool pending) {
    if (m_model && m_model->tradeOpen) {
        // Order entry belongs to the trading screens: it opens through the kit's entry.
        KitHooks::startQuickTranscation(m_model->symbolCode, pending ? OrderSide::Sell : side, QStringLiteral("0.01"),
                                        QString(), QString(), pending, QStringLiteral("new"));
        return;
    }
    // The page or its chart may be absent, and the chart may have no symbol info yet; in each case
    // the tap ends without an alert.
    if (!m_weakSuperVC || !m_weakSuperVC->chart())
        return;
    if (const OVRINTradeSymbolInfoModelzqv* info = m_weakSuperVC->chart()->symbolInfo())
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(info->nextOpenTime), m_weakSuperVC);
}
