/*
 * Builds the ring, its centre text, three column heads and the legend rows in one pass from an
 * optional portfolio. Slices and rows come from the same category list in the same order and take
 * their colour from the same lookup, which is what ties a row to its slice. The vertical layout is
 * a chain: chart, heads, rows, then the bottom edge, so the view's height follows from the number
 * of categories. Without a portfolio the ring has no slices, the count reads 0 and the chain ends
 * at the heads.
 */
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioItemView.h"
#include "genius/screens/performance/OVRINPieChart.h"
#include "genius/screens/performance/PerformanceStyle.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = performance_style;
}

OVRINGeniusPerformanceTradingPortfolioView::OVRINGeniusPerformanceTradingPortfolioView(
    std::optional<OVRINGeniusPortfolioModel> model, QWidget* parent)
    : platform::View(parent), m_model(std::move(model)) {
    setupViews();
}

// The table is built on the first call and then shared by later ones. The comparison is
// case-sensitive: "FOREX" matches, while "Forex" falls through to white.
QColor OVRINGeniusPerformanceTradingPortfolioView::colorWithCategoryCode(const QString& categoryCode) {
    static const QList<std::pair<QString, QColor>> colours{
        {QStringLiteral("FOREX"), style::kForexColor},   {QStringLiteral("SHARE"), style::kShareColor},
        {QStringLiteral("METALS"), style::kMetalsColor}, {QStringLiteral("ENERGY"), style::kEnergyColor},
        {QStringLiteral("INDICES"), style::kIndicesColor}, {QStringLiteral("CRYPTO"), style::kCryptoColor}};
    for (const auto& [code, colour] : colours)
        if (code == categoryCode)
            return colour;
    return Qt::white;
}

// The rows are not kept in a member but looked up among the direct children, so a row placed
// inside another container would no longer be found here.
QList<OVRINGeniusPerformanceTradingPortfolioItemView*> OVRINGeniusPerformanceTradingPortfolioView::items() const {
    return findChildren<OVRINGeniusPerformanceTradingPortfolioItemView*>(Qt::FindDirectChildrenOnly);
}

void OVRINGeniusPerformanceTradingPortfolioView::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QList<genius_charts::PieChartView::Slice> slices;
    if (m_model)
        for (const OVRINGeniusPortfolioCategoryDataModel& category : m_model->tradeDataListByCategoryCode)
            slices.append({category.ratioValue(), colorWithCategoryCode(category.categoryCode)});
    m_pieChart = new OVRINPieChart(QRect(0, 0, style::kPieSide, style::kPieSide), slices);
    m_pieChart->setObjectName(QStringLiteral("pieChart"));
    m_pieChart->highlightPerTapEnabled = false;
    // Transparent entry labels keep text off the slices; the legend rows below name the categories
    // instead.
    m_pieChart->entryLabelColor = Qt::transparent;
    m_pieChart->draw();
    ovrin_add(this, m_pieChart);
    ovrin_makeLayouts(m_pieChart, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(style::kPieTop);
        make.size().equalTo(QSize(style::kPieSide, style::kPieSide));
    });

    const QString count = QString::number(m_model ? m_model->closeCount : 0);
    m_pieCenterLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kPieCentreFont, platform::FontWeight::Medium),
                                                 theme.lightTitleColor, Qt::AlignCenter);
    m_pieCenterLabel->setObjectName(QStringLiteral("pieCenterLabel"));
    // Zero lifts the line limit, which the text needs because it holds a line break between the
    // count and its caption.
    m_pieCenterLabel->setNumberOfLines(0);
    platform::AttributedString centre = toAttrMWith(count + QLatin1Char('\n') + NSLocalizedString(QStringLiteral("Genius_Close_Number")));
    platform::TextAttributes countStyle;
    countStyle.font = platform::Fonts::system(style::kPieCountFont, platform::FontWeight::Semibold);
    countStyle.foregroundColor = theme.titleColor;
    // The count is passed again as the text to restyle: for 12 closed trades, "12" becomes larger
    // and semibold while the caption keeps the label's own font and colour.
    ovrin_changeWithText(centre, count, countStyle);
    m_pieCenterLabel->setAttributedText(centre);
    ovrin_add(this, m_pieCenterLabel);
    ovrin_makeLayouts(m_pieCenterLabel, [this](platform::ConstraintMaker& make) { make.center().equalTo(m_pieChart); });

    const QFont headFont = platform::Fonts::system(style::kLegendHeadFont);
    m_rateTextLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Percentage")), headFont,
                                                theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_profitTextLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Profit_Amount")), headFont,
                                                  theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_lossTextLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Loss_Amount")), headFont,
                                                theme.subTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    // The sign of the offset picks the edge: a negative one pins the label to the right, others to
    // the left. The profit head uses kLegendBarLeft, the same offset at which the bars of the rows
    // start, and the loss head ends at the inset where those bars end.
    const std::pair<platform::Label*, double> heads[] = {
        {m_rateTextLabel, style::kInset}, {m_profitTextLabel, style::kLegendBarLeft}, {m_lossTextLabel, -style::kInset}};
    for (const auto& [label, left] : heads) {
        ovrin_add(this, label);
        ovrin_makeLayouts(label, [this, left](platform::ConstraintMaker& make) {
            if (left < 0)
                make.right().equalTo(this).offset(left);
            else
                make.left().equalTo(this).offset(left);
            make.top().equalTo(platform::anchors(m_pieChart).bottom).offset(style::kLegendHeadTop);
        });
    }

    // The widget the next row hangs from, and the distance to it. The first row sits
    // kLegendRowsTop below the heads; after it the gap drops to 0, so rows B and C follow A
    // without space between them.
    QWidget* above = m_rateTextLabel;
    double gap = style::kLegendRowsTop;
    if (m_model)
        for (const OVRINGeniusPortfolioCategoryDataModel& category : m_model->tradeDataListByCategoryCode) {
            auto* item = new OVRINGeniusPerformanceTradingPortfolioItemView(category, colorWithCategoryCode(category.categoryCode));
            ovrin_add(this, item);
            const QSize size = item->frame().size();
            // The lambda holds copies of above and gap, as both are changed at the end of this
            // pass.
            ovrin_makeLayouts(item, [this, above, gap, size](platform::ConstraintMaker& make) {
                make.left().equalTo(this);
                make.size().equalTo(size);
                make.top().equalTo(platform::anchors(above).bottom).offset(gap);
            });
            above = item;
            gap = 0;
        }
    // Here above is the last row, or the percentage head if there were none. Pinning it to the
    // bottom closes the chain and gives the view its height.
    ovrin_makeLayouts(above, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(this).offset(-style::kLegendBottom);
    });
}
