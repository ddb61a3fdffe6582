/*
 * Builds the quote card, lays it out and keeps its prices current. Prices arrive on two paths, the
 * reply to a price request and the ticks of the quotation socket. Both write into the shared
 * symbol model with syncAsk and then call ovrin_handle, which copies the model into the labels.
 * setSymbolModel starts both paths, and it writes to a label, so the views must be built before it
 * gets a symbol. Taps leave through actionBlock; the static startOrder is separate, and the card's
 * own buttons do not call it.
 */
#include "live/screens/cells/OVRINLivingQuotationCollectionViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/cells/LiveCellsMetrics.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "foundation/util/OrderSide.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

// The card's sizes in points.
constexpr int kQuoteItemHeight = 125, kQuoteSideInset = 15, kQuoteBottomGap = 10, kQuoteRadius = 15;
constexpr int kQuoteSymbolTop = 18, kQuotePriceWidth = 54, kQuotePriceHeight = 32, kQuotePriceTop = 12;
constexpr int kQuoteBidGap = 60, kQuoteSpreadWidth = 25, kQuoteSpreadHeight = 15;
// Centres the spread in the space between the prices: (60 - 25) / 2 = 17.5.
constexpr double kQuoteSpreadGap = 17.5;
// kQuoteButtonTop is measured from the separator's lower edge, while the price and symbol tops are
// measured from the card's top.
constexpr int kQuoteSeparatorTop = 58, kQuoteButtonHeight = 28, kQuoteButtonTop = 12, kQuoteButtonRadius = 3;
constexpr double kQuoteButtonDesignWidth = 75, kQuoteDesignScreen = 375;
const QString kLiveOrderVersion = QStringLiteral("living");

// Makes one price column with the price in the title label and the caption in the value label. The
// caption is set once here; the price stays unset until ovrin_handle first runs.
OVRINTTitleValueViewzqv* quotePriceView(const QColor& priceColour, const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* view = new OVRINTTitleValueViewzqv(QRect(0, 0, kQuotePriceWidth, kQuotePriceHeight), 1);
    view->titleLabel()->setFont(platform::Fonts::system(live_cells_metrics::kLivingQuotationCellViewFont, platform::FontWeight::Medium));
    view->titleLabel()->setTextColor(priceColour);
    view->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    view->valueLabel()->setFont(platform::Fonts::system(live_cells_metrics::kLivingQuotationCellViewSize12Font));
    view->valueLabel()->setTextColor(theme.subTitleColor);
    view->valueLabel()->setText(NSLocalizedString(captionKey));
    return view;
}

} // namespace

OVRINLivingQuotationCollectionViewCellzqv::OVRINLivingQuotationCollectionViewCellzqv(QWidget* parent)
    : OVRINBaseCollectionViewCellzqv(parent) {
    // During construction a virtual call reaches only the class whose constructor is running, so a
    // build that is to use this class's overrides has to start here and not in the base
    // constructor.
    ovrin_build();
}

QSize OVRINLivingQuotationCollectionViewCellzqv::itemSize() {
    return QSize(int(qj_shorterSide()) - 2 * kQuoteSideInset, kQuoteItemHeight);
}

// Adds the button to m_container, which must therefore exist before the first call.
platform::Button* OVRINLivingQuotationCollectionViewCellzqv::actionButton(const QString& titleKey, const QColor& colour,
                                                                          LivingQuoteAction action) {
    auto* button = new platform::Button(NSLocalizedString(titleKey));
    button->setTitleColor(Qt::white);
    button->setFont(platform::Fonts::bold(live_cells_metrics::kLivingQuotationCellButtonFont));
    button->setBackgroundColor(colour, platform::ControlState::Normal);
    button->setCornerRadius(kQuoteButtonRadius);
    button->addAction(platform::ControlEvent::TouchUpInside, [this, action] {
        // actionBlock is read at the moment of the tap, so the owner may set or replace it after
        // the card is built. A tap does nothing while it is empty.
        if (actionBlock)
            actionBlock(action);
    });
    m_container->addSubview(button);
    return button;
}

