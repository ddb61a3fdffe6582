/*
 * Builds the bar's views once, then places them by hand from the measured size of their texts.
 * Later changes arrive through setModel, setRoomUserCount and updateLikeNum, which write new texts
 * and ask for a layout, so that layoutSubviews measures again. capsuleLayout is the single source
 * of the capsule's numbers: the plain layout uses it, and so does the follow animation for its
 * target, so both end on the same frames. m_followed selects the layout, and m_animatingFollow
 * keeps the layout pass off the two frames in motion.
 */
#include "live/screens/room/OVRINZegoLiveNavigationView.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Animator.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"

using namespace live_room_m;

namespace {

// The likes in full, grouped: each like booked shows (1,242 where a shortened 1.2k stood
// still through eight likes).
QString likesText(qint64 likes) { return CommonKit::number2SeparatorWithNumber(likes); }

// The label comes back without a parent, so the caller has to add it to a view. Cutting the tail
// goes with the width caps in capsuleLayout: a name longer than its cap ends in an ellipsis
// instead of pushing the follow button away.
platform::Label* hostBarLabel(const QFont& font) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(Qt::white);
    label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    return label;
}

} // namespace

OVRINZegoLiveNavigationView::OVRINZegoLiveNavigationView(OVRINLivingPlaybackModelPtr model) : m_model(std::move(model)) {
    setupViews();
}

QString OVRINZegoLiveNavigationView::teacherPageAddress(const QString& teacher) {
    // The page address encodes the name itself; the address is not encoded again, which
    // would turn it into something no browser opens.
    return OVRINH5Url::ovrin_liveTeacherDetailUrl(teacher);
}

void OVRINZegoLiveNavigationView::setupViews() {
    setGeometry(0, 0, int(qj_shorterSide()), kNavHeight);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    m_backButton = new platform::Button;
    m_backButton->setImage(
        qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back_space_none")), Qt::white));
    // The navigation controller is looked up at the moment of the tap, so the bar keeps no pointer
    // to it; without one the tap does nothing.
    m_backButton->addAction(platform::ControlEvent::TouchUpInside, [] {
        if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
            nav->popViewController(true);
    });
    addSubview(m_backButton);

    m_hosterInfoView = new platform::View;
    m_hosterInfoView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.hostInfo);
    m_hosterInfoView->setCornerRadius(kCapsuleRadius);
    auto* tap = new platform::TapGestureRecognizer(m_hosterInfoView);
    // With this as the context object, Qt drops the connection when the bar is destroyed.
    connect(tap, &platform::GestureRecognizer::action, this, [this] { gotoTeacherPage(); });
    addSubview(m_hosterInfoView);

    m_hosterAvatarImageView = new platform::ImageView;
    m_hosterAvatarImageView->setCornerRadius(kAvatarRadius);
    m_hosterAvatarImageView->setClipsToBounds(true);
    m_hosterAvatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_hosterInfoView->addSubview(m_hosterAvatarImageView);

    m_hosterNicknameLabel = hostBarLabel(platform::Fonts::system(live_room_m::kZegoLiveNavigationViewHosterNicknameLabelFont, platform::FontWeight::Semibold));
    m_hosterInfoView->addSubview(m_hosterNicknameLabel);

    m_likeImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_zego_like")));
    m_hosterInfoView->addSubview(m_likeImageView);
    m_likeNumTextLabel = hostBarLabel(platform::Fonts::system(live_room_m::kZegoLiveNavigationViewLikeNumTextLabelFont));
    m_hosterInfoView->addSubview(m_likeNumTextLabel);

    m_followButton = new platform::Button;
    m_followButton->setTitle(QStringLiteral("%1%2").arg(QStringLiteral("+ "), NSLocalizedString(QStringLiteral("Genius_Info_FocusOn"))));
    m_followButton->setTitleColor(theme.titleColor);
    m_followButton->setFont(platform::Fonts::system(live_room_m::kZegoLiveNavigationViewFollowButtonFont, platform::FontWeight::Medium));
    m_followButton->setCornerRadius(kFollowRadius);
    m_followButton->setClipsToBounds(true);
    m_followButton->setBackgroundImage(qj_imageWithPureColor(theme.live.accentLime));
    // followBlock is read at each tap, not copied here, so the room can set or replace it after
    // the bar is built. The test matters because calling an empty std::function throws.
    m_followButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (followBlock)
            followBlock();
    });
    // The width is measured once, so title and font must be set before this point. It is kept in a
    // member because the button's own width becomes zero while following and could not be read
    // back from it. A title set later would need a new measurement.
    m_followButton->sizeToFit();
    m_followButtonRealWidth = m_followButton->width() + kFollowExtraWidth;
    m_hosterInfoView->addSubview(m_followButton);

    m_peopleImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_zego_people")));
    addSubview(m_peopleImageView);
    m_peopleNumTextLabel = hostBarLabel(platform::Fonts::bold(live_room_m::kZegoLiveNavigationViewPeopleNumTextLabelFont));
    addSubview(m_peopleNumTextLabel);

    m_shareButton = new platform::Button;
    m_shareButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_zego_share")));
    m_shareButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (shareBlock)
            shareBlock();
    });
    addSubview(m_shareButton);

    // The first record is written straight into the labels, without setModel, so nothing animates
    // on opening.
    if (m_model) {
        m_hosterNicknameLabel->setText(m_model->liveTeacher);
        m_likeNumTextLabel->setText(likesText(m_model->repeatableSupportCount));
        loadAvatar();
    }

    // Without a record this is false and the button keeps its full width. For a teacher already
    // followed, the first layout gives the button zero width.
    m_followed = m_model && m_model->subscribeFlag;
}

