/*
 * Draws the live bid beside the day's figures. Two inputs arrive separately and are both cached:
 * updateSymbol brings the live price, updateDetail the day's figures, and redrawPrice combines the
 * bid of the one with the previous close of the other. Column widths follow the texts, so either
 * path can end in layoutColumns, which measures the labels again. The labels have to exist before
 * any of this runs, which is why the constructor builds the views first and applies the detail
 * afterwards.
 */
#include "market/screens/symbol/OVRINQuotationDetailDataViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/symbol/SymbolPriceChange.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"

namespace header_m = detail_header_metrics;

namespace {

// An entry's index ties together its title, its value label and its place: even indices go to the
// left pair, odd ones to the right, and index / 2 is the row. The values arrays in
// ovrin_setupViews and layoutColumns repeat this order and must change with it.
struct HeaderFigure {
    const char* titleKey;
    const char* name;
};

// Row by row, left pair then right pair.
constexpr HeaderFigure kHeaderFigures[] = {
    {"Deal_Today_Open", "open"},     {"Deal_Setting_Max", "high"},     {"Deal_Yesterday_Close", "close"},
    {"Deal_Setting_Min", "low"},     {"Symbol_Amount", "amout"},       {"Symbol_Volume", "volume"},
};

} // namespace

// m_share is settled here because ovrin_setupViews reads it for the height and the number of
// figures. A later updateDetail does not revisit it, so the block keeps its rows for life.
OVRINQuotationDetailDataViewzqv::OVRINQuotationDetailDataViewzqv(const OVRINSymbolDetailNewModelzqv& model)
    : m_share(model.symbolTradeDetailsDTO && model.symbolTradeDetailsDTO->u_share()) {
    ovrin_setupViews();
    updateDetail(model.symbolTradeDetailsDTO ? &*model.symbolTradeDetailsDTO : nullptr);
}

void OVRINQuotationDetailDataViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int height = m_share ? header_m::kShareHeight : header_m::kPlainHeight;
    setFrame(QRect(0, 0, width, height));
    setBackgroundColor(theme.backgroundColor);

    m_priceL = new platform::Label(this);
    m_priceL->setObjectName(QStringLiteral("priceL"));
    m_priceL->setNumberOfLines(2);
    m_priceL->setTextAlignment(Qt::AlignCenter);
    m_priceL->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), header_m::kPriceFont));
    m_priceL->setTextColor(theme.titleColor);
    m_line = new platform::View(this);
    m_line->setBackgroundColor(theme.separatorColor_new);

    const QFont figureFont = platform::Fonts::system(header_m::kFigureFont);
    // Without shares the loop stops after four figures, so m_amout and m_volume stay null.
    // updateDetail tests for that, and layoutColumns avoids them by counting rows.
    platform::Label** values[] = {&m_open, &m_high, &m_close, &m_low, &m_amout, &m_volume};
    for (int i = 0; i < (m_share ? 6 : 4); ++i) {
        auto* title = new platform::Label(QStringLiteral("%1%2").arg(NSLocalizedString(QLatin1String(kHeaderFigures[i].titleKey)),
                                                                     QStringLiteral(":")),
                                          this);
        title->setFont(figureFont);
        title->setTextColor(theme.lightTitleColor);
        // A language's longer title ("Vortagesschluss") is drawn smaller, never cut.
        title->setAdjustsFontSizeToFitWidth(true);
        title->setMinimumScaleFactor(0.6);
        auto* value = new platform::Label(this);
        value->setObjectName(QLatin1String(kHeaderFigures[i].name));
        value->setFont(figureFont);
        value->setTextColor(theme.titleColor);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAdjustsFontSizeToFitWidth(true);
        value->setMinimumScaleFactor(0.6);
        m_figureTitles[i] = title;
        *values[i] = value;
    }
    // Gives every label made so far a first frame while the texts are still empty; the price
    // column then takes its minimum of 60.
    layoutColumns();

    auto* band = new platform::View(this);
    band->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.dataBand);
    band->setFrame(QRect(0, height - header_m::kBand, width, header_m::kBand));

    // Made after the other children so that it stacks above them. It ends where the band begins:
    // in the plain block of 80 it runs from y 22 to 72, in the share block of 94 from 36 to 86.
    m_hoverView = new platform::View(this);
    m_hoverView->setObjectName(QStringLiteral("hoverView"));
    m_hoverView->setBackgroundColor(theme.backgroundColor);
    m_hoverView->setFrame(QRect(0, height - header_m::kBand - header_m::kHover, width, header_m::kHover));
    m_hoverView->setHidden(true);
    m_hoverLabel = new platform::Label(m_hoverView);
    m_hoverLabel->setObjectName(QStringLiteral("hoverLabel"));
    m_hoverLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), header_m::kPriceFont));
    m_hoverLabel->setTextColor(theme.lightTitleColor);
    m_hoverLabel->setFrame(QRect(header_m::kSide, header_m::kHover - header_m::kHoverLabel, width - 2 * header_m::kSide, header_m::kHoverLabel));
}

