/*
 * Fills a pay method row from its model and runs the countdown of a reward that is about to end.
 * setModel resets the row, asks channel_reward whether there is a reward and how long it lasts,
 * and shows the badges to match. For a deadline near enough to need a clock it loads m_seconds and
 * starts the timer, whose callback is ovrin_handleTimer; that method counts down and, at the end,
 * hides both badges. The timer is created on first need and reused across models, so setModel
 * pauses it before showing another pay method.
 */
#include "funding/screens/activity/OVRINPaymentMethodCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/core/payment/ChannelReward.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace activity_metrics;

OVRINPaymentMethodCellzqv::~OVRINPaymentMethodCellzqv() {
    // Tests the member instead of calling timer(), which would create a timer just to invalidate
    // it.
    if (m_timer)
        m_timer->invalidate();
}

// Builds the views without content. The two badges start hidden, as setModel shows them only for a
// pay method with a reward.
void OVRINPaymentMethodCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_logoImageV = new platform::ImageView;
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kPayNameFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_limitL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kPayLimitFont), theme.subTitleColor,
                                         Qt::AlignLeft);
    m_limitL->setObjectName(QStringLiteral("limitL"));
    m_selectedImageV = new platform::ImageView;
    m_selectedImageV->setObjectName(QStringLiteral("selectedImageV"));
    m_countdownL = OVRINLabelzqv::labelWithInset(QMarginsF(4, 2, 4, 2), QString(), theme.themeTextColor,
                                                 platform::Fonts::system(kPayBadgeFont), Qt::AlignCenter);
    m_countdownL->setObjectName(QStringLiteral("countdownL"));
    m_countdownL->setBackgroundColor(kPayBadge);
    m_cashBonusL =
        OVRINLabelzqv::labelWithInset(QMarginsF(4, 2, 4, 2), QString(), kPayBadge,
                                      platform::Fonts::system(kPayBadgeFont), Qt::AlignCenter);
    m_cashBonusL->setObjectName(QStringLiteral("cashBonusL"));
    m_cashBonusL->setBackgroundColor(kPayRewardBack);
    m_cashBonusL->setBorder(0.5, kPayRewardBorder);
    m_cashBonusL->setCornerRadius(1);
    huggingLow(m_cashBonusL);
    m_countdownL->hide();
    m_cashBonusL->hide();
    auto* line = new platform::View;
    line->setBackgroundColor(kPayLine);
    for (QWidget* child :
         {static_cast<QWidget*>(m_logoImageV), static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_limitL),
          static_cast<QWidget*>(m_selectedImageV), static_cast<QWidget*>(m_countdownL),
          static_cast<QWidget*>(m_cashBonusL), static_cast<QWidget*>(line)})
        ovrin_add(contentView(), child);
    ovrin_makeLayouts(m_logoImageV, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.centerY().equalTo(contentView());
        make.size().equalTo(QSize(kPayLogo, kPayLogo));
    });
    ovrin_makeLayouts(m_selectedImageV, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-kSide);
        make.centerY().equalTo(contentView());
        make.size().equalTo(QSize(kPayCheck, kPayCheck));
    });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_logoImageV).right).offset(kPayNameGap);
        make.top().equalTo(m_logoImageV);
        make.height().equalTo(kPayNameHeight);
    });
    // The limit text may grow up to the check mark but not under it, since its right edge has an
    // upper bound instead of a fixed place.
    ovrin_makeLayouts(m_limitL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kPayLimitGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_selectedImageV).left).offset(-kSide);
    });
    ovrin_makeLayouts(m_countdownL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleL).right).offset(kPayBadgeGap);
        make.centerY().equalTo(m_titleL);
    });
    // The reward badge hangs on the countdown badge's right edge, not on the name. That is why
    // setModel has to squeeze a hidden countdown to zero width: hiding a label alone would still
    // leave its room between name and reward.
    ovrin_makeLayouts(m_cashBonusL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_countdownL).right);
        make.centerY().equalTo(m_titleL);
        make.right().lessThanOrEqualTo(platform::anchors(m_selectedImageV).left).offset(-kSide);
    });
    ovrin_makeLayouts(line, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_logoImageV);
        make.right().equalTo(contentView()).offset(-kSide);
        make.bottom().equalTo(contentView());
        // One device pixel whatever the screen's scale: at a ratio of 2 the height is 0.5.
        make.height().equalTo(1.0 / devicePixelRatioF());
    });
}