// Limits the natural size to the range 0 to maxWidth, with the height only kept from going
// negative. With a maxWidth of 100, a text of 140 gets 100 and one of 60 keeps 60. The lower bound
// covers an invalid QSize, whose sides are -1.
QSize OVRINZegoLiveNavigationView::labelSize(const platform::Label* label, int maxWidth) {
    const QSize fits = label->intrinsicContentSize();
    return QSize(std::min(std::max(fits.width(), 0), maxWidth), std::max(fits.height(), 0));
}

// Works from left to right in the capsule's own coordinates and moves no view, so it can be asked
// for a state that is not shown yet. It reads the labels' current texts, which therefore have to
// be set first.
OVRINZegoLiveNavigationView::CapsuleLayout OVRINZegoLiveNavigationView::capsuleLayout(bool followed) const {
    CapsuleLayout layout;
    const QSize name = labelSize(m_hosterNicknameLabel, kNameMaxWidth);
    const QSize like = labelSize(m_likeNumTextLabel, kLikeMaxWidth);
    const int textLeft = kAvatarLeft + kAvatar + kNameGap;
    layout.name = QRect(textLeft, kNameTop, name.width(), kNameHeight);
    // QRect::right() and bottom() name the last pixel inside, one less than the true edge, hence
    // the + 1 here and below. A rectangle at 40 with width 50 has right() 89, and the next item
    // counts from 90.
    layout.likeIcon = QRect(textLeft, layout.name.bottom() + 1 + kLikeTop, kLikeIcon, kLikeIcon);
    const int likeLeft = layout.likeIcon.right() + 1 + kLikeGap;
    layout.likeText = QRect(likeLeft, layout.likeIcon.center().y() - like.height() / 2, like.width(), like.height());
    // The follow button starts 6 after whichever of the name and the like count ends further.
    const int followLeft = std::max(layout.name.right() + 1, layout.likeText.right() + 1) + kFollowGap;
    // While following, only the button's width drops out; the gap before it and the margin after
    // it stay. If followLeft is 120, the button 60 and the margin 8, the capsule is 188 wide
    // before following and 128 after.
    const int followWidth = followed ? 0 : int(m_followButtonRealWidth);
    layout.follow = QRect(followLeft, (kCapsuleHeight - kFollowHeight) / 2, followWidth, kFollowHeight);
    layout.width = followLeft + followWidth + kFollowRight;
    return layout;
}

