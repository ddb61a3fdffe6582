#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINQuotationLineViewzqv;

// The quote row of the default list style: the symbol code over its description or the
// time of its last tick, the change in percent or a mini line of the day, the bid and the
// ask in two boxes with the spread in ticks between them, and the day's high and low
// under the boxes. While the quote settings colour the rows, each box is filled with the
// colour of its price's last move (grey while the market is closed) and the prices are
// white. A tap on a box is reported with its side; a long press opens the quick order for
// a sell. A badge marks a closed market.
//
// What shows follows the quote settings, read when the row draws: the spread, the high
// and low, the description with the change or the update time with the mini line. A
// closed market hides the mini line and the change on every draw.
class OVRINSymbolListTableViewCellzqv : public OVRINBaseTableViewCellzqv, public QuoteRow {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINSymbolListTableViewCellzqv() override;

    static constexpr double rowHeight() { return quote_row_metrics::kDefaultRowHeight; }
    // The "HH:mm:ss" formatter of the update time, shared by the rows that show it.
    static const OVRINDateFormatterzqv& formatter();
    // The update time of a tick time (ms since 1970); empty before the first tick.
    static QString updateTimeText(double milliseconds);

    void setSymbolModel(const OVRINSymbolModelPtr& model) override;
    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }

    // Gets the side of a tapped price box: buy for the ask, sell for the bid.
    std::function<void(OrderSide side)> onSideTapBlock;

    // Applies the quote settings and draws the symbol again; runs on every settings change.
    void ovrin_reload();
    void ovrin_handleAskGesture();
    void ovrin_handleBidGesture();

    platform::View* container() const { return m_container; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Label* riseFallL() const { return m_riseFallL; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }
    OVRINLabelzqv* askLabel() const { return m_askLabel; }
    OVRINLabelzqv* bidLabel() const { return m_bidLabel; }
    OVRINLabelzqv* spreadL() const { return m_spreadL; }
    OVRINLabelzqv* maxPriceL() const { return m_maxPriceL; }
    OVRINLabelzqv* minPriceL() const { return m_minPriceL; }
    platform::ImageView* closedImageView() const { return m_closedImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    void draw(const OVRINSymbolModelzqv& model);
    void drawPrice(OVRINLabelzqv* box, const std::optional<platform::AttributedString>& price, qint64 riseType,
                   bool open);
    void applyVisibility(bool open);

    OVRINSymbolModelPtr m_symbolModel;
    quote_rows::MiniLineFeed m_lineFeed;
    platform::View* m_container = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Label* m_riseFallL = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
    OVRINLabelzqv* m_askLabel = nullptr;
    OVRINLabelzqv* m_bidLabel = nullptr;
    OVRINLabelzqv* m_spreadL = nullptr;
    OVRINLabelzqv* m_maxPriceL = nullptr;
    OVRINLabelzqv* m_minPriceL = nullptr;
    platform::ImageView* m_closedImageView = nullptr;
};
