#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/core/payment/ChannelReward.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace deposit_metrics;

namespace {

// "Limit $10-$50000": the limit word, a blank and the dollar limits around the dash.
QString channelLimitText(const QString& minimum, const QString& maximum) {
    return QStringLiteral("%1 $%2%3$%4")
        .arg(NSLocalizedString(QStringLiteral("WithDraw_Limit")), minimum, OVRINSymbolManagerzqv::dashes(), maximum);
}

bool channelIsHot(const QString& tag) { return !tag.isEmpty() && tag.toLower().contains(QLatin1String("hot")); }

} // namespace

OVRINDepositChannelListTableViewCellzqv::~OVRINDepositChannelListTableViewCellzqv() {
    if (m_timer)
        m_timer->invalidate();
}

void OVRINDepositChannelListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(kCardCorner);
    m_container->setBorder(1.0 / devicePixelRatioF(), kNeutralBorder);
    m_logoImageView = new platform::ImageView;
    m_logoImageView->setObjectName(QStringLiteral("logoImageView"));
    m_titleLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowTitleFont, platform::FontWeight::Semibold),
                                  theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    compressionLow(m_titleLabel);
    m_tagImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_hot")));
    m_tagImageView->setObjectName(QStringLiteral("tagImageView"));
    m_feeLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowFeeFont), theme.subTitleColor, Qt::AlignRight);
    m_feeLabel->setObjectName(QStringLiteral("feeLabel"));
    compressionRequired(m_feeLabel);
    m_seperator = new platform::View;
    m_seperator->setBackgroundColor(theme.separatorColor_new);
    m_limitLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowLimitFont), theme.titleColor, Qt::AlignLeft);
    m_limitLabel->setObjectName(QStringLiteral("limitLabel"));
    m_descriptionLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowLimitFont),
                                                   theme.lightTitleColor, Qt::AlignLeft);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setNumberOfLines(0);
    m_cashContainer = new platform::View;
    m_cashContainer->setObjectName(QStringLiteral("cashContainer"));
    m_cashContainer->setBackgroundColor(kRowStrip);
    m_cashContainer->setBorder(kRowStripBorder, kRowStripBorderColour);
    m_cashContainer->setCornerRadius(kRowStripCorner);
    m_cashContainer->setClipsToBounds(true);
    m_countdownLabel = OVRINLabelzqv::labelWithInset(
        QMarginsF(3, 0, 3, 0), QStringLiteral("00:00:00"), theme.themeTextColor,
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kRowStripFont), Qt::AlignCenter);
    m_countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    m_cashBonusL = OVRINLabelzqv::labelWithInset(
        QMarginsF(4, 0, 4, 0), QString(), kRowBonus,
        platform::Fonts::system(kRowStripFont, platform::FontWeight::Medium), Qt::AlignLeft | Qt::AlignVCenter);
    m_cashBonusL->setObjectName(QStringLiteral("cashBonusL"));
    compressionRequired(m_countdownLabel);
    compressionRequired(m_cashBonusL);
    m_openTimeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(8, 0, 8, 0), QString(), theme.themeTextColor,
                                                    platform::Fonts::system(kRowBadgeFont), Qt::AlignCenter);
    m_openTimeLabel->setObjectName(QStringLiteral("openTimeLabel"));
    m_openTimeLabel->setBackgroundColor(kRowOpenTime);

    ovrin_add(contentView(), m_container);
    for (QWidget* child :
         {static_cast<QWidget*>(m_logoImageView), static_cast<QWidget*>(m_titleLabel),
          static_cast<QWidget*>(m_tagImageView), static_cast<QWidget*>(m_feeLabel), static_cast<QWidget*>(m_seperator),
          static_cast<QWidget*>(m_limitLabel), static_cast<QWidget*>(m_descriptionLabel),
          static_cast<QWidget*>(m_cashContainer), static_cast<QWidget*>(m_openTimeLabel)})
        ovrin_add(m_container, child);
    ovrin_add(m_cashContainer, m_countdownLabel);
    ovrin_add(m_cashContainer, m_cashBonusL);
    m_openTimeLabel->hide();
    layout();
}

