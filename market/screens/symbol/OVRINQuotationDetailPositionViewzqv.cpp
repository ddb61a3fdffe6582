/*
 * Draws the panel's rows and top bar from one shared bundle and sends row taps on to the trade
 * code. updateModel is the single way in for data: it stores the bundle, takes the symbol from its
 * first record, then refreshes the top bar and reloads the table. Socket callbacks change the
 * records inside that bundle in place and call updateModel again with the same pointer. The
 * selected segment index decides which of the two lists the table callbacks read. cellForRow ties
 * a record to its cell's closeBlock, which leads to ovrin_close or ovrin_closePending, and a
 * success there reloads the pager page.
 */
#include "market/screens/symbol/OVRINQuotationDetailPositionViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/PositionSideTag.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/core/book/TradeBook.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/core/records/PositionCloser.h"
#include "trade/core/records/OrderDetailPages.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/state/UIView+Hud.h"

namespace panel_m = detail_panel_metrics;

namespace {

// Returns the button without a frame. The position cell places it in setModel, the pending cell at
// the end of ovrin_onInitViews, each centring it in its own row height.
platform::Button* detailPanelCloseButton(QWidget* parent) {
    auto* button = new platform::Button(parent);
    button->setObjectName(QStringLiteral("closeButton"));
    button->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_close")));
    return button;
}

// The three-argument arg() fills all the places in one pass, so a percent sign inside a symbol is
// not taken for a placeholder. Symbol "EURUSD" with volume "0.10" gives "EURUSD 0.10 " followed by
// the localized lot word.
QString detailPanelTitle(const QString& symbol, const QString& volume) {
    return QStringLiteral("%1 %2 %3").arg(symbol, volume, NSLocalizedString(QStringLiteral("Deal_Lot")));
}

// Places the title, then the side tag beside it, in a row of the given width.
void detailPanelPlaceTitle(platform::Label* title, OVRINLabelzqv* side) {
    // The text must be set before this runs, since both widths are measured from it. A title 100
    // wide spans 15 to 115 and the tag starts at 125. The tag is 4 shorter than the title and
    // starts 2 lower, which keeps the two on one centre line.
    const int titleWidth = title->sizeThatFits(QSize(260, 19)).width();
    title->setFrame(QRect(panel_m::kSide, 10, titleWidth, 19));
    const int sideWidth = side->sizeThatFits(QSize(120, 15)).width();
    side->setFrame(QRect(panel_m::kSide + titleWidth + 10, 12, sideWidth, 15));
}

} // namespace

// ---- rows ----------------------------------------------------------------------------------

void OVRINQuotationDetailPositionListCellzqv::ovrin_onInitViews() {
    // Creates the subviews without frames. setModel gives them their places, because the tag's
    // position depends on the width of the title text.
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_titleLabel = new platform::Label(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPositionViewTitleLabelFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_sideLabel = position_side_tag::make();
    m_sideLabel->setParent(content);
    m_priceLabel = new platform::Label(content);
    m_priceLabel->setObjectName(QStringLiteral("priceLabel"));
    m_priceLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), symbol_font_metrics::kQuotationDetailPositionViewPriceLabelFont));
    m_priceLabel->setTextColor(theme.titleColor);
    m_profitLabel = new platform::Label(content);
    m_profitLabel->setObjectName(QStringLiteral("profitLabel"));
    m_profitLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), symbol_font_metrics::kQuotationDetailPositionViewProfitLabelFont));
    m_profitLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_closeButton = detailPanelCloseButton(content);
    // The handler holds a guarded pointer, so a call after the cell is deleted does nothing. It
    // reads closeBlock at tap time, which lets cellForRow assign the block after the cell is
    // built; the test matters because calling an empty std::function throws.
    QPointer<OVRINQuotationDetailPositionListCellzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->closeBlock)
            self->closeBlock();
    });
}

