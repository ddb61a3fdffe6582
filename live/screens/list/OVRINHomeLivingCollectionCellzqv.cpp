/*
 * A card that shows either a room that is live now or an announced broadcast that can be
 * subscribed to. setModel and setBroadcastModel each fill in cover and title, drop the other kind
 * of model and set the tag through setType; layoutWithType follows on the main queue to show or
 * hide the time and the button. layoutSubviews and layoutWithType share placeTexts, which
 * positions everything by m_type and m_subscribed. A tap on the button asks for the changed
 * subscription and updates the shared model when the answer comes.
 */
#include "live/screens/list/OVRINHomeLivingCollectionCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "live/screens/list/LiveListMetrics.h"
#include "live/screens/list/OVRINLivingListCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+GrandientLayer.h"

namespace {

// The card's sizes in points.
constexpr int kCardTagInset = 5, kCardTagRadius = 2, kCardImageRadius = 6, kCardTextGap = 5;
constexpr double kCardCoverHeight = 82.5;
constexpr int kCardInset = 12, kCardTitleHeight = 18, kCardTimeHeight = 15, kCardTimeBottom = 8, kCardTitleAboveTime = 4;
constexpr int kCardSubscribeWidth = 75, kCardSubscribeHeight = 24, kCardSubscribeRadius = 12;
constexpr std::chrono::milliseconds kCardGradientDelay{100};

} // namespace

OVRINHomeLivingCollectionCellzqv::OVRINHomeLivingCollectionCellzqv(QWidget* parent)
    : OVRINBaseCollectionViewCellzqv(parent) {
    ovrin_build();
}

void OVRINHomeLivingCollectionCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_imageView = new platform::ImageView;
    m_imageView->setBackgroundColor(theme.lightBackgroundColor);
    m_imageView->setCornerRadius(kCardImageRadius);
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    contentView()->addSubview(m_imageView);

    m_tagView = new platform::View;
    m_tagView->setCornerRadius(kCardTagRadius);
    m_tagView->setClipsToBounds(true);
    m_imageView->addSubview(m_tagView);
    m_tagImageView = new platform::ImageView;
    m_tagImageView->setBackgroundColor(theme.themeAuxiliaryColor);
    m_tagImageView->setAnimatedImage(platform::Images::animatedNamed(QStringLiteral("gif_living_white")));
    m_tagImageView->startAnimating();
    m_tagView->addSubview(m_tagImageView);
    m_tagLabel = new platform::Label;
    m_tagLabel->setFont(platform::Fonts::system(live_list_metrics::kHomeLivingCollectionCellTagLabelFont, platform::FontWeight::Medium));
    m_tagLabel->setTextAlignment(Qt::AlignCenter);
    m_tagView->addSubview(m_tagLabel);

    m_blackCover = new platform::View;
    m_imageView->addSubview(m_blackCover);
    // The gradient takes the cover's rectangle as it is when the call runs. Here the view has not
    // been given a size yet, so adding the gradient at once would build it for the wrong area.
    platform::MainQueue::after(
        kCardGradientDelay, platform::guarded(this, [this] {
            addGradientLayerWithFrame(m_blackCover, QRectF(m_blackCover->rect()), 1, Qt::transparent,
                                      OVRINThemeManagerzqv::sharedManager().live.cardShade);
        }),
        this);

    m_titleL = new platform::Label;
    m_titleL->setFont(platform::Fonts::system(live_list_metrics::kHomeLivingCollectionCellTitleLFont, platform::FontWeight::Medium));
    m_titleL->setTextColor(Qt::white);
    m_titleL->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_imageView->addSubview(m_titleL);
    m_timeL = new platform::Label;
    m_timeL->setFont(platform::Fonts::system(live_list_metrics::kHomeLivingCollectionCellTimeLFont));
    m_timeL->setTextColor(Qt::white);
    m_imageView->addSubview(m_timeL);
    m_subscribeB = new platform::Button(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribe")));
    m_subscribeB->setTitleColor(theme.live.tagBroadcast);
    m_subscribeB->setFont(platform::Fonts::system(live_list_metrics::kHomeLivingCollectionCellSubscribeBFont, platform::FontWeight::Medium));
    m_subscribeB->setBackgroundColor(Qt::white, platform::ControlState::Normal);
    m_subscribeB->setCornerRadius(kCardSubscribeRadius);
    m_subscribeB->setClipsToBounds(true);
    m_subscribeB->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_subscribeAction(); });
    m_imageView->addSubview(m_subscribeB);
    // Gives the card a consistent state before a model arrives: live, with the time and the button
    // hidden.
    setType(LivingTagType::LiveNow);
    layoutWithType(LivingTagType::LiveNow, false);
}

