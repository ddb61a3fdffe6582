/*
 * Builds the top of a genius's profile: avatar, nickname, a pill with a badge, three titled counts
 * and a watch button. The views are made and constrained once, in the constructor, which then
 * measures the height they need and sets the frame. After that setModel only fills in values and
 * shows or hides the button. A tap on the button is handed to watchBlock and changes nothing here
 * itself; the selected look follows the model's followFlag.
 */
#include "genius/screens/geniusprofile/OVRINGeniusInfoHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoNavigationView.h"
#include "genius/screens/geniusprofile/ProfileStyle.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {
namespace style = profile_style;
}

OVRINGeniusInfoHeaderViewzqv::OVRINGeniusInfoHeaderViewzqv(QWidget* parent) : platform::View(parent) {
    ovrin_setupViews();
}

// The order of the steps matters, since later views are anchored to earlier ones: the nickname,
// the counts and the button to the avatar, the pill to the nickname. The frame is measured last,
// when the constraints are in place.
void OVRINGeniusInfoHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.themeMainColor);
    // The header starts under the page's own bar, so its distances from the screen's top
    // lose the bar's height.
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(style::kAvatarTop) -
                       ZQHDeviceInfo::safeAreaTopAdapter(style::kBarHeight);

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side as radius turns the square avatar into a circle; clipping cuts the image to
    // it, which matters as the aspect-fill mode lets a non-square photo spill over its bounds.
    m_avatar->setCornerRadius(style::kAvatar / 2);
    m_avatar->setBorder(0.5, Qt::white);
    m_avatar->setClipsToBounds(true);
    ovrin_add(this, m_avatar);
    ovrin_makeLayouts(m_avatar, [this, top](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-style::kAvatarRight);
        make.top().equalTo(this).offset(top);
        make.size().equalTo(QSize(int(style::kAvatar), int(style::kAvatar)));
    });

    m_nickNameL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kNickFont, platform::FontWeight::Semibold),
                                            theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_nickNameL->setObjectName(QStringLiteral("nickNameL"));
    ovrin_add(this, m_nickNameL);
    ovrin_makeLayouts(m_nickNameL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kNickLeft);
        make.top().equalTo(m_avatar).offset(style::kNickTop);
        // The name ends short of the avatar's left edge, so a long one does not run under the
        // picture.
        make.right().equalTo(platform::anchors(m_avatar).left).offset(-style::kNickLeft);
    });

    m_becomeGeniusL = new OVRINLabelzqv;
    m_becomeGeniusL->setObjectName(QStringLiteral("becomeGeniusL"));
    // The badge is laid over the left end of this label, so the left inset has to leave room for
    // it before the text begins.
    m_becomeGeniusL->setU_edgeInset(QMarginsF(style::kPillInsetLeft, 0, style::kPillInsetRight, 0));
    m_becomeGeniusL->setFont(platform::Fonts::system(style::kPillFont));
    m_becomeGeniusL->setTextColor(theme.themeTextColor);
    m_becomeGeniusL->setTextAlignment(Qt::AlignCenter);
    m_becomeGeniusL->setBackgroundColor(style::kPillColor);
    m_becomeGeniusL->setCornerRadius(style::kPillHeight / 2);
    m_becomeGeniusL->setClipsToBounds(true);
    ovrin_add(this, m_becomeGeniusL);
    ovrin_makeLayouts(m_becomeGeniusL, [this](platform::ConstraintMaker& make) {
        // No width is set: the pill takes it from its text and insets, and grows with the number
        // of days.
        make.left().equalTo(m_nickNameL);
        make.top().equalTo(platform::anchors(m_nickNameL).bottom).offset(style::kPillTop);
        make.height().equalTo(style::kPillHeight);
    });
    m_statusImageV = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_genius_status_highlighted_new")));
    m_statusImageV->setObjectName(QStringLiteral("statusImageV"));
    ovrin_add(m_becomeGeniusL, m_statusImageV);
    ovrin_makeLayouts(m_statusImageV, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_becomeGeniusL).offset(style::kBadgeLeft);
        make.centerY().equalTo(m_becomeGeniusL);
        make.size().equalTo(QSize(int(style::kBadge), int(style::kBadge)));
    });

    const QFont countFont = platform::Fonts::system(style::kCountFont);
    QWidget* previous = nullptr;
    // Each column pairs a text key with the member that will hold its value label, so one loop can
    // build them and setModel can still reach each value. The key serves twice, as the title's
    // localized text and as the value label's object name.
    const std::pair<const char*, QPointer<platform::Label>*> columns[] = {
        {"Genius_Fans_Number", &m_fansCountL},
        {"Home_Follows_Number", &m_followersL},
        {"Genius_Publish_Follow_Number", &m_publishOrdersCountL}};
    for (const auto& [key, value] : columns) {
        auto* title = ovrin_createLabelWithText(NSLocalizedString(QLatin1String(key)), countFont, theme.lightTitleColor,
                                                Qt::AlignCenter);
        ovrin_add(this, title);
        ovrin_makeLayouts(title, [this, previous](platform::ConstraintMaker& make) {
            // The first column starts at the header's left edge, each later one at the right edge
            // of the title before it, so the order of the array is the order on screen.
            if (previous)
                make.left().equalTo(platform::anchors(previous).right).offset(style::kCountGap);
            else
                make.left().equalTo(this).offset(style::kCountLeft);
            make.top().equalTo(platform::anchors(m_avatar).bottom).offset(style::kCountsTop);
            // This is a minimum, so a longer translated title widens its column and pushes the
            // following ones to the right instead of being cut.
            make.width().greaterThanOrEqualTo(style::kCountWidth);
            make.height().equalTo(style::kCountHeight);
        });
        auto* label = ovrin_createLabelWithText(QStringLiteral("0"), countFont, theme.themeTextColor, Qt::AlignCenter);
        label->setObjectName(QLatin1String(key));
        ovrin_add(this, label);
        ovrin_makeLayouts(label, [title](platform::ConstraintMaker& make) {
            // The value takes the title's centre and width, which keeps it centred under a title
            // that has grown.
            make.centerX().width().equalTo(title);
            make.top().equalTo(platform::anchors(title).bottom).offset(style::kCountValueGap);
            make.height().equalTo(style::kCountHeight);
        });
        *value = label;
        previous = title;
    }

    m_watchB = genius_profile::makeWatchButton();
    m_watchB->setObjectName(QStringLiteral("watchB"));
    // The handler holds a guarded pointer, which turns null when the header is destroyed; a tap
    // arriving after that, or with no watchBlock set, does nothing.
    QPointer<OVRINGeniusInfoHeaderViewzqv> self(this);
    addEvents(m_watchB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->watchBlock)
            self->watchBlock();
    });
    ovrin_add(this, m_watchB);
    ovrin_makeLayouts(m_watchB, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-style::kWatchRight);
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(style::kWatchTop);
        make.size().equalTo(QSize(int(style::kWatchWidth), int(style::kWatchHeight)));
        // Tying the button to the header's bottom completes the vertical chain from top edge
        // through avatar and button. Without it the constraints would not settle a height for the
        // measurement below.
        make.bottom().equalTo(this).offset(-style::kHeaderBottom);
    });
    // The width is given and the height left open, so the constraints decide it. The frame is set
    // just this once; setModel does not measure again.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt)));
}

