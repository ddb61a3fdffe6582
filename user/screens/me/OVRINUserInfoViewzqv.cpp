/*
 * Shows the signed-in user's avatar, nickname, badge and two buttons, and keeps them current. User
 * changes arrive by notification and are read afresh from the session manager; unread counts
 * arrive through the manager's delegate call; the account manager is set from outside. Taps go out
 * through one stored callback, except on the badge, which opens its page through the router
 * itself. The id of the last opened account manager is kept in user defaults and decides whether
 * that button's dot shows.
 */
#include "user/screens/me/OVRINUserInfoViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Common.h"
#include "user/screens/me/MeMetrics.h"
#include "user/screens/me/ReminderDot.h"
#include "user/core/session/OVRINUserManagerzqv.h"

OVRINUserInfoVipViewzqv::OVRINUserInfoVipViewzqv(QWidget* parent) : platform::View(parent) { ovrin_setupViews(); }

void OVRINUserInfoVipViewzqv::ovrin_setupViews() {
    using namespace me_metrics;
    setObjectName(QStringLiteral("vipBadge"));
    setBackgroundColor(kVipBadgeFill);
    setCorner(this, kBadgeCorner);
    m_vipImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_vip_false")));
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(kBadgeFont));
    m_titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(this, m_vipImageView);
    ovrin_add(this, m_titleLabel);
    // The icon's insets set the badge's height: 2 + 12 + 2 = 16 points, twice the corner radius of
    // 8, which makes the ends half circles.
    ovrin_makeLayouts(m_vipImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kBadgeIcon, kBadgeIcon));
        make.left().equalTo(this).offset(kBadgeIconLeft);
        make.top().equalTo(this).offset(kBadgeIconInset);
        make.bottom().equalTo(this).offset(-kBadgeIconInset);
    });
    // The side constraints set the badge's width: 5 + 12 + 2 + text + 5, or the text plus 24
    // points.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_vipImageView).right).offset(kBadgeTextGap);
        make.centerY().equalTo(this);
        make.right().equalTo(this).offset(-kBadgeTextRight);
    });
    // Gives the label its text and colour before the first setVip, in step with m_vip starting
    // false.
    ovrin_normalStyle();
}

void OVRINUserInfoVipViewzqv::setVip(bool vip) {
    m_vip = vip;
    if (vip)
        ovrin_vipStyle();
    else
        ovrin_normalStyle();
}

void OVRINUserInfoVipViewzqv::ovrin_vipStyle() {
    m_vipImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_vip_true")));
    // The ">" is appended in code, so a translation that ends in one would show it twice.
    m_titleLabel->setText(NSLocalizedString(QStringLiteral("Vip_Already_For_Ovrin")) + QStringLiteral(">"));
    m_titleLabel->setTextColor(me_metrics::kVipOnText);
}

void OVRINUserInfoVipViewzqv::ovrin_normalStyle() {
    m_vipImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_vip_false")));
    m_titleLabel->setText(NSLocalizedString(QStringLiteral("Vip_Deposit_Enjoy_For_Ovrin")) + QStringLiteral(">"));
    m_titleLabel->setTextColor(me_metrics::kVipOffText);
}

OVRINUserInfoViewzqv::OVRINUserInfoViewzqv(QWidget* parent) : platform::View(parent) {
    setFrame(QRect(0, 0, int(qj_shorterSide()), me_metrics::kHeaderHeight));
    setupViews();
}

OVRINUserInfoViewzqv::~OVRINUserInfoViewzqv() {
    // The notification centre and the session manager are shared objects that were given this
    // view; without these two calls they could call into a destroyed header.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINUserManagerzqv::sharedManager().removeDelegate(this);
}

