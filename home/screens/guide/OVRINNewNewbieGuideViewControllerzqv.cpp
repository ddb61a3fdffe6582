/*
 * Lays a half-transparent black view over the presenting page and, in viewDidLoad, stacks a marker
 * button, an arrow, a tip and an I-know button on it. Positions are worked out once from the
 * screen size, each from the one before: the arrow hangs from the marker and the tip from the
 * arrow, so that order has to stay. The I-know button, a touch on the dim view and the back key
 * all end in close(), which asks the presenter to dismiss the guide.
 */
#include "home/screens/guide/OVRINNewNewbieGuideViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "home/screens/guide/NewbieGuideParts.h"
#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include <QPointer>
#include <cmath>

namespace {
constexpr int kMore = 32;
constexpr int kMoreRight = 10;
constexpr double kMoreTop = 26;
constexpr int kArrowWidth = 15;
constexpr int kArrowHeight = 30;
constexpr int kTipGap = 8;
constexpr double kOverlayTipWidth = 160;
constexpr double kDim = 0.5;
} // namespace

using namespace newbie_guide_parts;

OVRINNewNewbieGuideViewControllerzqv::OVRINNewNewbieGuideViewControllerzqv() {
    // This style, with the transparent root set in viewDidLoad, lets the page below show through.
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINNewNewbieGuideViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    platform::View* root = view();
    root->setBackgroundColor(Qt::transparent);
    const QRect bounds(QPoint(0, 0), qj_size().toSize());
    // Created first, so the siblings added later are stacked above it.
    m_coverView = new platform::View(root);
    m_coverView->setObjectName(QStringLiteral("guideDim"));
    QColor dim(Qt::black);
    dim.setAlphaF(kDim);
    m_coverView->setBackgroundColor(dim);
    m_coverView->setGeometry(bounds);

    auto* more = new platform::Button(root);
    more->setObjectName(QStringLiteral("guideMore"));
    more->setBackgroundColor(Qt::white);
    more->setCornerRadius(2);
    more->setClipsToBounds(true);
    more->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_more")), Qt::black));
    const int moreTop = int(std::round(ZQHDeviceInfo::safeAreaTopAdapter(kMoreTop)));
    // On a 414-point wide screen the left edge is 414 - 10 - 32 = 372, which leaves 10 points at
    // the right.
    more->setGeometry(bounds.width() - kMoreRight - kMore, moreTop, kMore, kMore);
    // It only marks the place of the page's own button.
    more->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_moreButton = more;

    auto* arrow = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_arrow_down")), root);
    arrow->setObjectName(QStringLiteral("guideArrow"));
    // QRect's centre is rounded down and its bottom is the last row inside, hence both + 1. A
    // marker at x 372, 32 wide, has its centre at 387, so the arrow starts at 387 - 7 + 1 = 381,
    // right below the marker.
    arrow->setGeometry(more->geometry().center().x() - kArrowWidth / 2 + 1, more->geometry().bottom() + 1, kArrowWidth,
                       kArrowHeight);
    // Touches fall through the arrow, as through the marker and the tip, to the dim view, which
    // closes the guide.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* tip = OVRINNewbieGuideTextLabelzqv::ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Guide_Toggle_Quotation_Detail_Verison")));
    tip->setParent(root);
    const QSizeF measured = tipSize(tip->text(), kOverlayTipWidth);
    // The 10 stands for the bubble's 5-point margin on both sides: text measured 150.2 wide gives
    // ceil(160.2) = 161.
    const int tipWidth = int(std::ceil(measured.width() + 10));
    // tipSize measures in the tip's font and columnBubble in the label's own scaled font, so the
    // larger height is taken to fit either.
    const int tipHeight = std::max(tip->columnBubble(tipWidth).height(), int(std::ceil(measured.height() + 10)));
    // The right edge lines up with the marker's: a 161-wide tip on a 414-point screen starts at
    // 243 and ends at 404, as the marker does.
    tip->setGeometry(bounds.width() - kMoreRight - tipWidth, arrow->geometry().bottom() + 1 + kTipGap, tipWidth, tipHeight);
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tip = tip;

    // The touch actions below share this guarded pointer and do nothing once the controller is
    // gone.
    QPointer<OVRINNewNewbieGuideViewControllerzqv> self(this);
    platform::Button* iknow = makeIknowButton(root, [self] {
        if (self)
            self->close();
    });
    iknow->setGeometry((bounds.width() - kIknowWidth) / 2, bounds.height() - kIknowBottom - kIknowHeight, kIknowWidth,
                       kIknowHeight);
    m_iknow = iknow;
    // A touch anywhere else closes the guide at once.
    ::addAction(static_cast<QWidget*>(m_coverView), [self] {
        if (self)
            self->close();
    });
}

bool OVRINNewNewbieGuideViewControllerzqv::handleBackPress() {
    close();
    return true;
}

void OVRINNewNewbieGuideViewControllerzqv::close() {
    // Without a presenter there is nothing to dismiss and the call has no effect.
    if (platform::ViewController* presenter = presentingViewController())
        presenter->dismissViewController(false);
}