void OVRINLivingQuotationCollectionViewCellzqv::ovrin_onInitViews() {
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    m_container->setCornerRadius(kQuoteRadius);
    m_container->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(m_container);
    m_symbolL = new platform::Label;
    m_symbolL->setFont(platform::Fonts::system(live_cells_metrics::kLivingQuotationCellSymbolLFont, platform::FontWeight::Medium));
    m_symbolL->setTextColor(theme.titleColor);
    m_container->addSubview(m_symbolL);
    m_bidView = quotePriceView(theme.decreasePriceColor, QStringLiteral("Market_Bid"));
    m_container->addSubview(m_bidView);
    m_askView = quotePriceView(theme.increasePriceColor, QStringLiteral("Market_Ask"));
    m_container->addSubview(m_askView);
    m_spreadL = new OVRINLabelzqv;
    m_spreadL->setBackgroundColor(theme.live.spreadBackground);
    m_spreadL->setU_edgeInset(QMarginsF(2, 0, 2, 0));
    m_spreadL->setTextColor(theme.live.spreadText);
    m_spreadL->setFont(platform::Fonts::system(live_cells_metrics::kLivingQuotationCellSpreadLFont));
    m_spreadL->setTextAlignment(Qt::AlignCenter);
    m_spreadL->setAdjustsFontSizeToFitWidth(true);
    m_container->addSubview(m_spreadL);
    m_separator = new platform::View;
    m_separator->setBackgroundColor(theme.separatorColor);
    m_container->addSubview(m_separator);
    m_pendingB = actionButton(QStringLiteral("Trade_Pending"), theme.live.pendingButton, LivingQuoteAction::Pending);
    m_buyB = actionButton(QStringLiteral("Deal_Buy"), theme.increasePriceColor, LivingQuoteAction::Buy);
    m_sellB = actionButton(QStringLiteral("Deal_Sell"), theme.decreasePriceColor, LivingQuoteAction::Sell);
}

// Positions depend on each other: the container's width comes first, then the ask column from the
// right edge, then the bid and spread from the ask. On a card 345 wide the ask starts at 345 - 15
// - 54 = 276, the bid at 276 - 60 - 54 = 162 and the spread at 233.5, cut to 233.
void OVRINLivingQuotationCollectionViewCellzqv::layoutSubviews() {
    OVRINBaseCollectionViewCellzqv::layoutSubviews();
    const QRect content = contentView()->rect();
    // The bottom gap is taken out of the cell's height, so a 125 point cell shows a 115 point
    // card. The max keeps the height from going negative before the cell has a size.
    m_container->setGeometry(0, 0, content.width(), std::max(content.height() - kQuoteBottomGap, 0));
    const int width = m_container->width();
    m_symbolL->setGeometry(kQuoteSideInset, kQuoteSymbolTop, width / 2, m_symbolL->intrinsicContentSize().height());
    m_askView->setGeometry(width - kQuoteSideInset - kQuotePriceWidth, kQuotePriceTop, kQuotePriceWidth, kQuotePriceHeight);
    m_bidView->setGeometry(m_askView->x() - kQuoteBidGap - kQuotePriceWidth, kQuotePriceTop, kQuotePriceWidth,
                           kQuotePriceHeight);
    m_spreadL->setGeometry(int(m_askView->x() - kQuoteSpreadGap - kQuoteSpreadWidth),
                           m_askView->geometry().center().y() - kQuoteSpreadHeight / 2, kQuoteSpreadWidth,
                           kQuoteSpreadHeight);
    // The height is truncated to an int below, so a hairline such as 0.5 would become 0 and vanish
    // without this minimum.
    const double separator = std::max(OVRINThemeManagerzqv::sharedManager().separatorHeight, 1.0);
    m_separator->setGeometry(kQuoteSideInset, kQuoteSeparatorTop, width - 2 * kQuoteSideInset, int(separator));
    // Scales with the screen, not the card: 75 on a screen 375 wide, 82 on one 414 wide.
    const int buttonWidth = int(qj_shorterSide() * kQuoteButtonDesignWidth / kQuoteDesignScreen);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A separator 1 high at
    // 58 puts the buttons at 58 + 1 + 12 = 71.
    const int buttonTop = m_separator->geometry().bottom() + 1 + kQuoteButtonTop;
    int right = width - kQuoteSideInset;
    // Placed from right to left, each button moving the edge for the next. With a width of 345 and
    // buttons of 75, buy starts at 255, sell at 165 and pending at 75.
    for (platform::Button* button : {m_buyB, m_sellB, m_pendingB}) {
        button->setGeometry(right - buttonWidth, buttonTop, buttonWidth, kQuoteButtonHeight);
        right = button->x() - kQuoteSideInset;
    }
}