void OVRINDepositChannelListTableViewCellzqv::layout() {
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRowSide);
        make.right().equalTo(contentView()).offset(-kRowSide);
        make.top().equalTo(contentView()).offset(kRowTop);
        make.bottom().equalTo(contentView());
    });
    ovrin_makeLayouts(m_logoImageView, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_container).offset(kRowInner);
        make.size().equalTo(QSize(kRowLogo, kRowLogo));
    });
    ovrin_makeLayouts(m_feeLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-kRowInner);
        make.centerY().equalTo(m_logoImageView);
    });
    placeTitle(false);
    ovrin_makeLayouts(m_tagImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(kRowTagGap);
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(QSize(kRowTagWidth, kRowTagHeight));
        make.right().lessThanOrEqualTo(platform::anchors(m_feeLabel).left).offset(-kRowTagGap);
    });
    ovrin_makeLayouts(m_cashContainer, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.bottom().equalTo(m_logoImageView).offset(-kRowStripBottom);
        make.height().equalTo(kRowStripHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_feeLabel).left).offset(-kRowTagGap);
    });
    ovrin_makeLayouts(m_countdownLabel, [this](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(m_cashContainer);
        make.width().equalTo(0);
    });
    ovrin_makeLayouts(m_cashBonusL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_countdownLabel).right);
        make.top().bottom().right().equalTo(m_cashContainer);
    });
    ovrin_makeLayouts(m_seperator, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kRowInner);
        make.right().equalTo(m_container).offset(-kRowInner);
        make.top().equalTo(platform::anchors(m_logoImageView).bottom).offset(kRowInner);
        make.height().equalTo(1.0 / devicePixelRatioF());
    });
    ovrin_makeLayouts(m_limitLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_seperator);
        make.top().equalTo(platform::anchors(m_seperator).bottom).offset(kRowLimitGap);
    });
    ovrin_makeLayouts(m_descriptionLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_seperator);
        make.top().equalTo(platform::anchors(m_limitLabel).bottom).offset(kRowRemarkGap);
        make.bottom().equalTo(m_container).offset(-kRowBottom);
    });
    ovrin_makeLayouts(m_openTimeLabel, [this](platform::ConstraintMaker& make) {
        make.top().right().equalTo(m_container);
        make.height().equalTo(kRowBadgeHeight);
    });
    hideRewardStrip();
}

void OVRINDepositChannelListTableViewCellzqv::placeTitle(bool raised) {
    m_titleRaised = raised;
    ovrin_remakeLayouts(m_titleLabel, [this, raised](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_logoImageView).right).offset(kRowTitleGap);
        make.centerY().equalTo(m_logoImageView).offset(raised ? -kRowRaise : 0);
        make.right().lessThanOrEqualTo(platform::anchors(m_feeLabel).left).offset(-(kRowTagGap * 2 + kRowTagWidth));
    });
}

void OVRINDepositChannelListTableViewCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    if (m_openTimeLabel)
        qj_addRoundedCorners(m_openTimeLabel, platform::Corner::BottomLeft, QSizeF(kCardCorner, kCardCorner));
}

void OVRINDepositChannelListTableViewCellzqv::setSelected(bool selected, bool animated) {
    OVRINBaseTableViewCellzqv::setSelected(selected, animated);
    if (!m_container)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (selected)
        m_container->setBorder(kRowSelectedBorder, theme.themeAuxiliaryColor);
    else
        m_container->setBorder(kRowPlainBorder, theme.separatorColor_new);
}

void OVRINDepositChannelListTableViewCellzqv::fillCommon(const QString& icon, const QString& name,
                                                         const QString& remark, const QString& minimum,
                                                         const QString& maximum, const QString& tag) {
    m_logoImageView->setImageUrl(QUrl(icon));
    m_titleLabel->setText(name);
    m_descriptionLabel->setText(remark.isNull() ? QStringLiteral("") : remark);
    m_limitLabel->setText(channelLimitText(minimum, maximum));
    m_tagImageView->setVisible(channelIsHot(tag));
}

