#include "trade/screens/position/TradeButtonCardCell.h"

#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"

void TradeButtonCardCell::buildFrame(double gap, double corner, double bottom) {
    const trade_card::Frame frame = trade_card::addFrame(*contentView(), gap, corner, bottom);
    m_topGrayView = frame.gap;
    m_container = frame.container;
}

void TradeButtonCardCell::buildStops(const QString& fontName, double size) {
    const trade_card::Stops stops = trade_card::addStops(*m_container, fontName, size);
    m_slLabel = stops.sl;
    m_tpLabel = stops.tp;
}

void TradeButtonCardCell::buildButtonRow(const QColor& separator, double separatorInset, double separatorTop,
                                         const QString& closeTitle, const QString& settingTitle,
                                         const trade_card::ButtonSizes& sizes) {
    m_line = trade_card::addSeparator(*m_container, separator, separatorInset, m_slLabel, separatorTop);
    const trade_card::Buttons buttons = trade_card::addButtons(
        *m_container, m_line, closeTitle, settingTitle, sizes,
        platform::guarded(this, [this] { ovrin_onCloseAction(); }),
        platform::guarded(this, [this] { ovrin_onSettingAction(); }));
    m_closeButton = buttons.close;
    m_settingButton = buttons.setting;
}

void TradeButtonCardCell::setTradeOpen(bool open, double closedAlpha) {
    const double alpha = open ? 1.0 : closedAlpha;
    m_closeButton->setAlpha(alpha);
    m_settingButton->setAlpha(alpha);
}