// Changes only the tag's look. The time and the button are switched by layoutWithType, so a change
// of kind needs both calls.
void OVRINHomeLivingCollectionCellzqv::setType(LivingTagType type) {
    m_type = type;
    const std::optional<QColor> background = OVRINLivingManagerzqv::ovrin_livingTagBackgourdColorForType(type);
    m_tagView->setBackgroundColor(background.value_or(Qt::transparent));
    m_tagLabel->setText(OVRINLivingManagerzqv::ovrin_livingTagTextForType(type));
    m_tagLabel->setTextColor(OVRINLivingManagerzqv::ovrin_livingTagTextColorForType(type));
    // The tag's width depends on its text, so it has to be measured again.
    setNeedsLayout();
}

void OVRINHomeLivingCollectionCellzqv::layoutWithType(LivingTagType type, bool subscribed) {
    m_type = type;
    m_subscribed = subscribed;
    const bool live = type == LivingTagType::LiveNow;
    m_timeL->setHidden(live);
    // The button only offers a subscription that is not there yet: it shows for a broadcast with
    // subscribed false and in no other case.
    m_subscribeB->setHidden(live || subscribed);
    placeTexts();
}

void OVRINHomeLivingCollectionCellzqv::layoutSubviews() {
    OVRINBaseCollectionViewCellzqv::layoutSubviews();
    m_imageView->setGeometry(contentView()->rect());
    QSize tag = OVRINLivingManagerzqv::ovrin_livingTagSizeForType(m_type);
    // The animation shows only on rooms live now; the text then starts 5 from the tag's edge.
    const int animation = m_type == LivingTagType::LiveNow ? tag.height() : 0;
    const int labelLeft = animation + kCardTextGap;
    // A word longer than the tag's place (in some languages) widens the tag instead of being cut.
    tag.setWidth(std::max(tag.width(), labelLeft + m_tagLabel->intrinsicContentSize().width() + kCardTextGap));
    m_tagView->setGeometry(kCardTagInset, kCardTagInset, tag.width(), tag.height());
    // For a broadcast the side is 0, which makes the animation disappear without hiding the view.
    m_tagImageView->setGeometry(0, 0, animation, animation);
    m_tagLabel->setGeometry(labelLeft, 0, std::max(tag.width() - labelLeft, 0), tag.height());
    placeTexts();
}