void OVRINQuotationDetailDataViewzqv::layoutColumns() {
    const int height = this->height();
    // Everything is centred in the area above the band: 36 for the plain block, 43 for the share
    // block.
    const int middle = (height - header_m::kBand) / 2;
    // The price column hugs the price; the figures take the rest, each pair as wide as its
    // title and its widest value need.
    const int priceWidth = qMax(int(m_priceL->sizeThatFits(QSize(width(), height)).width()), 60);
    m_priceL->setFrame(QRect(header_m::kSide, 0, priceWidth, height - header_m::kBand));
    const int lineX = header_m::kSide + priceWidth + header_m::kSide;
    // The separator height is rounded to whole points and kept at 1 or more, since a hairline
    // below half a point would otherwise round to nothing.
    m_line->setFrame(QRect(lineX, middle - header_m::kLine / 2, qMax(1, int(OVRINThemeManagerzqv::sharedManager().separatorHeight + 0.5)), header_m::kLine));
    const int rows = m_share ? 3 : 2;
    // Two rows make 2 * 16 + 4 = 36 and three make 56, so the figures start at y 18 or 15.
    const int blockHeight = rows * header_m::kRow + (rows - 1) * header_m::kRowGap;
    const int blockX = lineX + 1 + header_m::kSide;
    const int blockWidth = width() - blockX - header_m::kSide;
    platform::Label* values[] = {m_open, m_high, m_close, m_low, m_amout, m_volume};
    int need[2] = {0, 0};
    int titleWidths[6] = {};
    int valueWidths[6] = {};
    // The bound is rows * 2, not six: the last two labels are null in the plain block. Both
    // figures of a column share one width, the largest need among its rows, so the values line up
    // on the right.
    for (int i = 0; i < rows * 2; ++i) {
        titleWidths[i] = int(m_figureTitles[i]->sizeThatFits(QSize(blockWidth, header_m::kRow)).width());
        valueWidths[i] = int(values[i]->sizeThatFits(QSize(blockWidth, header_m::kRow)).width());
        need[i % 2] = qMax(need[i % 2], titleWidths[i] + 4 + valueWidths[i]);
    }
    // The room is shared out in proportion to what each pair needs; a pair given less than
    // it needs narrows its title and value alike, and they draw smaller to fit.
    const int room = blockWidth - 8;
    // With a room of 200 and needs of 150 and 100, the left pair gets 200 * 150 / 250 = 120 and
    // the right the remaining 80. Taking the remainder keeps rounding from losing a point, and the
    // floor of 1 avoids a division by zero.
    const int total = qMax(1, need[0] + need[1]);
    const int leftWidth = room * need[0] / total;
    const int pairWidths[2] = {leftWidth, room - leftWidth};
    const int blockTop = middle - blockHeight / 2;
    for (int i = 0; i < rows * 2; ++i) {
        const int column = i % 2;
        const int x = blockX + (column == 0 ? 0 : pairWidths[0] + 8);
        const int y = blockTop + (i / 2) * (header_m::kRow + header_m::kRowGap);
        const int natural = titleWidths[i];
        const int needed = natural + 4 + valueWidths[i];
        // A title of 60 and a value of 86 need 150 with the gap of 4. In a pair of 120 the title
        // shrinks to 60 * 120 / 150 = 48 and the value gets 68. When the pair is wide enough the
        // title keeps its natural width and the value takes all the rest.
        const int title = needed > pairWidths[column] ? natural * pairWidths[column] / qMax(1, needed) : natural;
        m_figureTitles[i]->setFrame(QRect(x, y, title, header_m::kRow));
        values[i]->setFrame(QRect(x + title + 4, y, qMax(0, pairWidths[column] - title - 4), header_m::kRow));
    }
}

