#include "genius/screens/ranking/OVRINGeniusRankHeaderInfoViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace parts = ranking_parts;

constexpr double kPodiumWidth = 108.0 / 375;
constexpr double kPodiumHeight = 162.0 / 375;
constexpr int kPodiumAvatar = 48;
constexpr int kPodiumAvatarTop = 22;
constexpr int kPodiumMedal = 24;
constexpr int kPodiumMedalHeight = 28;
constexpr int kPodiumNameTop = 10;
constexpr int kPodiumRateTop = 6;
constexpr int kPodiumSide = 6;

struct PodiumPlace {
    const char* rank;
    const char* medal;
    const char* background;
    const char* color;
};

constexpr PodiumPlace kPodiumPlaces[] = {
    {"1", "ovrin_image_rank_1", "ovrin_image_rank_bg_1", "2A6EFF"},
    {"2", "ovrin_image_rank_2", "ovrin_image_rank_bg_2", "F5A328"},
    {"3", "ovrin_image_rank_3", "ovrin_image_rank_bg_3", "26CECE"},
};

} // namespace

OVRINGeniusRankHeaderInfoViewzqv::OVRINGeniusRankHeaderInfoViewzqv() {
    const double width = parts::portraitWidth();
    resize(int(width * kPodiumWidth), int(width * kPodiumHeight));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    m_background = new platform::ImageView;
    m_background->setContentMode(platform::ContentMode::ScaleToFill);
    ovrin_add(this, m_background);
    ovrin_makeLayouts(m_background, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    m_avatar = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_avatar->setObjectName(QStringLiteral("podiumAvatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatar->setCornerRadius(kPodiumAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    ovrin_add(this, m_avatar);
    ovrin_makeLayouts(m_avatar, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kPodiumAvatarTop);
        make.size().equalTo(QSize(kPodiumAvatar, kPodiumAvatar));
    });

    m_medal = new platform::ImageView;
    ovrin_add(this, m_medal);
    ovrin_makeLayouts(m_medal, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(platform::anchors(m_avatar).right).offset(-4);
        make.centerY().equalTo(platform::anchors(m_avatar).top).offset(4);
        make.size().equalTo(QSize(kPodiumMedal, kPodiumMedalHeight));
    });

    m_name = parts::label(QStringLiteral("--"), platform::Fonts::system(genius_ranking_metrics::kGeniusRankHeaderInfoViewNameFont, platform::FontWeight::Medium),
                          theme.titleColor, Qt::AlignHCenter);
    m_name->setObjectName(QStringLiteral("podiumName"));
    ovrin_add(this, m_name);
    ovrin_makeLayouts(m_name, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(kPodiumNameTop);
        make.left().equalTo(this).offset(kPodiumSide);
        make.right().equalTo(this).offset(-kPodiumSide);
        make.height().equalTo(18);
    });

    m_rate = parts::label(QStringLiteral("--"), parts::numberFont(parts::kNumberMedium, genius_ranking_metrics::kGeniusRankHeaderInfoViewRateFont), theme.titleColor,
                          Qt::AlignHCenter);
    m_rate->setObjectName(QStringLiteral("podiumRate"));
    ovrin_add(this, m_rate);
    ovrin_makeLayouts(m_rate, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_name).bottom).offset(kPodiumRateTop);
        make.left().right().equalTo(m_name);
        make.height().equalTo(22);
    });

    QPointer<OVRINGeniusRankHeaderInfoViewzqv> self(this);
    ovrin_recognizerWithBlock<platform::TapGestureRecognizer>(
        [self] {
            if (self && self->block)
                self->block();
        },
        this);
}

void OVRINGeniusRankHeaderInfoViewzqv::setModel(const OVRINGeniusRankInfoModelzqv& model) {
    m_model = model;
    m_name->setText(model.nickname.isEmpty() ? QStringLiteral("--") : model.nickname);
    m_rate->setText(model.profitPercent.isEmpty() ? QStringLiteral("--") : model.profitPercent + QLatin1Char('%'));
    genius_texts::loadAvatar(m_avatar, model.profilePhoto);
    for (const PodiumPlace& place : kPodiumPlaces) {
        if (model.rank_number != QLatin1String(place.rank))
            continue;
        m_medal->setImage(platform::Images::named(QLatin1String(place.medal)));
        m_background->setImage(platform::Images::named(QLatin1String(place.background)));
        m_rate->setTextColor(colorWithHexString(QLatin1String(place.color)));
    }
}