void OVRINLivingQuotationCollectionViewCellzqv::setSymbolModel(const OVRINSymbolModelPtr& symbol) {
    m_symbolModel = symbol;
    // Only the ticks of the symbol the card shows reach it.
    OVRINQuotationSocketzqv::sharedInstance().followSymbol(this, symbol ? symbol->symbolCode : QString());
    if (!symbol)
        return;
    m_symbolL->setText(symbol->symbolCode);
    ovrin_getMTLatestPriceOnCompletionBlock();
}

// Without a symbol it returns at once, and the block is not run.
void OVRINLivingQuotationCollectionViewCellzqv::ovrin_getMTLatestPriceOnCompletionBlock(std::function<void()> block) {
    if (!m_symbolModel)
        return;
    // The reply may come after the card is destroyed; the guarded pointer is then null and the
    // card is left untouched.
    QPointer<OVRINLivingQuotationCollectionViewCellzqv> self(this);
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelPtr>(
        m_symbolModel->symbolCode, [self, block = std::move(block)](const OVRINResponseResultzqv& result) {
            if (self) {
                if (result.isSuccess()) {
                    const auto* list = result.responseDataAs<QList<OVRINSymbolModelPtr>>();
                    // The reply is matched against the symbol the card shows now.
                    for (const OVRINSymbolModelPtr& priced : list ? *list : QList<OVRINSymbolModelPtr>()) {
                        // If the card moves from one symbol to another while a request is under
                        // way, the old reply no longer matches and is skipped. Null entries are
                        // skipped too, and the first match ends the search.
                        if (!priced || !self->m_symbolModel || priced->symbolCode != self->m_symbolModel->symbolCode)
                            continue;
                        // Changes the model object given to setSymbolModel, not a copy, so other
                        // holders of it see the new prices. Unlike a tick, the reply also passes
                        // tradeOpen.
                        self->m_symbolModel->syncAsk(priced->ask, priced->bid, priced->tradeOpen);
                        self->ovrin_handle();
                        break;
                    }
                } else {
                    UIViewHud::showHUDMessage(result.responseMessage);
                }
            }
            // Outside both checks, so the block runs after a failed reply and even when the card
            // is gone; it must not assume either.
            if (block)
                block();
        });
}

// Reads only the model, so callers run syncAsk first. An empty spread hides its label, which would
// otherwise show as a bare coloured box.
void OVRINLivingQuotationCollectionViewCellzqv::ovrin_handle() {
    if (!m_symbolModel)
        return;
    m_bidView->titleLabel()->setText(m_symbolModel->bid);
    m_askView->titleLabel()->setText(m_symbolModel->ask);
    const QString spread = m_symbolModel->u_spread();
    m_spreadL->setText(spread);
    m_spreadL->setHidden(spread.isEmpty());
}

void OVRINLivingQuotationCollectionViewCellzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    // Drops ticks that arrive before a symbol is set or that belong to another one, which would
    // otherwise overwrite this model's prices.
    if (!m_symbolModel || !quotation.isFor(m_symbolModel->symbolCode))
        return;
    m_symbolModel->syncAsk(quotation.a, quotation.b);
    ovrin_handle();
}

void OVRINLivingQuotationCollectionViewCellzqv::startOrder(const QString& symbolCode, LivingQuoteAction action) {
    // Pending falls to the buy side and is told apart only by the flag below: Pending gives Buy
    // with true, Buy gives Buy with false, Sell gives Sell with false.
    const OrderSide side = action == LivingQuoteAction::Sell ? OrderSide::Sell : OrderSide::Buy;
    KitHooks::startQuickTranscation(symbolCode, side, QStringLiteral("0.01"), QString(), QString(),
                                    action == LivingQuoteAction::Pending, kLiveOrderVersion);
}
