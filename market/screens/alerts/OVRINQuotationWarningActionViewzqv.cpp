/*
 * Builds the bar in one pass in the constructor: views first, then a chain of constraints from the
 * top edge down to the last button, then a measurement that turns the chain into a fixed size. The
 * change flag decides the main button's text and operation and whether a delete button follows.
 * Taps go out through operationBlock, which the owner sets after construction.
 */
#include "market/screens/alerts/OVRINQuotationWarningActionViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINQuotationWarningActionViewzqv::OVRINQuotationWarningActionViewzqv(bool isChange) : m_isChange(isChange) {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    // With a shorter side of 390 this gives 390 - 2 x 15 = 360 for the note and the buttons.
    const double contentWidth = width - 2 * kSide;
    setObjectName(QStringLiteral("warningActionView"));
    setBackgroundColor(theme.backgroundColor);

    m_tipLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Warning_New_Tip")),
                                           platform::Fonts::system(kActionTipFont), theme.titleColor, Qt::AlignHCenter);
    m_tipLabel->setNumberOfLines(0);
    // A wrapping label needs a known width before its height can be worked out; without one the
    // measurement at the end could count the note as a single line.
    m_tipLabel->setPreferredMaxLayoutWidth(contentWidth);
    QPointer<OVRINQuotationWarningActionViewzqv> self(this);
    // Makes a tap handler for one operation. The handler looks up operationBlock at the time of
    // the tap, so a block set later still works, and the QPointer turns null if the bar is
    // destroyed first.
    const auto send = [self](WarningOperation operation) {
        return [self, operation](platform::Button*) {
            if (self && self->operationBlock)
                self->operationBlock(operation);
        };
    };
    m_mainButton = createButtonWithText(
        NSLocalizedString(isChange ? QStringLiteral("Deal_Warning_Change") : QStringLiteral("Deal_Warning_Save")),
        Qt::white, platform::Fonts::system(kActionButtonFont, platform::FontWeight::Medium),
        send(isChange ? WarningOperation::Change : WarningOperation::New));
    m_mainButton->setObjectName(QStringLiteral("mainButton"));
    m_mainButton->setBackgroundColor(theme.themeAuxiliaryColor);
    // A radius of 18 is half the button's height of 36, which makes the ends full half circles.
    setCorner(m_mainButton, kActionButtonCorner);
    ovrin_add(this, m_tipLabel);
    ovrin_add(this, m_mainButton);
    ovrin_makeLayouts(m_tipLabel, [this, contentWidth](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kActionTop);
        make.left().equalTo(this).offset(kSide);
        make.right().equalTo(this).offset(-kSide);
        make.width().equalTo(contentWidth);
    });
    ovrin_makeLayouts(m_mainButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_tipLabel).bottom).offset(kActionButtonGap);
        make.left().right().equalTo(m_tipLabel);
        make.height().equalTo(kActionButtonHeight);
    });
    // Follows the lowest button, because the bottom constraint has to hang on whichever one ends
    // the column.
    platform::Button* last = m_mainButton;
    if (isChange) {
        m_deleteButton = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_Delete")), theme.subTitleColor,
                                              platform::Fonts::system(kActionButtonFont, platform::FontWeight::Medium),
                                              send(WarningOperation::Delete));
        m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
        m_deleteButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);
        setCorner(m_deleteButton, kActionButtonCorner);
        ovrin_add(this, m_deleteButton);
        ovrin_makeLayouts(m_deleteButton, [this](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(m_mainButton).bottom).offset(kActionDeleteGap);
            make.left().right().height().equalTo(m_mainButton);
        });
        last = m_deleteButton;
    }
    // Closes the vertical chain. Without this link the content would not determine the bar's
    // height, and the measurement below would have nothing to go by.
    ovrin_makeLayouts(last, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kActionBottom));
    });
    // Has to come after all constraints. The fixed parts add up to 15 + 8 + 36 = 59 for a new
    // alert and 59 + 12 + 36 = 107 with the delete button, plus the note's height and the bottom
    // margin. The alert screen reads this size to place the bar and to inset its list.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width), std::nullopt);
    setGeometry(0, 0, int(width), fitted.height());
}

OVRINQuotationWarningActionViewzqv* OVRINQuotationWarningActionViewzqv::viewWithChange(bool isChange) {
    return new OVRINQuotationWarningActionViewzqv(isChange);
}