// Creates the timer on the first call and returns the same one afterwards, so a row that never
// shows a clock never owns a timer. The callback goes through a guarded pointer and does nothing
// once the cell is gone.
platform::Timer& OVRINPaymentMethodCellzqv::timer() {
    if (!m_timer) {
        QPointer<OVRINPaymentMethodCellzqv> self(this);
        m_timer = std::make_unique<platform::Timer>(kCountdownTick, true, this, [self] {
            if (self)
                self->ovrin_handleTimer();
        });
    }
    return *m_timer;
}

// Configures the row from scratch, as a cell may have shown another pay method before. The views
// must be built first because everything below the null check writes to them.
void OVRINPaymentMethodCellzqv::setModel(const OVRINChannelModelPtr& model) {
    ovrin_build();
    m_model = model;
    if (!model)
        return;
    // Must come before the new countdown is set up; a clock still running for the previous pay
    // method would otherwise go on writing its time into this row.
    if (m_timer)
        m_timer->pause();
    // Hidden up front, so that the branches below need only show it: a reward without a deadline,
    // or one that is over, leaves it hidden.
    m_countdownL->hide();
    m_logoImageV->setImageUrl(QUrl(model->icon));
    m_titleL->setText(model->name);
    // The three-argument arg fills all places in one pass, so a percent sign in the localized word
    // is not taken for a place. Limits of 10 and 500 end the text with "$10-$500".
    m_limitL->setText(
        QStringLiteral("%1 $%2-$%3")
            .arg(NSLocalizedString(QStringLiteral("WithDraw_Limit")), model->limitMinMoney, model->limitMaxMoney));
    m_selectedImageV->setImage(platform::Images::named(model->isSelected
                                                           ? QStringLiteral("ovrin_image_checkbox_2_select")
                                                           : QStringLiteral("ovrin_image_checkbox_2_normal")));
    const std::optional<channel_reward::Reward> reward = channel_reward::of(*model);
    if (!reward) {
        m_cashBonusL->setText(QStringLiteral(""));
        m_cashBonusL->hide();
        m_countdownL->setText(QStringLiteral(""));
        setNeedsLayout();
        return;
    }
    m_cashBonusL->setText(channel_reward::badgeText(*reward));
    m_cashBonusL->sizeToFit();
    m_cashBonusL->show();
    // A reward without a deadline keeps its badge and needs no timer.
    if (reward->deadline.isNull()) {
        m_countdownL->setText(QStringLiteral(""));
    } else {
        const channel_reward::Countdown countdown =
            channel_reward::countdown(reward->deadline, platform::Clock::nowMs());
        switch (countdown.state) {
        case channel_reward::Countdown::State::Days:
            m_countdownL->setText(channel_reward::daysText(countdown.days));
            m_countdownL->show();
            break;
        case channel_reward::Countdown::State::Clock:
            // The seconds are loaded before the timer starts, since ovrin_handleTimer works from
            // them. The direct call fills the label at once instead of after the first tick, and
            // takes one off: 90 seconds left first reads as 89. It follows start() so that, with
            // less than one second left, its pause stops the timer just started and both badges
            // are hidden before the layout below looks at them.
            m_seconds = countdown.seconds;
            m_countdownL->show();
            timer().start();
            ovrin_handleTimer();
            break;
        case channel_reward::Countdown::State::Over:
            m_cashBonusL->hide();
            break;
        }
    }
    // A hidden deadline badge takes no room: the reward badge then follows the name.
    const bool shown = !m_countdownL->isHidden();
    // isHidden tells the label's own state even while the cell is not yet on screen, where
    // isVisible would be false for every label. The constraints are stated anew so that the zero
    // width applies just to a row whose countdown is hidden.
    ovrin_remakeLayouts(m_countdownL, [this, shown](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleL).right).offset(kPayBadgeGap);
        make.centerY().equalTo(m_titleL);
        if (!shown)
            make.width().equalTo(0);
    });
    setNeedsLayout();
}

// One step of the clock. The end is tested before subtracting, so the count never goes below zero:
// from 1 it drops to 0 and shows that, and the next call pauses the timer and hides both badges,
// the reward having ended with its deadline.
void OVRINPaymentMethodCellzqv::ovrin_handleTimer() {
    if (m_seconds < 1) {
        if (m_timer)
            m_timer->pause();
        m_countdownL->hide();
        m_cashBonusL->hide();
        return;
    }
    --m_seconds;
    m_countdownL->setText(channel_reward::clockText(m_seconds));
}