// Fills and lays out the whole row in one go. A null model returns before anything is touched, so
// the labels keep what they had.
void OVRINQuotationDetailPositionListCellzqv::setModel(const OVRINTradePositionModelPtr& model) {
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Positions come from the same width the panel gives its table, not from the cell's own size,
    // so the row can be laid out before the table has sized it.
    const int width = int(qj_shorterSide());
    m_titleLabel->setText(detailPanelTitle(model->symbol, model->volume));
    position_side_tag::show(*m_sideLabel, model->direction);
    detailPanelPlaceTitle(m_titleLabel, m_sideLabel);

    // One label holds the open price, an arrow image and the current price. Both prices are cut to
    // the record's priceScale, and only the current price is given a colour of its own.
    platform::AttributedString price;
    price.append(OVRINQuotationUtilzqv::priceWithDigits(model->openPrice, model->priceScale) + QStringLiteral(" "));
    price.append(platform::AttributedString::attachment(platform::Images::named(QStringLiteral("ovrin_image_trade_arrow_right")),
                                                        QRectF(0, -2, 15, 15)));
    price.append(QStringLiteral(" "));
    // This result is signed: 1 is a rise, -1 a fall, and any other value takes the muted colour.
    // The pending cell does not share this coding; it hands its u_RiseType to colorWithRise.
    const QColor current = model->u_priceCompareResult == 1    ? theme.increasePriceColor
                           : model->u_priceCompareResult == -1 ? theme.decreasePriceColor
                                                               : theme.subTitleColor;
    platform::TextAttributes currentColor;
    currentColor.withColor(current);
    price.append(OVRINQuotationUtilzqv::priceWithDigits(model->currentPrice, model->priceScale), currentColor);
    m_priceLabel->setAttributedText(price);
    m_priceLabel->setFrame(QRect(panel_m::kSide, 37, width / 2 + 40, 18));

    m_profitLabel->setText(OVRINQuotationUtilzqv::currencyString(model->profit));
    m_profitLabel->setTextColor(model->profit.toDouble() >= 0 ? theme.increasePriceColor : theme.decreasePriceColor);
    // Laid out from the right edge inwards. With a width of 375 the button starts at 340, and the
    // profit label runs from 185 to 325, one side margin short of it. The vertical offsets centre
    // both in the 66-high row: 23 for each.
    const int closeX = width - panel_m::kSide - panel_m::kButton;
    m_closeButton->setFrame(QRect(closeX, (panel_m::kPositionRow - panel_m::kButton) / 2, panel_m::kButton, panel_m::kButton));
    m_profitLabel->setFrame(QRect(closeX - panel_m::kSide - 140, (panel_m::kPositionRow - 20) / 2, 140, 20));
}

// The price columns and the button never depend on the order's data, so they get their frames here
// once, and setModel only has to place the title and the side tag.
void OVRINQuotationDetailPendingListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_titleLabel = new platform::Label(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPositionViewTitleLabelFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_sideLabel = position_side_tag::make();
    m_sideLabel->setParent(content);
    const int width = int(qj_shorterSide());
    const int closeX = width - panel_m::kSide - panel_m::kButton;
    // Shares the space left of the button between two equal columns with a margin between and
    // after them. For a width of 375, closeX is 340 and column is (340 - 15 - 30) / 2 = 147, so
    // the columns span 15 to 162 and 177 to 324.
    const int column = (closeX - panel_m::kSide - 2 * panel_m::kSide) / 2;
    struct Column {
        // Points at the member to fill, so that one loop can build both columns and still leave
        // each value label in its own field. The captions are not kept, as their text does not
        // change afterwards.
        platform::Label** value;
        const char* captionKey;
        const char* name;
        int x;
    };
    const Column columns[] = {{&m_pendingPrice, "Pending_PendingPrice", "pendingPriceLabel", panel_m::kSide},
                              {&m_currentPrice, "Position_CurrentPrice", "currentPriceLabel", 2 * panel_m::kSide + column}};
    for (const Column& c : columns) {
        // The dashes stand until setModel brings a price, and remain if the model it gets is null.
        auto* value = new platform::Label(QStringLiteral("--"), content);
        value->setObjectName(QLatin1String(c.name));
        value->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), symbol_font_metrics::kQuotationDetailPositionViewValueFont));
        value->setTextColor(theme.titleColor);
        value->setFrame(QRect(c.x, 37, column, 17));
        auto* caption = new platform::Label(NSLocalizedString(QLatin1String(c.captionKey)), content);
        caption->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPositionViewCaptionFont));
        caption->setTextColor(theme.lightTitleColor);
        caption->setFrame(QRect(c.x, 56, column, 17));
        *c.value = value;
    }
    m_closeButton = detailPanelCloseButton(content);
    m_closeButton->setFrame(QRect(closeX, (panel_m::kPendingRow - panel_m::kButton) / 2, panel_m::kButton, panel_m::kButton));
    QPointer<OVRINQuotationDetailPendingListCellzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->closeBlock)
            self->closeBlock();
    });
}

