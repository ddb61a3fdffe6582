/*
 * Lays out one legend row of fixed size: a dot, a text and a two-part bar whose split follows the
 * category's profitable and losing trade counts. The constructor copies the model and the colour
 * and then builds everything in a single setupViews pass, so the row has no update path. The
 * winning part gets a computed width, and the losing part takes whatever is left up to the right
 * inset.
 */
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioItemView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/performance/PerformanceStyle.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = performance_style;
}

OVRINGeniusPerformanceTradingPortfolioItemView::OVRINGeniusPerformanceTradingPortfolioItemView(
    const OVRINGeniusPortfolioCategoryDataModel& model, const QColor& color, QWidget* parent)
    : platform::View(parent), m_model(model), m_color(color) {
    setupViews();
}

double OVRINGeniusPerformanceTradingPortfolioItemView::barSpan() {
    // From 175, not from 172 where the bar starts: a category without losses keeps a
    // sliver of its losing part.
    return qj_shorterSide() - style::kLegendBarSpanLeft - style::kInset - style::kLegendBarGap;
}

void OVRINGeniusPerformanceTradingPortfolioItemView::setupViews() {
    const double width = qj_shorterSide();
    // The portfolio view reads frame().size() right after construction to fix the row's size, so
    // the frame has to be set before the constructor returns.
    setFrame(QRect(0, 0, int(width), int(style::kLegendRowHeight)));
    setMinimumSize(frame().size());
    m_indicatorView = new platform::View;
    m_indicatorView->setObjectName(QStringLiteral("indicatorView"));
    m_indicatorView->setBackgroundColor(m_color);
    m_indicatorView->setCornerRadius(style::kLegendDot / 2);
    ovrin_add(this, m_indicatorView);
    ovrin_makeLayouts(m_indicatorView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kLegendDotLeft);
        make.centerY().equalTo(this);
        make.size().equalTo(QSize(int(style::kLegendDot), int(style::kLegendDot)));
    });
    m_textLabel = ovrin_createLabelWithText(m_model.u_text(), platform::Fonts::system(style::kLegendHeadFont),
                                            OVRINThemeManagerzqv::sharedManager().titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    ovrin_add(this, m_textLabel);
    ovrin_makeLayouts(m_textLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_indicatorView).right).offset(style::kLegendTextGap);
        make.centerY().equalTo(m_indicatorView);
    });
    const qint64 total = m_model.profitCount + m_model.lossCount;
    // 3 profitable and 1 losing trade give 0.75. With no trades the even split of 0.5 avoids a
    // division by zero.
    const double share = total > 0 ? double(m_model.profitCount) / double(total) : 0.5;
    m_winView = new platform::View;
    m_winView->setObjectName(QStringLiteral("winView"));
    m_winView->setBackgroundColor(m_color);
    ovrin_add(this, m_winView);
    ovrin_makeLayouts(m_winView, [this, share](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kLegendBarLeft);
        make.centerY().equalTo(m_indicatorView);
        make.height().equalTo(style::kLegendBarHeight);
        make.width().equalTo(barSpan() * share);
    });
    m_lossView = new platform::View;
    m_lossView->setObjectName(QStringLiteral("lossView"));
    m_lossView->setBackgroundColor(style::kLoseBarColor);
    ovrin_add(this, m_lossView);
    // No width is set here: the part runs from the gap after the winning part to the right inset.
    // At a share of 1 it is still 175 - 172 = 3 wide, whatever the row's width; at 0.5 it is 3
    // wider than the winning part.
    ovrin_makeLayouts(m_lossView, [this](platform::ConstraintMaker& make) {
        make.centerY().height().equalTo(m_winView);
        make.left().equalTo(platform::anchors(m_winView).right).offset(style::kLegendBarGap);
        make.right().equalTo(this).offset(-style::kInset);
    });
}
