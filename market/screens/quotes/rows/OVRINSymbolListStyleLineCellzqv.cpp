/*
 * Draws a symbol as a title with its change, a mini line and two captioned price boxes. The views
 * are built once and sized from the screen's shorter side; each model then passes through
 * setSymbolModel, which sends both prices through the same box drawing and gets the change from a
 * static function that touches no view. Colours of moves go through live_prices::colour before
 * use, in the texts as well as in the box tints, so the two stay in step.
 */
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace trends_row_metrics = quote_row_metrics::trends_row;

} // namespace

QColor OVRINSymbolListStyleLineCellzqv::ovrin_backgroundColorWithColor(const QColor& color) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    return theme.riseFallTint(color, theme.lightBackgroundColor);
}

// Needs no row, just a model. With a bid of 1.2050, a previous close of 1.2000 and a price scale
// of 4 the difference is 0.0050, and the text becomes "+0.0050" followed by a space and the
// percentage from changeText.
OVRINSymbolListStyleLineCellzqv::ChangeFigure OVRINSymbolListStyleLineCellzqv::changeFigure(
    const OVRINSymbolModelzqv& model) {
    const QColor unchanged = OVRINThemeManagerzqv::sharedManager().lightTitleColor;
    // Without a previous close (or a price) there is no change to show; the arithmetic
    // would read the missing close as 0 and give the whole price.
    if (market::isZeroOrEmptyDecimal(model.yc) || model.bid.isEmpty())
        return {quote_rows::kNoValue, unchanged};
    QString difference = decimal::subtract(model.bid, model.yc, model.priceScale);
    // The colour is taken while the difference is still a plain number, before the plus sign is
    // put in front.
    const QColor colour = live_prices::colour(OVRINQuotationUtilzqv::currencyColor(difference, unchanged));
    // A fall already carries its minus sign, and a difference that comes out as zero at the price
    // scale gets no sign.
    if (market::compareDecimals(difference, QStringLiteral("0")) > 0)
        difference.prepend(u'+');
    // The two-argument form of arg fills both places in one pass, so a percent sign inside the
    // inserted texts is not taken for another placeholder.
    return {QStringLiteral("%1 %2").arg(difference, quote_rows::changeText(model)), colour};
}

void OVRINSymbolListStyleLineCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double k = quote_row_metrics::scale();
    quote_rows::installSellLongPress(contentView(), this);
    m_container = quote_rows::addRowContainer(*this, rowHeight());

    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(trends_row_metrics::kTitleFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_chgLabel = new platform::Label;
    m_chgLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), trends_row_metrics::kChangeFont));
    m_chgLabel->setTextColor(theme.lightTitleColor);
    const QMarginsF boxInsets(trends_row_metrics::kBoxInset, 0, trends_row_metrics::kBoxInset, 0);
    const QFont boxFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), trends_row_metrics::kPriceFont);
    m_askLabel = OVRINLabelzqv::labelWithInset(boxInsets, QString(), theme.lightTitleColor, boxFont, Qt::AlignCenter);
    m_bidLabel = OVRINLabelzqv::labelWithInset(boxInsets, QString(), theme.lightTitleColor, boxFont, Qt::AlignCenter);
    for (OVRINLabelzqv* box : {m_askLabel, m_bidLabel}) {
        // Two lines, because drawBox puts the caption and the price into one text with a line
        // break between them. A long price shrinks to no less than half its size.
        box->setNumberOfLines(2);
        box->setAdjustsFontSizeToFitWidth(true);
        box->setMinimumScaleFactor(0.5);
        setCorner(box, trends_row_metrics::kBoxCorner);
    }
    // The line gets what the boxes, three insets and the line gap leave of the screen's shorter
    // side. At scale 1, with a side of 375, insets of 15, boxes of 80 and a line gap of 10, that
    // is 375 - 45 - 160 - 10 = 160. The gap between the boxes is not in the sum, so a larger
    // kBoxGap eats into the space between the line and the bid box.
    const double lineWidth = qj_shorterSide() - 3 * trends_row_metrics::kInset * k - 2 * trends_row_metrics::kBoxWidth * k - trends_row_metrics::kLineGap * k;
    m_lineView = new OVRINQuotationLineViewzqv(QRect(0, 0, int(lineWidth), int(trends_row_metrics::kBoxHeight)));

    ovrin_add(m_container, m_titleLabel);
    ovrin_add(m_container, m_chgLabel);
    m_closeImageView = quote_rows::addClosedBadge(*m_container);
    for (QWidget* view : std::initializer_list<QWidget*>{m_askLabel, m_bidLabel, m_lineView})
        ovrin_add(m_container, view);

    ovrin_makeLayouts(m_titleLabel, [k](platform::ConstraintMaker& make) {
        make.left().equalTo(trends_row_metrics::kInset * k);
        make.top().equalTo(trends_row_metrics::kTitleTop);
        make.height().equalTo(trends_row_metrics::kTitleHeight);
    });
    ovrin_makeLayouts(m_chgLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(trends_row_metrics::kChangeGap);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_askLabel, [this, k](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-trends_row_metrics::kInset * k);
        make.width().equalTo(trends_row_metrics::kBoxWidth * k);
        make.height().equalTo(trends_row_metrics::kBoxHeight);
        make.bottom().equalTo(m_container).offset(-trends_row_metrics::kBoxBottom);
    });
    // The ask box is pinned to the right edge and the bid box copies its width, height and bottom,
    // so a change to the ask box's constraints resizes both.
    ovrin_makeLayouts(m_bidLabel, [this, k](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_askLabel).left).offset(-trends_row_metrics::kBoxGap * k);
        make.width().height().bottom().equalTo(m_askLabel);
    });
    // Read once here and captured by value: the constraints hold the line at the size it was
    // created with.
    const QSize lineSize = m_lineView->size();
    ovrin_makeLayouts(m_lineView, [this, lineSize](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.centerY().equalTo(m_askLabel);
        make.size().equalTo(lineSize);
    });
}

