/*
 * Builds the header once and then refills it for each record, placing everything by hand at the
 * width of the screen's shorter side. setModel drives it: it fills cover, pill and texts, has
 * layoutRow place the counts and title, works out the height from the sub-heading, and ends with
 * updatePlayer. The header sets its own geometry, so its height can differ after each record. The
 * player is made on first request and stays hidden until a record brings a video address.
 */
#include "live/screens/playback/OVRINLivingInfoViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "platform/media/VideoPlayerView.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QUrl>

namespace {

// Height over width of the cover: a shorter side of 375 gives int(375 * 0.512) = 192. The player's
// frame, the pill and the rows below are derived from the same product, so they move together.
constexpr double kInfoCoverRatio = 0.512;
constexpr int kInfoSide = 15;
constexpr int kInfoRowGap = 12;
constexpr int kInfoRowHeight = 16;
constexpr int kInfoSubtitleGap = 10;
constexpr int kInfoIcon = 16;
constexpr int kInfoPillHeight = 40;

int infoShortSide() { return int(qj_shorterSide()); }

platform::AttributedString infoSubheading(const QString& text) {
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    return platform::AttributedString(text, platform::TextAttributes()
                                                .withFont(platform::Fonts::system(live_playback_metrics::kLivingInfoViewTextFont))
                                                .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor)
                                                .withParagraph(paragraph));
}

} // namespace

OVRINLivingInfoViewzqv::OVRINLivingInfoViewzqv(const OVRINLivingPlaybackModelPtr& model, QWidget* parent)
    : platform::View(parent) {
    // The views have to exist first, because setModel writes into them.
    ovrin_setupViews();
    setModel(model);
}

QRect OVRINLivingInfoViewzqv::playerFrame() {
    return QRect(0, 0, infoShortSide(), int(infoShortSide() * kInfoCoverRatio));
}

// Made on the first call, which ovrin_setupViews makes during construction; later calls return the
// same view. It starts hidden so that the cover and pill show until there is something to play.
platform::VideoPlayerView* OVRINLivingInfoViewzqv::player() {
    if (!m_player) {
        m_player = new platform::VideoPlayerView(playerFrame());
        m_player->setHidden(true);
    }
    return m_player;
}

void OVRINLivingInfoViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const int s = infoShortSide();
    const int coverHeight = int(s * kInfoCoverRatio);
    m_coverImageView = new platform::ImageView;
    m_coverImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_coverImageView->setClipsToBounds(true);
    m_coverImageView->setGeometry(0, 0, s, coverHeight);
    addSubview(m_coverImageView);
    m_timeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(15, 0, 15, 0), QString(), theme.themeTextColor,
                                                platform::Fonts::system(live_playback_metrics::kLivingInfoViewTimeLabelFont, platform::FontWeight::Medium), Qt::AlignCenter);
    m_timeLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.playbackTime);
    m_timeLabel->setCornerRadius(20);
    // The pill is a child of the cover, so these are the cover's coordinates. With a cover 192
    // high its top is 192 - 5 - 40 = 147, which leaves 5 points below it; the radius of 20 is half
    // its height and rounds the ends fully.
    m_timeLabel->setGeometry(kInfoSide, coverHeight - 5 - kInfoPillHeight, s - 2 * kInfoSide, kInfoPillHeight);
    m_coverImageView->addSubview(m_timeLabel);

    auto rowLabel = [&theme](Qt::Alignment alignment) {
        auto* label = new platform::Label;
        label->setFont(platform::Fonts::system(live_playback_metrics::kLivingInfoViewLabelFont));
        label->setTextColor(theme.subTitleColor);
        label->setTextAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    m_commentLabel = rowLabel(Qt::AlignRight);
    m_seenLabel = rowLabel(Qt::AlignRight);
    m_commentImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_living_comment")));
    m_seenImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_living_play")));
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(live_playback_metrics::kLivingInfoViewTitleLabelFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_subtitleLabel = new platform::Label;
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_line = new platform::View;
    m_line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.playbackLine);
    for (QWidget* view : std::initializer_list<QWidget*>{m_commentLabel, m_seenLabel, m_commentImageView, m_seenImageView,
                                                         m_titleLabel, m_subtitleLabel, m_line})
        addSubview(view);
    // Added after the cover so that the player, once shown, lies over it and its pill.
    addSubview(player());
}