// Shows both prices as the strings the order carries, without the rounding to priceScale that the
// position cell applies. A null order leaves the row as it was.
void OVRINQuotationDetailPendingListCellzqv::setModel(const OVRINSymbolPendingOrderPtr& model) {
    if (!model)
        return;
    m_titleLabel->setText(detailPanelTitle(model->symbol, model->volume));
    position_side_tag::show(*m_sideLabel, model->direction);
    detailPanelPlaceTitle(m_titleLabel, m_sideLabel);
    m_pendingPrice->setText(model->pendingPrice);
    m_currentPrice->setText(model->currentPrice);
    // Only the current price follows the rise type; the pending price keeps the title colour from
    // ovrin_onInitViews.
    m_currentPrice->setTextColor(OVRINQuotationUtilzqv::colorWithRise(model->u_RiseType));
}

// ---- panel ---------------------------------------------------------------------------------

OVRINQuotationDetailPositionViewzqv::OVRINQuotationDetailPositionViewzqv(
    const std::shared_ptr<SymbolDetailBundle>& model)
    : m_model(model) {
    // The order matters: updateModel writes to labels, segments and the table, so the views must
    // exist first. Joining the socket comes last, so that a tick finds both views and bundle in
    // place.
    ovrin_setupViews();
    updateModel(model);
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

// The socket was given a bare this pointer, so the panel has to be taken off its list before it
// goes, or a later tick would call into a destroyed object.
OVRINQuotationDetailPositionViewzqv::~OVRINQuotationDetailPositionViewzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

// Runs once, from the constructor. All frames are fixed here from the screen width and the panel
// metrics; folding changes none of them.
void OVRINQuotationDetailPositionViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, panel_m::kHeight));
    setBackgroundColor(theme.backgroundColor);
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(panel_m::kCorner, panel_m::kCorner));

    m_topView = new platform::View(this);
    m_topView->setObjectName(QStringLiteral("topView"));
    m_topView->setBackgroundColor(theme.lightBackgroundColor);
    m_topView->setFrame(QRect(0, 0, width, panel_m::kTopBar));
    // The tap handlers below share this guarded pointer and do nothing once the panel is gone.
    QPointer<OVRINQuotationDetailPositionViewzqv> self(this);
    ::addAction(m_topView, [self] {
        if (self)
            self->toggleFold();
    });
    m_topLabel = new platform::Label(m_topView);
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    m_topLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPositionViewTopLabelFont, platform::FontWeight::Semibold));
    m_topLabel->setTextColor(theme.titleColor);
    m_topLabel->setFrame(QRect(panel_m::kSide, 0, width / 2, panel_m::kTopBar));
    m_topButton = new platform::Button(m_topView);
    m_topButton->setObjectName(QStringLiteral("topButton"));
    m_topButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_up")));
    // The Selected state carries the unfolded look, so toggleFold swaps the arrow just by flipping
    // that state.
    m_topButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_down")), platform::ControlState::Selected);
    const int buttonX = width - panel_m::kSide - panel_m::kButton;
    m_topButton->setFrame(QRect(buttonX, (panel_m::kTopBar - panel_m::kButton) / 2, panel_m::kButton, panel_m::kButton));
    addEvents(m_topButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->toggleFold();
    });
    m_topPriceLabel = new platform::Label(m_topView);
    m_topPriceLabel->setObjectName(QStringLiteral("topPriceLabel"));
    m_topPriceLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), symbol_font_metrics::kQuotationDetailPositionViewTopPriceLabelFont));
    m_topPriceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_topPriceLabel->setFrame(QRect(buttonX - 12 - 160, 0, 160, panel_m::kTopBar));

    // Both segments get the same whole-pixel width. For a width of 375 that is 345 / 2 = 172, so
    // they start at 15 and 187, and the odd pixel is left over at the right.
    const int segmentWidth = (width - 2 * panel_m::kSide) / 2;
    for (int i = 0; i < 2; ++i) {
        auto* segment = new platform::Button(this);
        segment->setObjectName(i == 0 ? QStringLiteral("positionSegment") : QStringLiteral("pendingSegment"));
        segment->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPositionViewSegmentFont, platform::FontWeight::Medium));
        segment->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
        segment->setTitleColor(theme.titleColor, platform::ControlState::Selected);
        segment->setBackgroundColor(theme.lightBackgroundColor, platform::ControlState::Normal);
        segment->setBackgroundColor(theme.backgroundColor, platform::ControlState::Selected);
        segment->setBorder(theme.separatorHeight, theme.separatorColor_new);
        segment->setFrame(QRect(panel_m::kSide + i * segmentWidth, panel_m::kTopBar + panel_m::kSegmentTop, segmentWidth,
                                panel_m::kSegmentHeight));
        // The index is captured by value, so each segment keeps its own number after the loop has
        // ended.
        addEvents(segment, platform::ControlEvent::TouchUpInside, [self, i](platform::Button*) {
            if (self)
                self->selectSegment(i);
        });
        m_segments[i] = segment;
    }
    // Set directly to match the initial m_segmentIndex of 0. selectSegment cannot be used yet: it
    // reloads m_table, which is still null at this point.
    m_segments[0]->setSelected(true);

    // Adds up everything above the rows: 44 + 12 + 28 + 6 = 90. The table gets the remaining 332 -
    // 90 = 242, enough for three whole position rows or two whole pending rows before it has to
    // scroll.
    const int tableTop = panel_m::kTopBar + panel_m::kSegmentTop + panel_m::kSegmentHeight + panel_m::kTableTop;
    m_table = new platform::TableView(platform::TableView::Style::Plain, this);
    m_table->setObjectName(QStringLiteral("positionTable"));
    m_table->setFrame(QRect(0, tableTop, width, panel_m::kHeight - tableTop));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setSeparatorColor(theme.separatorColor);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

