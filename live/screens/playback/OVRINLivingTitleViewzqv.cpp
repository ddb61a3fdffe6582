/*
 * Lays out the teacher block in fixed frames at construction, sizing the name and the link by
 * their text and placing the subscribe button to the right of the wider one. What it shows is read
 * from the record once and not refreshed later. A tap on the link builds the profile address and
 * hands it to the router. A tap on the subscribe button asks for the opposite of the shown state,
 * and the button changes only when the manager calls back.
 */
#include "live/screens/playback/OVRINLivingTitleViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextInput.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QUrl>

// The model may be null: the avatar then gets an empty address with the placeholder image, the
// name is blank and the subscribe button is hidden.
OVRINLivingTitleViewzqv::OVRINLivingTitleViewzqv(const OVRINLivingPlaybackModelPtr& model, QWidget* parent)
    : platform::View(parent), m_model(model) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_teacherAvatarImageView = new platform::ImageView;
    // Half of the 30 by 30 frame, so the clipped picture is a circle.
    m_teacherAvatarImageView->setCornerRadius(15);
    m_teacherAvatarImageView->setClipsToBounds(true);
    m_teacherAvatarImageView->setGeometry(0, 7, 30, 30);
    m_teacherAvatarImageView->setImageUrl(QUrl(m_model ? m_model->liveTeacherAvatar : QString()),
                                          platform::Images::named(QStringLiteral("qzr_avatar_default")));
    addSubview(m_teacherAvatarImageView);
    m_teacherNameLabel = new platform::Label(m_model ? m_model->liveTeacher : QString());
    m_teacherNameLabel->setFont(platform::Fonts::system(live_playback_metrics::kLivingTitleViewTeacherNameLabelFont, platform::FontWeight::Medium));
    m_teacherNameLabel->setTextColor(theme.titleColor);
    const int nameWidth = m_teacherNameLabel->sizeHint().width();
    m_teacherNameLabel->setGeometry(34, 5, nameWidth, 20);
    addSubview(m_teacherNameLabel);
    m_aboutButton = new platform::Button;
    // Any %@ slot in the localized text is emptied, because the name already stands in the label
    // above.
    m_aboutButton->setTitle(NSLocalizedString(QStringLiteral("Living_About_Teacher")).replace(QStringLiteral("%@"), QString())
                            + QStringLiteral(">>"));
    m_aboutButton->setTitleColor(theme.lightTitleColor);
    m_aboutButton->setFont(platform::Fonts::system(live_playback_metrics::kLivingTitleViewAboutButtonFont));
    const int aboutWidth = m_aboutButton->sizeHint().width();
    m_aboutButton->setGeometry(34, 23, aboutWidth, 16);
    m_aboutButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { aboutTeacher(); });
    addSubview(m_aboutButton);
    m_subscribeButton = new platform::Button;
    m_subscribeButton->setTitle(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribe")));
    m_subscribeButton->setTitle(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribed")),
                                platform::ControlState::Selected);
    m_subscribeButton->setTitleColor(theme.themeTextColor);
    m_subscribeButton->setTitleColor(theme.themeTextColor, platform::ControlState::Selected);
    m_subscribeButton->setFont(platform::Fonts::system(live_playback_metrics::kLivingTitleViewSubscribeButtonFont, platform::FontWeight::Medium));
    m_subscribeButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_subscribeButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.subscribedSelected, platform::ControlState::Selected);
    m_subscribeButton->setCornerRadius(4);
    // The selected state doubles as the view's record of the subscription: the tap handler reads
    // it to decide what to ask for.
    m_subscribeButton->setSelected(m_model && m_model->subscribeFlag);
    m_subscribeButton->setHidden(!m_model || m_model->u_status() != 0);
    const int subscribeWidth = m_subscribeButton->sizeHint().width() + 20;
    // Example: with a name 60 wide and a link 90 wide, left is 34 + 90 + 8 = 132. A subscribe
    // width of 70 then makes the view 202 wide, while a hidden button gives the gap of 8 back and
    // leaves 124.
    const int left = 34 + std::max(nameWidth, aboutWidth) + 8;
    m_subscribeButton->setGeometry(left, 10, subscribeWidth, 24);
    m_subscribeButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
        if (m_model)
            ovrin_subscribeRequestWithId(m_model->columnId, !m_subscribeButton->isSelected());
    });
    addSubview(m_subscribeButton);
    resize(m_subscribeButton->isHidden() ? left - 8 : left + subscribeWidth, kHeight);
}

QString OVRINLivingTitleViewzqv::teacherPageAddress() const {
    if (!m_model || m_model->liveTeacher.isEmpty())
        return {};
    return OVRINZegoLiveNavigationView::teacherPageAddress(m_model->liveTeacher);
}

void OVRINLivingTitleViewzqv::aboutTeacher() {
    // The address is handed on as it is: encoding it again would make it no web address
    // the router opens, and the page would get the name encoded twice.
    const QString address = teacherPageAddress();
    // The address is empty without a model or a teacher name, and the tap then does nothing.
    if (!address.isEmpty())
        OVRINRouterzqv::openURLString(address, nullptr);
}

void OVRINLivingTitleViewzqv::ovrin_subscribeRequestWithId(qint64 columnId, bool flag) {
    // The flag is captured by value, so the button ends in the state that was asked for instead of
    // being toggled again.
    OVRINLivingManagerzqv::subscribeWithId(columnId, flag,
                                           platform::guarded(this, [this, flag] { m_subscribeButton->setSelected(flag); }));
}