void OVRINZegoLiveNavigationView::layoutSubviews() {
    platform::View::layoutSubviews();
    const int centreY = height() / 2;
    m_backButton->setGeometry(kNavBackLeft, centreY - kNavBack / 2, kNavBack, kNavBack);
    const CapsuleLayout layout = capsuleLayout(m_followed);
    // During the follow animation these two frames belong to the animator. A new like count can
    // trigger a layout in the middle of it, and setting the frames here would make the capsule
    // jump to its end state.
    if (!m_animatingFollow) {
        m_hosterInfoView->setGeometry(kNavBackLeft + kNavBack, centreY - kCapsuleHeight / 2, layout.width,
                                      kCapsuleHeight);
        m_followButton->setGeometry(layout.follow);
    }
    // From here to the like count, positions are relative to the capsule, so they do not use
    // centreY, which belongs to the bar.
    m_hosterAvatarImageView->setGeometry(kAvatarLeft, (kCapsuleHeight - kAvatar) / 2, kAvatar, kAvatar);
    m_hosterNicknameLabel->setGeometry(layout.name);
    m_likeImageView->setGeometry(layout.likeIcon);
    m_likeNumTextLabel->setGeometry(layout.likeText);
    m_shareButton->setGeometry(width() - kShareRight - kShare, centreY - kShare / 2, kShare, kShare);
    // The right side is placed from the edge inwards: share button, then count, then icon. The
    // count's right edge is fixed, so when its text grows from 20 to 30 wide, the icon moves 10 to
    // the left.
    const QSize people = m_peopleNumTextLabel->intrinsicContentSize();
    const int peopleRight = m_shareButton->x() - kPeopleGap;
    m_peopleNumTextLabel->setGeometry(peopleRight - std::max(people.width(), 0), centreY - people.height() / 2,
                                      std::max(people.width(), 0), people.height());
    m_peopleImageView->setGeometry(m_peopleNumTextLabel->x() - kPeopleIconGap - kPeopleIcon, centreY - kPeopleIcon / 2,
                                   kPeopleIcon, kPeopleIcon);
}

// An empty address leaves the picture already shown in place.
void OVRINZegoLiveNavigationView::loadAvatar() {
    if (!m_model || m_model->liveTeacherAvatar.isEmpty())
        return;
    m_hosterAvatarImageView->setImageUrl(QUrl(m_model->liveTeacherAvatar));
}

void OVRINZegoLiveNavigationView::setModel(const OVRINLivingPlaybackModelPtr& model) {
    // The old flag has to be read before m_model is replaced, or there would be nothing to compare
    // with. Having no earlier record counts as not following.
    const bool before = m_model && m_model->subscribeFlag;
    const bool changed = model && model->subscribeFlag != before;
    m_model = model;
    if (!model)
        return;
    loadAvatar();
    m_hosterNicknameLabel->setText(model->liveTeacher);
    m_likeNumTextLabel->setText(likesText(model->repeatableSupportCount));
    setNeedsLayout();
    // Comes after the new texts are set, because the animation's target width is measured from
    // them.
    if (changed)
        adjustUIWhenFollowed(model->subscribeFlag);
}

void OVRINZegoLiveNavigationView::setRoomUserCount(qint64 count) {
    m_roomUserCount = count;
    m_peopleNumTextLabel->setText(CommonKit::number2SeparatorWithNumber(count));
    setNeedsLayout();
}

void OVRINZegoLiveNavigationView::updateLikeNum() {
    // Without a record the old text stays. The layout is asked for because a longer count, such as
    // 999 becoming 1,000, can widen the capsule and shift the follow button.
    if (m_model)
        m_likeNumTextLabel->setText(likesText(m_model->repeatableSupportCount));
    setNeedsLayout();
}

// m_followed changes at once, before the animation ends, so a layout pass in between already works
// with the final state.
void OVRINZegoLiveNavigationView::adjustUIWhenFollowed(bool followed) {
    m_followed = followed;
    m_followButton->setHidden(followed);
    const CapsuleLayout layout = capsuleLayout(followed);
    // Only the width changes, so the capsule's left edge stays where it is and the right edge
    // moves.
    QRect capsule = m_hosterInfoView->geometry();
    capsule.setWidth(layout.width);
    m_animatingFollow = true;
    platform::Animator::with(int(kFollowAnimation.count()))
        .frame(m_hosterInfoView, capsule)
        .frame(m_followButton, layout.follow)
        .completion(platform::guarded(this, [this](bool) {
            // The flag is cleared before the layout is asked for; otherwise that pass would skip
            // the capsule again. This pass also picks up texts that changed during the animation.
            m_animatingFollow = false;
            setNeedsLayout();
        }))
        .start();
}

void OVRINZegoLiveNavigationView::gotoTeacherPage() {
    if (!m_model || m_model->liveTeacher.isEmpty())
        return;
    OVRINRouterzqv::openURLString(teacherPageAddress(m_model->liveTeacher), nullptr);
}
