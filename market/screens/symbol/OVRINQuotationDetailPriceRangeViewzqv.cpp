/*
 * Draws the current price and, for three periods, a marker on a bar between the period's lowest
 * and highest price. The block registers for socket ticks while it lives and keeps its own list of
 * ranges, filled by setModel() and updated by the ticks. Both paths end in showRanges(), which
 * writes and colours the headline price and then hands each entry to the row of the same index. A
 * row keeps no model: it turns the entry into label texts and a marker position at once.
 */
#include "market/screens/symbol/OVRINQuotationDetailPriceRangeViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/CommonKit.h"

namespace {

constexpr int kRangeSide = 15;
constexpr double kRangeMarkerWidth = 11.3;
constexpr int kRangeMarkerHeight = 9;
constexpr int kRangeRowHeight = 40;

} // namespace

// ---- one row -------------------------------------------------------------------------------

OVRINQuotationDetailPriceRangeItemViewzqv::OVRINQuotationDetailPriceRangeItemViewzqv(const QString& title,
                                                                                   const QImage& locationImage,
                                                                                   const QColor& indicatorColor) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    // The frame has to come first: barRight() reads the view's own width, and the bar and the
    // right-hand label are placed from it. With a width of 375 the bar runs from 15 to 360.
    setFrame(QRect(0, 0, width, kRangeRowHeight));
    m_indicatorImageView = new platform::ImageView(locationImage, this);
    m_indicatorImageView->setObjectName(QStringLiteral("indicatorImageView"));
    // The width is rounded up to 12 while half of 11.3 is cut to 5, so the marker starts at x =
    // 10, about centred on the bar's left end. It stays there until setModel() has a usable range.
    m_indicatorImageView->setFrame(QRect(barLeft() - int(kRangeMarkerWidth / 2), 0, int(std::ceil(kRangeMarkerWidth)),
                                         kRangeMarkerHeight));
    m_indicatorView = new platform::View(this);
    m_indicatorView->setBackgroundColor(indicatorColor);
    m_indicatorView->setCornerRadius(1);
    m_indicatorView->setFrame(QRect(barLeft(), kRangeMarkerHeight + 1, barRight() - barLeft(), 6));
    const QFont numbers = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), symbol_font_metrics::kQuotationDetailPriceRangeViewNumbersFont);
    // Marker height, gap, bar and a second gap: 9 + 1 + 6 + 6 = 22. The 16 high labels then end at
    // 38, inside the 40 of the row.
    const int labelTop = kRangeMarkerHeight + 1 + 6 + 6;
    m_minLabel = new platform::Label(QStringLiteral("0"), this);
    m_minLabel->setObjectName(QStringLiteral("minLabel"));
    m_minLabel->setFont(numbers);
    m_minLabel->setTextColor(theme.titleColor);
    m_minLabel->setFrame(QRect(barLeft(), labelTop, width / 3, 16));
    m_maxLabel = new platform::Label(QStringLiteral("0"), this);
    m_maxLabel->setObjectName(QStringLiteral("maxLabel"));
    m_maxLabel->setFont(numbers);
    m_maxLabel->setTextColor(theme.titleColor);
    m_maxLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_maxLabel->setFrame(QRect(barRight() - width / 3, labelTop, width / 3, 16));
    m_titleLabel = OVRINLabelzqv::labelWithInset(QMarginsF(5, 0, 5, 0), title, theme.themeAuxiliaryColor,
                                                 platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceRangeViewTitleLabelFont), Qt::AlignCenter);
    m_titleLabel->setParent(this);
    m_titleLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.priceRangeTitle);
    m_titleLabel->setCornerRadius(3);
    // Measured once the title and its insets are set, so that the coloured background fits the
    // translated text; the rest of the width is split evenly to centre it.
    const int titleWidth = m_titleLabel->sizeThatFits(QSize(width, 16)).width();
    m_titleLabel->setFrame(QRect((width - titleWidth) / 2, labelTop, titleWidth, 16));
}

int OVRINQuotationDetailPriceRangeItemViewzqv::barLeft() const { return kRangeSide; }

int OVRINQuotationDetailPriceRangeItemViewzqv::barRight() const { return width() - kRangeSide; }

// Writes both end labels in every case, then places the marker in proportion. With prices 100 to
// 110, a current price of 104 and a bar 345 wide, the offset is 138, the centre 153 and the 12
// wide marker's left edge 147.
void OVRINQuotationDetailPriceRangeItemViewzqv::setModel(const OVRINSymbolPriceRiseFallModelzqv& model) {
    m_minLabel->setText(qj_decimalNumberString(model.minPrice));
    m_maxLabel->setText(qj_decimalNumberString(model.maxPrice));
    const double range = model.maxPrice.toDouble() - model.minPrice.toDouble();
    // Equal ends, which two empty prices also give since they read as 0, would mean a division by
    // zero; the marker keeps its last place.
    if (range == 0)
        return;
    const double offset = (model.currentPrice.toDouble() - model.minPrice.toDouble()) / range * (barRight() - barLeft());
    // A price under the minimum would put the marker left of the bar, so it is not moved.
    if (offset < 0)
        return;
    const int centre = int(std::lround(barLeft() + offset));
    m_indicatorImageView->move(centre - m_indicatorImageView->width() / 2, 0);
}

// ---- the block -----------------------------------------------------------------------------

