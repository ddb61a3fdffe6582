/*
 * Fills one ranking row from a model. ovrin_onInitViews creates the subviews and ties them
 * together with constraints, and setModel then writes one person's data into them. The place
 * column and the avatar are placed from the left edge and the rate from the right, and the two
 * lines of text get what lies between. The label pointers are null until the views are made, so
 * setModel asks for the build before it uses them.
 */
#include "genius/screens/ranking/OVRINGeniusRankTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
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

// The column's width is also the avatar's left offset, so the two sit side by side: the avatar
// spans 42 to 78 and the texts start at 78 + 10 = 88.
constexpr int kRankColumn = 42;
constexpr int kRankAvatar = 36;
constexpr int kRankNameGap = 10;
constexpr int kRankInset = 15;

} // namespace

OVRINGeniusRankTableViewCellzqv::OVRINGeniusRankTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINGeniusRankTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();

    auto* column = new platform::View;
    ovrin_add(content, column);
    ovrin_makeLayouts(column, [content](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(content);
        make.width().equalTo(kRankColumn);
    });
    m_rankL = OVRINLabelzqv::labelWithInset(QMarginsF(4, 0, 4, 0), QString(), theme.subTitleColor,
                                            parts::numberFont(parts::kNumberRegular, genius_ranking_metrics::kGeniusRankCellRankLFont), Qt::AlignCenter);
    m_rankL->setObjectName(QStringLiteral("rankPlace"));
    ovrin_add(column, m_rankL);
    // Centred and capped at 30, so a long place still leaves 6 free on either side of the 42 wide
    // column.
    ovrin_makeLayouts(m_rankL, [column](platform::ConstraintMaker& make) {
        make.center().equalTo(column);
        make.width().lessThanOrEqualTo(30);
    });

    m_avatar = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatar->setCornerRadius(kRankAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    ovrin_add(content, m_avatar);
    ovrin_makeLayouts(m_avatar, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRankColumn);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kRankAvatar, kRankAvatar));
    });

    // Made before the nickname and the days because both take their right limit from its left
    // edge, read through m_rateL.
    m_rateL = parts::label(QString(), parts::numberFont(parts::kNumberMedium, genius_ranking_metrics::kGeniusRankCellRateLFont), theme.titleColor, Qt::AlignRight);
    m_rateL->setObjectName(QStringLiteral("rankRate"));
    ovrin_add(content, m_rateL);
    ovrin_makeLayouts(m_rateL, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kRankInset);
        make.centerY().equalTo(content);
    });

    m_nickNameL = parts::label(QString(), platform::Fonts::system(genius_ranking_metrics::kGeniusRankCellNickNameLFont, platform::FontWeight::Medium), theme.titleColor,
                               Qt::AlignLeft);
    m_nickNameL->setObjectName(QStringLiteral("rankName"));
    ovrin_add(content, m_nickNameL);
    // The right side is a limit, not a fixed edge: a short nickname keeps its own width, a long
    // one has to end 15 before the rate.
    ovrin_makeLayouts(m_nickNameL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(kRankNameGap);
        make.top().equalTo(m_avatar).offset(1);
        make.right().lessThanOrEqualTo(platform::anchors(m_rateL).left).offset(-kRankInset);
    });

    m_daysL = parts::label(QString(), platform::Fonts::system(genius_ranking_metrics::kGeniusRankCellDaysLFont), theme.subTitleColor, Qt::AlignLeft);
    m_daysL->setObjectName(QStringLiteral("rankDays"));
    m_daysL->setAdjustsFontSizeToFitWidth(true);
    m_daysL->setMinimumScaleFactor(0.8);
    // The low resistance lets this line give way when the width runs out, and its font may shrink
    // to 0.8 of its size before the text is cut.
    platform::setContentCompressionResistancePriority(m_daysL, platform::LayoutAxis::Horizontal, 250);
    ovrin_add(content, m_daysL);
    ovrin_makeLayouts(m_daysL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nickNameL);
        make.top().equalTo(platform::anchors(m_nickNameL).bottom);
        make.height().equalTo(15);
        make.right().lessThanOrEqualTo(platform::anchors(m_rateL).left).offset(-kRankInset);
    });
}

// The model is stored even when it is none, so model() is then empty while the labels still hold
// the former person's texts.
void OVRINGeniusRankTableViewCellzqv::setModel(const std::optional<OVRINGeniusRankInfoModelzqv>& model) {
    m_model = model;
    if (!model)
        return;
    ovrin_build();
    m_rankL->setText(model->rank_number);
    m_nickNameL->setText(model->nickname);
    // An empty day count is filled in as 0, so the phrase is not left without its number.
    m_daysL->setText(parts::filled(QStringLiteral("Genius_Become_Genius_Days"),
                                   model->masterDays.isEmpty() ? QStringLiteral("0") : model->masterDays));
    // The two-argument arg replaces both places in one pass, so the sign goes in as plain text:
    // "12.5" gives "12.5%".
    m_rateL->setText(QStringLiteral("%1%2").arg(model->profitPercent, QStringLiteral("%")));
    genius_texts::loadAvatar(m_avatar, model->profilePhoto);
}
