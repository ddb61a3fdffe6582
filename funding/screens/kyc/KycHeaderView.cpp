/*
 * Builds the identity header as one view whose height is worked out from its constraints, and
 * composes the text of its bonus pill. makeKycHeader() stacks title, subtitle, an optional
 * rejection and the pill from top to bottom, then measures the stack. The pill comes back without
 * text; the caller fills it, for which bonusPillText() gives the words.
 */
#include "funding/screens/kyc/KycHeaderView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace kyc_metrics;

namespace kyc_header {

KycHeader makeKycHeader(const QString& titleKey, const QString& subtitleKey, int width, const QString& rejection) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Made without a parent: the caller has to put the view into its own hierarchy, which then
    // owns it and its children.
    auto* head = new platform::View;
    head->setObjectName(QStringLiteral("identityHeader"));
    head->setBackgroundColor(theme.lightBackgroundColor);
    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_bind")));
    platform::Label* title =
        ovrin_createLabelWithText(NSLocalizedString(titleKey), platform::Fonts::bold(kHeaderTitleFont), theme.titleColor, Qt::AlignLeft);
    // Zero lifts the line limit, so a long translation wraps and makes the header taller.
    title->setNumberOfLines(0);
    platform::Label* subtitle = ovrin_createLabelWithText(NSLocalizedString(subtitleKey), platform::Fonts::system(kHeaderSubtitleFont),
                                                          theme.subTitleColor, Qt::AlignLeft);
    subtitle->setNumberOfLines(0);
    // The left inset of 40 keeps the text clear of the icon, which ends at 15 + 18 = 33. The text
    // is empty for now.
    OVRINLabelzqv* pill = OVRINLabelzqv::labelWithInset(QMarginsF(kPillTextLeft, 0, kPillTextRight, 0), QString(), theme.titleColor,
                                                        platform::Fonts::system(kPillFont, platform::FontWeight::Medium), Qt::AlignCenter);
    pill->setObjectName(QStringLiteral("bonusPill"));
    pill->setBackgroundColor(theme.backgroundColor);
    pill->setCornerRadius(kPillRadius);
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_bind_bonus")));
    // The picture goes in first, so texts that reach its area are drawn above it. The casts give
    // the list one element type, which the loop needs.
    for (QWidget* child : {static_cast<QWidget*>(image), static_cast<QWidget*>(title), static_cast<QWidget*>(subtitle),
                           static_cast<QWidget*>(pill)})
        ovrin_add(head, child);
    ovrin_add(pill, icon);
    // Taken from the screen's shorter side and not from `width`, so the texts wrap alike in both
    // orientations: a side of 375 gives 375 - 30 = 345.
    const int textWidth = int(qj_shorterSide()) - 2 * kSide;
    ovrin_makeLayouts(image, [head](platform::ConstraintMaker& make) {
        make.right().equalTo(head).offset(-kSide);
        make.bottom().equalTo(head).offset(-kHeaderImageBottom);
        make.size().equalTo(QSize(kHeaderImage, kHeaderImage));
    });
    ovrin_makeLayouts(title, [head, textWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(head).offset(kSide);
        make.top().equalTo(head).offset(kHeaderTitleTop);
        make.width().equalTo(textWidth);
    });
    ovrin_makeLayouts(subtitle, [title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kHeaderSubtitleGap);
    });
    // The pill hangs under the last text, which is the subtitle unless a rejection follows it.
    QWidget* abovePill = subtitle;
    if (!rejection.isEmpty()) {
        // The rejection is shown as given, while title and subtitle are keys to be translated.
        platform::Label* rejected = ovrin_createLabelWithText(rejection, platform::Fonts::system(kHeaderSubtitleFont),
                                                              theme.errorTipColor, Qt::AlignLeft);
        rejected->setObjectName(QStringLiteral("identityRejection"));
        rejected->setNumberOfLines(0);
        ovrin_add(head, rejected);
        ovrin_makeLayouts(rejected, [subtitle](platform::ConstraintMaker& make) {
            make.left().right().equalTo(subtitle);
            make.top().equalTo(platform::anchors(subtitle).bottom).offset(kHeaderSubtitleGap);
        });
        abovePill = rejected;
    }
    ovrin_makeLayouts(pill, [head, abovePill](platform::ConstraintMaker& make) {
        make.left().equalTo(head).offset(kSide);
        make.height().equalTo(kPillHeight);
        make.top().equalTo(platform::anchors(abovePill).bottom).offset(kPillGap);
        // Ties the header's bottom to the pill; without it the measuring below would have no chain
        // from top to bottom.
        make.bottom().equalTo(head).offset(-kPillBottom);
    });
    ovrin_makeLayouts(icon, [pill](platform::ConstraintMaker& make) {
        make.left().equalTo(pill).offset(kPillIconLeft);
        make.centerY().equalTo(pill);
        make.size().equalTo(QSize(kPillIconWidth, kPillIconHeight));
    });
    // Comes last, as it needs all constraints. With a title 29 high and a subtitle 17 high: 24 +
    // 29 + 8 + 17 + 12 + 34 + 13 = 137; a rejection 17 high adds 8 + 17 and makes it 162.
    head->setGeometry(0, 0, width, platform::AutoLayout::fittingSize(head, width, std::nullopt).height());
    return KycHeader{head, pill};
}

QString bonusPillText(const QString& separator) {
    const auto& info = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    // Falls back both when the information hasn't arrived and when it carries an empty bonus, so
    // the pill doesn't show a bare "+$".
    const QString bonus = info && !info->kycCashBonus.isEmpty() ? info->kycCashBonus : QStringLiteral("10");
    // One arg() call fills all four places at once, so a percent sign inside a translated text
    // isn't taken for a placeholder. A bonus of "25" and a separator of " " give
    // "<Home_Authorization> +$25 <Ranking_Bonus>".
    return QStringLiteral("%1 +$%2%3%4").arg(NSLocalizedString(QStringLiteral("Home_Authorization")), bonus, separator,
                                            NSLocalizedString(QStringLiteral("Ranking_Bonus")));
}

} // namespace kyc_header
