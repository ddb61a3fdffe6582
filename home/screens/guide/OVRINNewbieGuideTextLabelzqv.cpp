/*
 * A styled label that tells covers how large a bubble its text needs. The constructor measures the
 * text unwrapped once, which fittedBubble builds on, while columnBubble measures again for the
 * width asked. Neither resizes the label; the cover sets the geometry from the result.
 */
#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIColor+Alpha.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kMargin = 5;
constexpr double kFont = 14;
constexpr double kRadius = 3;
constexpr double kTextAlpha = 0.9;
} // namespace

OVRINNewbieGuideTextLabelzqv::OVRINNewbieGuideTextLabelzqv(const QString& text, QWidget* parent)
    : platform::Label(parent) {
    setObjectName(QStringLiteral("guideBubble"));
    setText(text);
    setContentEdgeInset(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    setTextColor(::alpha(OVRINThemeManagerzqv::sharedManager().home.guideText, kTextAlpha));
    setFont(platform::Fonts::system(kFont * OVRINNewbieGuideToolzqv::scale()));
    // Zero sets no limit on lines, so the text can wrap in a column.
    setNumberOfLines(0);
    setTextAlignment(Qt::AlignCenter);
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().home.guidePale);
    setCornerRadius(kRadius);
    setClipsToBounds(true);
    constexpr double unbounded = std::numeric_limits<double>::max();
    // This has to follow setFont, as it measures with font(). It is not repeated, so a later
    // change of text or font leaves the fitted size as it was.
    m_fitted = boundingRectWithfont(text, font(), QSizeF(unbounded, unbounded));
}

OVRINNewbieGuideTextLabelzqv* OVRINNewbieGuideTextLabelzqv::ovrin_createLabelWithText(const QString& text) {
    return new OVRINNewbieGuideTextLabelzqv(text);
}

void OVRINNewbieGuideTextLabelzqv::setContentEdgeInset(const QMarginsF& inset) {
    m_inset = inset;
    setEdgeInsets(inset);
}

QSize OVRINNewbieGuideTextLabelzqv::fittedBubble() const {
    // Rounded up so that no part of the text is cut: 100.4 by 17.2 becomes 111 by 28 with 5 points
    // on each side.
    return QSize(int(std::ceil(m_fitted.width() + 2 * kMargin)), int(std::ceil(m_fitted.height() + 2 * kMargin)));
}

QSize OVRINNewbieGuideTextLabelzqv::columnBubble(double width) const {
    // The text gets the width less both margins: for a 160-wide bubble it wraps at 150, and a
    // wrapped height of 34.2 gives ceil(34.2 + 1 + 10) = 46.
    const QSizeF wrapped =
        boundingRectWithfont(text(), font(), QSizeF(width - 2 * kMargin, std::numeric_limits<double>::max()));
    return QSize(int(std::round(width)), int(std::ceil(wrapped.height() + 1 + 2 * kMargin)));
}