void OVRINHomeLivingCollectionCellzqv::placeTexts() {
    const QRect cover = m_imageView->rect();
    m_blackCover->setGeometry(0, int(cover.height() - kCardCoverHeight), cover.width(), int(kCardCoverHeight));
    // A live room has only the title, 12 above the lower edge: in a cover 160 high it starts at
    // 160 - 12 - 18 = 130.
    if (m_type == LivingTagType::LiveNow) {
        m_titleL->setGeometry(kCardInset, cover.height() - kCardInset - kCardTitleHeight, cover.width() - 2 * kCardInset,
                              kCardTitleHeight);
        return;
    }
    // Placed before the texts, because their right limit is read from the button's position.
    m_subscribeB->setGeometry(cover.width() - kCardInset - kCardSubscribeWidth,
                              cover.height() - kCardInset - kCardSubscribeHeight, kCardSubscribeWidth, kCardSubscribeHeight);
    // The texts may use the button's place once it is hidden. In a cover 170 wide the button
    // starts at 83, so the texts end at 71 and are 59 wide; when subscribed they end at 158 and
    // are 146 wide.
    const int textRight = m_subscribed ? cover.width() - kCardInset : m_subscribeB->x() - kCardInset;
    const int timeTop = cover.height() - kCardTimeBottom - kCardTimeHeight;
    // The time sits at the bottom and the title above it: at a height of 160 they start at 137 and
    // 137 - 4 - 18 = 115. Widths are kept from going negative on a cover too narrow for both
    // button and text.
    m_timeL->setGeometry(kCardInset, timeTop, std::max(textRight - kCardInset, 0), kCardTimeHeight);
    m_titleL->setGeometry(kCardInset, timeTop - kCardTitleAboveTime - kCardTitleHeight,
                          std::max(textRight - kCardInset, 0), kCardTitleHeight);
}

void OVRINHomeLivingCollectionCellzqv::setModel(const std::optional<OVRINLivingListModelzqv>& model) {
    m_model = model;
    // With no model the method ends here, leaving the views and the broadcast model as they were.
    if (!model)
        return;
    // With the broadcast gone, the subscribe action has nothing to act on, and a late answer for
    // it no longer matches and leaves this card alone.
    m_broadcastModel.reset();
    m_imageView->setImageUrl(QUrl(model->coverImage)); // none for a record without a cover
    m_titleL->setText(model->title);
    setType(LivingTagType::LiveNow);
    platform::MainQueue::async(platform::guarded(this, [this] { layoutWithType(LivingTagType::LiveNow, false); }));
}

void OVRINHomeLivingCollectionCellzqv::setBroadcastModel(const OVRINLivingBroadcastModelPtr& model) {
    m_broadcastModel = model;
    if (!model)
        return;
    m_model.reset();
    m_imageView->setImageUrl(QUrl(model->coverImage)); // none for a record without a cover
    m_titleL->setText(model->title);
    m_timeL->setText(OVRINLivingListCellzqv::startTimeText(model->liveTime) + QLatin1Char(' ')
                     + NSLocalizedString(QStringLiteral("LaunchGuide_Start")));
    setType(LivingTagType::Broadcast);
    // Read now and captured by value, so the deferred layout uses the state the card was filled
    // with.
    const bool subscribed = model->subscribeFlag;
    platform::MainQueue::async(
        platform::guarded(this, [this, subscribed] { layoutWithType(LivingTagType::Broadcast, subscribed); }));
}

void OVRINHomeLivingCollectionCellzqv::ovrin_subscribeAction() {
    // The local pointer keeps this broadcast alive until the answer and remembers which one was
    // tapped, whatever the card shows by then.
    const OVRINLivingBroadcastModelPtr shown = m_broadcastModel;
    if (!shown)
        return;
    // Asks for the opposite of the present state; the model's flag stays as it is until the
    // callback runs.
    OVRINLivingManagerzqv::subscribeWithId(shown->columnId, !shown->subscribeFlag, platform::guarded(this, [this, shown] {
        shown->subscribeFlag = !shown->subscribeFlag;
        // Posted after the flag has changed, so an observer that reads the same model finds the
        // new state.
        platform::NotificationCenter::defaultCenter().post(kLivingSubscribeStatedChangedNotification);
        // The card may have been given another model meanwhile. The pointers are compared when the
        // layout runs, so that the answer for one broadcast does not alter the button of another.
        platform::MainQueue::async(platform::guarded(this, [this, shown] {
            if (m_broadcastModel == shown)
                layoutWithType(LivingTagType::Broadcast, shown->subscribeFlag);
        }));
    }));
}
