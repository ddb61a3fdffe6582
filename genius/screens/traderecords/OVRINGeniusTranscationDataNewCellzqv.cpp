/*
 * Shows one record as four stacked progress rows: close count, lots, profit and profit rate.
 * handleModel passes each row through recordFillRow, which writes the requirement, the reached
 * value and either the missing amount or a completed text. The rows are created in
 * ovrin_onInitViews and not in the constructor, so handleModel calls ovrin_build before it uses
 * them.
 */
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellViewzqv.h"
#include "genius/screens/traderecords/RecordsStyle.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace style = records_style;

// The row's texts: the requirement, what was reached, and what is missing (when it is).
void recordFillRow(OVRINGeniusTranscationDataNewCellViewzqv* row, const QString& titleKey, const QString& reached,
                   bool missing, const QString& missingText) {
    row->titleL()->setText(NSLocalizedString(titleKey));
    row->descL0()->setText(reached);
    row->descL1()->setText(missing ? missingText : NSLocalizedString(QStringLiteral("Deposit_H5_Complete")));
    // The colour is set in both cases because cells are reused; otherwise a met row could keep the
    // colour left by an earlier record.
    row->descL1()->setTextColor(missing ? style::kMissingColor : style::kMetColor);
}

} // namespace

OVRINGeniusTranscationDataNewCellzqv::OVRINGeniusTranscationDataNewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINGeniusTranscationDataNewCellzqv::ovrin_onInitViews() {
    platform::View* content = contentView();
    QWidget* above = nullptr;
    int index = 0;
    // The list order is the order on screen. Rows 0 and 2 get the light background, rows 1 and 3
    // the plain one.
    for (QPointer<OVRINGeniusTranscationDataNewCellViewzqv>* row : {&m_closeCountView, &m_lotsView, &m_profitView, &m_rateView}) {
        *row = new OVRINGeniusTranscationDataNewCellViewzqv;
        (*row)->setGray(index % 2 == 0);
        ovrin_add(content, *row);
        // above is captured by value, so each row is tied to the one created just before it. It is
        // null for the first row, which hangs on the content view instead.
        ovrin_makeLayouts(*row, [content, above](platform::ConstraintMaker& make) {
            make.left().equalTo(content).offset(style::kInset);
            make.right().equalTo(content).offset(-style::kInset);
            make.height().equalTo(style::kRowHeight);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(content).offset(style::kRowTop);
        });
        above = *row;
        ++index;
    }
    auto* line = new platform::View;
    line->setBackgroundColor(style::kLineColor);
    ovrin_add(content, line);
    ovrin_makeLayouts(line, [content, above](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.right().equalTo(content).offset(-style::kInset);
        make.height().equalTo(style::kHairline);
        make.top().equalTo(platform::anchors(above).bottom);
        // Pins the content bottom to the end of the last row; without it the automatic row height
        // would have no lower end.
        make.bottom().equalTo(content);
    });
}

void OVRINGeniusTranscationDataNewCellzqv::handleModel(const std::optional<OVRINGeniusRecordModelzqv>& model, bool isMonth) {
    m_model = model;
    m_isMonth = isMonth;
    if (!model)
        return;
    ovrin_build();
    const OVRINGeniusRecordModelzqv& record = *model;
    using genius_performance::fillFormat;
    // A surplusCloseCount of 3 shows the missing text with 3 in it; 0 or less shows the completed
    // text.
    recordFillRow(m_closeCountView, QStringLiteral("Genius_Close_Number"),
                  fillFormat(QStringLiteral("Statistics_Count"), QString::number(record.closeCount)), record.surplusCloseCount > 0,
                  fillFormat(QStringLiteral("Genius_Close_Number_Remain_Text"), QString::number(record.surplusCloseCount)));
    recordFillRow(m_lotsView, QStringLiteral("Genius_Lots_Number"),
                  record.volume + QLatin1Char(' ') + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")),
                  record.surplusVolume.toDouble() > 0,
                  genius_performance::lotsToGo(record.surplusVolume));
    recordFillRow(m_profitView, QStringLiteral("Position_Profit"), OVRINQuotationUtilzqv::currencyString(record.profitLoss),
                  record.surplusProfitLoss.toDouble() > 0,
                  fillFormat(QStringLiteral("Genius_Profit_Rate_Remain_Text"),
                             OVRINQuotationUtilzqv::currencyString(record.surplusProfitLoss)));
    // The percent sign is added to the text as it is, without scaling: a profitRate of "12.5"
    // shows as 12.5%.
    recordFillRow(m_rateView, QStringLiteral("Genius_Profit_Rate"), record.profitRate + QLatin1Char('%'),
                  record.surplusProfitRate.toDouble() > 0,
                  fillFormat(QStringLiteral("Genius_Profit_Rate_Remain_Text"), record.surplusProfitRate + QLatin1Char('%')));
}
