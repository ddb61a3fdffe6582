/*
 * Builds a table row once and then refills it for either a broadcast or a playback. Each setter
 * keeps its own model, drops the other one, applies the matching style, fills the shared texts and
 * finally adjusts what differs for its kind. The styles undo each other, because a reused row may
 * have shown the other kind before. Frames are computed in layoutSubviews, which fill requests
 * again after changing the texts. The setters and the layout use the child views without checks,
 * so ovrin_onInitViews has to run first.
 */
#include "live/screens/list/OVRINLivingListCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/list/LiveListMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QFontMetricsF>

namespace {

// The row's sizes in points.
constexpr int kRowCoverWidth = 160, kRowCoverHeight = 82, kRowInset = 15, kRowCoverTop = 12, kRowCoverRadius = 3;
constexpr int kRowTagWidth = 39, kRowTagHeight = 12, kRowTagGap = 12, kRowTagTop = 1, kRowPeopleGap = 8;
constexpr int kRowTimeHeight = 18, kRowTimeBottom = 4, kRowTimeRadius = 9, kRowTitleTop = 5, kRowTitleBottomGap = 10;
constexpr int kRowSubscribeWidth = 82, kRowSubscribeHeight = 24;
constexpr double kRowTagFont = 10, kRowSubscribeFont = 12;

QString spaced(const QString& text) { return QStringLiteral(" %1 ").arg(text); }

// The button's font at its size, or a whole point smaller until its title fits the width
// (down to half the size).
void shrinkTitleToFit(platform::Button* button, double points, platform::FontWeight weight, int width) {
    // Measures the title of the button's current state, so the title and the selected state have
    // to be set before this is called.
    const QString title = button->currentTitle();
    double size = points;
    // From 10 points it tries 10, 9, 8, 7 and 6. If none fits, the loop ends at 5, which is then
    // used without being measured. From 12 points the last size tried is 7 and the fallback is 6.
    for (; size > points / 2; size -= 1) {
        if (QFontMetricsF(platform::Fonts::system(size, weight)).horizontalAdvance(title) <= width)
            break;
    }
    button->setFont(platform::Fonts::system(size, weight));
}

} // namespace

QString OVRINLivingListCellzqv::startTimeText(const QString& liveTime) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    // The text holds milliseconds and the date takes whole seconds: "1700000000500" becomes
    // 1700000000.5 and is cut to 1700000000. Empty or non-numeric text converts to 0, which shows
    // the start of 1970.
    return formatter.ovrin_stringFromDate(QDateTime::fromSecsSinceEpoch(qint64(liveTime.toDouble() / 1000)));
}

void OVRINLivingListCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_coverImageView = new platform::ImageView;
    m_coverImageView->setCornerRadius(kRowCoverRadius);
    m_coverImageView->setClipsToBounds(true);
    m_coverImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    content->addSubview(m_coverImageView);
    m_tagB = new platform::Button;
    m_tagB->setFont(platform::Fonts::system(kRowTagFont, platform::FontWeight::Medium));
    m_tagB->setTitleColor(theme.live.rowTagText);
    m_tagB->setBackgroundColor(theme.live.rowTagBackground, platform::ControlState::Normal);
    m_tagB->setBorder(0.5, theme.live.rowTagText);
    m_tagB->setCornerRadius(1);
    m_tagB->setClipsToBounds(true);
    // The tag is a button only for its looks; it takes no touches of its own.
    m_tagB->setUserInteractionEnabled(false);
    content->addSubview(m_tagB);
    m_peopleL = new platform::Label;
    m_peopleL->setFont(platform::Fonts::system(live_list_metrics::kLivingListCellPeopleLFont, platform::FontWeight::Medium));
    m_peopleL->setTextColor(theme.subTitleColor);
    content->addSubview(m_peopleL);
    m_timeL = new platform::Label;
    m_timeL->setFont(platform::Fonts::system(live_list_metrics::kLivingListCellTimeLFont));
    m_timeL->setTextColor(Qt::white);
    m_timeL->setTextAlignment(Qt::AlignCenter);
    // The start time and its word fit the cover in every language: drawn smaller, not cut.
    m_timeL->setAdjustsFontSizeToFitWidth(true);
    m_timeL->setMinimumScaleFactor(live_list_metrics::kLivingTextMinimumScale);
    m_timeL->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.listTime);
    m_timeL->setCornerRadius(kRowTimeRadius);
    m_timeL->setClipsToBounds(true);
    // A child of the cover, unlike the other texts, so its frame is in the cover's coordinates and
    // the cover's clipping applies to it.
    m_coverImageView->addSubview(m_timeL);
    m_titleL = new platform::Label;
    m_titleL->setFont(platform::Fonts::system(live_list_metrics::kLivingListCellTitleLFont));
    m_titleL->setTextColor(theme.titleColor);
    m_titleL->setNumberOfLines(0);
    m_titleL->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    content->addSubview(m_titleL);
    m_subscribeB = new platform::Button;
    m_subscribeB->setFont(platform::Fonts::system(kRowSubscribeFont, platform::FontWeight::Medium));
    m_subscribeB->setCornerRadius(1);
    m_subscribeB->setClipsToBounds(true);
    // The block is looked up at the moment of the tap, so replacing subscirbeBlock on a reused row
    // takes effect without adding the action again. It receives the opposite of the current state:
    // a selected (subscribed) button passes false. The button does not change here; its state
    // follows the model at the next setBroadcast.
    m_subscribeB->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (subscirbeBlock)
            subscirbeBlock(!m_subscribeB->isSelected());
    });
    content->addSubview(m_subscribeB);
}

void OVRINLivingListCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    const int width = contentView()->width();
    m_coverImageView->setGeometry(kRowInset, kRowCoverTop, kRowCoverWidth, kRowCoverHeight);
    // QRect's right() is the last pixel inside, hence the + 1 here and below: 15 + 160 + 12 puts
    // the texts at 187.
    const int textLeft = m_coverImageView->geometry().right() + 1 + kRowTagGap;
    m_tagB->setGeometry(textLeft, kRowCoverTop + kRowTagTop, kRowTagWidth, kRowTagHeight);
    const int peopleLeft = m_tagB->geometry().right() + 1 + kRowPeopleGap;
    const int peopleHeight = m_peopleL->intrinsicContentSize().height();
    // Centred on the tag, which therefore has to be placed first. With the tag at 13 and 12 high,
    // the centre is 18, so a label 14 high starts at 11.
    m_peopleL->setGeometry(peopleLeft, m_tagB->geometry().center().y() - peopleHeight / 2,
                           std::max(width - kRowInset - peopleLeft, 0), peopleHeight);
    // Relative to the cover: 82 - 4 - 18 puts the top at 60, and the width is 160 - 30 = 130.
    m_timeL->setGeometry(kRowInset, kRowCoverHeight - kRowTimeBottom - kRowTimeHeight, kRowCoverWidth - 2 * kRowInset,
                         kRowTimeHeight);
    const int coverBottom = m_coverImageView->geometry().bottom() + 1;
    // Bottom-aligned with the cover: the cover ends at 12 + 82 = 94, so the button starts at 70.
    m_subscribeB->setGeometry(width - kRowInset - kRowSubscribeWidth, coverBottom - kRowSubscribeHeight,
                              kRowSubscribeWidth, kRowSubscribeHeight);
    const int titleTop = m_tagB->geometry().bottom() + 1 + kRowTitleTop;
    const int titleWidth = std::max(width - kRowInset - textLeft, 0);
    // The title has to end above the button, so the button is placed first. The title starts at 25
    // + 5 = 30 and may reach 70 - 10 = 60, which leaves at most 30. The same limit holds in
    // playback rows, where the button is hidden but still has its frame.
    const int titleMaxBottom = m_subscribeB->y() - kRowTitleBottomGap;
    const int titleHeight = std::min(m_titleL->sizeThatFits(QSize(titleWidth, 0)).height(), std::max(titleMaxBottom - titleTop, 0));
    m_titleL->setGeometry(textLeft, titleTop, titleWidth, titleHeight);
}

