/*
 * Builds margin labels and the coloured tags based on them. A tag starts in typeStyle, which fixes
 * font, margins, corner and border width; buyStyle or sellStyle then supplies the text and the
 * colours through sideStyle.
 */
#include "ui/controls/OVRINLabelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/ControlsMetrics.h"
#include "ui/helpers/UIColor+Alpha.h"
#include "ui/helpers/UIView+Common.h"

OVRINLabelzqv::OVRINLabelzqv(QWidget* parent) : platform::Label(parent) {}

void OVRINLabelzqv::setU_edgeInset(const QMarginsF& insets) {
    setEdgeInsets(insets);
    // The fit uses the text and font in place at this moment, so setting the margins again after
    // changing them fits the label anew.
    sizeToFit();
}

OVRINLabelzqv* OVRINLabelzqv::labelWithInset(const QMarginsF& insets, const QString& text, const QColor& textColor,
                                             const QFont& font, Qt::Alignment align) {
    auto* label = new OVRINLabelzqv;
    label->setFrame(QRect());
    label->setU_edgeInset(insets);
    label->setText(text);
    label->setTextColor(textColor);
    label->setFont(font);
    label->setTextAlignment(align);
    return label;
}

OVRINLabelzqv* OVRINLabelzqv::typeStyle() {
    const QColor rise = OVRINThemeManagerzqv::sharedManager().increasePriceColor;
    OVRINLabelzqv* label = labelWithInset(QMarginsF(3, 2, 3, 2), QString(QLatin1String("")), rise,
                                          platform::Fonts::system(controls_metrics::kTagFont), Qt::AlignHCenter);
    setOvrin_background(label, ::alpha(rise, 0.1));
    label->setCornerRadius(1);
    label->setBorderWidth(0.5);
    label->setClipsToBounds(true);
    return label;
}

namespace {
// Derives text, tint and border from one colour. It replaces everything the other side had set, so
// a label can switch between buy and sell, but it leaves the border's width alone.
void sideStyle(OVRINLabelzqv* label, const QString& key, const QColor& color) {
    label->setText(NSLocalizedString(key));
    label->setTextColor(color);
    setOvrin_background(label, ::alpha(color, 0.1));
    label->setBorderColor(color);
}
} // namespace

// The colour is read when this is called; after the user changes the colour scheme, the style must
// be applied again.
void OVRINLabelzqv::buyStyle() {
    sideStyle(this, QStringLiteral("Deal_Buy"), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
}

void OVRINLabelzqv::sellStyle() {
    sideStyle(this, QStringLiteral("Deal_Sell"), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
}
