/*
 * Puts the day switch on the left and the captions of the list's two money columns on the right. A
 * tap on the day or on its arrow runs toggle, which flips the arrow and reports the new state
 * through block. The chosen day comes in from outside through setDaysAgo. The open or closed state
 * is held in the arrow button's selected flag.
 */
#include "genius/screens/ranking/OVRINProfitRankHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
constexpr int kProfitHeaderInset = 15;
constexpr int kProfitHeaderArrow = 16;
} // namespace

OVRINProfitRankHeaderViewzqv::OVRINProfitRankHeaderViewzqv(const QRect& frame) {
    setFrame(frame);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const QFont captionFont = platform::Fonts::system(genius_ranking_metrics::kProfitRankHeaderViewCaptionFont);

    m_timeTextLabel = ranking_parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Time")), captionFont,
                                           theme.lightTitleColor, Qt::AlignLeft);
    ovrin_add(this, m_timeTextLabel);
    ovrin_makeLayouts(m_timeTextLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kProfitHeaderInset);
        make.centerY().equalTo(this);
    });

    // The title stays empty until setDaysAgo is called.
    m_timeButton = new platform::Button(QString());
    m_timeButton->setObjectName(QStringLiteral("dayButton"));
    m_timeButton->setFont(platform::Fonts::system(genius_ranking_metrics::kProfitRankHeaderViewTimeButtonFont, platform::FontWeight::Medium));
    m_timeButton->setTitleColor(theme.titleColor);
    ovrin_add(this, m_timeButton);
    // No width is given, so the button is as wide as its title needs, and the arrow, tied to its
    // right edge, moves along when the day changes.
    ovrin_makeLayouts(m_timeButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_timeTextLabel).right).offset(6);
        make.centerY().equalTo(this);
        make.height().equalTo(30);
    });

    m_arrowButton = new platform::Button(QString());
    m_arrowButton->setObjectName(QStringLiteral("dayArrow"));
    // Down is the normal picture and up the selected one, so flipping the selected flag in toggle
    // is enough to turn the arrow.
    m_arrowButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_rank_triangle_down")));
    m_arrowButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_rank_triangle_up")),
                            platform::ControlState::Selected);
    ovrin_add(this, m_arrowButton);
    ovrin_makeLayouts(m_arrowButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_timeButton).right).offset(2);
        make.centerY().equalTo(this);
        make.size().equalTo(QSize(kProfitHeaderArrow, kProfitHeaderArrow));
    });

    // Over the rows' columns: the bonus's 60 points 20 from the right, the profit's ending 4
    // before it.
    using namespace genius_ranking_metrics;
    m_bonusTextLabel = ranking_parts::label(NSLocalizedString(QStringLiteral("Ranking_Bonus")), captionFont,
                                            theme.lightTitleColor, Qt::AlignRight);
    m_bonusTextLabel->setAdjustsFontSizeToFitWidth(true);
    m_bonusTextLabel->setMinimumScaleFactor(kProfitRankCellMinimumScale);
    ovrin_add(this, m_bonusTextLabel);
    // Right offset and width are the constants the row uses for its reward, so caption and amounts
    // line up as long as header and rows are equally wide.
    ovrin_makeLayouts(m_bonusTextLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kProfitRankCellBonusRight);
        make.centerY().equalTo(this);
        make.width().equalTo(kProfitRankCellBonusWidth);
    });
    m_profitTextLabel = ranking_parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")), captionFont,
                                             theme.lightTitleColor, Qt::AlignRight);
    m_profitTextLabel->setAdjustsFontSizeToFitWidth(true);
    m_profitTextLabel->setMinimumScaleFactor(kProfitRankCellMinimumScale);
    ovrin_add(this, m_profitTextLabel);
    ovrin_makeLayouts(m_profitTextLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_bonusTextLabel).left).offset(-kProfitRankCellProfitGap);
        make.centerY().equalTo(this);
        // The row's profit has no fixed width, so the caption borrows the bonus column's. With the
        // 20, 60 and 4 named above it lies between 84 and 144 from the right edge.
        make.width().equalTo(kProfitRankCellBonusWidth);
    });

    // A QPointer turns null when the view is destroyed, so a tap handler that outlives the view
    // does nothing instead of calling into a dead object. Both buttons get the same handler, which
    // makes day and arrow one switch.
    QPointer<OVRINProfitRankHeaderViewzqv> self(this);
    for (platform::Button* button : {m_timeButton, m_arrowButton})
        button->addAction(platform::ControlEvent::TouchUpInside, [self] {
            if (self)
                self->toggle();
        });
}

// Shows the day without turning the arrow or calling block, so setting it from a handler does not
// report back.
void OVRINProfitRankHeaderViewzqv::setDaysAgo(const OVRINProfitTimeModelzqv& day) {
    m_daysAgo = day;
    m_timeButton->setTitle(day.time);
}

void OVRINProfitRankHeaderViewzqv::toggle() {
    // Flipped before the report, so block gets the new state: with the arrow down at first, the
    // first tap sends true and the second false.
    m_arrowButton->setSelected(!m_arrowButton->isSelected());
    if (block)
        block(m_arrowButton->isSelected());
}