void OVRINUserInfoViewzqv::setupViews() {
    using namespace me_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("userInfoHeader"));
    setBackgroundColor(kDarkHeader);

    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setObjectName(QStringLiteral("avatar"));
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setClipsToBounds(true);
    m_nameLabel = new platform::Label;
    m_nameLabel->setObjectName(QStringLiteral("nickname"));
    m_nameLabel->setFont(platform::Fonts::system(kNameFont, platform::FontWeight::Semibold));
    m_nameLabel->setTextColor(theme.themeTextColor);
    m_nameLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_vipView = new OVRINUserInfoVipViewzqv;
    m_msgButton = new platform::Button;
    m_msgButton->setObjectName(QStringLiteral("messageButton"));
    m_msgButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_message")));
    m_serviceButton = new platform::Button;
    m_serviceButton->setObjectName(QStringLiteral("agentButton"));
    m_serviceButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_service_nav")));
    m_serviceButton->setHidden(true);
    for (QWidget* view : {static_cast<QWidget*>(m_avatarImageView), static_cast<QWidget*>(m_nameLabel),
                          static_cast<QWidget*>(m_vipView), static_cast<QWidget*>(m_msgButton),
                          static_cast<QWidget*>(m_serviceButton)})
        ovrin_add(this, view);

    ovrin_makeLayouts(m_avatarImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kAvatar, kAvatar));
        make.top().equalTo(this).offset(kAvatarTop);
        make.left().equalTo(this).offset(kAvatarLeft);
    });
    ovrin_makeLayouts(m_msgButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kHeaderButton, kHeaderButton));
        make.right().equalTo(this).offset(-kHeaderButtonRight);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(m_serviceButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(m_msgButton);
        make.right().equalTo(platform::anchors(m_msgButton).left).offset(-kHeaderButtonGap);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatarImageView).right).offset(kNameGap);
        make.top().equalTo(m_avatarImageView).offset(kNameTop);
        make.height().equalTo(kNameHeight);
        // The limit follows the account-manager button even while that is hidden: 20 + 22 + 20 +
        // 22 + 10 = 94 points from the right edge. The room for the nickname therefore stays the
        // same when the button appears.
        make.right().lessThanOrEqualTo(platform::anchors(m_serviceButton).left).offset(-kNameGap);
    });
    // The name ends at 12 + 1 + 19 = 32, so the badge runs from 36 to 52, level with the avatar's
    // bottom at 12 + 40.
    ovrin_makeLayouts(m_vipView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(kBadgeGap);
    });

    ::addAction(m_avatarImageView, [this] { tellAction(Action::UserInfo); });
    ::addAction(m_nameLabel, [this] { tellAction(Action::UserInfo); });
    ::addAction(m_vipView, [] {
        OVRINRouterzqv::openURLString(OVRINH5Url::vipUrl(), OVRINRouterzqv::currentViewController());
    });
    addEvents(m_msgButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { tellAction(Action::Message); });
    addEvents(m_serviceButton, platform::ControlEvent::TouchUpInside,
              [this](platform::Button*) { ovrin_onServiceButtonAction(); });

    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserInfoChangeNotification, [this](const platform::Notification&) { ovrin_handleUserInfoChanged(); });
    OVRINUserManagerzqv::sharedManager().addDelegate(this);
    // The notification reports later changes, so the present user is filled in by hand here. This
    // touches neither dot, which is why it can precede their creation; setUserAgentInfo and the
    // unread count do use them.
    ovrin_handleUserInfoChanged();
    m_msgDot = me_dots::addCornerDot(m_msgButton);
    m_serviceDot = me_dots::addCornerDot(m_serviceButton);
}

void OVRINUserInfoViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // Half of 40 gives a radius of 20, a full circle; it cuts the picture because setupViews
    // turned clipping on.
    m_avatarImageView->setCornerRadius(me_metrics::kAvatar / 2.0);
}

// Taps reported here do nothing until a block has been installed.
void OVRINUserInfoViewzqv::tellAction(Action action) {
    if (m_onActionTapBlock)
        m_onActionTapBlock(action);
}

void OVRINUserInfoViewzqv::ovrin_handleUserInfoChanged() {
    ovrin_updateUserInfoModel(OVRINUserManagerzqv::sharedManager().user().get());
}

// Accepts null. The pointer is used only during the call and is not stored.
void OVRINUserInfoViewzqv::ovrin_updateUserInfoModel(const OVRINUserModelzqv* user) {
    const QImage placeholder = platform::Images::named(QStringLiteral("qzr_avatar_default"));
    // A missing user and a user without a photo both end as an empty string and get the default
    // picture.
    const QString photo = user ? user->profilePhoto : QString();
    if (photo.isEmpty())
        m_avatarImageView->setImage(placeholder);
    else
        m_avatarImageView->setImageUrl(QUrl(photo), placeholder);
    // Without a nickname the label and the badge keep what they last showed; only the avatar has
    // been updated.
    if (!user || user->nickname.isEmpty())
        return;
    m_nameLabel->setText(user->nickname);
    // A trial is enough: vip false with u_trail() true still gives the VIP style.
    m_vipView->setVip(user->vip || user->u_trail());
}

QString OVRINUserInfoViewzqv::userAgentIdKey() { return appendUserID(kUserAgentIdKey); }

void OVRINUserInfoViewzqv::setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info) {
    m_userAgentInfo = info;
    if (!info) {
        m_serviceButton->setHidden(true);
        m_serviceDot->setHidden(true);
        return;
    }
    m_serviceButton->setHidden(false);
    const QString opened = platform::UserDefaults::standard().object(userAgentIdKey()).toString();
    // With "12" stored, agent id "12" hides the dot and "15" shows it. An empty stored value
    // counts as not opened, even against an empty id.
    m_serviceDot->setHidden(!opened.isEmpty() && opened == info->agentId);
}

// The id is saved before the action is told, so a setUserAgentInfo call made in response already
// compares against it and leaves the dot hidden.
void OVRINUserInfoViewzqv::ovrin_onServiceButtonAction() {
    if (m_userAgentInfo) {
        auto& defaults = platform::UserDefaults::standard();
        defaults.set(userAgentIdKey(), m_userAgentInfo->agentId);
        defaults.synchronize();
    }
    // Hidden directly, since the stored id is not compared again until the next setUserAgentInfo.
    m_serviceDot->setHidden(true);
    tellAction(Action::Agent);
}

void OVRINUserInfoViewzqv::ovrin_userManagerOnUnReadMessageCountChanged() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    // The three counts share one dot: 0 + 2 + 0 shows it, and it goes when the sum is zero.
    const qint64 unread = session.unReadMessageCount() + session.unReadNoticeCount() + session.unReadImMessageCount();
    m_msgDot->setHidden(unread == 0);
}
