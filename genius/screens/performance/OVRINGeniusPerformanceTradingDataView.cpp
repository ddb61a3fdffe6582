/*
 * Lays out trading figures and fills them from one model: rate and amount on top, a win rate with
 * two counts, a bar split between wins and losses, then rows of totals. setupViews() runs in the
 * constructor and builds the subviews once, pinning them to this view or to ones placed earlier,
 * so the order of its steps matters. setInfoModel() can then be called repeatedly and only changes
 * texts, colours and the width of the win bar. Both steps size that bar from barSpan().
 */
#include "genius/screens/performance/OVRINGeniusPerformanceTradingDataView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/performance/PerformanceStyle.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace style = performance_style;

// Has no parent yet; the caller hands it to ovrin_add() and lays it out. The lose bar is made here
// too.
platform::View* figuresLine(const QColor& colour) {
    auto* line = new platform::View;
    line->setBackgroundColor(colour);
    return line;
}

// The label's text with the first occurrence of the part in the colour.
void figuresColourPart(platform::Label* label, const QString& text, const QString& part, const QColor& colour) {
    // Starts from plain text at each call, so no colour from an earlier value is left on the
    // label.
    platform::AttributedString attributed = toAttrMWith(text);
    platform::TextAttributes coloured;
    coloured.foregroundColor = colour;
    ovrin_changeWithText(attributed, part, coloured);
    label->setAttributedText(attributed);
}

} // namespace

OVRINGeniusPerformanceTradingDataView::OVRINGeniusPerformanceTradingDataView(QWidget* parent) : platform::View(parent) {
    setupViews();
}

// The width the two bars share: the shorter side less both insets and the gap. With a side of 375,
// an inset of 15 and a gap of 2, say, it would be 343.
double OVRINGeniusPerformanceTradingDataView::barSpan() { return qj_shorterSide() - 2 * style::kInset - style::kFiguresBarGap; }

