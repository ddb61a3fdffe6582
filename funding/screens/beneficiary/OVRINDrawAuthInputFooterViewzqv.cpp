/*
 * Paints the footer and its content view in the light background and lets mouse events pass
 * through to what lies beneath.
 */
#include "funding/screens/beneficiary/OVRINDrawAuthInputFooterViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "ui/helpers/UIView+Common.h"

void OVRINDrawAuthInputFooterViewzqv::ovrin_setupViews() {
    const QColor light = OVRINThemeManagerzqv::sharedManager().lightBackgroundColor;
    setOvrin_background(this, light);
    setOvrin_background(contentView(), light);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
