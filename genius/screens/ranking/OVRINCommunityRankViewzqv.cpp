/*
 * Builds one card of the strip for a fixed rank and fills it from an optional entry. The
 * constructor lays out the badge, the avatar and a column of three centred labels, with tints
 * picked by the rank. After that setModel changes just the avatar, the name and the profit, so a
 * card can be filled and emptied again and again.
 */
#include "genius/screens/ranking/OVRINCommunityRankViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace parts = ranking_parts;

constexpr int kCardAvatar = 34;
constexpr int kCardAvatarTop = 8;
constexpr int kCardSide = 5;
constexpr double kCardBadgeRadius = 12;

} // namespace

// The rank is set before the views are built, since the badge's text and both tints are read from
// it there.
OVRINCommunityRankViewzqv::OVRINCommunityRankViewzqv(qint64 rank) : m_rank(rank) { ovrin_setupViews(); }

const QList<QColor>& OVRINCommunityRankViewzqv::bgColors() const {
    const GeniusColours& colours = OVRINThemeManagerzqv::sharedManager().genius;
    // The order is third, first, second because the rank itself is the index: rank 1 reads the
    // first place's band and rank 2 the second's. The list is filled at the first call and kept,
    // which a const method can do since the field is mutable.
    if (m_bgColors.isEmpty())
        m_bgColors = {colours.podiumThirdBand, colours.podiumFirstBand, colours.podiumSecondBand};
    return m_bgColors;
}

const QList<QColor>& OVRINCommunityRankViewzqv::rankColors() const {
    const GeniusColours& colours = OVRINThemeManagerzqv::sharedManager().genius;
    // Must keep the same order as bgColors, or badge and card would show the colours of different
    // places.
    if (m_rankColors.isEmpty())
        m_rankColors = {colours.podiumThird, colours.podiumFirst, colours.podiumSecond};
    return m_rankColors;
}

QColor OVRINCommunityRankViewzqv::colorAt(const QList<QColor>& colors) const {
    // Rank 3 is past the end of a three-colour list and falls back to the first colour, which is
    // the third place's. Rank 0 and any rank out of range get that colour too. The list must not
    // be empty.
    return m_rank >= 0 && m_rank < colors.size() ? colors.at(m_rank) : colors.first();
}

void OVRINCommunityRankViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(colorAt(bgColors()));
    setCornerRadius(1);

    m_rankLabel = OVRINLabelzqv::labelWithInset(QMarginsF(7, 0, 3, 0), QString::asprintf("%lld", m_rank),
                                                theme.themeTextColor, parts::numberFont(parts::kNumberBold, genius_ranking_metrics::kCommunityRankViewRankLabelFont),
                                                Qt::AlignCenter);
    m_rankLabel->setObjectName(QStringLiteral("cardRank"));
    m_rankLabel->setBackgroundColor(colorAt(rankColors()));
    ovrin_add(this, m_rankLabel);
    // Only the corner is pinned; the badge takes its size from the number and its insets, so a
    // longer number widens it to the left.
    ovrin_makeLayouts(m_rankLabel, [this](platform::ConstraintMaker& make) { make.top().right().equalTo(this); });

    m_iconImageView = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side of 34 makes a circle, and the clipping below cuts the picture to it.
    m_iconImageView->setCornerRadius(kCardAvatar / 2.0);
    m_iconImageView->setClipsToBounds(true);
    ovrin_add(this, m_iconImageView);
    ovrin_makeLayouts(m_iconImageView, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kCardAvatarTop);
        make.size().equalTo(QSize(kCardAvatar, kCardAvatar));
    });

    // Hangs a label under the view given as above, so that view must be added first. The margin is
    // set on the left alone; as the label is centred, the right side keeps at least the same 5.
    const auto centred = [this](platform::Label* label, QWidget* above, int gap, int height) {
        ovrin_add(this, label);
        ovrin_makeLayouts(label, [this, above, gap, height](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(above).bottom).offset(gap);
            make.centerX().equalTo(this);
            make.left().greaterThanOrEqualTo(this).offset(kCardSide);
            make.height().equalTo(height);
        });
    };
    m_nameLabel = parts::label(QStringLiteral("--"), platform::Fonts::system(genius_ranking_metrics::kCommunityRankViewNameLabelFont), theme.titleColor, Qt::AlignHCenter);
    m_nameLabel->setObjectName(QStringLiteral("cardName"));
    // From here the column runs downwards: the avatar ends at 42, the name takes 45 to 61, the
    // caption 67 to 84 and the profit 84 to 104. That fits the strip's card height of 112.
    centred(m_nameLabel, m_iconImageView, 3, 16);
    m_profitTextLabel = parts::label(NSLocalizedString(QStringLiteral("Genius_Recently_Profit")), platform::Fonts::system(genius_ranking_metrics::kCommunityRankViewProfitTextLabelFont),
                                     theme.lightTitleColor, Qt::AlignHCenter);
    centred(m_profitTextLabel, m_nameLabel, 6, 17);
    m_profitValueLabel = parts::label(QStringLiteral("--"), parts::numberFont(parts::kNumberMedium, genius_ranking_metrics::kCommunityRankViewProfitValueLabelFont), theme.titleColor,
                                      Qt::AlignHCenter);
    m_profitValueLabel->setObjectName(QStringLiteral("cardProfit"));
    centred(m_profitValueLabel, m_profitTextLabel, 0, 20);
}

void OVRINCommunityRankViewzqv::setModel(const std::optional<OVRINGeniusRankInfoModelzqv>& model) {
    m_model = model;
    // Without an entry each changeable part is reset, so nothing of the genius shown before stays
    // on the card.
    if (!model) {
        m_iconImageView->setImage(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
        m_nameLabel->setText(QStringLiteral("--"));
        m_profitValueLabel->setText(QStringLiteral("--"));
        return;
    }
    genius_texts::loadAvatar(m_iconImageView, model->profilePhoto);
    m_nameLabel->setText(model->nickname);
    // A rate the server did not send reads "--" rather than a bare percent sign.
    m_profitValueLabel->setText(model->profitPercent.isEmpty() ? QStringLiteral("--")
                                                               : model->profitPercent + QLatin1Char('%'));
}

void OVRINCommunityRankViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // The badge has no fixed size, so its corner is rounded anew at each layout, after the base
    // class has done its part.
    qj_addRoundedCorners(m_rankLabel, platform::Corner::BottomLeft, QSizeF(kCardBadgeRadius, kCardBadgeRadius));
}
