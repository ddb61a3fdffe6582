/*
 * Shows one payment channel in a card, either a deposit channel with its limits or a draw channel
 * without them. The views start in the deposit layout, with the name and the limits stacked beside
 * the logo; setDrawChannelModel hides the limits and centres the name on the logo. Both setters
 * call ovrin_build() first, since they write to views made in ovrin_onInitViews, and a null
 * channel is stored but leaves the views as they were.
 */
#include "funding/screens/deposit/OVRINVashelPaxyWayTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositCard.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace deposit_metrics;

void OVRINVashelPaxyWayTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The shared card builder supplies the container and the heading; only the heading's position
    // is set here, along with the views particular to this row.
    const deposit_card::Card card =
        deposit_card::build(*this, NSLocalizedString(QStringLiteral("Deposit_Options")), kWayTitleFont);
    m_container = card.container;
    m_titleLabel = card.title;
    m_logoImageView = new platform::ImageView;
    m_channelLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kWayNameFont, platform::FontWeight::Medium),
                                  theme.titleColor, Qt::AlignLeft);
    m_channelLabel->setObjectName(QStringLiteral("channelLabel"));
    m_limitLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), kWayLimitFont),
        theme.titleColor, Qt::AlignLeft);
    m_limitLabel->setObjectName(QStringLiteral("limitLabel"));
    m_exchangeImageV = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_exchange_new")));
    m_exchangeImageV->setObjectName(QStringLiteral("exchangeImageV"));
    for (QWidget* child : {static_cast<QWidget*>(m_logoImageView), static_cast<QWidget*>(m_channelLabel),
                           static_cast<QWidget*>(m_limitLabel), static_cast<QWidget*>(m_exchangeImageV)})
        ovrin_add(m_container, child);

    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        make.top().equalTo(m_container).offset(kWayTitleTop);
    });
    // The logo is the anchor of the row: the name takes its left and top from it, and the switch
    // arrow its vertical centre.
    ovrin_makeLayouts(m_logoImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kWayLogoGap);
        make.size().equalTo(QSize(kWayLogo, kWayLogo));
    });
    ovrin_makeLayouts(m_exchangeImageV, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-kSide);
        make.centerY().equalTo(m_logoImageView);
    });
    // The name starts slightly above the logo's top to leave room for the limits below it. Its
    // right edge stops before the arrow, so a long channel name cannot run under it.
    ovrin_makeLayouts(m_channelLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_logoImageView).right).offset(kWayNameGap);
        make.top().equalTo(m_logoImageView).offset(-kWayNameRaise);
        make.height().equalTo(kWayNameHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_exchangeImageV).left).offset(-kWayNameGap);
    });
    // This label ends the vertical chain: its bottom constraint gives the container its height in
    // the deposit layout.
    ovrin_makeLayouts(m_limitLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_channelLabel);
        make.top().equalTo(platform::anchors(m_channelLabel).bottom).offset(kWayLimitGap);
        make.height().equalTo(kWayLimitHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_exchangeImageV).left).offset(-kWayNameGap);
        make.bottom().equalTo(m_container).offset(-kWayBottom);
    });
}

// Fills the row for a deposit channel. The layout is left alone, because ovrin_onInitViews already
// set it up for this case.
void OVRINVashelPaxyWayTableViewCellzqv::setChannelModel(const OVRINChannelModelPtr& channel) {
    ovrin_build();
    m_channelModel = channel;
    if (!channel)
        return;
    m_logoImageView->setImageUrl(QUrl(channel->icon));
    m_channelLabel->setText(channel->name);
    // The four values go in through one arg() call, which replaces the markers in a single pass,
    // so a percent sign inside a value is not taken for a marker. Limits of 50 and 1000 give the
    // translated heading, then "$50", the dashes and "$1000".
    m_limitLabel->setText(QStringLiteral("%1 $%2%3$%4")
                              .arg(NSLocalizedString(QStringLiteral("WithDraw_Limit")), channel->limitMinMoney,
                                   OVRINSymbolManagerzqv::dashes(), channel->limitMaxMoney));
}

// Fills the row for a draw channel and switches it to the layout without limits. It can be called
// again for another draw channel, as the constraints are replaced and not added to.
void OVRINVashelPaxyWayTableViewCellzqv::setDrawChannelModel(const OVRINDrawChannelModelPtr& channel) {
    ovrin_build();
    m_drawChannelModel = channel;
    if (!channel)
        return;
    m_logoImageView->setImageUrl(QUrl(channel->icon));
    m_channelLabel->setText(channel->name);
    m_limitLabel->hide();
    // The remake replaces the earlier constraints, so the left edge, height and right bound are
    // stated again; only the vertical rule differs, with the name centred on the logo now that no
    // limits stand below it.
    ovrin_remakeLayouts(m_channelLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_logoImageView).right).offset(kWayNameGap);
        make.centerY().equalTo(m_logoImageView);
        make.height().equalTo(kWayNameHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_exchangeImageV).left).offset(-kWayNameGap);
    });
    // With the limits hidden, the logo takes over the bottom constraint, so that the visible
    // content still sets the height of the card.
    ovrin_remakeLayouts(m_logoImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kWayLogoGap);
        make.size().equalTo(QSize(kWayLogo, kWayLogo));
        make.bottom().equalTo(m_container).offset(-kWayBottom);
    });
}