void OVRINGeniusPerformanceTradingDataView::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont titleFont = platform::Fonts::system(style::kFiguresTitleFont);
    const QFont amountFont = platform::Fonts::bold(style::kFiguresAmountFont);

    // The 0% here and the $0 below, in the rise colour, stand until the first model arrives.
    m_profitRateView = OVRINTitleValueNewViewzqv::withDirection(
        1, NSLocalizedString(QStringLiteral("Genius_Profit_Rate")), titleFont, theme.lightTitleColor, Qt::AlignLeft,
        QStringLiteral("0%"), amountFont, theme.increasePriceColor, Qt::AlignLeft);
    m_profitRateView->setObjectName(QStringLiteral("profitRateView"));
    ovrin_add(this, m_profitRateView);
    ovrin_makeLayouts(m_profitRateView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(this).offset(style::kFiguresTop);
        // Half of the inner width. The amount view copies top and size from this one, so a change
        // here alters both.
        make.width().equalTo((qj_shorterSide() - 2 * style::kInset) / 2);
        make.height().equalTo(style::kFiguresAmountHeight);
    });
    m_profitAmountView = OVRINTitleValueNewViewzqv::withDirection(
        1, NSLocalizedString(QStringLiteral("Genius_Profit_Amount")), titleFont, theme.lightTitleColor, Qt::AlignRight,
        QStringLiteral("$0"), amountFont, theme.increasePriceColor, Qt::AlignRight);
    m_profitAmountView->setObjectName(QStringLiteral("profitAmountView"));
    ovrin_add(this, m_profitAmountView);
    ovrin_makeLayouts(m_profitAmountView, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-style::kInset);
        make.top().size().equalTo(m_profitRateView);
    });

    const double width = qj_shorterSide();
    m_seperator = figuresLine(style::kSeparatorColor);
    ovrin_add(this, m_seperator);
    ovrin_makeLayouts(m_seperator, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.right().equalTo(this).offset(-style::kInset);
        make.height().equalTo(style::kHairline);
        // With both edges pinned as well, this width agrees only with a view as wide as
        // qj_shorterSide(), the width barSpan() also counts on.
        make.width().equalTo(width - 2 * style::kInset);
        make.top().equalTo(platform::anchors(m_profitRateView).bottom).offset(style::kFiguresSeparatorGap);
    });

    // Holds just the title for now; setInfoModel() writes title and percentage together, as it
    // does for the two counts below.
    m_winRateLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Win_Rate")), titleFont,
                                               theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_winRateLabel->setObjectName(QStringLiteral("winRateLabel"));
    ovrin_add(this, m_winRateLabel);
    ovrin_makeLayouts(m_winRateLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(platform::anchors(m_seperator).bottom).offset(style::kFiguresLabelGap);
    });
    const QFont countFont = platform::Fonts::system(style::kFiguresCountFont);
    m_winCountLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Profitable_Trades")), countFont,
                                                theme.lightTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_winCountLabel->setObjectName(QStringLiteral("winCountLabel"));
    ovrin_add(this, m_winCountLabel);
    ovrin_makeLayouts(m_winCountLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(platform::anchors(m_winRateLabel).bottom).offset(style::kFiguresLabelGap);
    });
    m_loseCountLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Losing_Trades")), countFont,
                                                 theme.lightTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_loseCountLabel->setObjectName(QStringLiteral("loseCountLabel"));
    ovrin_add(this, m_loseCountLabel);
    ovrin_makeLayouts(m_loseCountLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-style::kInset);
        make.top().equalTo(m_winCountLabel);
    });

    m_winView = new platform::View;
    m_winView->setObjectName(QStringLiteral("winView"));
    m_winView->setBackgroundColor(theme.increasePriceColor);
    ovrin_add(this, m_winView);
    ovrin_makeLayouts(m_winView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.height().equalTo(style::kFiguresBarHeight);
        // An even split until setInfoModel() sets the share from the counts.
        make.width().equalTo(barSpan() / 2);
        make.top().equalTo(platform::anchors(m_winCountLabel).bottom).offset(style::kFiguresBarTop);
    });
    m_loseView = figuresLine(style::kLoseBarColor);
    m_loseView->setObjectName(QStringLiteral("loseView"));
    ovrin_add(this, m_loseView);
    // The lose bar has no width of its own: it runs from the win bar's right edge, after the gap,
    // to the inset, so resizing the win bar resizes both.
    ovrin_makeLayouts(m_loseView, [this](platform::ConstraintMaker& make) {
        make.top().height().equalTo(m_winView);
        make.left().equalTo(platform::anchors(m_winView).right).offset(style::kFiguresBarGap);
        make.right().equalTo(this).offset(-style::kInset);
    });
    m_seperator1 = figuresLine(style::kSeparatorColor);
    ovrin_add(this, m_seperator1);
    ovrin_makeLayouts(m_seperator1, [this](platform::ConstraintMaker& make) {
        make.left().right().height().equalTo(m_seperator);
        make.top().equalTo(platform::anchors(m_winView).bottom).offset(style::kFiguresBarBottom);
    });

    // Each row hangs from the one before, so a row put in between must name the row above it and
    // be named by the row below. Only the first has a top gap; the others touch.
    m_totalCountView = addRow(QStringLiteral("Genius_Transcations_Number"), m_seperator1, style::kFiguresRowsTop);
    m_totalVolumeView = addRow(QStringLiteral("Genius_Total_Volume"), m_totalCountView, 0);
    m_tradeCycleView = addRow(QStringLiteral("Statistics_Transcation_Cycles"), m_totalVolumeView, 0);
    m_currentFollowersCountView = addRow(QStringLiteral("Genius_Current_Followers"), m_tradeCycleView, 0);
    m_tradePreferenceView = addRow(QStringLiteral("Genius_Trading_Perferences"), m_currentFollowersCountView, 0);
    // Closes the chain of constraints from the view's top to its bottom, so the content can set
    // the height. It belongs to the last row and must move if another is added after it.
    ovrin_makeLayouts(m_tradePreferenceView, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(this).offset(-style::kInset);
    });
}

