/*
 * Builds a panel of fixed size in the constructor and refills it through setModel. The badge and
 * the avatar are placed from the left and the two value columns from the right. A local helper
 * makes each column as a value label above its caption. The value labels are kept as members
 * because setModel writes to them, while the captions get their text once.
 */
#include "genius/screens/ranking/OVRINProfitRankCurrentViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace parts = ranking_parts;

constexpr int kOwnHeight = 70;
constexpr int kOwnAvatar = 40;
constexpr int kOwnColumnGap = 15;
constexpr int kOwnRight = 25;
constexpr int kOwnLabelGap = 5;

} // namespace

OVRINProfitRankCurrentViewzqv::OVRINProfitRankCurrentViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = parts::portraitWidth();
    // Narrower than the portrait width by the theme's padding on both sides. The origin is 0, 0,
    // so whoever adds the panel has to move it in by that padding.
    setFrame(QRect(0, 0, int(width - 2 * theme.xPadding), kOwnHeight));
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().genius.currentRankBackground);
    setCornerRadius(3);

    m_meImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_me")));
    ovrin_add(this, m_meImageView);
    ovrin_makeLayouts(m_meImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(12);
        make.centerY().equalTo(this);
        make.size().equalTo(QSize(24, 11));
    });
    m_avatarImageView = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setCornerRadius(kOwnAvatar / 2.0);
    m_avatarImageView->setClipsToBounds(true);
    ovrin_add(this, m_avatarImageView);
    ovrin_makeLayouts(m_avatarImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_meImageView).right).offset(15);
        make.centerY().equalTo(this);
        make.size().equalTo(QSize(kOwnAvatar, kOwnAvatar));
    });

    // Taken from the portrait width, not from the panel's own: 375 gives (375 - 213) / 2 = 81, and
    // for 414 the 100.5 is cut to 100.
    const int column = int((width - 213) / 2);
    const QColor valueColor = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor;
    // The value parameter is a reference to the member pointer, so each call fills m_rankValue or
    // m_profitValue. The returned box has no position or size yet, and the caller must constrain
    // it.
    const auto makeColumn = [&](const QString& captionKey, const char* name, platform::Label*& value) {
        auto* box = new platform::View;
        ovrin_add(this, box);
        value = parts::label(QString(), parts::numberFont(parts::kNumberMedium, genius_ranking_metrics::kProfitRankCurrentViewValueFont), valueColor, Qt::AlignHCenter);
        value->setObjectName(QLatin1String(name));
        ovrin_add(box, value);
        auto* caption = parts::label(NSLocalizedString(captionKey), platform::Fonts::system(genius_ranking_metrics::kProfitRankCurrentViewCaptionFont), theme.lightTitleColor,
                                     Qt::AlignHCenter);
        ovrin_add(box, caption);
        ovrin_makeLayouts(value, [box](platform::ConstraintMaker& make) {
            make.left().right().top().equalTo(box);
            make.height().equalTo(20);
        });
        // The heights add up to 20 + 5 + 16 = 41, the height both boxes are given below. Changing
        // one of them means changing that 41 too, or the constraints contradict each other.
        ovrin_makeLayouts(caption, [box, value](platform::ConstraintMaker& make) {
            make.left().right().bottom().equalTo(box);
            make.top().equalTo(platform::anchors(value).bottom).offset(kOwnLabelGap);
            make.height().equalTo(16);
        });
        return box;
    };
    platform::View* rank = makeColumn(QStringLiteral("Ranking_Mine"), "ownPlace", m_rankValue);
    platform::View* profit = makeColumn(QStringLiteral("Profit_Value_Today"), "ownProfit", m_profitValue);
    // The place column is pinned to the panel's right edge, and the profit column then hangs on
    // its left edge.
    ovrin_makeLayouts(rank, [this, column](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kOwnRight);
        make.centerY().equalTo(this);
        make.width().equalTo(column);
        make.height().equalTo(41);
    });
    ovrin_makeLayouts(profit, [this, rank, column](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(rank).left).offset(-kOwnColumnGap);
        make.centerY().equalTo(this);
        make.width().equalTo(column);
        make.height().equalTo(41);
    });
}

// No model is written through as well: empty strings take the place of the photo, profit and
// ranking, so the former user's place and profit are overwritten.
void OVRINProfitRankCurrentViewzqv::setModel(const std::optional<OVRINProfitRankListModelzqv>& model) {
    m_model = model;
    genius_texts::loadAvatar(m_avatarImageView, model ? model->profilePhoto : QString());
    m_profitValue->setText(OVRINQuotationUtilzqv::currencyString(model ? model->profit : QString()));
    // The place is not reformatted, so "4" stays "4" here while the list row shows "04".
    m_rankValue->setText(model ? model->ranking : QString());
}
