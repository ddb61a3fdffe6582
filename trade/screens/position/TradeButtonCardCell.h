#pragma once

// The base of the two trade cards with buttons (open position, pending order): on top of
// TradeCardCell, the white card on its grey strip, the stop lines, the separator and the
// stop and close buttons, whose taps go to ovrin_onSettingAction and ovrin_onCloseAction.
// The parts are made and laid out by trade_card (TradeCardParts.h).

#include "trade/screens/position/TradeCardCell.h"

class TradeButtonCardCell : public TradeCardCell {
    Q_OBJECT
public:
    using TradeCardCell::TradeCardCell;

    platform::View* container() const { return m_container; }
    platform::Label* slLabel() const { return m_slLabel; }
    platform::Label* tpLabel() const { return m_tpLabel; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* closeButton() const { return m_closeButton; }

    virtual void ovrin_onSettingAction() = 0;
    virtual void ovrin_onCloseAction() = 0;

protected:
    // The grey strip and the card ending `bottom` above the row's bottom.
    void buildFrame(double gap, double corner, double bottom);
    // The stop lines in the card; the card places them.
    void buildStops(const QString& fontName, double size);
    // The separator under the stop-loss line and the buttons under it: the close (or
    // cancel) button titled `closeTitle`, the setting button `settingTitle`.
    void buildButtonRow(const QColor& separator, double separatorInset, double separatorTop, const QString& closeTitle,
                        const QString& settingTitle, const trade_card::ButtonSizes& sizes);
    // Greys the buttons out while the market is closed.
    void setTradeOpen(bool open, double closedAlpha);

private:
    platform::View* m_topGrayView = nullptr;
    platform::View* m_container = nullptr;
    platform::Label* m_slLabel = nullptr;
    platform::Label* m_tpLabel = nullptr;
    platform::View* m_line = nullptr;
    platform::Button* m_settingButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
