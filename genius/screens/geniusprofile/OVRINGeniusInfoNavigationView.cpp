/*
 * Builds the bar once, at construction, with fixed frames instead of constraints; afterwards only
 * its state changes. setModel puts the genius's photo and watch state in, and handle, fed with the
 * page's scroll offset, switches the small avatar and the watch button between visible and
 * transparent. Taps on share and watch go out through shareBlock and watchBlock, and the bar does
 * not change its own watch state on a tap, so the page has to set it. The back button is dealt
 * with here.
 */
#include "genius/screens/geniusprofile/OVRINGeniusInfoNavigationView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/geniusprofile/ProfileStyle.h"
#include "platform/ui/controller/NavigationController.h"
#include "foundation/util/UIImage+TintColor.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"

namespace {
namespace style = profile_style;
}

namespace genius_profile {

// Both looks are stored in the button at once, so a single setSelected call swaps title and
// background together. The corner radius is half of style::kWatchHeight, which gives round ends
// only if the caller's frame has that height. The button comes back without frame, parent or
// action; the caller supplies these.
platform::Button* makeWatchButton() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(QStringLiteral("+") + NSLocalizedString(QStringLiteral("Genius_Info_FocusOn")), platform::ControlState::Normal);
    button->setTitle(NSLocalizedString(QStringLiteral("Genius_Info_Focused")), platform::ControlState::Selected);
    button->setFont(platform::Fonts::system(style::kWatchFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.titleColor, platform::ControlState::Normal);
    button->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(theme.lightTitleColor), platform::ControlState::Selected);
    button->setCornerRadius(style::kWatchHeight / 2);
    button->setClipsToBounds(true);
    return button;
}

} // namespace genius_profile

OVRINGeniusInfoNavigationView::OVRINGeniusInfoNavigationView(QWidget* parent) : platform::View(parent) { setupViews(); }

void OVRINGeniusInfoNavigationView::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    // The page reads this height to size the bar and to start the pager below it, so it has to be
    // set before the constructor returns.
    setFrame(QRect(0, 0, width, int(ZQHDeviceInfo::safeAreaTopAdapter(style::kBarHeight))));
    setBackgroundColor(theme.themeMainColor);
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(style::kBackTop);
    // The centre line of the back button; avatar, share and watch subtract half their own height
    // from it, so all four line up.
    const double middle = top + style::kBackHeight / 2;

    m_backButton = new platform::Button;
    m_backButton->setObjectName(QStringLiteral("backButton"));
    // Light on the bar's dark main colour.
    m_backButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")),
                                                   theme.backgroundColor));
    m_backButton->setFrame(QRect(0, int(top), int(style::kBackWidth), int(style::kBackHeight)));
    // The taps hold a guarded pointer, so a tap handled after the bar is destroyed does nothing.
    QPointer<OVRINGeniusInfoNavigationView> self(this);
    addEvents(m_backButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_backAction();
    });
    addSubview(m_backButton);

    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setObjectName(QStringLiteral("avatarImageView"));
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setFrame(QRect(int(style::kBackWidth + style::kBarAvatarGap), int(middle - style::kBarAvatar / 2),
                                      int(style::kBarAvatar), int(style::kBarAvatar)));
    m_avatarImageView->setCornerRadius(style::kBarAvatar / 2);
    m_avatarImageView->setBorder(0.5, theme.backgroundColor);
    m_avatarImageView->setClipsToBounds(true);
    m_avatarImageView->setAlpha(0);
    addSubview(m_avatarImageView);

    m_shareButton = new platform::Button;
    m_shareButton->setObjectName(QStringLiteral("shareButton"));
    m_shareButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_genius_share")));
    m_shareButton->setFrame(QRect(int(width - style::kShareRight - style::kShare), int(middle - style::kShare / 2),
                                  int(style::kShare), int(style::kShare)));
    addEvents(m_shareButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->shareBlock)
            self->shareBlock();
    });
    addSubview(m_shareButton);

    // Placed from the share button's left edge, so the share button must have its frame by now.
    m_watchButton = genius_profile::makeWatchButton();
    m_watchButton->setObjectName(QStringLiteral("watchButton"));
    m_watchButton->setFrame(QRect(int(m_shareButton->frame().left() - style::kShareRight - style::kWatchWidth),
                                  int(middle - style::kWatchHeight / 2), int(style::kWatchWidth), int(style::kWatchHeight)));
    m_watchButton->setAlpha(0);
    addEvents(m_watchButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->watchBlock)
            self->watchBlock();
    });
    addSubview(m_watchButton);
}

// A null model is stored, but the photo and watch state already shown stay as they were.
void OVRINGeniusInfoNavigationView::setModel(const OVRINGeniusInfoModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    genius_texts::loadAvatar(m_avatarImageView, model->profilePhoto);
    m_watchButton->setSelected(model->followFlag);
}

// Both limits are exclusive: at 56 the avatar is still transparent, at 57 it shows alone, and at
// 105 the watch button shows too. Scrolling back reverses this, since each call sets both alphas
// afresh.
void OVRINGeniusInfoNavigationView::handle(double offset) {
    m_avatarImageView->setAlpha(offset > style::kAvatarShownAfter ? 1 : 0);
    m_watchButton->setAlpha(offset > style::kWatchShownAfter ? 1 : 0);
}

// Pops whatever navigation controller is current, not one reached through weakVC; without one the
// tap has no effect.
void OVRINGeniusInfoNavigationView::ovrin_backAction() {
    if (platform::NavigationController* navigation = CommonKit::currentNavigationViewController())
        navigation->popViewController(true);
}