void OVRINDepositChannelListTableViewCellzqv::setChannelModel(const OVRINChannelModelPtr& channel) {
    ovrin_build();
    m_channelModel = channel;
    if (!channel)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    fillCommon(channel->icon, channel->name, channel->remark, channel->limitMinMoney, channel->limitMaxMoney,
               channel->tag);
    const QString percent = OVRINQuotationUtilzqv::ovrin_marginLevelPercentFormmate(channel->commission);
    platform::AttributedString fee(NSLocalizedString(QStringLiteral("Remit_Fee")) + QLatin1Char(' '));
    fee.append(platform::AttributedString(percent, platform::TextAttributes().withColor(theme.titleColor)));
    m_feeLabel->setAttributedText(fee);

    if (!channel->showPeriod.isEmpty()) {
        m_openTimeLabel->setText(QStringLiteral("%1%2%3").arg(
            NSLocalizedString(QStringLiteral("Deposit_Channel_Open_Time")), QStringLiteral(": "), channel->showPeriod));
        m_openTimeLabel->show();
    } else {
        m_openTimeLabel->hide();
    }

    // Whatever ran for the channel shown before stops first.
    stopTimer();
    m_timer.reset();
    m_seconds = 0;
    m_countdownLabel->hide();
    m_cashContainer->show();

    const std::optional<channel_reward::Reward> reward = channel_reward::of(*channel);
    if (!reward) {
        m_cashBonusL->setText(QStringLiteral(""));
        hideRewardStrip();
        placeTitle(false);
        setNeedsLayout();
        return;
    }
    const bool bonus = reward->kind == channel_reward::Kind::CashBonus;
    const QColor countdownColor = bonus ? kRowBonus : kRowCashback;
    m_cashBonusL->setText(channel_reward::badgeText(*reward));
    m_cashBonusL->show();
    bool countdownShown = false;
    bool ticking = false;
    if (!reward->deadline.isNull()) {
        const channel_reward::Countdown countdown =
            channel_reward::countdown(reward->deadline, platform::Clock::nowMs());
        switch (countdown.state) {
        case channel_reward::Countdown::State::Days:
            m_countdownLabel->setText(channel_reward::daysText(countdown.days));
            m_countdownLabel->show();
            countdownShown = true;
            break;
        case channel_reward::Countdown::State::Clock:
            m_seconds = countdown.seconds;
            m_countdownLabel->show();
            countdownShown = true;
            ticking = true;
            break;
        case channel_reward::Countdown::State::Over:
            hideRewardStrip();
            break;
        }
    }
    if (!m_cashContainer->isHidden()) {
        m_countdownLabel->setBackgroundColor(countdownColor);
        ovrin_remakeLayouts(m_countdownLabel, [this, countdownShown](platform::ConstraintMaker& make) {
            make.left().top().bottom().equalTo(m_cashContainer);
            if (!countdownShown)
                make.width().equalTo(0);
        });
    }
    placeTitle(!m_cashContainer->isHidden());
    setNeedsLayout();
    if (ticking)
        startTimer();
}

void OVRINDepositChannelListTableViewCellzqv::setDrawChannelModel(const OVRINDrawChannelModelPtr& channel) {
    ovrin_build();
    m_drawChannelModel = channel;
    if (!channel)
        return;
    fillCommon(channel->icon, channel->name, channel->remark, channel->bottom, channel->top, channel->tag);
    m_feeLabel->setText(
        QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Remit_Fee")), channel->commission));
}

void OVRINDepositChannelListTableViewCellzqv::hideRewardStrip() {
    m_cashContainer->hide();
    m_cashBonusL->hide();
    m_countdownLabel->hide();
}

platform::Timer& OVRINDepositChannelListTableViewCellzqv::timer() {
    if (!m_timer) {
        QPointer<OVRINDepositChannelListTableViewCellzqv> self(this);
        m_timer = std::make_unique<platform::Timer>(kCountdownTick, true, this, [self] {
            if (self)
                self->ovrin_handleTimer();
        });
        m_timerRunning = false;
    }
    return *m_timer;
}

void OVRINDepositChannelListTableViewCellzqv::startTimer() {
    timer().start();
    m_timerRunning = true;
    // The first tick comes at once, then one a second.
    ovrin_handleTimer();
}

void OVRINDepositChannelListTableViewCellzqv::stopTimer() {
    if (m_timer)
        m_timer->pause();
    m_timerRunning = false;
}

void OVRINDepositChannelListTableViewCellzqv::ovrin_handleTimer() {
    if (m_seconds <= 0) {
        stopTimer();
        hideRewardStrip();
        return;
    }
    --m_seconds;
    m_countdownLabel->setText(channel_reward::clockText(m_seconds));
}
