#pragma once

// The card of one open published order: symbol, side tag, lots, the profit (live), the
// grid of open price, current price (live), margin, open time, stop loss and take profit,
// the copiers line and the Copy button (hidden on the signed-in user's own orders). Its
// height follows its content.

#include "genius/screens/cells/GeniusLiveOrder.h"
#include "genius/screens/cells/GeniusOrderParts.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class GeniusFiguresGrid;
namespace platform {
class Button;
}

class OVRINGeniusTranscationCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusTranscationCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    const OVRINGeniusFollowListModelPtr& model() const { return m_live->order(); }
    // Fills the card; none keeps what it shows.
    void setModel(const OVRINGeniusFollowListModelPtr& model);

    std::function<void()> followBlock; // Copy tapped

    const genius_parts::OrderHead& head() const { return m_head; }
    GeniusFiguresGrid* grid() const { return m_grid; }
    platform::Label* copiersLabel() const { return m_copiers.text; }
    platform::Button* copyButton() const { return m_copy; }

protected:
    void ovrin_onInitViews() override;

private:
    void showLive(GeniusLiveOrder::Change change);

    GeniusLiveOrder* m_live = nullptr;
    genius_parts::OrderHead m_head;
    GeniusFiguresGrid* m_grid = nullptr;
    genius_parts::CopiersRow m_copiers;
    platform::Button* m_copy = nullptr;
};
