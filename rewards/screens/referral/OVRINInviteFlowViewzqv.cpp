/*
 * Builds three blocks of the referral pages, laid out by hand from the shorter screen side. The
 * steps block starts with no height, asks the front configuration for the rewards and, when they
 * come, stacks one row per step by measured height, fixes its own frame and then calls builtBlock
 * so that its owner can react to the new height. A row measures its texts with the fonts its
 * labels draw with, so fonts, measuring width and label frames have to change together. The cash
 * bar and the binding summary have their full size once constructed; only the cash value is
 * written later, by the owner.
 */
#include "rewards/screens/referral/OVRINInviteFlowViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "ui/controls/OVRINDashLineViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"

using namespace invite_metrics;

namespace {

constexpr double kFlowTitleHeight = 22;

// The title and subtitle fonts serve both the labels and the measuring in ovrin_rowHeightWithTitle
// and setDict. A label drawn in another font than the one measured would be cut off or leave a
// gap.
QFont flowTitleFont() { return platform::Fonts::system(invite_metrics::kInviteFlowViewFlowTitleFont, platform::FontWeight::Medium); }
QFont flowSubtitleFont() { return platform::Fonts::system(invite_metrics::kInviteFlowViewFlowSubtitleFont); }
// The wrapping width for measuring only. setDict works out the labels' real width by a sum of its
// own, so a change to the margins or the badge has to reach both.
double flowTextWidth() { return qj_shorterSide() - steps::kTextLeft - steps::kTextRight; }

} // namespace

// ---- step row ---------------------------------------------------------------------------

OVRINInviteFlowCellzqv::OVRINInviteFlowCellzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(palette::kStepsBox);
    m_topLine = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(2, 2, palette::kLime, theme.backgroundColor, false);
    m_bottomLine = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(2, 2, palette::kLime, theme.backgroundColor, false);
    m_topLine->setParent(this);
    m_bottomLine->setParent(this);
    m_numberLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFlowViewNumberLabelFont, platform::FontWeight::Semibold),
                                              theme.titleColor, Qt::AlignCenter);
    m_numberLabel->setParent(this);
    m_numberLabel->setBackgroundColor(palette::kLime);
    m_numberLabel->setCornerRadius(steps::kBadge / 2);
    m_titleLabel = ovrin_createLabelWithText(QString(), flowTitleFont(), theme.themeTextColor, Qt::AlignLeft);
    // Zero lines means no limit. Both texts wrap, which is why the row height is measured and not
    // fixed.
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setParent(this);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), flowSubtitleFont(), palette::kStepText, Qt::AlignLeft);
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setParent(this);
}

// The box is 1e6 high so that only the width limits the text, and each text gets one point of
// slack. With a title 17 high and a subtitle 30 high, the row is 9 + 18 + 31 = 58 points.
double OVRINInviteFlowCellzqv::ovrin_rowHeightWithTitle(const QString& title, const QString& subtitle) {
    const QSizeF box(flowTextWidth(), 1e6);
    const double h1 = boundingRectWithfont(title, flowTitleFont(), box).height() + 1;
    const double h2 = boundingRectWithfont(subtitle, flowSubtitleFont(), box).height() + 1;
    return 2 * steps::kRowPadding + h1 + h2;
}

// Fills the row and gives it its final size, so it has to run before ovrin_build reads the cell's
// height to place the next one. A key missing from dict gives an empty text, not an error.
void OVRINInviteFlowCellzqv::setDict(const QMap<QString, QString>& dict, bool first, bool last) {
    const QString title = dict.value(QStringLiteral("title"));
    const QString subtitle = dict.value(QStringLiteral("subtitle"));
    m_numberLabel->setText(dict.value(QStringLiteral("number")));
    m_titleLabel->setText(title);
    m_subtitleLabel->setText(subtitle);
    const double width = qj_shorterSide() - 2 * steps::kSide;
    const double rowHeight = ovrin_rowHeightWithTitle(title, subtitle);
    // Rounded up because a widget's size is in whole points: a row of 57.2 becomes 58, where
    // cutting it to 57 could clip the subtitle.
    resize(int(width), int(std::ceil(rowHeight)));
    m_numberLabel->setGeometry(int(steps::kSide), int(steps::kBadgeTop), int(steps::kBadge), int(steps::kBadge));
    const int textLeft = int(steps::kSide + steps::kBadge + 10);
    const int textWidth = int(width - textLeft - 13);
    const QSizeF box(flowTextWidth(), 1e6);
    // The title is measured again as in ovrin_rowHeightWithTitle but rounded up by itself, because
    // the subtitle starts on the whole point where the title ends.
    const int h1 = int(std::ceil(boundingRectWithfont(title, flowTitleFont(), box).height() + 1));
    m_titleLabel->setGeometry(textLeft, int(steps::kRowPadding), textWidth, h1);
    m_subtitleLabel->setGeometry(textLeft, int(steps::kRowPadding) + h1, textWidth,
                                 int(height() - steps::kRowPadding - steps::kRowPadding - h1));
    // Both lines run through the middle of the badge, the upper from the row's top edge down to
    // the badge, the lower from the badge to the row's bottom edge. As the rows are stacked
    // without a gap, one row's lower line meets the next row's upper line.
    const int lineX = int(steps::kSide + steps::kBadge / 2);
    m_topLine->setGeometry(lineX, 0, 1, int(steps::kBadgeTop));
    // A row that ends at or above the badge's lower edge would give a height of zero or less, so
    // the line keeps at least 1 point.
    m_bottomLine->setGeometry(lineX, int(steps::kBadgeTop + steps::kBadge), 1,
                              std::max(1, int(height() - steps::kBadgeTop - steps::kBadge)));
    m_topLine->setHidden(first);
    m_bottomLine->setHidden(last && !first);
}