// A null model is stored, but the views keep what they showed before, including the button's
// state.
void OVRINGeniusInfoHeaderViewzqv::setModel(const OVRINGeniusInfoModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    genius_texts::loadAvatar(m_avatar, model->profilePhoto);
    m_nickNameL->setText(model->nickname);
    m_becomeGeniusL->setText(
        genius_performance::fillFormat(QStringLiteral("Genius_Become_Genius_Days"), QString::number(model->masterDays)));
    m_watchB->setSelected(model->followFlag);
    m_statusImageV->setImage(platform::Images::named(model->master ? QStringLiteral("ovrin_image_genius_status_highlighted_new")
                                                                   : QStringLiteral("ovrin_image_genius_status_normal_new")));
    m_fansCountL->setText(QString::number(model->fansCount));
    m_followersL->setText(QString::number(model->followPeopleCount));
    m_publishOrdersCountL->setText(QString::number(model->publishOrderCount));
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    // The button is hidden on the user's own profile: user "7" viewing "7" does not see it, while
    // user "7" viewing "8", or nobody signed in, does. The empty check keeps a model without an id
    // from matching a user whose id is empty too. As the value is set on every call with a model,
    // a header given another genius shows the button again.
    m_watchB->setHidden(user && !model->userId.isEmpty() && user->userId == model->userId);
}
