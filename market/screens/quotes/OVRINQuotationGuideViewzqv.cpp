/*
 * Builds the guide's views once in the constructor and then waits for one of three ways out: the
 * Examine button, the close button or a back key caught by an event filter on the window. All of
 * them end in ovrin_hidden, which blocks further input, fades the view and lets the completion
 * record, remove and delete it. The view's interaction flag doubles as the sign that closing has
 * begun, and the key handling reads it too.
 */
#include "market/screens/quotes/OVRINQuotationGuideViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace {
namespace guide_metrics = quotes_metrics::guide;
using quotes_metrics::scaled;
} // namespace

OVRINQuotationGuideViewzqv::OVRINQuotationGuideViewzqv() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    // The smaller side becomes the width whatever way the device is held: a screen reported as 812
    // by 375 gives a guide 375 wide and 812 high.
    setFrame(QRect(0, 0, int(std::min(screen.width(), screen.height())), int(std::max(screen.width(), screen.height()))));
    setObjectName(QStringLiteral("quotationGuide"));
    ovrin_setupViews();
}

OVRINQuotationGuideItemViewzqv* OVRINQuotationGuideViewzqv::item(int index) const {
    // An index outside 0 to 3 gives null.
    return index >= 0 && index < 4 ? m_items[index] : nullptr;
}

// The order matters: the views are made and filled first, then the title and a tile are measured,
// and only then can the popup's height and the constraints that use these sizes be set.
void OVRINQuotationGuideViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.guideDim);

    m_editBackgroundView = new platform::View;
    setOvrin_background(m_editBackgroundView, theme.backgroundColor);
    // Rounded without clipping: the icon lies well inside, and the guide fades as one view.
    m_editBackgroundView->setCornerRadius(guide_metrics::kDisc / 2);
    ovrin_add(this, m_editBackgroundView);
    ovrin_makeLayouts(m_editBackgroundView, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(guide_metrics::kDisc);
        make.top().equalTo(ZQHDeviceInfo::safeAreaTopAdapter(quotes_metrics::root::kStatusBar));
        make.right().equalTo(-guide_metrics::kDiscRight);
    });
    m_editImageView = new platform::ImageView;
    m_editImageView->setImage(platform::Images::named(quotes_metrics::root::kSettingImage));
    ovrin_add(m_editBackgroundView, m_editImageView);
    ovrin_makeLayouts(m_editImageView, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(guide_metrics::kIcon);
        make.center().equalTo(0);
    });

    // The title, tiles and buttons are children of this picture, so their constraints are relative
    // to the popup and not to the screen.
    m_popupImageView = new platform::ImageView;
    m_popupImageView->setImage(platform::Images::named(guide_metrics::kPopupImage));
    ovrin_add(this, m_popupImageView);

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Market_List_Change")),
                                             platform::Fonts::system(scaled(guide_metrics::kTitleFont),
                                                                     platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignCenter);
    ovrin_add(m_popupImageView, m_titleLabel);
    // Pictures are numbered from 1 and tiles from 0: tile 0 shows picture 1 and tile 3 picture 4.
    // The first three carry the badge, the last does not.
    for (int i = 0; i < 4; ++i) {
        m_items[i] = OVRINQuotationGuideItemViewzqv::viewWithImage(
            platform::Images::named(guide_metrics::kStyleImage.arg(i + 1)), i < 3);
        ovrin_add(m_popupImageView, m_items[i]);
    }
    m_checkButton = createButtonWithText(NSLocalizedString(QStringLiteral("Bonus_Btn_Examine")), theme.themeAuxiliaryColor,
                                         platform::Fonts::system(guide_metrics::kButtonFont));
    setOvrin_background(m_checkButton, theme.backgroundColor);
    m_checkButton->setBorder(theme.separatorHeight, theme.themeAuxiliaryColor);
    setCorner(m_checkButton, guide_metrics::kButtonCorner);
    ovrin_add(m_popupImageView, m_checkButton);
    m_closeButton = new platform::Button;
    m_closeButton->setImage(platform::Images::named(guide_metrics::kCloseImage), platform::ControlState::Normal);
    ovrin_add(m_popupImageView, m_closeButton);

    // The popup's height is the sum of the column inside it: title, two rows of tiles with one gap
    // between them, and the Examine button, with their margins. With margins of 20, 16, 12, 16 and
    // 24, a title of 22, tiles of 100 and a button of 36 it is 346. A change to the vertical
    // constraints below has to be made in this sum as well. The close button is not part of it, as
    // it hangs from the bottom edge.
    const double titleHeight = m_titleLabel->intrinsicContentSize().height();
    const double tileHeight = m_items[0]->height();
    const double popupHeight = scaled(guide_metrics::kTitleTop) + titleHeight + scaled(guide_metrics::kItemTop) +
                               2 * tileHeight + scaled(guide_metrics::kItemGap) + scaled(guide_metrics::kButtonTop) +
                               scaled(guide_metrics::kButtonHeight) + scaled(guide_metrics::kButtonBottom);
    ovrin_makeLayouts(m_popupImageView, [this, popupHeight](platform::ConstraintMaker& make) {
        make.width().equalTo(scaled(guide_metrics::kPopupWidth));
        make.right().equalTo(-guide_metrics::kPopupRight);
        make.top().equalTo(platform::anchors(m_editBackgroundView).bottom);
        make.height().equalTo(popupHeight);
    });
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.top().equalTo(scaled(guide_metrics::kTitleTop));
    });
    // One size serves all four tiles, because a tile's frame depends on the screen and not on its
    // picture.
    const QSize tile = m_items[0]->size();
    const double side = scaled(guide_metrics::kItemSide);
    ovrin_makeLayouts(m_items[0], [this, tile, side](platform::ConstraintMaker& make) {
        make.size().equalTo(tile);
        make.left().equalTo(side);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(scaled(guide_metrics::kItemTop));
    });
    // The right column is fixed to the right edge, so the space between the columns is whatever
    // the width leaves: a popup 300 wide with sides of 16 and tiles of 126 leaves 16.
    ovrin_makeLayouts(m_items[1], [this, tile, side](platform::ConstraintMaker& make) {
        make.size().equalTo(tile);
        make.right().equalTo(-side);
        make.top().equalTo(m_items[0]);
    });
    // The second row hangs from the first tile, and the fourth tile takes its top from the third,
    // so moving the first tile moves the whole grid.
    ovrin_makeLayouts(m_items[2], [this, tile, side](platform::ConstraintMaker& make) {
        make.size().equalTo(tile);
        make.left().equalTo(side);
        make.top().equalTo(platform::anchors(m_items[0]).bottom).offset(scaled(guide_metrics::kItemGap));
    });
    ovrin_makeLayouts(m_items[3], [this, tile, side](platform::ConstraintMaker& make) {
        make.size().equalTo(tile);
        make.right().equalTo(-side);
        make.top().equalTo(m_items[2]);
    });
    ovrin_makeLayouts(m_checkButton, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(scaled(guide_metrics::kButtonWidth));
        make.height().equalTo(scaled(guide_metrics::kButtonHeight));
        make.centerX().equalTo(0);
        make.top().equalTo(platform::anchors(m_items[2]).bottom).offset(scaled(guide_metrics::kButtonTop));
    });
    ovrin_makeLayouts(m_closeButton, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(guide_metrics::kCloseSize);
        make.right().equalTo(-scaled(guide_metrics::kCloseRight));
        make.bottom().equalTo(-scaled(guide_metrics::kCloseBottom));
    });

    m_checkButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_hidden(true); });
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_hidden(false); });
}

