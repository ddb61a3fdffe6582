/*
 * Lays out a signed-out landing header: two corner buttons, a title, a column of icon-and-text
 * rows and a card with two large buttons. Taps are turned into route URLs and sent to the router,
 * so the view needs no callbacks from its owner. Constraints place the buttons, title and card,
 * but the rows get fixed frames and the view's own height is added up from the same constants. The
 * constructor does all of this once; after that, a resize settles the layout and rounds the card
 * again.
 */
#include "user/screens/me/OVRINMineUnloginViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/me/MeMetrics.h"

namespace {

// Plain C strings keep the table constexpr; they become QString objects when the rows are built.
// The text member holds a localization key, not the words shown.
struct SellingPoint {
    const char* image;
    const char* text;
};
// The pictures run 1 to 5; the texts come in the order 1, 3, 4, 5, 2.
constexpr SellingPoint kSellingPoints[] = {
    {"ovrin_image_trade_unlogin_item_1", "Trade_Unlogin_Tips_1"},
    {"ovrin_image_trade_unlogin_item_2", "Trade_Unlogin_Tips_3"},
    {"ovrin_image_trade_unlogin_item_3", "Trade_Unlogin_Tips_4"},
    {"ovrin_image_trade_unlogin_item_4", "Trade_Unlogin_Tips_5"},
    {"ovrin_image_trade_unlogin_item_5", "Trade_Unlogin_Tips_2"},
};

// Expects a path with its leading slash, such as "/app/login".
void openMeRoute(const QString& path) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path),
                                  nullptr);
}

// Returns a button without parent, size or position; the caller has to add it and then constrain
// it.
platform::Button* iconButton(const char* image, const char* name, const QString& path) {
    auto* button = new platform::Button;
    button->setObjectName(QLatin1String(name));
    button->setImage(platform::Images::named(QLatin1String(image)), platform::ControlState::Normal);
    // The path is copied into the handler because the tap comes after this call's reference has
    // ended.
    addEvents(button, platform::ControlEvent::TouchUpInside, [path](platform::Button*) { openMeRoute(path); });
    return button;
}

} // namespace

OVRINMineUnloginItemViewzqv::OVRINMineUnloginItemViewzqv(const QString& image, const QString& title, QWidget* parent)
    : platform::View(parent), m_image(image), m_title(title) {
    // Reads m_image and m_title, which the initializer list has already filled.
    ovrin_setupViews();
}

OVRINMineUnloginItemViewzqv* OVRINMineUnloginItemViewzqv::ovrin_itemViewWithImage(const QString& image,
                                                                                const QString& title) {
    return new OVRINMineUnloginItemViewzqv(image, title);
}

void OVRINMineUnloginItemViewzqv::ovrin_setupViews() {
    using namespace me_metrics;
    m_imageView = new platform::ImageView(platform::Images::named(m_image));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_titleLabel = ovrin_createLabelWithText(m_title, platform::Fonts::system(kPointFont),
                                             OVRINThemeManagerzqv::sharedManager().themeTextColor, Qt::AlignLeft);
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPointIcon, kPointIcon));
        make.left().equalTo(this).offset(kPointIconLeft);
        make.centerY().equalTo(this);
    });
    // The text starts 24 + 22 + 20 = 66 points from the left. On the right it may reach no further
    // than 24 points from the edge, so a short text keeps its natural width and a longer one
    // wraps.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_imageView).right).offset(kPointTextGap);
        make.centerY().equalTo(m_imageView);
        make.right().lessThanOrEqualTo(this).offset(-kPointTextRight);
    });
}

OVRINMineUnloginViewzqv::OVRINMineUnloginViewzqv(QWidget* parent) : platform::View(parent) { ovrin_setupViews(); }