OVRINQuotationDetailPriceRangeViewzqv::OVRINQuotationDetailPriceRangeViewzqv() {
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    ovrin_setupViews();
}

OVRINQuotationDetailPriceRangeViewzqv::~OVRINQuotationDetailPriceRangeViewzqv() {
    // Must match the registration in the constructor, or the socket would go on holding a pointer
    // to a destroyed delegate.
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

void OVRINQuotationDetailPriceRangeViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, viewHeight()));
    setBackgroundColor(theme.backgroundColor);
    auto* title = new platform::Label(NSLocalizedString(QStringLiteral("Market_Detail_Price_Range")), this);
    title->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceRangeViewTitleFont, platform::FontWeight::Semibold));
    title->setTextColor(theme.titleColor);
    title->setFrame(QRect(kRangeSide, 10, width - 2 * kRangeSide, 18));
    auto* caption = new platform::Label(NSLocalizedString(QStringLiteral("Position_CurrentPrice")), this);
    caption->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceRangeViewCaptionFont));
    caption->setTextColor(theme.titleColor);
    // The caption's width depends on the language, so it is measured and the price label starts 4
    // after its end.
    const int captionWidth = caption->sizeThatFits(QSize(width, 17)).width();
    caption->setFrame(QRect(kRangeSide, 36, captionWidth, 17));
    m_currentPriceLabel = new platform::Label(this);
    m_currentPriceLabel->setObjectName(QStringLiteral("currentPriceLabel"));
    m_currentPriceLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), symbol_font_metrics::kQuotationDetailPriceRangeViewCurrentPriceLabelFont));
    m_currentPriceLabel->setTextColor(theme.subTitleColor);
    m_currentPriceLabel->setFrame(QRect(kRangeSide + captionWidth + 4, 36, width / 2, 17));
    // Both captions get the same full-width frame and differ only in alignment, which puts them
    // over the two ends of the bars.
    for (const auto& [key, align] : {std::pair{"Deal_Setting_Min", Qt::AlignLeft}, std::pair{"Deal_Setting_Max", Qt::AlignRight}}) {
        auto* side = new platform::Label(NSLocalizedString(QLatin1String(key)), this);
        side->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceRangeViewSideFont));
        side->setTextColor(theme.lightTitleColor);
        side->setTextAlignment(align | Qt::AlignVCenter);
        side->setFrame(QRect(kRangeSide, 61, width - 2 * kRangeSide, 16));
    }
    const QString minutes = NSLocalizedString(QStringLiteral("Minutes"));
    const QString titles[3] = {QStringLiteral("5 ") + minutes, QStringLiteral("60 ") + minutes,
                               NSLocalizedString(QStringLiteral("Calendar_Today"))};
    const double alphas[3] = {0.3, 0.6, 1.0};
    // The first row starts at 85 and each next one 55 lower, at 140 and 195. The last ends at 235,
    // within the block's height of 270.
    int top = 61 + 16 + 8;
    for (int i = 0; i < 3; ++i) {
        QColor bar = theme.themeAuxiliaryColor;
        bar.setAlphaF(alphas[i]);
        m_rows[i] = new OVRINQuotationDetailPriceRangeItemViewzqv(
            titles[i], platform::Images::named(QStringLiteral("ovrin_image_quotation_location_%1").arg(i + 1)), bar);
        m_rows[i]->setObjectName(QStringLiteral("rangeRow%1").arg(i));
        m_rows[i]->setParent(this);
        m_rows[i]->move(0, top);
        top += kRangeRowHeight + 15;
    }
}

void OVRINQuotationDetailPriceRangeViewzqv::setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model) {
    m_model = model;
    // A missing model empties the list, and showRanges() then returns before it touches a label.
    m_ranges = model ? model->u_priceRiseFallList() : QList<OVRINSymbolPriceRiseFallModelzqv>();
    showRanges();
}

void OVRINQuotationDetailPriceRangeViewzqv::showRanges() {
    if (m_ranges.isEmpty())
        return;
    const QString price = qj_decimalNumberString(m_ranges.first().currentPrice);
    const QString close = m_model && m_model->symbolTradeDetailsDTO ? m_model->symbolTradeDetailsDTO->c : QString();
    // The close is the first operand, so a negative order stands for a price above it and selects
    // 1, a positive one selects 2 and equality 0. A missing close counts as 0.
    const int order = OVRINQuotationUtilzqv::compare(close.isEmpty() ? QStringLiteral("0") : close, price);
    m_currentPriceLabel->setText(price);
    m_currentPriceLabel->setTextColor(OVRINQuotationUtilzqv::colorWithRise(order < 0 ? 1 : order > 0 ? 2 : 0));
    // Rows are matched to entries by position alone, so any other count leaves them unchanged and
    // the indexing below stays in bounds. The headline price has been updated by then.
    if (m_ranges.size() != 3)
        return;
    for (int i = 0; i < 3; ++i)
        m_rows[i]->setModel(m_ranges[i]);
}

void OVRINQuotationDetailPriceRangeViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // Without a model there is no code to match the tick against, and ticks of other symbols must
    // not move these rows.
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // The reference is needed to change the stored entries instead of copies. Each entry gets the
    // same figure, which is why showRanges() can take the headline from the first one.
    for (OVRINSymbolPriceRiseFallModelzqv& range : m_ranges)
        range.setCurrentPrice(quotation.b);
    showRanges();
}