// The button's selected state is the only record of the fold state, with selected meaning
// unfolded. It is flipped first, so the block receives the new state. The panel does not move or
// resize itself; that is left to whoever set the block.
void OVRINQuotationDetailPositionViewzqv::toggleFold() {
    m_topButton->setSelected(!m_topButton->isSelected());
    if (m_block)
        m_block(m_topButton->isSelected());
}

// The index must be stored before the reload, because row count, row height and cells are all
// chosen by it. The table callbacks treat 0 as positions and everything else as pending orders,
// while a segment is highlighted only for exactly 0 or 1.
void OVRINQuotationDetailPositionViewzqv::selectSegment(int index) {
    m_segmentIndex = index;
    m_segments[0]->setSelected(index == 0);
    m_segments[1]->setSelected(index == 1);
    m_table->reloadData();
}

// Also serves as the redraw step after a tick or a rate, when it is called with the bundle it
// already holds. The pointer is stored even when it is null or the bundle is empty, but in those
// cases nothing is redrawn.
void OVRINQuotationDetailPositionViewzqv::updateModel(const std::shared_ptr<SymbolDetailBundle>& model) {
    m_model = model;
    if (!model || model->u_data_count() == 0)
        return;
    // One symbol stands for the whole panel, so the first record is enough. The else branch relies
    // on a non-zero count without positions meaning that there is a pending order, since first()
    // must not be called on an empty list.
    if (!model->u_tradingHoldPositionList.isEmpty())
        m_symbolCode = model->u_tradingHoldPositionList.first()->symbol;
    else
        m_symbolCode = model->u_tradingPendingList.first()->symbol;
    refreshTopBar();
    m_table->reloadData();
}

// Dereferences m_model without a test; updateModel is its only caller and has already turned away
// a null or empty bundle.
void OVRINQuotationDetailPositionViewzqv::refreshTopBar() {
    m_topLabel->setText(QStringLiteral("%1 (%2)").arg(m_symbolCode).arg(m_model->u_data_count()));
    const QString profit = m_model->u_profit();
    m_topPriceLabel->setText(OVRINQuotationUtilzqv::currencyString(profit));
    m_topPriceLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(profit));
    // The tint follows the sign of the total: "-12.50" gives Loss, "3.10" gives Profit, and
    // exactly zero gives Neutral.
    const double value = profit.toDouble();
    setType(value > 0 ? ProfitType::Profit : value < 0 ? ProfitType::Loss : ProfitType::Neutral);
    // Both titles are rewritten whichever segment is selected, so the hidden list's count stays
    // current too.
    m_segments[0]->setTitle(QStringLiteral("%1(%2)")
                                .arg(NSLocalizedString(QStringLiteral("Trade_Position")))
                                .arg(m_model->u_tradingHoldPositionList.size()));
    m_segments[1]->setTitle(QStringLiteral("%1(%2)")
                                .arg(NSLocalizedString(QStringLiteral("Trade_Pending")))
                                .arg(m_model->u_tradingPendingList.size()));
}