// Children are added before their constraints are made, since a constraint needs both views in one
// hierarchy. The frame at the end repeats the card's vertical constraints as a sum, so a change to
// one has to be made in the other.
void OVRINMineUnloginViewzqv::ovrin_setupViews() {
    using namespace me_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // One width serves the rows, the title's wrapping, the two large buttons and the view's own
    // frame.
    const int w = int(qj_shorterSide());
    setBackgroundColor(theme.titleColor);

    m_settingButton = iconButton("ovrin_image_setting_white", "settingButton", QStringLiteral("/app/setting"));
    m_feedbackButton = iconButton("ovrin_image_feedback", "feedbackButton", QStringLiteral("/app/feedback"));
    ovrin_add(this, m_settingButton);
    ovrin_add(this, m_feedbackButton);
    ovrin_makeLayouts(m_settingButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kUnloginButton, kUnloginButton));
        make.right().equalTo(this).offset(-kUnloginButtonRight);
        make.top().equalTo(this).offset(ZQHDeviceInfo::safeAreaTopAdapter(kUnloginButtonTop));
    });
    ovrin_makeLayouts(m_feedbackButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(m_settingButton);
        make.centerY().equalTo(m_settingButton);
        make.right().equalTo(platform::anchors(m_settingButton).left).offset(-kUnloginButtonGap);
    });

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Mine_Unlogin_Become_Trader")),
                                             platform::Fonts::bold(kUnloginTitleFont), theme.themeTextColor, Qt::AlignLeft);
    m_titleLabel->setNumberOfLines(0);
    // Wrapping needs a width before layout has run; this one matches the two side constraints
    // below, for example 375 - 2 * 25 = 325.
    m_titleLabel->setPreferredMaxLayoutWidth(w - 2 * kUnloginTitleSide);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kUnloginTitleSide);
        make.right().equalTo(this).offset(-kUnloginTitleSide);
        make.top().equalTo(platform::anchors(m_settingButton).bottom).offset(kUnloginTitleGap);
    });

    // The points stand at fixed places, whatever the title's height.
    const int pointsTop = int(ZQHDeviceInfo::safeAreaTopAdapter(kPointsTop));
    int index = 0;
    for (const SellingPoint& point : kSellingPoints) {
        auto* item = OVRINMineUnloginItemViewzqv::ovrin_itemViewWithImage(QLatin1String(point.image),
                                                                          NSLocalizedString(QLatin1String(point.text)));
        ovrin_add(this, item);
        // With pointsTop at 125 the rows begin at 125, 183, 241, 299 and 357. They get no
        // constraints to this view, so a later resize of the view does not by itself change their
        // width of w - 40.
        item->setFrame(QRect(0, pointsTop + kPointHeight * index, w - kPointsSide, kPointHeight));
        m_items.append(item);
        ++index;
    }
    // The index now equals the number of rows: 125 + 58 * 5 = 415.
    const int pointsBottom = pointsTop + kPointHeight * index;

    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("loginCard"));
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_container);
    m_loginButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Login_Now")));
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    addEvents(m_loginButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { openMeRoute(QStringLiteral("/app/login")); });
    m_registerButton =
        createButtonWithText(NSLocalizedString(QStringLiteral("To_Register")), theme.titleColor,
                             platform::Fonts::system(me_metrics::kMineUnloginViewRegisterButtonFont, platform::FontWeight::Medium),
                             [](platform::Button*) { openMeRoute(QStringLiteral("/app/login/register")); });
    m_registerButton->setObjectName(QStringLiteral("registerButton"));
    m_registerButton->setBackgroundColor(Qt::transparent);
    makeBorder(m_registerButton, theme.titleColor, 1, 4);
    m_registerButton->setClipsToBounds(true);
    ovrin_add(m_container, m_loginButton);
    ovrin_add(m_container, m_registerButton);

    ovrin_makeLayouts(m_container, [this, pointsBottom](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(pointsBottom + kCardGap);
        make.bottom().equalTo(this);
    });
    ovrin_makeLayouts(m_loginButton, [this, w](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(m_container).offset(kLoginTop);
        make.size().equalTo(QSize(w - kLoginSide, kLoginHeight));
    });
    ovrin_makeLayouts(m_registerButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.size().equalTo(m_loginButton);
        make.top().equalTo(platform::anchors(m_loginButton).bottom).offset(kRegisterGap);
        // Closes the chain from the card's top through both buttons to its bottom: 30 + 46 + 20 +
        // 46 + 25 = 167 points.
        make.bottom().equalTo(m_container).offset(-kCardBottom);
    });
    // Continuing with 415, the height is 415 + 20 + 167 = 602 points. This comes last so that a
    // resize it triggers finds m_container in place.
    setFrame(QRect(0, 0, w, pointsBottom + kCardGap + kLoginTop + kLoginHeight + kRegisterGap + kLoginHeight + kCardBottom));
}

void OVRINMineUnloginViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // Layout is settled first so that the rounding works with the card's new size rather than the
    // one before the resize.
    layoutIfNeeded();
    qj_addRoundedCorners(m_container, platform::Corner::Top, QSizeF(me_metrics::kCardCorner, me_metrics::kCardCorner));
}