void OVRINQuotationGuideViewzqv::ovrin_hidden(bool openSettings) {
    // Turned off before the fade starts, so that a second tap during it can neither start another
    // fade nor push the settings twice.
    setUserInteractionEnabled(false);
    platform::Animator::with(guide_metrics::kFadeMs)
        .alpha(this, 0)
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) {
            // Recording waits for the end of the fade: a guide that goes away earlier is not
            // marked as seen here. The completion's flag is ignored. Deletion is deferred with
            // deleteLater because this still runs inside a callback that uses the view.
            platform::UserDefaults& defaults = platform::UserDefaults::standard();
            defaults.set(kQuotationListFirstAppearKey, true);
            defaults.synchronize();
            platform::View::removeFromSuperview(this);
            deleteLater();
        }))
        .start();
    // From here on the code does not wait for the completion: the settings are pushed while the
    // guide is still fading. Without a navigation stack the guide just closes.
    if (!openSettings)
        return;
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!navigation)
        return;
    auto settings = std::make_shared<OVRINQuotationSettingViewControllerzqv>();
    settings->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(settings, true);
}

// The window hears the phone's back (its key events reach it from the focused view); the
// guide takes it there before the navigation would.
void OVRINQuotationGuideViewzqv::showEvent(QShowEvent* event) {
    platform::View::showEvent(event);
    // Showing the guide again does no harm, since Qt keeps a single entry for a filter installed
    // twice on one object, and it drops the filter when the guide is destroyed.
    if (QWidget* top = window(); top && top != this)
        top->installEventFilter(this);
}

bool OVRINQuotationGuideViewzqv::eventFilter(QObject* watched, QEvent* event) {
    // The filter stays installed while the guide is hidden, so visibility is checked to let the
    // keys through then.
    if (event->type() == QEvent::KeyPress && watched == window() && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        // Arrow keys can arrive with the keypad modifier, which is masked out: Alt+Left counts
        // with or without it, Ctrl+Alt+Left does not.
        const bool altLeft = key->key() == Qt::Key_Left && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
        if (escape || altLeft) {
            // During the fade the key is still swallowed but starts nothing, so an impatient
            // second back does not reach the navigation.
            if (isUserInteractionEnabled())
                ovrin_hidden(false);
            return true;
        }
    }
    return platform::View::eventFilter(watched, event);
}

// The dimmed area takes every touch, so nothing under the guide can be used.
void OVRINQuotationGuideViewzqv::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Accepted like the press, since Qt would pass an ignored event on to the parent widget.
void OVRINQuotationGuideViewzqv::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Keeps the wheel from travelling up to the parents and scrolling something there while the guide
// is up.
void OVRINQuotationGuideViewzqv::wheelEvent(QWheelEvent* event) { event->accept(); }
