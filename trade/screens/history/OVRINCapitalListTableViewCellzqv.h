#pragma once

// The row of one movement of the account's money: its description, the time it was
// booked and the signed amount (money in, in the rise colour; out or zero, in the fall
// colour).

#include "trade/screens/history/HistoryStyle.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

namespace platform {
class Label;
}

class OVRINCapitalListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINCapitalListTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return history_style::kFlowRowHeight; }

    const std::optional<OVRINCapitalFlowModelzqv>& capitalFlowModel() const { return m_capitalFlowModel; }
    void setCapitalFlowModel(const OVRINCapitalFlowModelzqv& flow);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINCapitalFlowModelzqv> m_capitalFlowModel;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
};
