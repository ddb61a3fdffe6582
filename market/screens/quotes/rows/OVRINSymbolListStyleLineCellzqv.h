#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QColor>

class OVRINQuotationLineViewzqv;

// The quote row of the trends list style: the symbol code with the day's change as a
// price difference and a percentage, a mini line of the day, and the bid and the ask in
// two captioned boxes tinted with the colour of each price's last move. It reads none of
// the quote settings and never flashes; a long press opens the quick order for a sell.
class OVRINSymbolListStyleLineCellzqv : public OVRINBaseTableViewCellzqv, public QuoteRow {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return quote_row_metrics::kTrendsRowHeight; }
    // The light tint behind a box whose price moved in the colour: green, red and blue
    // each have their own; any other colour gives the theme's light background.
    static QColor ovrin_backgroundColorWithColor(const QColor& color);
    // The change "+0.00125 0.12%": the difference of the bid to the previous close at the
    // price scale (a rise marked "+") and the percentage, in the colour of its sign (the
    // light title colour at zero); kNoValue in that colour without a previous close or a bid.
    struct ChangeFigure {
        QString text;
        QColor colour;
    };
    static ChangeFigure changeFigure(const OVRINSymbolModelzqv& model);

    void setSymbolModel(const OVRINSymbolModelPtr& model) override;
    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* chgLabel() const { return m_chgLabel; }
    OVRINLabelzqv* askLabel() const { return m_askLabel; }
    OVRINLabelzqv* bidLabel() const { return m_bidLabel; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }
    platform::ImageView* closeImageView() const { return m_closeImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    void drawBox(OVRINLabelzqv* box, const char* captionKey, const QString& price, qint64 riseType, bool open);

    OVRINSymbolModelPtr m_symbolModel;
    quote_rows::MiniLineFeed m_lineFeed;
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_chgLabel = nullptr;
    OVRINLabelzqv* m_askLabel = nullptr;
    OVRINLabelzqv* m_bidLabel = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
    platform::ImageView* m_closeImageView = nullptr;
};
