#include "funding/screens/kyc/OVRINTradeKYCViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "config/ThemeColourGroups.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace kyc_metrics;

namespace {

const QColor kBannerTitleColour = FundingColours().kycBannerTitle;
const QColor kBannerButtonBackground = FundingColours().kycBannerButton;
const QColor kBannerRejectText = FundingColours().kycBannerRejectText;
const QColor kBannerRejectBackground = FundingColours().kycBannerRejectBackground;
const QColor kBannerBonusColour = FundingColours().kycBannerBonus;
const QColor kBannerInviteCard = FundingColours().kycBannerInviteCard;
const QColor kBannerInviteText = FundingColours().kycBannerInviteText;

// "Complete and get <money> <bonus word>", the bonus underlined; none for no bonus.
std::optional<platform::AttributedString> kycBonusLine(const QString& bonus) {
    const DecimalNumber value = qj_decimalOperand(bonus);
    if (bonus.isEmpty() || value.isNaN() || value.isZero() || value.isNegative())
        return std::nullopt;
    const QString bonusText = QStringLiteral("%1%2%3").arg(OVRINQuotationUtilzqv::currencyString(bonus), QStringLiteral(" "),
                                                           NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    platform::AttributedString line(deposit_text::format(NSLocalizedString(QStringLiteral("Mine_Complete_Get_Bonus")), {bonusText}));
    platform::TextAttributes marked;
    marked.withColor(kBannerBonusColour);
    marked.underline = true;
    marked.underlineColor = kBannerBonusColour;
    ovrin_changeWithText(line, bonusText, marked);
    return line;
}

} // namespace

OVRINTradeKYCViewzqv::OVRINTradeKYCViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(kBannerRadius);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kBannerTitleFont, platform::FontWeight::Medium),
                                             kBannerTitleColour, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("kycTitle"));
    m_titleLabel->setNumberOfLines(0);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kBannerSubtitleFont, platform::FontWeight::Medium),
                                                theme.lightTitleColor, Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("kycSubtitle"));
    m_subtitleLabel->setNumberOfLines(0);
    m_button = new platform::Button;
    m_button->setObjectName(QStringLiteral("kycButton"));
    m_button->setFont(platform::Fonts::system(kBannerButtonFont, platform::FontWeight::Medium));
    m_button->setBackgroundColor(kBannerButtonBackground);
    m_button->setCornerRadius(kBannerButtonRadius);
    addEvents(m_button, platform::ControlEvent::TouchUpInside, [](platform::Button*) {
        OVRINTradeAccountManagerzqv::shardManager().kycOnController(CommonKit::currentNavigationViewController());
    });
    ovrin_add(this, m_container);
    ovrin_add(m_container, m_titleLabel);
    ovrin_add(m_container, m_subtitleLabel);
    ovrin_add(m_container, m_button);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kBannerInset);
        make.right().equalTo(this).offset(-kBannerInset);
        make.top().bottom().equalTo(this);
    });
    handleKycStatus();
    const int buttonWidth = m_button->sizeHint().width() - m_button->contentsMargins().left() - m_button->contentsMargins().right();
    ovrin_makeLayouts(m_button, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.height().equalTo(kBannerButtonHeight);
        make.width().equalTo(std::max(0, buttonWidth) + kBannerButtonPadding);
        make.centerY().equalTo(m_container);
        make.right().equalTo(m_container).offset(-kBannerButtonRight);
    });
    const bool twoLines = !m_subtitleLabel->text().isEmpty();
    m_subtitleLabel->setHidden(!twoLines);
    const bool buttonShown = !m_button->isHidden();
    ovrin_makeLayouts(m_titleLabel, [this, twoLines, buttonShown](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kBannerTextLeft);
        make.top().equalTo(m_container).offset(twoLines ? kBannerTextTop : kBannerTextLeft);
        if (!twoLines)
            make.bottom().equalTo(m_container).offset(-kBannerTextLeft);
        if (buttonShown)
            make.right().equalTo(platform::anchors(m_button).left).offset(-kBannerTextLeft);
        else
            make.right().equalTo(m_container).offset(-kBannerTextLeft);
    });
    if (twoLines)
        ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kBannerSubtitleGap);
            make.bottom().equalTo(m_container).offset(-kBannerTextTop);
        });
}

void OVRINTradeKYCViewzqv::handleKycStatus() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINKycInfoModelPtr info = manager.kycInfo();
    const QString bonus = info ? info->bonus : QString();
    const QString reason = info ? info->rejectReason : QString();
    std::optional<platform::AttributedString> subtitle;
    m_button->setHidden(false);
    switch (manager.openInfoStatus()) {
    case OVRINOpenInfoStatus::NotSubmitted:
        m_titleLabel->setText(NSLocalizedString(QStringLiteral("Mine_Kyc")));
        m_button->setTitle(NSLocalizedString(QStringLiteral("Home_Authorization")));
        m_button->setTitleColor(theme.themeAuxiliaryColor);
        m_button->setBackgroundColor(kBannerButtonBackground);
        subtitle = kycBonusLine(bonus);
        break;
    case OVRINOpenInfoStatus::PendingReview:
        m_titleLabel->setText(NSLocalizedString(QStringLiteral("Mine_Kyc_Review")));
        m_button->setHidden(true);
        subtitle = kycBonusLine(bonus);
        break;
    case OVRINOpenInfoStatus::Rejected:
        m_titleLabel->setText(NSLocalizedString(QStringLiteral("Mine_Kyc_Review_Error")));
        m_button->setTitle(NSLocalizedString(QStringLiteral("Withdrawal_Modify")));
        m_button->setTitleColor(kBannerRejectText);
        m_button->setBackgroundColor(kBannerRejectBackground);
        if (!reason.isEmpty())
            subtitle = platform::AttributedString(reason);
        break;
    case OVRINOpenInfoStatus::Approved:
        m_button->setTitleColor(theme.themeAuxiliaryColor);
        m_button->setBackgroundColor(kBannerButtonBackground);
        if (!reason.isEmpty())
            subtitle = platform::AttributedString(reason);
        break;
    }
    if (subtitle)
        m_subtitleLabel->setAttributedText(*subtitle);
    else
        m_subtitleLabel->setText(QString());
}

void OVRINTradeKYCViewzqv::inviteStyle() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container->setBackgroundColor(kBannerInviteCard);
    m_button->setBackgroundColor(theme.backgroundColor);
    m_button->setTitleColor(kBannerInviteText);
    m_titleLabel->setTextColor(theme.titleColor);
    ovrin_remakeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kBannerInviteInset);
        make.right().equalTo(this).offset(-kBannerInviteInset);
        make.top().bottom().equalTo(this);
    });
}
