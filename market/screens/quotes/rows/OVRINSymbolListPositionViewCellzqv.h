#pragma once

#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;

// One open position in a watch-list row's fold-out: its side tag, the symbol with its lots,
// the floating profit (the fall colour below zero, else the rise colour) and a close
// button that closes the whole position at once.
class OVRINSymbolListPositionViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return quote_row_metrics::fold_out::kRowHeight; }

    // Draws the position; none leaves the row as it is.
    void setModel(const OVRINTradePositionModelPtr& model);
    OVRINTradePositionModelPtr model() const { return m_model; }
    // Gets the row's position when its close button is tapped.
    std::function<void(const OVRINTradePositionModelPtr& position)> ovrin_close;

    OVRINLabelzqv* sideLabel() const { return m_sideLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Button* closeButton() const { return m_closeButton; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINTradePositionModelPtr m_model;
    OVRINLabelzqv* m_sideLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
};