// Places the row from right to left, since the counts take the width of their text and the title
// gets what is left. The count texts must therefore be set before the call. With a shorter side of
// 375, a comment count 20 wide and a view count 30 wide, the left edges are 340, 321 for its icon,
// 276 and 257 for its icon; the title then runs from 15 to 242.
void OVRINLivingInfoViewzqv::layoutRow() {
    const int s = infoShortSide();
    const int top = int(s * kInfoCoverRatio) + kInfoRowGap;
    const int commentWidth = m_commentLabel->sizeHint().width();
    const int seenWidth = m_seenLabel->sizeHint().width();
    int x = s - kInfoSide - commentWidth;
    m_commentLabel->setGeometry(x, top, commentWidth, kInfoRowHeight);
    x -= 3 + kInfoIcon;
    m_commentImageView->setGeometry(x, top, kInfoIcon, kInfoIcon);
    x -= kInfoSide + seenWidth;
    m_seenLabel->setGeometry(x, top, seenWidth, kInfoRowHeight);
    x -= 3 + kInfoIcon;
    m_seenImageView->setGeometry(x, top, kInfoIcon, kInfoIcon);
    const int titleRight = x - kInfoSide;
    const int titleHeight = m_titleLabel->sizeHint().height();
    // Centred on the 16-point row: a title 20 high starts 2 points above it. Long counts can use
    // up the space, and the floor of 0 keeps the width from going negative.
    m_titleLabel->setGeometry(kInfoSide, top + (kInfoRowHeight - titleHeight) / 2, std::max(0, titleRight - kInfoSide),
                              titleHeight);
}

// A null record is stored, but the views keep what they showed. The early return also protects
// updatePlayer, which reads m_model without a check.
void OVRINLivingInfoViewzqv::setModel(const OVRINLivingPlaybackModelPtr& model) {
    m_model = model;
    if (!m_model)
        return;
    const OVRINLivingPlaybackModelzqv& record = *m_model;
    m_coverImageView->setImageUrl(QUrl(record.coverImage));
    // Undoes the hiding that an earlier record with status 1 may have left.
    m_timeLabel->setHidden(false);
    switch (record.u_status()) {
    case 2:
        // An ended broadcast promises its replay only when it left a recording.
        m_timeLabel->setText(NSLocalizedString(record.videoUrl.isEmpty() ? QStringLiteral("Living_No_Recording")
                                                                         : QStringLiteral("Living_Playback")));
        break;
    case 1:
        m_timeLabel->setHidden(true);
        break;
    default:
        m_timeLabel->setText(NSLocalizedString(QStringLiteral("Living_Begin_Time")) + QLatin1Char(' ')
                             + OVRINDateFormatterzqv::stringFromTimeInteval(record.liveTime.toDouble(),
                                                                             QStringLiteral("HH:mm, dd MMM"), false));
        break;
    }
    m_titleLabel->setText(record.title);
    m_seenLabel->setText(QString::number(record.pageviews));
    m_commentLabel->setText(QString::number(record.commentCount));
    // Comes after the three texts, whose sizes decide the positions.
    layoutRow();

    const int s = infoShortSide();
    // With a 192-point cover this is 192 + 12 + 16 + 10 = 230, which is also the whole height
    // without a sub-heading. A sub-heading measured at 40 adds 40 + 1 + 10, making 281.
    const int subtitleTop = int(s * kInfoCoverRatio) + kInfoRowGap + kInfoRowHeight + kInfoSubtitleGap;
    int height = subtitleTop;
    if (!record.subheading.isEmpty()) {
        m_subtitleLabel->setHidden(false);
        m_subtitleLabel->setAttributedText(infoSubheading(record.subheading));
        const int textHeight = m_subtitleLabel->sizeThatFits(QSize(s - 2 * kInfoSide, QWIDGETSIZE_MAX)).height();
        m_subtitleLabel->setGeometry(kInfoSide, subtitleTop, s - 2 * kInfoSide, textHeight + 1);
        height += textHeight + 1 + kInfoSubtitleGap;
    } else {
        m_subtitleLabel->setHidden(true);
    }
    // Rounded to the nearest whole point but at least 1, so a hairline of 0.33 does not vanish.
    // The line lies inside the header's height, at its bottom edge.
    const int separator = std::max(1, int(OVRINThemeManagerzqv::sharedManager().separatorHeight + 0.5));
    m_line->setGeometry(kInfoSide, height - separator, s - 2 * kInfoSide, separator);
    setGeometry(0, 0, s, height);
    updatePlayer();
}

// Runs for each non-null record, so the title is renewed even when the playback is left alone.
void OVRINLivingInfoViewzqv::updatePlayer() {
    platform::VideoPlayerView* video = player();
    video->setTitle(platform::AttributedString(
        m_model->title, platform::TextAttributes()
                            .withFont(platform::Fonts::system(live_playback_metrics::kLivingInfoViewTextSize15Font))
                            .withColor(OVRINThemeManagerzqv::sharedManager().themeTextColor)));
    if (m_model->videoUrl.isEmpty()) {
        video->stop();
        // Clearing the address matters for later: the check below takes an address already set as
        // a playback under way, so a leftover one would keep the next video from starting.
        video->setVideoUrl(QString());
        return;
    }
    // An address already set wins, even when the new record carries a different one.
    if (!video->videoUrl().isEmpty())
        return;
    video->setVideoUrl(m_model->videoUrl);
    video->play();
    video->setHidden(false);
}