// isHidden reads the line's own flag, so the answer holds even while the page is not on screen,
// when isVisible would be false.
bool OVRINInviteFlowCellzqv::topLineShown() const { return !m_topLine->isHidden(); }
bool OVRINInviteFlowCellzqv::bottomLineShown() const { return !m_bottomLine->isHidden(); }

// ---- steps ------------------------------------------------------------------------------

OVRINInviteFlowViewzqv::OVRINInviteFlowViewzqv() {
    setObjectName(QStringLiteral("inviteFlow"));
    setBackgroundColor(Qt::transparent);
    setFrame(QRect(0, 0, int(qj_shorterSide()), 0));
    // Rewards already held may be delivered inside this call. builtBlock is then still empty, as
    // an owner can set it only after construction, so in that case the owner has to read the
    // height itself.
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
        2, platform::guarded(this, [this](const QVariant& rewards) { ovrin_build(rewards); }));
}

void OVRINInviteFlowViewzqv::ovrin_build(const QVariant& rewards) {
    // Builds once: a later answer finds the rows and changes nothing, so the steps are not stacked
    // twice.
    if (!m_cells.isEmpty())
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // An answer without this key, or one that is not a map, gives an empty string here, and the
    // steps are still built.
    const QString kyc = rewards.toMap().value(QStringLiteral("inviteesKyc")).toString();
    const QString amount = OVRINQuotationUtilzqv::currencyString(qj_decimalNumberString(kyc)) + QLatin1Char(' ')
                           + NSLocalizedString(QStringLiteral("Bonus_CashBack"));
    const auto step = [](const char* number, const QString& title, const QString& subtitle) {
        return QMap<QString, QString>{{QStringLiteral("number"), QString::fromLatin1(number)},
                                      {QStringLiteral("title"), title},
                                      {QStringLiteral("subtitle"), subtitle}};
    };
    // The texts carry %@ as their placeholder, filled by a plain replace. A text with no %@ is
    // used as it is, and one with two gets the value in both places.
    m_datas = {
        step("1", NSLocalizedString(QStringLiteral("Me_Invite_Friends")),
             NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_Bind_SubTitle"))),
        step("2", NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_KYC")),
             NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_KYC_SubTitle")).replace(QStringLiteral("%@"), amount)),
        step("3", NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_Deposit")),
             NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_Deposit_SubTitle"))
                 .replace(QStringLiteral("%@"), QStringLiteral("10%"))),
        step("4", NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_Trade")),
             NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow_Trade_SubTitle"))),
    };
    const double width = qj_shorterSide();
    auto* container = new platform::View(this);
    container->setBackgroundColor(palette::kStepsBox);
    container->setCornerRadius(steps::kCorner);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Flow")),
                                                       platform::Fonts::system(invite_metrics::kInviteFlowViewTitleFont, platform::FontWeight::Semibold),
                                                       theme.themeTextColor, Qt::AlignCenter);
    title->setParent(container);
    title->setGeometry(int(steps::kSide), int(steps::kTitleTop), int(width - 4 * steps::kSide), int(kFlowTitleHeight));
    // y grows by the whole height that setDict gave each cell, so the order in the loop is fixed:
    // fill the cell, move it, then add its height.
    double y = steps::kTitleTop + kFlowTitleHeight + steps::kTableGap;
    for (int i = 0; i < m_datas.size(); ++i) {
        auto* cell = new OVRINInviteFlowCellzqv(container);
        cell->setObjectName(QStringLiteral("inviteFlowStep"));
        cell->setDict(m_datas.at(i), i == 0, i == m_datas.size() - 1);
        cell->move(0, int(y));
        y += cell->height();
        m_cells.append(cell);
    }
    const int boxHeight = int(std::ceil(y + steps::kSide));
    container->setGeometry(int(steps::kSide), 0, int(width - 2 * steps::kSide), boxHeight);
    setFrame(QRect(0, 0, int(width), boxHeight));
    // In Qt a child added to a parent that is already on screen stays hidden until it is shown.
    // The heading and the rows appear together with the container.
    container->show();
    // Called last, when the frame already holds the final height.
    if (builtBlock)
        builtBlock();
}

// ---- cash summary -----------------------------------------------------------------------

OVRINInviteProgressViewzqv::OVRINInviteProgressViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("inviteProgress"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, int(width), int(kHeight)));
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Progress")),
                                                       platform::Fonts::system(invite_metrics::kInviteFlowViewTitleFont, platform::FontWeight::Semibold),
                                                       theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    title->setParent(this);
    title->setGeometry(15, 0, int(width - 30), 22);
    auto* container = new platform::View(this);
    container->setBackgroundColor(theme.lightBackgroundColor);
    container->setCornerRadius(6);
    container->setGeometry(12, 32, int(width - 24), 45);
    platform::Label* text = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Total")),
                                                      platform::Fonts::system(invite_metrics::kInviteFlowViewTextFont, platform::FontWeight::Medium),
                                                      theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    text->setParent(container);
    text->setGeometry(15, 0, int(width - 24 - 30) / 2, 45);
    // The two dashes stand until the page writes the total through valueLabel.
    m_valueLabel = ovrin_createLabelWithText(QStringLiteral("--"),
                                             CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), invite_metrics::kInviteFlowViewValueLabelFont),
                                             theme.themeAuxiliaryColor, Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setObjectName(QStringLiteral("inviteTotalCash"));
    m_valueLabel->setParent(container);
    // Caption and value share the bar without overlapping. On a screen 375 wide the bar is 351,
    // the caption spans 15 to 175 and the value 175 to 335.
    m_valueLabel->setGeometry(int(width - 24) / 2, 0, int(width - 24) / 2 - 15, 45);
}

