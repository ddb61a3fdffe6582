/*
 * Makes a small bordered tag and fills it for a position's direction, with text, border and
 * background all taken from one colour. make() comes first, and show() can be called again on the
 * same tag.
 */
#include "market/bases/widgets/PositionSideTag.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"

namespace position_side_tag {
namespace {
constexpr double kSideTagInset = 6, kSideTagFont = 11, kSideTagCorner = 2, kSideTagTint = 0.1;
} // namespace

OVRINLabelzqv* make() {
    // The empty text and black are only starting values; show() sets the text and the colour.
    auto* tag = OVRINLabelzqv::labelWithInset(QMarginsF(kSideTagInset, 0, kSideTagInset, 0), QString(), Qt::black,
                                              platform::Fonts::system(kSideTagFont, platform::FontWeight::Medium),
                                              Qt::AlignCenter);
    tag->setCornerRadius(kSideTagCorner);
    return tag;
}

void show(OVRINLabelzqv& tag, const QString& direction) {
    const QColor color = OVRINQuotationUtilzqv::ovrin_colorWithDirection(direction);
    tag.setText(OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(direction));
    tag.setTextColor(color);
    tag.setBorder(OVRINThemeManagerzqv::sharedManager().separatorHeight, color);
    // The alpha goes on a copy, so only the background fades to a tenth while text and border keep
    // the full colour.
    QColor tint = color;
    tint.setAlphaF(kSideTagTint);
    tag.setBackgroundColor(tint);
}

} // namespace position_side_tag
