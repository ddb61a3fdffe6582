/*
 * Builds one podium place as a view of fixed size and refills it from a ranking entry. The
 * constructor creates the subviews once, with placeholder texts, and chains them downwards: the
 * avatar hangs from the view's top, then name, caption and rate each hang from the one above.
 * setModel later changes texts, images and ring colour and leaves the constraints alone. The
 * artwork comes from a table searched by the entry's own rank text, so there is no medal or
 * background until an entry ranked 1, 2 or 3 arrives.
 */
#include "genius/screens/ranking/OVRINGeniusRankHeaderInfoViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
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

// Design sizes for a screen 375 points wide, scaled with the screen; the 5-point margins,
// the gaps under the name and the ring's width are plain points.
constexpr double kPodiumDesignWidth = 375;
constexpr double kPodiumWidth = 108;
constexpr double kPodiumHeight = 162;
constexpr double kPodiumBackgroundTop = 5;
constexpr double kPodiumMedalWidth = 22;
constexpr double kPodiumMedalHeight = 29;
constexpr double kPodiumMedalOverhang = 5;
constexpr double kPodiumAvatar = 40;
constexpr double kPodiumAvatarTop = 20;
constexpr double kPodiumNameTop = 6;
constexpr double kPodiumNameFont = 13;
constexpr double kPodiumCaptionFont = 12;
constexpr double kPodiumRateFont = 16;
constexpr double kPodiumCaptionTop = 6;
constexpr double kPodiumSide = 5;
constexpr double kPodiumRing = 1;
constexpr double kPodiumNameMinimumScale = 0.75;

// A design size on this screen.
double podiumScaled(double points) { return points * ranking_parts::portraitWidth() / kPodiumDesignWidth; }

// Ties a rank, compared as text with an entry's rank_number, to the names of its two images and
// its ring colour.
struct PodiumPlace {
    const char* rank;
    const char* medal;
    const char* background;
    QColor color;
};

// The colours are read once, when the table is initialised. The ranks differ, so an entry matches
// one row at most.
const PodiumPlace kPodiumPlaces[] = {
    {"1", "ovrin_image_rank_1", "ovrin_image_rank_bg_1", GeniusColours().podiumFirst},
    {"2", "ovrin_image_rank_2", "ovrin_image_rank_bg_2", GeniusColours().podiumSecond},
    {"3", "ovrin_image_rank_3", "ovrin_image_rank_bg_3", GeniusColours().podiumThird},
};

} // namespace

