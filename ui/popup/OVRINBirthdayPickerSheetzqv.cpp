/*
 * Builds the whole sheet in the constructor: a Done button at the top right, the date wheels below
 * it, and a frame whose height is solved from their constraints. The wheels and the button report
 * through the same resultBlock, and only the button goes on to dismiss the sheet. Both handlers
 * look up resultBlock when they fire, so the caller can set it once the sheet has been
 * constructed. Closing the sheet in another way reports nothing more.
 */
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
constexpr int kBirthdaySheetInset = 15, kBirthdayDoneHeight = 44, kBirthdayPickerHeight = 216, kBirthdayDoneFont = 16;
}

OVRINBirthdayPickerSheetzqv::OVRINBirthdayPickerSheetzqv(const QDate& minimum, const QDate& maximum, const QDate& selected) {
    // Called here and not left to the base constructor, where the virtual widthAdaptePercent()
    // would still resolve to the base's version and not to this class's 1.
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_picker = new OVRINDatePickerViewzqv;
    m_picker->setObjectName(QStringLiteral("birthdayPicker"));
    m_picker->setMode(platform::DatePicker::Mode::Date);
    // The limits and the selection are all taken at midnight, so they compare as whole days: a
    // selected day equal to the maximum is the same moment, not a later one.
    m_picker->setMinimumDate(QDateTime(minimum, QTime(0, 0)));
    m_picker->setMaximumDate(QDateTime(maximum, QTime(0, 0)));
    // Set before the ValueChanged action is attached, so the opening date is not reported as a
    // pick.
    m_picker->setDate(QDateTime(selected, QTime(0, 0)));
    QPointer<OVRINBirthdayPickerSheetzqv> self(this);
    m_picker->addAction(platform::ControlEvent::ValueChanged, [self] {
        if (self && self->resultBlock)
            self->resultBlock(self->m_picker->date().date());
    });
    m_doneButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Confirm")), theme.themeAuxiliaryColor,
                                        platform::Fonts::system(kBirthdayDoneFont, platform::FontWeight::Medium),
                                        [self](platform::Button*) {
                                            if (!self)
                                                return;
                                            if (self->resultBlock)
                                                self->resultBlock(self->m_picker->date().date());
                                            // resultBlock is the caller's code and may have
                                            // destroyed the sheet, so the pointer is tested again
                                            // before the dismissal.
                                            if (self)
                                                self->doDismissAlertAndSheetView();
                                        });
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    ovrin_add(this, m_doneButton);
    ovrin_add(this, m_picker);
    ovrin_makeLayouts(m_doneButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        make.right().equalTo(this).offset(-kBirthdaySheetInset);
        make.height().equalTo(kBirthdayDoneHeight);
    });
    // The picker continues the chain from the button's bottom down to the sheet's bottom edge;
    // without that last link nothing would tie the sheet's height to its content.
    ovrin_makeLayouts(m_picker, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_doneButton).bottom);
        make.height().equalTo(kBirthdayPickerHeight);
        make.bottom().equalTo(this).offset(-kBirthdaySheetInset);
    });
    // The width is fixed and the height left open, so the constraints decide it: 44 + 216 + 15 =
    // 275.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
