/*
 * Draws two shares as percentages over a bar made of four pieces: a fixed rounded cap at each end
 * and two plain rectangles that meet at the cut. New rates are stored and written into the labels,
 * then layoutBar() places everything from the stored values, so a resize needs no new data.
 */
#include "market/bases/widgets/OVRINBidAskChooseProgressViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/bases/widgets/WidgetsMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"

namespace {

constexpr int kSplitSide = 15;
// Both the width of an end cap and the height of the whole bar.
constexpr int kSplitCap = 8;
constexpr int kSplitLabelTop = 8;
constexpr int kSplitLabelHeight = 17;
constexpr int kSplitMarkerWidth = 19;

} // namespace

OVRINBidAskChooseProgressViewzqv::OVRINBidAskChooseProgressViewzqv(const QRect& frame) {
    setFrame(frame.isEmpty() ? QRect(0, 0, int(qj_shorterSide()), 49) : frame);
    ovrin_setupViews();
}

void OVRINBidAskChooseProgressViewzqv::ovrin_setupViews() {
    setBackgroundColor(Qt::white);
    const QColor sell = OVRINQuotationUtilzqv::colorForSide(OrderSide::Sell);
    const QColor buy = OVRINQuotationUtilzqv::colorForSide(OrderSide::Buy);
    const QFont font = platform::Fonts::system(market_widgets_metrics::kBidAskChooseProgressViewFont, platform::FontWeight::Semibold);
    m_bidL = new platform::Label(this);
    m_bidL->setObjectName(QStringLiteral("bidL"));
    m_bidL->setFont(font);
    m_bidL->setTextColor(sell);
    m_askL = new platform::Label(this);
    m_askL->setObjectName(QStringLiteral("askL"));
    m_askL->setFont(font);
    m_askL->setTextColor(buy);
    m_askL->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caps carry the bar's rounded outer corners. They keep their size and are only moved
    // later, so the rounding is set once while the rectangles between them change width freely.
    m_leftCap = new platform::View(this);
    m_leftCap->setBackgroundColor(sell);
    m_leftCap->setFrame(QRect(0, 0, kSplitCap, kSplitCap));
    qj_addRoundedCorners(m_leftCap, platform::Corner::TopLeft | platform::Corner::BottomLeft, QSizeF(2, 2));
    m_bidV = new platform::View(this);
    m_bidV->setBackgroundColor(sell);
    m_rightCap = new platform::View(this);
    m_rightCap->setBackgroundColor(buy);
    m_rightCap->setFrame(QRect(0, 0, kSplitCap, kSplitCap));
    qj_addRoundedCorners(m_rightCap, platform::Corner::TopRight | platform::Corner::BottomRight, QSizeF(2, 2));
    m_askV = new platform::View(this);
    m_askV->setBackgroundColor(buy);
    m_centerImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_quotation_seperator")), this);
    ovrin_updateWithBidRate(0.5f, 0.5f);
}

void OVRINBidAskChooseProgressViewzqv::ovrin_updateWithBidRate(float bidRate, float askRate) {
    // Only two zeros mean unknown. A single zero is kept: 0 and 1 give a sell part of no width and
    // a buy part that fills the bar.
    if (bidRate == 0 && askRate == 0)
        bidRate = askRate = 0.5f;
    m_bidRate = bidRate;
    m_askRate = askRate;
    // The rates are fractions, shown without decimals: 0.634 reads as 63%.
    m_bidL->setText(QString::asprintf("%.0f%% ", double(bidRate) * 100) + NSLocalizedString(QStringLiteral("Deal_Sell")));
    m_askL->setText(QString::asprintf("%.0f%% ", double(askRate) * 100) + NSLocalizedString(QStringLiteral("Deal_Buy")));
    layoutBar();
}

void OVRINBidAskChooseProgressViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    layoutBar();
}

void OVRINBidAskChooseProgressViewzqv::layoutBar() {
    const int w = width();
    const int half = (w - 2 * kSplitSide) / 2;
    m_bidL->setFrame(QRect(kSplitSide, kSplitLabelTop, half, kSplitLabelHeight));
    m_askL->setFrame(QRect(w - kSplitSide - half, kSplitLabelTop, half, kSplitLabelHeight));
    const int barTop = kSplitLabelTop + kSplitLabelHeight + 4;
    // The length shared out excludes the side margins and both caps. At a width of 375 it is 375 -
    // 30 - 16 = 329; a sell rate of 0.6 gives 197, the cut falls at 15 + 8 + 197 = 220, and the
    // right cap starts at 352.
    const double length = w - 2 * kSplitSide - 2 * kSplitCap;
    const int bidWidth = int(std::lround(double(m_bidRate) * length));
    m_leftCap->move(kSplitSide, barTop);
    m_bidV->setFrame(QRect(kSplitSide + kSplitCap, barTop, bidWidth, kSplitCap));
    const int cut = kSplitSide + kSplitCap + bidWidth;
    const int rightCapX = w - kSplitSide - kSplitCap;
    m_rightCap->move(rightCapX, barTop);
    // The buy part takes what is left up to the right cap, 352 - 220 = 132 in that example,
    // instead of being worked out from m_askRate, so rounding can't open a gap. A cut beyond the
    // cap gives width 0, not a negative one.
    m_askV->setFrame(QRect(cut, barTop, qMax(0, rightCapX - cut), kSplitCap));
    m_centerImageView->setFrame(QRect(cut - kSplitMarkerWidth / 2, barTop, kSplitMarkerWidth, kSplitCap));
    // Keeps the marker above the two parts it straddles.
    m_centerImageView->raise();
}
