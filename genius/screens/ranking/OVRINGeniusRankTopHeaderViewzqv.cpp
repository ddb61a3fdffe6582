/*
 * Two buttons act as one either-or switch: a tap goes to choose, which sets both selected flags
 * and then hands the period to block. The first choice is set straight on the week button, so
 * block is not called for it. The button frames are computed by hand in layoutSubviews, not by
 * constraints.
 */
#include "genius/screens/ranking/OVRINGeniusRankTopHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"

namespace {

constexpr int kTopHeaderHeight = 42;
constexpr int kTopHeaderLeft = 20;
constexpr int kTopHeaderGap = 15;
constexpr int kTopHeaderButtonHeight = 24;
constexpr int kTopHeaderButtonExtra = 30;
// Half the button height of 24, which gives fully round ends.
constexpr int kTopHeaderButtonRadius = 12;
constexpr double kTopHeaderFont = 12;

platform::Button* topHeaderButton(const QString& key) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(NSLocalizedString(key));
    button->setTitleColor(theme.subTitleColor, platform::ControlState::Normal);
    button->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    button->setFont(platform::Fonts::system(kTopHeaderFont));
    button->setBackgroundColor(theme.lightBackgroundColor);
    button->setCornerRadius(kTopHeaderButtonRadius);
    return button;
}

} // namespace

OVRINGeniusRankTopHeaderViewzqv::OVRINGeniusRankTopHeaderViewzqv() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    setGeometry(0, 0, int(qj_shorterSide()), kTopHeaderHeight);
    m_weekButton = topHeaderButton(QStringLiteral("Genius_Rank_Week"));
    m_monthButton = topHeaderButton(QStringLiteral("Genius_Rank_Month"));
    addSubview(m_weekButton);
    addSubview(m_monthButton);
    m_weekButton->setSelected(true);
    m_weekButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { choose(false); });
    m_monthButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { choose(true); });
    // Comes after both buttons are made, since the layout reads them.
    layoutSubviews();
}

void OVRINGeniusRankTopHeaderViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // Both buttons are as wide as the week button's title needs.
    const int width = m_weekButton->sizeThatFits(QSize(this->width(), kTopHeaderButtonHeight)).width() + kTopHeaderButtonExtra;
    // (42 - 24) / 2 puts the buttons 9 from the top.
    const int top = (height() - kTopHeaderButtonHeight) / 2;
    m_weekButton->setGeometry(kTopHeaderLeft, top, width, kTopHeaderButtonHeight);
    // QRect's right() is left + width - 1, so the 1 is added back before the gap: a week button 60
    // wide covers 20 to 79 and the month button starts at 95.
    m_monthButton->setGeometry(m_weekButton->geometry().right() + 1 + kTopHeaderGap, top, width, kTopHeaderButtonHeight);
}

// The flags change before block is called, so a handler sees the new state. A tap on the button
// already chosen reports its period again.
void OVRINGeniusRankTopHeaderViewzqv::choose(bool month) {
    m_weekButton->setSelected(!month);
    m_monthButton->setSelected(month);
    if (block)
        block(month);
}