// Does nothing while the sign of the profit stays the same, which spares a new gradient on each
// tick. As m_type starts at Neutral, the top bar keeps its plain background until the first profit
// or loss.
void OVRINQuotationDetailPositionViewzqv::setType(ProfitType type) {
    if (type == m_type)
        return;
    m_type = type;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor accent = type == ProfitType::Profit ? theme.increasePriceColor
                          : type == ProfitType::Loss ? theme.decreasePriceColor
                                                     : theme.lightBackgroundColor;
    const QColor left = theme.riseFallTint(accent, theme.lightBackgroundColor);
    // The old layer has to come off before the new one is added, or the gradients would pile up on
    // the top bar with each change of sign.
    if (m_gradientLayer)
        m_topView->removeLayer(m_gradientLayer);
    m_gradientLayer = addGradientLayerWithFrame(m_topView, QRectF(m_topView->rect()), 0, left, theme.backgroundColor);
}

// Re-prices the records in place. They are shared with the bundle, so the rows and the total both
// see the new values once updateModel draws them again.
void OVRINQuotationDetailPositionViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // The symbol code is empty until a bundle with records has arrived. Quotes for other symbols
    // are dropped here, before any record is touched.
    if (!m_model || m_symbolCode.isEmpty() || !quotation.isFor(m_symbolCode))
        return;
    for (const OVRINTradePositionModelPtr& position : m_model->u_tradingHoldPositionList)
        position->syncAsk(quotation.a, quotation.b);
    for (const OVRINSymbolPendingOrderPtr& order : m_model->u_tradingPendingList)
        order->syncAsk(quotation.a, quotation.b);
    updateModel(m_model);
}

// Unlike a quote, a rate is not matched by symbol but by the profit currency of each record, so
// one message may change some rows and leave others alone.
void OVRINQuotationDetailPositionViewzqv::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    if (!m_model || rate.c.isEmpty())
        return;
    // Each order follows the rate of its own profit currency.
    bool touched = false;
    for (const OVRINTradePositionModelPtr& position : m_model->u_tradingHoldPositionList) {
        if (position->profitCurrency == rate.c) {
            position->ovrin_syncProfitRateWithAskRate(rate.a, rate.b);
            touched = true;
        }
    }
    for (const OVRINSymbolPendingOrderPtr& order : m_model->u_tradingPendingList) {
        if (order->profitCurrency == rate.c) {
            order->ovrin_syncProfitRateWithAskRate(rate.a, rate.b);
            touched = true;
        }
    }
    // Without a match nothing has changed, and the table is not reloaded for nothing.
    if (touched)
        updateModel(m_model);
}

int OVRINQuotationDetailPositionViewzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINQuotationDetailPositionViewzqv::numberOfRows(platform::TableView&, int) {
    if (!m_model)
        return 0;
    return int(m_segmentIndex == 0 ? m_model->u_tradingHoldPositionList.size() : m_model->u_tradingPendingList.size());
}

// The cells centre their close buttons with these same two constants, so a row height changed only
// here would leave the buttons off centre.
double OVRINQuotationDetailPositionViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return m_segmentIndex == 0 ? panel_m::kPositionRow : panel_m::kPendingRow;
}

// Reads m_model without a test, since numberOfRows reports no rows while it is null. Each cell's
// block captures the record itself and not the row number, so a tap acts on the record the row was
// drawn from, even if the lists have changed since.
platform::TableViewCell* OVRINQuotationDetailPositionViewzqv::cellForRow(platform::TableView&, const platform::IndexPath& path) {
    QPointer<OVRINQuotationDetailPositionViewzqv> self(this);
    if (m_segmentIndex == 0) {
        auto* cell = OVRINBaseTableViewCellzqv::make<OVRINQuotationDetailPositionListCellzqv>(
            platform::TableViewCell::Style::Default, cellID<OVRINQuotationDetailPositionListCellzqv>());
        // value() gives a null pointer for a row beyond the list, where indexing would be invalid.
        // setModel ignores the null and no closeBlock is set, so the close button of such a row
        // does nothing.
        const OVRINTradePositionModelPtr position = m_model->u_tradingHoldPositionList.value(path.row);
        cell->setModel(position);
        if (position)
            cell->closeBlock = [self, position] {
                if (self)
                    self->ovrin_close(position);
            };
        return cell;
    }
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINQuotationDetailPendingListCellzqv>(
        platform::TableViewCell::Style::Default, cellID<OVRINQuotationDetailPendingListCellzqv>());
    const OVRINSymbolPendingOrderPtr order = m_model->u_tradingPendingList.value(path.row);
    cell->setModel(order);
    if (order)
        cell->closeBlock = [self, order] {
            if (self)
                self->ovrin_closePending(order);
        };
    return cell;
}

