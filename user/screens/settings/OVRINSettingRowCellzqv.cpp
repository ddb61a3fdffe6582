/*
 * Provides what the settings-style pages share: label colouring, the large page title, two ways to
 * open another page, and the row cells. The cells create their extra views once in
 * ovrin_onInitViews and place them in layoutSubviews, because the positions depend on the title's
 * geometry. The sign-out cell builds on the plain row: it runs the base step first in both
 * methods, then adds its line and icon and moves the title. Pages set text, dot and arrow from
 * outside.
 */
#include "user/screens/settings/OVRINSettingRowCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AutoLayout.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QFontMetrics>
#include <QLabel>

using namespace settings_page_metrics;

// Works on a copy of the label's palette and changes the one role QLabel draws its text with, so
// the other colours stay as they were.
void settings_rows::setLabelColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The label is pinned to the head's top and bottom, so the head's height follows from the text,
// including a title that needs more height. The view is returned without a parent, for the caller
// to place.
platform::View* settings_rows::makeHeadView(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    auto* head = new platform::View;
    head->setObjectName(QStringLiteral("pageHead"));
    head->setBackgroundColor(theme.backgroundColor);
    auto* label = new platform::Label(title);
    label->setObjectName(QStringLiteral("pageTitle"));
    label->setFont(platform::Fonts::bold(kHeadFont));
    label->setTextColor(theme.titleColor);
    ovrin_add(head, label);
    ovrin_makeLayouts(label, [head, w](platform::ConstraintMaker& make) {
        make.left().equalTo(head).offset(kHeadSide);
        make.width().equalTo(w - 2 * kHeadSide);
        make.top().equalTo(head).offset(kHeadTop);
        make.bottom().equalTo(head).offset(-kHeadBottom);
    });
    // The frame is computed here from the constraints, at the full width w, so the view has its
    // final size before it is handed out.
    head->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(head, w, std::nullopt)));
    return head;
}

void settings_rows::openPath(const QString& path, platform::ViewController* from) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path), from);
}

// Returns false as well when from is null or is not inside a navigation controller. The page is
// created before that check, and the smart pointer destroys it again if it can't be pushed.
bool settings_rows::pushRegistered(const QString& className, platform::ViewController* from) {
    auto page = platform::TypeRegistry::shared().create<platform::ViewController>(className);
    platform::NavigationController* nav = from ? from->navigationController() : nullptr;
    if (!page || !nav)
        return false;
    page->setHidesBottomBarWhenPushed(true);
    // release() gives up ownership in the same expression that hands the page to the navigation
    // stack's pointer type, so it has one owner throughout.
    nav->pushViewController(platform::ViewController::Ptr(page.release()), true);
    return true;
}

OVRINSettingRowCellzqv::OVRINSettingRowCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINSettingRowCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    textLabel()->setFont(platform::Fonts::system(kTitleFont));
    settings_rows::setLabelColor(textLabel(), theme.titleColor);
    detailTextLabel()->setFont(platform::Fonts::system(kValueFont));
    settings_rows::setLabelColor(detailTextLabel(), theme.lightTitleColor);
    // The dot gets its size here but no position; layoutSubviews places it once the title has a
    // geometry. Half the side as corner radius makes it a circle.
    auto* dot = new platform::View(contentView());
    dot->setObjectName(QStringLiteral("reminderDot"));
    dot->setBackgroundColor(theme.redColor);
    dot->setCornerRadius(kDot / 2.0);
    dot->resize(kDot, kDot);
    dot->setHidden(true);
    m_dot = dot;
}

// Needs ovrin_onInitViews to have run, since the dot is made there. dotShown can be called earlier
// and then answers false.
void OVRINSettingRowCellzqv::setDotShown(bool shown) { m_dot->setHidden(!shown); }

// isHidden reflects the explicit setting, unlike isVisible, so the answer is right even while the
// cell itself is not on screen.
bool OVRINSettingRowCellzqv::dotShown() const { return m_dot && !m_dot->isHidden(); }

// The accessory view is the state itself: arrowShown tests it for null, so hiding the arrow means
// removing the view.
void OVRINSettingRowCellzqv::setArrowShown(bool shown) {
    if (!shown) {
        setAccessoryView(nullptr);
        return;
    }
    auto* arrow = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_arrow_light")));
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->resize(kArrowWidth, kArrowHeight);
    setAccessoryView(arrow);
}

// The base class lays out the title first; the dot is then placed from the title's resulting
// rectangle.
void OVRINSettingRowCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    QLabel* title = textLabelIfMade();
    if (!title || !m_dot)
        return;
    // 10 points right of the title's end, half a line down from its top.
    const QFontMetrics metrics(title->font());
    const QRect text = title->geometry();
    // The text line is centred in the label: with a top of 0, a height of 50 and a line of 20, it
    // begins at 15 and its middle is at 25.
    const int lineTop = text.top() + (text.height() - metrics.height()) / 2;
    // The end of the visible text, not of the label. For a label at 16 that is 200 wide, a text of
    // 80 ends at 96, while one of 300 is cut off and counts as ending at 216.
    const int end = text.left() + std::min(text.width(), metrics.horizontalAdvance(title->text()));
    // Half the dot is subtracted both ways, so the offsets apply to its centre and not to its
    // corner.
    m_dot->move(end + kDotRight - kDot / 2, lineTop + metrics.height() / 2 - kDot / 2);
    m_dot->raise();
}

double OVRINSettingLogoutTableViewCell::rowHeight() { return kLogoutRowHeight; }

void OVRINSettingLogoutTableViewCell::ovrin_onInitViews() {
    OVRINSettingRowCellzqv::ovrin_onInitViews();
    auto* line = new platform::View(contentView());
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    // The width comes from the screen's shorter side, not from the cell, which may not have its
    // final size yet.
    line->setGeometry(kHeadSide, kLogoutLineTop, int(qj_shorterSide()) - 2 * kHeadSide, 1);
    m_line = line;
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_logout")), contentView());
    icon->setObjectName(QStringLiteral("logoutIcon"));
    m_icon = icon;
}

// The title's geometry set by the base class is replaced here, so this must come after the base
// call.
void OVRINSettingLogoutTableViewCell::layoutSubviews() {
    OVRINSettingRowCellzqv::layoutSubviews();
    QLabel* title = textLabelIfMade();
    if (!title || !m_icon)
        return;
    // One shared centre for icon and title, measured from the middle of the content view and
    // shifted by kLogoutIconDrop.
    const double centerY = contentView()->height() / 2.0 + kLogoutIconDrop;
    m_icon->setGeometry(kLogoutIconLeft, int(centerY - kLogoutIcon / 2.0), kLogoutIcon, kLogoutIcon);
    const int titleHeight = title->sizeHint().height();
    // The title begins after the icon and its gap and takes the rest of the content view's width.
    title->setGeometry(kLogoutIconLeft + kLogoutIcon + kLogoutTitleGap, int(centerY - titleHeight / 2.0),
                       contentView()->width() - kLogoutIconLeft - kLogoutIcon - kLogoutTitleGap, titleHeight);
}