// ---- binding summary --------------------------------------------------------------------

OVRINInviteeDisplayViewzqv::OVRINInviteeDisplayViewzqv(const OVRINInviteBindInfoModelzqv& model) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("inviteeDisplay"));
    // The pairs hold finished texts. Empty days or volume are shown as 0, while an empty nickname
    // stays empty.
    m_datas = {
        {NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Firends")) + QLatin1Char(':'), model.nickname},
        {NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Binded_Friends")) + QLatin1Char(':'),
         (model.bindDays.isEmpty() ? QStringLiteral("0") : model.bindDays) + QLatin1Char(' ')
             + NSLocalizedString(QStringLiteral("Days"))},
        {NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Month_Trade")) + QLatin1Char(':'),
         (model.monthVolume.isEmpty() ? QStringLiteral("0") : model.monthVolume) + QLatin1Char(' ')
             + NSLocalizedString(QStringLiteral("Deal_Lot"))},
    };
    setBackgroundColor(theme.backgroundColor);
    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invitee_bind")), this);
    image->setGeometry(int((width - 42) / 2), 22, 42, 42);
    auto* table = new platform::View(this);
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setCornerRadius(6);
    const int rows = int(m_datas.size());
    // The table keeps 4 points above and below its rows. Three rows give 3 * 35 + 8 = 113, with
    // the rows starting at 4, 39 and 74.
    table->setGeometry(12, 22 + 42 + 14, int(width - 24), rows * 35 + 8);
    for (int i = 0; i < rows; ++i) {
        platform::Label* title = ovrin_createLabelWithText(m_datas.at(i).first, platform::Fonts::system(invite_metrics::kInviteFlowViewTitleSize15Font), theme.titleColor,
                                                           Qt::AlignLeft | Qt::AlignVCenter);
        platform::Label* value = ovrin_createLabelWithText(m_datas.at(i).second,
                                                           platform::Fonts::system(invite_metrics::kInviteFlowViewValueFont, platform::FontWeight::Medium),
                                                           theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QStringLiteral("inviteeDisplayValue"));
        title->setParent(table);
        value->setParent(table);
        title->setGeometry(15, 4 + i * 35, int(width - 24 - 30) / 2, 35);
        value->setGeometry(int(width - 24) / 2, 4 + i * 35, int(width - 24) / 2 - 15, 35);
    }
    // Adds up the parts in the order they are stacked: 22 + 42 + 14 + 113 + 12 = 203. A change to
    // one of the positions above has to be repeated here.
    setFrame(QRect(0, 0, int(width), 22 + 42 + 14 + rows * 35 + 8 + 12));
}
