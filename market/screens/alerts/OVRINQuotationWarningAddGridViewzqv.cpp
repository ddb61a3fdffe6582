/*
 * Draws a radio item and keeps a group of them exclusive without a group object: the parent view
 * is the group. A tap selects the item, clears the sibling items under the same parent and then
 * runs the callback. Code that loads a state calls setSelectFlag on each item instead, which
 * changes only that item and leaves the siblings to the caller.
 */
#include "market/screens/alerts/OVRINQuotationWarningAddGridViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINQuotationWarningAddGridViewzqv::OVRINQuotationWarningAddGridViewzqv(const QString& title, bool selected,
                                                                         std::function<void()> selectBlock)
    : block(std::move(selectBlock)), m_title(title) {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Half the width between the margins: a shorter side of 390 gives (390 - 30) / 2 = 180.
    setGeometry(0, 0, int((qj_shorterSide() - 2 * kSide) / 2), kFormChoiceRow);
    setBackgroundColor(Qt::white);
    m_outCircle = new platform::View;
    // Half the side length turns each square into a circle: 6 for the ring, 4 for the dot.
    m_outCircle->setCornerRadius(kRadioRing / 2.0);
    m_outCircle->setBorderWidth(1);
    m_inCircle = new platform::View;
    m_inCircle->setCornerRadius(kRadioDot / 2.0);
    m_titleLabel = ovrin_createLabelWithText(title, platform::Fonts::system(kRadioFont), theme.titleColor, Qt::AlignLeft);
    ovrin_add(this, m_outCircle);
    ovrin_add(m_outCircle, m_inCircle);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_outCircle, [this](platform::ConstraintMaker& make) {
        make.left().centerY().equalTo(this);
        make.size().equalTo(QSize(kRadioRing, kRadioRing));
    });
    ovrin_makeLayouts(m_inCircle, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(m_outCircle);
        make.size().equalTo(QSize(kRadioDot, kRadioDot));
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_outCircle).right).offset(kRadioGap);
        make.centerY().equalTo(this);
        make.right().lessThanOrEqualTo(this);
    });
    QPointer<OVRINQuotationWarningAddGridViewzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self)
            self->ovrin_onTapAction();
    });
    // Comes last because it colours the ring and the dot, which must exist by then.
    setSelectFlag(selected);
}

OVRINQuotationWarningAddGridViewzqv* OVRINQuotationWarningAddGridViewzqv::viewWithTitle(const QString& title, bool selected,
                                                                                      std::function<void()> selectBlock) {
    return new OVRINQuotationWarningAddGridViewzqv(title, selected, std::move(selectBlock));
}

void OVRINQuotationWarningAddGridViewzqv::setSelectFlag(bool selected) {
    m_selectFlag = selected;
    const QColor accent = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor;
    m_outCircle->setBorderColor(selected ? accent : OVRINThemeManagerzqv::sharedManager().market.alertRadioOff);
    // An unselected dot is painted white like the item's background, so it disappears without
    // being hidden.
    m_inCircle->setBackgroundColor(selected ? accent : QColor(Qt::white));
}

void OVRINQuotationWarningAddGridViewzqv::ovrin_onTapAction() {
    // Keeps a second tap from running the callback again, which in the alert form could overwrite
    // a typed level.
    if (m_selectFlag)
        return;
    setSelectFlag(true);
    if (QWidget* container = parentWidget()) {
        // Looks at direct children only, so items in another container keep their state. Two
        // independent groups therefore need two parents.
        for (QObject* child : container->children()) {
            // The container may hold other widgets, such as the line and the price editor in the
            // form's direction box; the cast gives null for those and they are skipped.
            auto* other = qobject_cast<OVRINQuotationWarningAddGridViewzqv*>(child);
            if (other && other != this)
                other->setSelectFlag(false);
        }
    }
    // Runs after the siblings are cleared, so the callback finds the group with exactly this item
    // selected.
    if (block)
        block();
}
