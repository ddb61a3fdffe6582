/*
 * Shows the two batch buttons and passes their taps to the owner through callbacks. The bar does
 * not keep the selection: the owner works it out and pushes the result back through
 * updateAllSelect and ovrin_updateSelectCount. The buttons are placed by hand on each resize, and
 * the delete button is centred again whenever its title is set.
 */
#include "market/screens/alerts/OVRINQuotationWarningAllActionViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"

#include <QPointer>

OVRINQuotationWarningAllActionViewzqv::OVRINQuotationWarningAllActionViewzqv() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("warningAllActionView"));
    setBackgroundColor(Qt::white);
    QPointer<OVRINQuotationWarningAllActionViewzqv> self(this);
    m_allSelectB = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_All_Selected")), theme.titleColor,
                                        platform::Fonts::system(kAllBatchFont), [self](platform::Button* button) {
                                            // The handler reports the mark as it stands and does
                                            // not flip it; the new state comes back through
                                            // updateAllSelect. The callback is tested because
                                            // calling an empty std::function throws.
                                            if (self && self->allSelectBlock)
                                                self->allSelectBlock(button->isSelected());
                                        });
    m_allSelectB->setObjectName(QStringLiteral("allSelectB"));
    m_allSelectB->setImage(platform::Images::named(QStringLiteral("ovrin_image_warning_normal")), platform::ControlState::Normal);
    m_allSelectB->setImage(platform::Images::named(QStringLiteral("ovrin_image_warning_selected")),
                           platform::ControlState::Selected);
    m_deleteB = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Delete")), theme.titleColor,
                                     platform::Fonts::system(kAllBatchFont), [self](platform::Button*) {
                                         if (self && self->deleteBlock)
                                             self->deleteBlock();
                                     });
    m_deleteB->setObjectName(QStringLiteral("deleteB"));
    m_deleteB->setImage(platform::Images::named(QStringLiteral("ovrin_image_warning_delete")));
    m_allSelectB->setParent(this);
    m_deleteB->setParent(this);
    // Comes after both buttons exist, since resizeEvent places them.
    setGeometry(0, 0, int(qj_shorterSide()), int(ZQHDeviceInfo::safeAreaBottomAdapter(kAllBatchHeight)));
}

void OVRINQuotationWarningAllActionViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    using namespace alerts_metrics;
    // The delete button takes the remainder, so an odd width leaves no gap: 375 splits into 187
    // and 188. Both keep the fixed height from the top, and any extra height of the bar stays free
    // below them.
    const int half = width() / 2;
    m_allSelectB->setGeometry(0, 0, half, kAllBatchHeight);
    m_deleteB->setGeometry(half, 0, width() - half, kAllBatchHeight);
    qj_horizontalCenterImageAndTitle(m_allSelectB, kAllBatchImageGap);
    qj_horizontalCenterImageAndTitle(m_deleteB, kAllBatchImageGap);
}

// The title is rebuilt from the plain word on each call, so counts do not pile up: 3 and then 5
// gives "Delete(5)". The new title has another width, hence the centring at the end.
void OVRINQuotationWarningAllActionViewzqv::ovrin_updateSelectCount(qint64 count) {
    const QString title = NSLocalizedString(QStringLiteral("Btn_Delete"));
    m_deleteB->setTitle(count > 0 ? QStringLiteral("%1(%2)").arg(title).arg(count) : title);
    qj_horizontalCenterImageAndTitle(m_deleteB, alerts_metrics::kAllBatchImageGap);
}

// Sets the state that allSelectBlock receives at the next tap.
void OVRINQuotationWarningAllActionViewzqv::updateAllSelect(bool allSelected) { m_allSelectB->setSelected(allSelected); }
