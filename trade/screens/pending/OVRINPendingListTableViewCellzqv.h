#pragma once

// The card of one pending order: symbol and lots with the side tag, the pending price and
// the live current price (coloured by its last move), the stops, the time it was placed,
// and the Update and Cancel buttons. The card shows and forwards; the list decides.

#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/screens/pending/PendingStyle.h"
#include "trade/screens/position/TradeButtonCardCell.h"

#include <functional>

class OVRINTitleValueNewViewzqv;

class OVRINPendingListTableViewCellzqv : public TradeButtonCardCell {
    Q_OBJECT
public:
    explicit OVRINPendingListTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return pending_style::kCardRowHeight; }

    OVRINTradePendingModelPtr pendingModel() const { return m_pendingModel; }
    // Stores the record and redraws the card; none is stored and draws nothing.
    void setPendingModel(const OVRINTradePendingModelPtr& pendingModel);

    std::function<void()> onUpdatePendingBlock;
    std::function<void()> onClosePendingBlock;

    void ovrin_onSettingAction() override;
    void ovrin_onCloseAction() override;

    OVRINTitleValueNewViewzqv* pendingPriceView() const { return m_pendingPriceView; }
    OVRINTitleValueNewViewzqv* currentPriceView() const { return m_currentPriceView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINTradePendingModelPtr m_pendingModel;
    OVRINTitleValueNewViewzqv* m_pendingPriceView = nullptr;
    OVRINTitleValueNewViewzqv* m_currentPriceView = nullptr;
};