// Finds the record under the tapped row, has a page made for it and pushes that page. It gives up
// silently when there is no navigation controller, no record or no page.
void OVRINQuotationDetailPositionViewzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Done first, so that the highlight also goes away on the paths below that open nothing.
    table.deselectRow(path, false);
    if (!m_model)
        return;
    platform::ViewController* current = CommonKit::currentViewController();
    platform::NavigationController* navigation = current ? current->navigationController() : nullptr;
    if (!navigation)
        return;
    platform::ViewController::Ptr page;
    if (m_segmentIndex == 0) {
        // A position page is built from the panel's own record, while a pending order is looked up
        // again in the book by its id. An order the book does not hold opens no page.
        if (const OVRINTradePositionModelPtr position = m_model->u_tradingHoldPositionList.value(path.row))
            page = order_detail_pages::positionPage(*position);
    } else if (const OVRINSymbolPendingOrderPtr order = m_model->u_tradingPendingList.value(path.row)) {
        // The detail page takes the book's record of the order; a cancel or a change there
        // comes back to the panel through the book.
        if (const OVRINTradePendingModelPtr record = TradeBook::shared().pending().find(TradeBook::key(order->orderId)))
            page = order_detail_pages::pendingPage(record);
    }
    if (!page)
        return;
    // Must be set before the push, because it governs how that push treats the bottom bar.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

// The position must not be null; cellForRow keeps to this by setting the block only for a real
// record.
void OVRINQuotationDetailPositionViewzqv::ovrin_close(const OVRINTradePositionModelPtr& position) {
    // Kept as a guarded pointer because the answer arrives later, when the page the user tapped on
    // may already be gone.
    QPointer<platform::ViewController> controller(CommonKit::currentViewController());
    // While trading is closed no request is sent; the user gets the next opening time instead.
    if (!position->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(position->nextOpenTime), controller);
        return;
    }
    // The one close of the app: its checks, its key and its guard against a second tap.
    position_closer::close(position, QString(), controller, [controller](const OVRINResponseResultzqv& result) {
        // The callback captures the controller and not the panel, so it does not depend on the
        // panel still being there when the answer comes.
        if (!result.isSuccess()) {
            // A refusal is told where the user tapped; the row stays.
            if (controller)
                OVRINBaseNetServicezqv::tellIfFailed(result, controller->view());
            return;
        }
        // The row is not removed by hand; the page's reload brings the new state. The cast gives
        // null both for another kind of page and for one already destroyed, and then nothing is
        // reloaded.
        if (auto* page = qobject_cast<OVRINQuotationDetailPagerControllerzqv*>(controller.data()))
            page->reload();
    });
}

// As with ovrin_close, the order must not be null, and the page is held by a guarded pointer until
// the answer comes.
void OVRINQuotationDetailPositionViewzqv::ovrin_closePending(const OVRINSymbolPendingOrderPtr& order) {
    QPointer<platform::ViewController> controller(CommonKit::currentViewController());
    // The one cancel of the app: its key, and nothing more sent while it waits.
    if (order_desk::isCancelling(order->orderId))
        return;
    if (controller)
        showHUDLoading(controller->view());
    order_desk::cancelPending(order->orderId, [controller](const OVRINResponseResultzqv& result) {
        // Taken down before the result is looked at, so that a refusal clears the loading sign as
        // well and its message is not shown beneath it.
        if (controller)
            dismissHUDLoading(controller->view());
        if (!result.isSuccess()) {
            if (controller)
                OVRINBaseNetServicezqv::tellIfFailed(result, controller->view());
            return;
        }
        // Reached only after a successful cancel. The order leaves the panel through this reload,
        // provided the tap was made on the pager page and that page still exists.
        if (auto* page = qobject_cast<OVRINQuotationDetailPagerControllerzqv*>(controller.data()))
            page->reload();
    });
}