// Hangs a title and value row below the given view, which must already be placed for the
// constraint to join them. The value starts empty and setInfoModel() fills it through
// valueLabel().
OVRINTitleValueNewViewzqv* OVRINGeniusPerformanceTradingDataView::addRow(const QString& titleKey, QWidget* above, double top) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = OVRINTitleValueNewViewzqv::withDirection(
        0, NSLocalizedString(titleKey), platform::Fonts::system(style::kFiguresRowFont), theme.subTitleColor, Qt::AlignLeft,
        QString(), platform::Fonts::system(style::kFiguresRowFont, platform::FontWeight::Medium), theme.titleColor,
        Qt::AlignRight);
    // The key is the same in every language, unlike the translated title, so the row can be looked
    // up by it.
    row->setObjectName(titleKey);
    ovrin_add(this, row);
    ovrin_makeLayouts(row, [this, above, top](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.right().equalTo(this).offset(-style::kInset);
        make.height().equalTo(style::kFiguresRowHeight);
        make.top().equalTo(platform::anchors(above).bottom).offset(top);
    });
    return row;
}

void OVRINGeniusPerformanceTradingDataView::setInfoModel(const OVRINGeniusInfoModelPtr& infoModel) {
    // A null model is ignored, and the figures of the last one stay on screen.
    if (!infoModel)
        return;
    m_infoModel = infoModel;
    const OVRINGeniusInfoModelzqv& info = *infoModel;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    // A null percentage reads 0%; otherwise the text is shown as it comes, with no rounding here.
    m_profitRateView->valueLabel()->setText(
        (info.lastProfitPercent.isNull() ? QStringLiteral("0") : info.lastProfitPercent) + QLatin1Char('%'));
    m_profitAmountView->valueLabel()->setText(OVRINQuotationUtilzqv::currencyString(info.totalProfit));
    // A loss falls: drawn in the fall colour (nothing made keeps the rise colour).
    m_profitRateView->valueLabel()->setTextColor(
        OVRINQuotationUtilzqv::currencyColor(info.lastProfitPercent, theme.increasePriceColor));
    m_profitAmountView->valueLabel()->setTextColor(
        OVRINQuotationUtilzqv::currencyColor(info.totalProfit, theme.increasePriceColor));

    // The same string is joined to the title and then searched for, so the part to colour is sure
    // to be in the text. With 12 trades the label is the title, a space and 12.
    const QString profitable = QString::number(info.profitCount);
    figuresColourPart(m_winCountLabel,
                      NSLocalizedString(QStringLiteral("Genius_Profitable_Trades")) + QLatin1Char(' ') + profitable,
                      profitable, theme.increasePriceColor);
    const QString losing = QString::number(info.lossCount);
    figuresColourPart(m_loseCountLabel, NSLocalizedString(QStringLiteral("Genius_Losing_Trades")) + QLatin1Char(' ') + losing,
                      losing, theme.titleColor);
    const double rate = genius_performance::winRate(info.profitCount, info.lossCount);
    const QString rateText = genius_performance::percentText(rate);
    figuresColourPart(m_winRateLabel, NSLocalizedString(QStringLiteral("Genius_Win_Rate")) + QLatin1Char(' ') + rateText,
                      rateText, theme.titleColor);
    // No trades at all give an even bar, whatever winRate() returns for them. Otherwise the rate
    // is used as a share of the span, so it has to lie between 0 and 1.
    const double share = info.profitCount == 0 && info.lossCount == 0 ? 0.5 : rate;
    // With a span of 343 and a share of 0.75 the win bar gets 257.25, and the lose bar takes the
    // remaining 85.75 through its own edges.
    ovrin_updateLayouts(m_winView, [share](platform::ConstraintMaker& make) { make.width().equalTo(barSpan() * share); });

    m_totalCountView->valueLabel()->setText(
        genius_performance::fillFormat(QStringLiteral("Statistics_Count"), QString::number(info.totalTradeCount)));
    // The volume is text already, so only the unit is added; a null one reads as 0 before the
    // unit.
    m_totalVolumeView->valueLabel()->setText((info.volume.isNull() ? QStringLiteral("0") : info.volume) + QLatin1Char(' ')
                                             + NSLocalizedString(QStringLiteral("Deal_Lot")));
    m_tradeCycleView->valueLabel()->setText(genius_performance::cycleText(info.tradeCycle));
    m_currentFollowersCountView->valueLabel()->setText(
        genius_performance::fillFormat(QStringLiteral("Living_People_Numbers"), QString::number(info.followPeopleCount)));
    // The dashes stand for a null name only.
    m_tradePreferenceView->valueLabel()->setText(info.mostCategoryName.isNull() ? QStringLiteral("--")
                                                                                : info.mostCategoryName);
}