OVRINGeniusRankHeaderInfoViewzqv::OVRINGeniusRankHeaderInfoViewzqv() {
    // The frame holds whole points while m_size keeps the exact product. With a portrait width of
    // 390 the design size is 112.32 by 168.48 and the frame becomes 112 by 168.
    setFrame(QRectF(0, 0, podiumScaled(kPodiumWidth), podiumScaled(kPodiumHeight)).toRect());
    m_size = QSizeF(podiumScaled(kPodiumWidth), podiumScaled(kPodiumHeight));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    m_background = new platform::ImageView;
    m_background->setContentMode(platform::ContentMode::ScaleToFill);
    ovrin_add(this, m_background);
    ovrin_makeLayouts(m_background, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        // The background starts a little below the view's top, where the medal starts, so the
        // medal stands out above it.
        make.top().equalTo(this).offset(podiumScaled(kPodiumBackgroundTop));
    });

    m_medal = new platform::ImageView;
    m_medal->setObjectName(QStringLiteral("podiumMedal"));
    ovrin_add(this, m_medal);
    ovrin_makeLayouts(m_medal, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        // A positive offset on the right edge pushes the medal outwards, past the side of the
        // view.
        make.right().equalTo(this).offset(podiumScaled(kPodiumMedalOverhang));
        make.width().equalTo(podiumScaled(kPodiumMedalWidth));
        make.height().equalTo(podiumScaled(kPodiumMedalHeight));
    });

    const double avatar = podiumScaled(kPodiumAvatar);
    m_avatar = new platform::ImageView(platform::Images::named(QLatin1String(parts::kAvatarPlaceholder)));
    m_avatar->setObjectName(QStringLiteral("podiumAvatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side as radius turns the square into a circle, and clipping cuts the photo to it.
    m_avatar->setCornerRadius(avatar / 2);
    m_avatar->setClipsToBounds(true);
    // The ring takes the place's colour once the place is known.
    m_avatar->setBorder(kPodiumRing, theme.backgroundColor);
    ovrin_add(this, m_avatar);
    ovrin_makeLayouts(m_avatar, [this, avatar](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(podiumScaled(kPodiumAvatarTop));
        make.width().equalTo(avatar);
        make.height().equalTo(avatar);
    });

    m_name = parts::label(QStringLiteral("--"), platform::Fonts::system(podiumScaled(kPodiumNameFont), platform::FontWeight::Medium),
                          theme.titleColor, Qt::AlignHCenter);
    m_name->setObjectName(QStringLiteral("podiumName"));
    // A long nickname shrinks before it is cut: on a 375-point screen from 13 points down to 9.75
    // at the least.
    m_name->setAdjustsFontSizeToFitWidth(true);
    m_name->setMinimumScaleFactor(kPodiumNameMinimumScale);
    ovrin_add(this, m_name);
    ovrin_makeLayouts(m_name, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(podiumScaled(kPodiumNameTop));
        // Together with the centring, this lower bound on the left also limits the right side. A
        // view 108 points wide leaves the name at most 98.
        make.left().greaterThanOrEqualTo(this).offset(kPodiumSide);
        make.centerX().equalTo(this);
    });

    m_caption = parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")),
                             platform::Fonts::system(podiumScaled(kPodiumCaptionFont)), theme.lightTitleColor, Qt::AlignHCenter);
    m_caption->setObjectName(QStringLiteral("podiumCaption"));
    ovrin_add(this, m_caption);
    ovrin_makeLayouts(m_caption, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_name).bottom).offset(kPodiumCaptionTop);
        make.left().greaterThanOrEqualTo(this).offset(kPodiumSide);
        make.centerX().equalTo(this);
    });

    m_rate = parts::label(QStringLiteral("--"), parts::numberFont(parts::kNumberMedium, podiumScaled(kPodiumRateFont)),
                          theme.titleColor, Qt::AlignHCenter);
    m_rate->setObjectName(QStringLiteral("podiumRate"));
    ovrin_add(this, m_rate);
    ovrin_makeLayouts(m_rate, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_caption).bottom);
        make.left().greaterThanOrEqualTo(this).offset(kPodiumSide);
        make.centerX().equalTo(this);
    });

    // The tap closure holds a guarded pointer, which turns null if the view is destroyed first.
    QPointer<OVRINGeniusRankHeaderInfoViewzqv> self(this);
    ovrin_recognizerWithBlock<platform::TapGestureRecognizer>(
        [self] {
            // The callback is looked up at the tap, so an owner may set or replace it after
            // construction, and a tap without one does nothing.
            if (self && self->block)
                self->block();
        },
        this);
}

// Safe to call again with another entry: texts and avatar are replaced on each call, whereas the
// rank's artwork changes only if the rank is in the table.
void OVRINGeniusRankHeaderInfoViewzqv::setModel(const OVRINGeniusRankInfoModelzqv& model) {
    m_model = model;
    m_name->setText(model.nickname.isEmpty() ? QStringLiteral("--") : model.nickname);
    // The percent sign is added here, so the entry carries the bare number: "12.5" shows as
    // "12.5%", and an empty rate shows dashes without a sign.
    m_rate->setText(model.profitPercent.isEmpty() ? QStringLiteral("--") : model.profitPercent + QLatin1Char('%'));
    genius_texts::loadAvatar(m_avatar, model.profilePhoto);
    // A rank other than "1", "2" or "3" matches nothing and leaves medal, background and ring as
    // they were. Callers with no real entry therefore still have to fill in rank_number.
    for (const PodiumPlace& place : kPodiumPlaces) {
        if (model.rank_number != QLatin1String(place.rank))
            continue;
        m_medal->setImage(platform::Images::named(QLatin1String(place.medal)));
        m_background->setImage(platform::Images::named(QLatin1String(place.background)));
        m_avatar->setBorderColor(place.color);
    }
}
