/*
 * Builds a bottom sheet whose height is measured from its text before it is shown. The factory
 * stores the text first and then sets up the views, because the setup reads it for both the size
 * and the label. The close button goes through the base class's dismissal, as the back key does.
 */
#include "ui/popup/OVRINAttributeTextSheetViewzqv.h"

#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/TextLayout.h"
#include "ui/controls/UIButton+Action.h"
#include "platform/core/DeviceProfile.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

OVRINAttributeTextSheetViewzqv* OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(
    const platform::AttributedString& attr) {
    auto* sheet = new OVRINAttributeTextSheetViewzqv;
    sheet->m_attr = attr;
    sheet->ovrin_setupViews();
    return sheet;
}

void OVRINAttributeTextSheetViewzqv::ovrin_setupViews() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    // The shorter side is used, so the sheet is as wide as a portrait screen whichever way the
    // size is reported.
    const double s = std::min(screen.width(), screen.height());
    platform::TextStyle style;
    style.maxLines = 0;
    // The measuring width is the sheet less the label's insets of 15 on each side; the two must
    // change together, or the text would wrap differently from what was measured.
    const double textHeight = m_attr.isEmpty() ? 0 : platform::TextLayout::measure(m_attr, style, s - 30).height();
    // The 100 points are 20 above the text and 80 below. A text 236.4 high gives 336.4, rounded up
    // to 337; an empty one gives a sheet of 100.
    setFrame(QRect(0, 0, int(s), int(std::ceil(textHeight + 100))));
    setBackgroundColor(Qt::white);
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(12, 12));

    m_label = new platform::Label;
    m_label->setNumberOfLines(0);
    m_label->setAttributedText(m_attr);
    ovrin_add(this, m_label);
    ovrin_makeLayouts(m_label, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(15);
        make.right().equalTo(this).offset(-15);
        make.top().equalTo(this).offset(20);
    });

    m_close = new platform::Button;
    m_close->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")), platform::ControlState::Normal);
    ovrin_add(this, m_close);
    ovrin_makeLayouts(m_close, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(44, 44));
        make.right().equalTo(this);
        make.top().equalTo(this).offset(10);
    });
    // The guarded pointer turns null if the sheet is destroyed, so a late tap then does nothing.
    QPointer<OVRINAttributeTextSheetViewzqv> self(this);
    addEvents(m_close, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
}
