#pragma once

// The base of the trade cards: what the open-position card, the pending-order card and
// the closed-deal row all show, the title with the side tag and the time. The parts are
// made and laid out by trade_card (TradeCardParts.h); each card places the rest.

#include "trade/screens/position/TradeCardParts.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class TradeCardCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINLabelzqv* sideLabel() const { return m_sideLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }

protected:
    // The title and side tag on `parent`; the card places the title.
    void buildTitle(platform::View& parent, const trade_card::TitleSizes& sizes);
    // The time label on `parent` in the number font; the card places it.
    void buildTime(platform::View& parent, const QString& fontName, double size, Qt::Alignment alignment);

private:
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_sideLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
};