// A null model is ignored and the row goes on showing its former symbol, unlike a grid tile, which
// forgets it. The views must have been set up before the first model arrives.
void OVRINSymbolListStyleLineCellzqv::setSymbolModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    m_symbolModel = model;
    m_titleLabel->setText(model->symbolCode);
    drawBox(m_bidLabel, "Market_Bid", model->bid, model->bidRiseType, model->tradeOpen);
    drawBox(m_askLabel, "Market_Ask", model->ask, model->askRiseType, model->tradeOpen);
    m_closeImageView->setHidden(model->tradeOpen);
    m_lineFeed.feed(*m_lineView, model);
    // The change does not depend on the market being open, so it stays visible beside the closed
    // badge.
    const ChangeFigure change = changeFigure(*model);
    m_chgLabel->setText(change.text);
    m_chgLabel->setTextColor(change.colour);
}

// Draws the caption and the price as one text in a single colour, over a box filled with the tint
// of that move. The caption key goes through QLatin1String, so it has to be a Latin-1,
// null-terminated string. An empty price leaves the second line blank.
void OVRINSymbolListStyleLineCellzqv::drawBox(OVRINLabelzqv* box, const char* captionKey, const QString& price,
                                              qint64 riseType, bool open) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor colour = open ? live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(riseType, theme.lightTitleColor))
                               : theme.lightTitleColor;
    // The fonts are static, so they are made at the first draw and shared by both boxes of all
    // rows; a draw on each tick does not build them again.
    static const QFont captionFont =
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), trends_row_metrics::kCaptionFont);
    static const QFont figureFont =
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), trends_row_metrics::kPriceFont);
    platform::TextAttributes caption;
    caption.withFont(captionFont).withColor(colour);
    platform::TextAttributes figure;
    figure.withFont(figureFont).withColor(colour);
    platform::AttributedString text(NSLocalizedString(QLatin1String(captionKey)), caption);
    text.append(QStringLiteral("\n"));
    text.append(price, figure);
    box->setAttributedText(text);
    // The tint is looked up from the colour of the move, so a colour that has no tint of its own
    // ends in the same light background as a closed market.
    setOvrin_background(box, open ? ovrin_backgroundColorWithColor(live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(riseType)))
                                  : theme.lightBackgroundColor);
}
