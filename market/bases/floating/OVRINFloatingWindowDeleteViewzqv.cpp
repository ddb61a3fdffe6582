/*
 * Builds the delete target of the floating windows from a half-transparent circle with a titled
 * icon button over it. Highlighting only recolours the circle; the button keeps its look.
 */
#include "market/bases/floating/OVRINFloatingWindowDeleteViewzqv.h"

#include "market/bases/floating/FloatingWindowMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"

OVRINFloatingWindowDeleteViewzqv::OVRINFloatingWindowDeleteViewzqv(QWidget* parent) : platform::View(parent) {
    setObjectName(QStringLiteral("floatingWindowDelete"));
    ovrin_setupViews();
}

void OVRINFloatingWindowDeleteViewzqv::ovrin_setupViews() {
    resize(floating_metrics::kDeleteWidth, floating_metrics::kDeleteHeight);
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(false);

    m_circleView = new platform::View;
    // The circle is 220 high in a view 100 high, so its lower 120 points lie below the view's
    // bottom edge and only a dome falls within it. Half the side, 110, as corner radius makes the
    // square round.
    m_circleView->setGeometry(0, 0, floating_metrics::kDeleteCircle, floating_metrics::kDeleteCircle);
    m_circleView->setCornerRadius(floating_metrics::kDeleteCircle / 2.0);
    m_circleView->setClipsToBounds(true);
    addSubview(m_circleView);
    // Gives the circle its first colour; it writes to m_circleView, so it can't run earlier.
    setHighlighted(false);

    m_deleteB = new platform::Button;
    // Covers the whole view, which relies on the resize above; being added last puts it over the
    // circle.
    m_deleteB->setGeometry(rect());
    m_deleteB->setTitle(NSLocalizedString(QStringLiteral("Float_Window_Delete")));
    m_deleteB->setTitleColor(Qt::white);
    m_deleteB->setImage(platform::Images::named(QStringLiteral("ovrin_image_float_delete")));
    m_deleteB->setFont(platform::Fonts::system(floating_metrics::kDeleteFont));
    qj_verticalCenterImageAndTitle(m_deleteB, floating_metrics::kDeleteSpacing);
    addSubview(m_deleteB);
}

void OVRINFloatingWindowDeleteViewzqv::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    QColor colour = highlighted ? OVRINThemeManagerzqv::sharedManager().app.floatingDeleteHighlighted : QColor(Qt::black);
    // Applied after the choice, so both colours get the same 0.5 opacity.
    colour.setAlphaF(floating_metrics::kDeleteAlpha);
    m_circleView->setBackgroundColor(colour);
}
