/*
 * Builds the cover of a single-page guide: it hides the base's Skip, centres the tip near the top
 * and puts the I-know button near the bottom. The button looks up iknowBlock when tapped, so the
 * block can be assigned after construction, and a tap without one does nothing.
 */
#include "home/screens/guide/OVRINNewbieGuideCoverViewNewzqv.h"

#include "home/screens/guide/NewbieGuideParts.h"
#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "platform/ui/view/Button.h"

#include <QPointer>
#include <cmath>

namespace {
constexpr double kTipSide = 10;
constexpr double kTipTop = 75;
} // namespace

using namespace newbie_guide_parts;

OVRINNewbieGuideCoverViewNewzqv::OVRINNewbieGuideCoverViewNewzqv(const QRect& frame, QWidget* parent)
    : OVRINNewbieGuideBaseCoverViewzqv(frame, parent) {
    hideSkip();
    const double s = OVRINNewbieGuideToolzqv::scale();
    const QString key = QStringLiteral("Guide_Toggle_Quotation_Detail_Verison");
    auto* tip = addBubble(key);
    const QSizeF measured = tipSize(tip->text(), width() - 2 * kTipSide * s);
    // Whole inside its margins within the side margins.
    const double tipWidth = std::min(measured.width() + 10, width() - 2 * kTipSide * s);
    // At scale 1 on a 414-point cover the limit is 394: text measured 200 wide gives a 210-wide
    // bubble, text measured 390 gives 394 instead of 400.
    const QSize size = tip->columnBubble(tipWidth);
    tip->setGeometry(int(std::round((width() - size.width()) / 2)), int(std::round((statusBarHeight() + kTipTop) * s)),
                     size.width(), std::max(size.height(), int(std::ceil(measured.height() + 10))));
    QPointer<OVRINNewbieGuideCoverViewNewzqv> self(this);
    platform::Button* iknow = makeIknowButton(this, [self] {
        if (self && self->iknowBlock)
            self->iknowBlock();
    });
    // The distance from the bottom scales but the button's size does not: a 736-high cover at
    // scale 1 puts its top at 736 - 120 - 33 = 583.
    iknow->setGeometry((width() - kIknowWidth) / 2, int(std::round(height() - kIknowBottom * s - kIknowHeight)),
                       kIknowWidth, kIknowHeight);
}
