#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

// The row of a watched symbol in edit mode: a star that marks the symbol for removal (the
// mark lives on the symbol, read when edit mode ends), the code over the description, and
// the drag handle. A watched symbol shows the full star; a marked one the empty star.
class OVRINWatchListEditTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return quote_row_metrics::kDefaultRowHeight; }

    // None keeps the row as it is.
    void setModel(const OVRINSymbolModelPtr& model);
    const OVRINSymbolModelPtr& model() const { return m_model; }

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Button* deleteB() const { return m_deleteB; }
    platform::ImageView* sortImageV() const { return m_sortImageV; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINSymbolModelPtr m_model;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Button* m_deleteB = nullptr;
    platform::ImageView* m_sortImageV = nullptr;
};
