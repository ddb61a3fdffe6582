#pragma once

// One closed published order as a card: symbol, side tag, the lots it was opened with,
// the realised profit, the grid of open price, open and close time, stop loss, take
// profit and bonus, and the copiers line, over the band that parts the rows. Static: no
// buttons, no live prices. Its height follows its content.

#include "genius/screens/cells/GeniusOrderParts.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class GeniusFiguresGrid;

class OVRINGeniusHistoryCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusHistoryCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    const OVRINGeniusFollowListModelPtr& model() const { return m_model; }
    // Fills the card anew; none keeps what it shows.
    void setModel(const OVRINGeniusFollowListModelPtr& model);

    const genius_parts::OrderHead& head() const { return m_head; }
    GeniusFiguresGrid* grid() const { return m_grid; }
    platform::Label* copiersLabel() const { return m_copiers.text; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINGeniusFollowListModelPtr m_model;
    genius_parts::OrderHead m_head;
    GeniusFiguresGrid* m_grid = nullptr;
    genius_parts::CopiersRow m_copiers;
};
