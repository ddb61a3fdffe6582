/*
 * Draws a quote row with the symbol and its description on the left, the bid above the time in the
 * next column, and the change in a coloured box at the right edge. The views are built once in
 * ovrin_onInitViews; setSymbolModel then fills them on each draw and leaves them alone on null.
 * The stacking order set while building matters: the flash tints lie under the texts, the
 * long-press view over everything. The text of the bid label doubles as the memory of the last
 * price shown, which decides whether a draw flashes.
 */
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace change_row_metrics = quote_row_metrics::change_row;

platform::Label* changeRowLabel(const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    return label;
}

} // namespace

QColor OVRINSymbolListStyleChangeCellzqv::ovrin_gradientColorWithColor(const QColor& color) {
    return quote_rows::flashTint(color);
}

void OVRINSymbolListStyleChangeCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Only horizontal insets and widths are multiplied by k; tops and heights are not, so the text
    // lines keep their vertical places at any scale. At a scale of 1.2, an inset of 10 becomes 12.
    const double k = quote_row_metrics::scale();

    m_container = quote_rows::addRowContainer(*this, rowHeight());

    // Left to right, from the background to the tint of the move.
    const QRectF flashFrame(0, 0, qj_shorterSide(), rowHeight());
    // One tint for each direction is made in advance, so a tick creates no views or gradients.
    m_riseGradient = quote_rows::makeFlashView(flashFrame, 0, theme.backgroundColor,
                                               ovrin_gradientColorWithColor(theme.increasePriceColor));
    m_fallGradient = quote_rows::makeFlashView(flashFrame, 0, theme.backgroundColor,
                                               ovrin_gradientColorWithColor(theme.decreasePriceColor));
    m_titleLabel = changeRowLabel(platform::Fonts::system(change_row_metrics::kTitleFont, platform::FontWeight::Semibold),
                                  theme.titleColor, Qt::AlignLeft);
    m_descLabel = changeRowLabel(platform::Fonts::system(change_row_metrics::kDescFont), theme.lightTitleColor, Qt::AlignLeft);
    m_chgLabel = OVRINLabelzqv::labelWithInset(
        QMarginsF(change_row_metrics::kBoxInset, 0, change_row_metrics::kBoxInset, 0), QString(), theme.themeTextColor,
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), change_row_metrics::kBoxFont), Qt::AlignCenter);
    // The box has a fixed width, so a long change text is drawn smaller, down to half its font
    // size, instead of widening the box.
    m_chgLabel->setAdjustsFontSizeToFitWidth(true);
    m_chgLabel->setMinimumScaleFactor(0.5);
    setCorner(m_chgLabel, change_row_metrics::kBoxCorner);
    m_bidLabel = changeRowLabel(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), change_row_metrics::kBidFont),
                                theme.subTitleColor, Qt::AlignRight);
    m_timeLabel = changeRowLabel(
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), change_row_metrics::kTimeFont),
        theme.subTitleColor, Qt::AlignRight);
    m_longTapHandleView = new platform::View;

    // Later views lie above earlier ones. The tints go in first so that a flash stays behind the
    // texts.
    for (QWidget* view : std::initializer_list<QWidget*>{m_riseGradient, m_fallGradient, m_titleLabel, m_descLabel})
        ovrin_add(m_container, view);
    m_closeImageView = quote_rows::addClosedBadge(*m_container);
    // The long-press view is added last and covers the whole container, so a press is caught
    // wherever on the row it lands, above labels and badge alike.
    for (QWidget* view : std::initializer_list<QWidget*>{m_chgLabel, m_bidLabel, m_timeLabel, m_longTapHandleView})
        ovrin_add(m_container, view);

    // The frame given at creation is only a start; from here the tints follow the container, whose
    // width can differ from the screen's shorter side.
    for (platform::View* flashView : {m_riseGradient, m_fallGradient})
        ovrin_makeLayouts(flashView, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
    ovrin_makeLayouts(m_titleLabel, [k](platform::ConstraintMaker& make) {
        make.left().equalTo(change_row_metrics::kInset * k);
        make.top().equalTo(change_row_metrics::kTitleTop);
        make.height().equalTo(change_row_metrics::kTitleHeight);
    });
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom);
        make.height().equalTo(change_row_metrics::kDescHeight);
    });
    ovrin_makeLayouts(m_chgLabel, [this, k](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-change_row_metrics::kInset * k);
        make.width().equalTo(change_row_metrics::kBoxWidth * k);
        make.height().equalTo(change_row_metrics::kBoxHeight);
        make.centerY().equalTo(m_container);
    });
    // The bid takes the width of the change box and ends one inset to its left, so prices line up
    // in a column from row to row. It sits level with the title, and the time level with the
    // description.
    ovrin_makeLayouts(m_bidLabel, [this, k](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_chgLabel).left).offset(-change_row_metrics::kInset * k);
        make.width().equalTo(m_chgLabel);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_bidLabel);
        make.centerY().equalTo(m_descLabel);
    });
    ovrin_makeLayouts(m_longTapHandleView, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });

    quote_rows::installSellLongPress(m_longTapHandleView, this);
}

void OVRINSymbolListStyleChangeCellzqv::setSymbolModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Compared with what the row shows, so a reused row that gets another symbol flashes too.
    const bool flash = OVRINQuotationSettingManagerzqv::shared().shining && m_bidLabel->text() != model->bid;
    m_symbolModel = model;
    m_titleLabel->setText(model->symbolCode);
    m_descLabel->setText(model->desc);
    m_timeLabel->setText(OVRINSymbolListTableViewCellzqv::updateTimeText(model->t));
    // The old bid text may be replaced only after the flash was decided above. The comparison is
    // between texts, not numbers: 1.1050 after 1.1049 flashes, a repeated 1.1050 does not, and
    // 1.105 after 1.1050 does. A new row has an empty label, so its first non-empty bid flashes
    // too, provided the setting is on.
    m_bidLabel->setText(model->bid);
    // A closed market overrides the direction of the last move: the bid takes the neutral colour,
    // and the closed badge appears under the same condition.
    m_bidLabel->setTextColor(model->tradeOpen
                                 ? live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType, theme.subTitleColor))
                                 : theme.subTitleColor);
    m_closeImageView->setHidden(model->tradeOpen);
    // The same text feeds the label and the box colour, so the two cannot disagree about the
    // direction. The theme's unmovedPrice is passed along as the colour for a change that is
    // neither a rise nor a fall.
    const QString change = quote_rows::changeText(*model);
    m_chgLabel->setText(change);
    setOvrin_background(m_chgLabel, live_prices::colour(OVRINQuotationUtilzqv::currencyColor(
                                        change, OVRINThemeManagerzqv::sharedManager().market.unmovedPrice)));
    // Started last, when the row already shows the new values. Both tints are passed together with
    // bidRiseType, which carries the direction of the move.
    if (flash)
        quote_rows::flash(*m_riseGradient, *m_fallGradient, model->bidRiseType);
}
