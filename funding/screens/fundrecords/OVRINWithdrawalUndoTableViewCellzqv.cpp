/*
 * Adds an undo button to the funding record row and moves the status label to make room for it.
 * Everything happens once, in ovrin_onInitViews(), after the base row is built; a tap later goes
 * through undoBlock, which whoever fills the row sets.
 */
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace undo_cell_metrics {
// The corner of 14 is half the height of 28, which gives the button round ends.
constexpr int kUndoStatusGap = 20, kUndoHeight = 28, kUndoExtra = 30, kUndoCorner = 14;
} // namespace undo_cell_metrics
} // namespace

void OVRINWithdrawalUndoTableViewCellzqv::ovrin_onInitViews() {
    // Has to run first: the constraints below refer to the base's statusLabel() and seperator().
    OVRINRechargeHistoryTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The status sits lower, with room for the button beside it.
    ovrin_remakeLayouts(statusLabel(), [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(theme.xPadding);
        make.top().equalTo(platform::anchors(seperator()).bottom).offset(undo_cell_metrics::kUndoStatusGap);
        // With top and bottom both fixed, the label also sets the row's height: a text 17 high
        // makes 20 + 17 + 20 = 57 below the separator, enough for the button of 28.
        make.bottom().equalTo(contentView()).offset(-undo_cell_metrics::kUndoStatusGap);
    });
    m_undoButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Withdrawal_History_Undo")));
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    m_undoButton->setCornerRadius(undo_cell_metrics::kUndoCorner);
    // Becomes null when the row is destroyed, so a late event finds no row instead of a dangling
    // one.
    QPointer<OVRINWithdrawalUndoTableViewCellzqv> self(this);
    addEvents(m_undoButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        // undoBlock is read at the tap, so it can be set or replaced after the button is made.
        if (self && self->undoBlock)
            self->undoBlock();
    });
    ovrin_add(contentView(), m_undoButton);
    // Measured once, after the title is set, with 30 added as side padding. A title changed later
    // would not widen the button.
    const int width = m_undoButton->sizeHint().width() + undo_cell_metrics::kUndoExtra;
    ovrin_makeLayouts(m_undoButton, [this, &theme, width](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-theme.xPadding);
        make.centerY().equalTo(statusLabel());
        make.height().equalTo(undo_cell_metrics::kUndoHeight);
        make.width().equalTo(width);
    });
}