// A null symbol is stored too, so a redraw triggered later by updateDetail also leaves the old
// price standing.
void OVRINQuotationDetailDataViewzqv::updateSymbol(const OVRINSymbolModelPtr& symbol) {
    m_symbolModel = symbol;
    if (symbol)
        redrawPrice();
}

void OVRINQuotationDetailDataViewzqv::redrawPrice() {
    if (!m_symbolModel)
        return;
    // The separate flag lets the calculation tell "no day data yet" from day data whose close is
    // an empty string.
    const SymbolPriceChange figures = SymbolPriceChange::of(m_symbolModel->bid, m_symbolDetail ? m_symbolDetail->c : QString(),
                                                            m_symbolDetail.has_value(), m_symbolModel->priceScale);
    const QColor color = live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(figures.rise));
    // Only the displayed text falls back to "0"; the change and percent above are worked out from
    // the bid as it came.
    const QString bid = m_symbolModel->bid.isEmpty() ? QStringLiteral("0") : m_symbolModel->bid;
    platform::TextAttributes riseOnly;
    riseOnly.withColor(color);
    platform::TextAttributes small;
    small.withColor(color).withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), header_m::kChangeFont));
    // Both labels show the same runs, the hover strip on one line. The bid's run sets a colour but
    // no font, leaving the font to each label.
    auto build = [&](bool twoLines) {
        platform::AttributedString text;
        text.append(bid + QStringLiteral("  "), riseOnly);
        if (twoLines)
            text.append(QStringLiteral("\n"));
        text.append(figures.change + QStringLiteral("  "), small);
        text.append(figures.percent + QStringLiteral("%"), small);
        return text;
    };
    // The width is taken before the new text goes in. A tick that leaves the text as wide as the
    // column skips the layout, so the separator and figures stay still.
    const int before = m_priceL->width();
    m_priceL->setAttributedText(build(true));
    m_hoverLabel->setAttributedText(build(false));
    if (int(m_priceL->sizeThatFits(QSize(width(), height())).width()) != before)
        layoutColumns();
}

// The first day data redraws the price because it may have been drawn without a close. Later data
// updates the figures alone, and the change follows with the next updateSymbol. During
// construction the redraw does nothing, as no symbol is set yet.
void OVRINQuotationDetailDataViewzqv::updateDetail(const OVRINSymbolDetailModelzqv* detail) {
    if (!detail) {
        m_symbolDetail.reset();
        return;
    }
    const bool first = !m_symbolDetail.has_value();
    m_symbolDetail = *detail;
    m_open->setText(detail->o);
    m_close->setText(detail->c);
    m_high->setText(detail->h);
    m_low->setText(detail->l);
    if (m_amout)
        m_amout->setText(detail->u_amount());
    if (m_volume)
        m_volume->setText(detail->u_volume());
    layoutColumns();
    if (first)
        redrawPrice();
}

// Switching visibility is enough, because redrawPrice writes the hover text even while the strip
// is hidden.
void OVRINQuotationDetailDataViewzqv::handleHover(bool hover) { m_hoverView->setHidden(!hover); }
