/*
 * Builds the foot of an alert list once, in the constructor: a separator along the top edge and a
 * bordered button in the centre. A tap goes from the button through a lambda to `block`, which is
 * read at the time of the tap, so the owner may set or replace it after construction.
 */
#include "market/screens/alerts/OVRINQuotationWarningFooterzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/WarningLayout.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINQuotationWarningFooterzqv::OVRINQuotationWarningFooterzqv() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("warningFooter"));
    setGeometry(0, 0, int(qj_shorterSide()), kFooterHeight);
    setBackgroundColor(theme.backgroundColor);

    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    // Becomes null when the footer is destroyed, so the button's callback can tell that its footer
    // has gone.
    QPointer<OVRINQuotationWarningFooterzqv> self(this);
    m_button = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_New")), theme.subTitleColor,
                                    platform::Fonts::system(kFooterFont), [self](platform::Button*) {
                                        // An empty std::function throws when called, so a tap
                                        // before `block` is set has to stop here.
                                        if (self && self->block)
                                            self->block();
                                    });
    m_button->setObjectName(QStringLiteral("addButton"));
    m_button->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_add")));
    // The alpha goes on a copy: the border is fainter while the button's title keeps the full
    // theme colour.
    QColor border = theme.subTitleColor;
    border.setAlphaF(kFooterBorderAlpha);
    makeBorder(m_button, border, 1, kFooterButtonCorner);
    ovrin_add(this, line);
    ovrin_add(this, m_button);
    ovrin_makeLayouts(line, [this, &theme](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        make.left().equalTo(this).offset(kSide);
        // Offsets are added to the edge, so the right inset is negative to move the line inwards.
        make.right().equalTo(this).offset(-kSide);
        make.height().equalTo(theme.separatorHeight);
    });
    ovrin_makeLayouts(m_button, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(this);
        make.size().equalTo(QSize(kFooterButtonWidth, kFooterButtonHeight));
    });
    warning_layout::holdHeight(this, kFooterHeight);
    // Sets the size the constraint also asks for, so that the image and title are arranged in a
    // button that already has its final width and height.
    m_button->setGeometry(0, 0, kFooterButtonWidth, kFooterButtonHeight);
    qj_horizontalCenterImageAndTitle(m_button, kFooterImageGap);
}
