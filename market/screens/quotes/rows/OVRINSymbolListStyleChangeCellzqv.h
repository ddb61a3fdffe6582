#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QColor>

// The compact quote row of the change list style: the symbol code over its description
// at the left, the bid over the time of the last tick, and the day's change in percent
// in a box filled with the colour of its sign. With the price flash on, a bid that moved
// washes the row for half a second with a gradient towards the rise or fall tint. Of the
// quote settings it reads only the price flash; a long press opens the quick order for a
// sell.
class OVRINSymbolListStyleChangeCellzqv : public OVRINBaseTableViewCellzqv, public QuoteRow {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return quote_row_metrics::kChangeRowHeight; }
    // The tint at the far end of a flash in the colour: green, red and blue each have
    // their own; any other colour gives the theme's background.
    static QColor ovrin_gradientColorWithColor(const QColor& color);

    void setSymbolModel(const OVRINSymbolModelPtr& model) override;
    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }

    platform::View* container() const { return m_container; }
    platform::View* riseGradient() const { return m_riseGradient; }
    platform::View* fallGradient() const { return m_fallGradient; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Label* bidLabel() const { return m_bidLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    OVRINLabelzqv* chgLabel() const { return m_chgLabel; }
    platform::ImageView* closeImageView() const { return m_closeImageView; }
    platform::View* longTapHandleView() const { return m_longTapHandleView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINSymbolModelPtr m_symbolModel;
    platform::View* m_container = nullptr;
    platform::View* m_riseGradient = nullptr;
    platform::View* m_fallGradient = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Label* m_bidLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    OVRINLabelzqv* m_chgLabel = nullptr;
    platform::ImageView* m_closeImageView = nullptr;
    platform::View* m_longTapHandleView = nullptr;
};