void OVRINLivingListCellzqv::fill(const QString& title, const QString& cover, qint64 people, const QString& liveTime) {
    // A record without a cover shows none, also in a row that showed another record's.
    m_coverImageView->setImageUrl(QUrl(cover));
    // The translated pattern carries the %@ placeholder, which is replaced by the count as plain
    // digits.
    m_peopleL->setText(QStringLiteral("| ") + NSLocalizedString(QStringLiteral("Living_People_Numbers"))
                                                  .replace(QStringLiteral("%@"), QString::number(people)));
    m_titleL->setText(title);
    m_timeL->setText(startTimeText(liveTime));
    // The people label's height and the title's height depend on the new texts, so the frames have
    // to be computed again.
    setNeedsLayout();
}

void OVRINLivingListCellzqv::setBroadcast(const OVRINLivingBroadcastModelPtr& broadcast) {
    m_broadcast = broadcast;
    // Null only clears the stored broadcast; the views and a stored playback stay as they were.
    if (!broadcast)
        return;
    m_playback.reset();
    ovrin_broadcastStyle();
    fill(broadcast->title, broadcast->coverImage, broadcast->subscribeNumber, broadcast->liveTime);
    // Has to come before the button's shrinking below, since the selected state decides which of
    // its two titles is measured.
    m_subscribeB->setSelected(broadcast->subscribeFlag);
    m_tagB->setTitle(spaced(OVRINLivingManagerzqv::ovrin_livingTagTextForType(LivingTagType::Broadcast)));
    // Shrinking starts from the full size on each fill, so a reused row whose previous title was
    // long gets its larger font back.
    shrinkTitleToFit(m_tagB, kRowTagFont, platform::FontWeight::Medium, kRowTagWidth);
    shrinkTitleToFit(m_subscribeB, kRowSubscribeFont, platform::FontWeight::Medium, kRowSubscribeWidth);
    // Replaces the bare start time that fill wrote, so it has to stay after that call.
    m_timeL->setText(startTimeText(broadcast->liveTime) + QLatin1Char(' ')
                     + NSLocalizedString(QStringLiteral("LaunchGuide_Start")));
}

void OVRINLivingListCellzqv::setPlayback(const OVRINLivingPlaybackModelPtr& playback) {
    m_playback = playback;
    if (!playback)
        return;
    m_broadcast.reset();
    ovrin_playbackStyle();
    // The start time is written here too, but the playback style keeps its label hidden.
    fill(playback->title, playback->coverImage, playback->pageviews, playback->liveTime);
    m_tagB->setTitle(spaced(OVRINLivingManagerzqv::ovrin_livingTagTextForType(LivingTagType::Playback)));
    shrinkTitleToFit(m_tagB, kRowTagFont, platform::FontWeight::Medium, kRowTagWidth);
}

void OVRINLivingListCellzqv::ovrin_broadcastStyle() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Sets back what the playback style changes: visibility, touches and both titles. The selected
    // state is left to setBroadcast.
    m_subscribeB->setHidden(false);
    m_subscribeB->setUserInteractionEnabled(true);
    m_subscribeB->setTitle(spaced(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribe"))),
                           platform::ControlState::Normal);
    m_subscribeB->setTitleColor(Qt::white, platform::ControlState::Normal);
    m_subscribeB->setBackgroundImage(qj_imageWithPureColor(theme.titleColor), platform::ControlState::Normal);
    // Both states get their title, colour and background up front, so setSelected alone switches
    // the whole look.
    m_subscribeB->setTitle(spaced(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribed"))),
                           platform::ControlState::Selected);
    m_subscribeB->setTitleColor(theme.subTitleColor, platform::ControlState::Selected);
    m_subscribeB->setBackgroundImage(qj_imageWithPureColor(theme.live.subscribedBackground),
                                     platform::ControlState::Selected);
    m_timeL->setHidden(false);
}

void OVRINLivingListCellzqv::ovrin_playbackStyle() {
    m_subscribeB->setHidden(true);
    const QString playback = spaced(NSLocalizedString(QStringLiteral("Living_Live_Playback")));
    // Both states get the same title, so no subscribe wording from an earlier broadcast remains on
    // the button.
    m_subscribeB->setTitle(playback, platform::ControlState::Normal);
    m_subscribeB->setTitle(playback, platform::ControlState::Selected);
    m_subscribeB->setSelected(false);
    m_subscribeB->setUserInteractionEnabled(false);
    m_timeL->setHidden(true);
}
