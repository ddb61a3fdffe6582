/*
 * Lays out a bottom sheet with a title, a table of rows and a confirm button, and runs the
 * stop-loss and take-profit rows in it. Each stop has a working price and a flag telling whether
 * that price still follows the market. Switching a stop sets both, swaps the row between its plain
 * and expanded cell class and reloads the table; the reload configures the cells again and hooks
 * their callbacks back to the sheet. Typing a price ends the following. Sending is bracketed by
 * beginSend and sendFinished, which also lock and release the confirm button.
 */
#include "trade/screens/position/StopSheetView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/screens/position/PositionStyle.h"
#include "trade/screens/position/StopDefaults.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/UIView+Shake.h"

namespace {
namespace style = position_style;
}

// The sheet takes ownership of the rows. Cell classes are registered before setupFrame, because
// the table created there makes its cells from the class names the rows carry.
StopSheetView::StopSheetView(qint64 stopLossType, qint64 takeProfitType,
                             std::vector<std::unique_ptr<OVRINRowItemzqv>> rows)
    : m_stopLossType(stopLossType), m_takeProfitType(takeProfitType), m_rows(std::move(rows)) {
    stop_defaults::registerStopRowClasses();
    adaptWidth();
    setupFrame();
}

void StopSheetView::setupFrame() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The button callbacks hold this guarded pointer, which turns null when the sheet is
    // destroyed, so a late tap does nothing.
    QPointer<StopSheetView> self(this);

    m_titleLable = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("SLTP_Setting_Title")),
                                             platform::Fonts::system(style::kSettingTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLable->setObjectName(QStringLiteral("stopSheetTitle"));
    ovrin_add(this, m_titleLable);
    ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(style::kSettingTitleTop);
    });
    m_rule = new platform::View;
    m_rule->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.stopSheetRule);
    ovrin_add(this, m_rule);
    ovrin_makeLayouts(m_rule, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kSettingRuleInset);
        make.right().equalTo(this).offset(-style::kSettingRuleInset);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingRuleTop);
        make.height().equalTo(style::kSettingRuleHeight);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("stopSheetClose"));
    const QImage close = platform::Images::named(style::kCloseImage);
    m_closeButton->setImage(close, platform::ControlState::Normal);
    // The same image for the selected state keeps the icon unchanged if the button is ever
    // selected.
    m_closeButton->setImage(close, platform::ControlState::Selected);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseButtonAction();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this, &theme](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(style::kSettingCloseInset);
        make.right().equalTo(this).offset(-theme.xPadding);
        make.size().equalTo(QSize(int(style::kSettingCloseSize), int(style::kSettingCloseSize)));
    });

    m_confirmButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("stopSheetConfirm"));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onConfirmAction();
    });
    ovrin_add(this, m_confirmButton);
    // No width is given: the left inset and the centring fix it together. With an inset of 15 the
    // button is the sheet's width less 30.
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kSheetButtonInset);
        make.centerX().equalTo(this);
        make.height().equalTo(style::kSheetButtonHeight);
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(style::kSheetButtonBottom));
    });

    // Built after the title and the button because its constraints hang between them. Title, table
    // and button then form one chain from the sheet's top to its bottom, and the table's fixed
    // height decides how tall the sheet has to be.
    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setObjectName(QStringLiteral("stopSheetTable"));
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(theme.backgroundColor);
    // The sheet keeps its rows clear of the screen's edges itself; safe-area insets taken
    // while it slides in would leave the rows scrolled out of sight.
    m_tableView->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_tableView->setEstimatedRowHeight(style::kSettingEstimatedRow);
    m_tableView->setRowHeight(platform::TableView::AutomaticDimension);
    m_tableView->setTableFooterView(new platform::View);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ovrin_add(this, m_tableView);
    // The starting height is also the lower bound: followContentHeight ignores anything smaller.
    m_tableHeight = rowHeight() * rows();
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingTableTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kSheetTableGap);
        make.height().equalTo(m_tableHeight);
    });
    // Passing this as the context object ends the connection when the sheet is destroyed.
    connect(m_tableView, &platform::ScrollView::contentSizeChanged, this,
            [this](const QSizeF& size) { followContentHeight(size.height()); });
}

// The table grows but does not shrink. From a height of 160, content of 220 makes it 220, and a
// later 160 is ignored, so the sheet does not jump when a stop is switched off. Content equal to
// the current height still passes, which moves the table to its larger gap under the title.
void StopSheetView::followContentHeight(double height) {
    if (height < m_tableHeight)
        return;
    m_tableHeight = height;
    // Remade rather than added to, since a second height constraint would contradict the first.
    ovrin_remakeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingTableGrownTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kSheetTableGap);
        make.height().equalTo(m_tableHeight);
    });
    setNeedsLayout();
    // The sheet grows with its table: its presenter places it again at the height its
    // layout now needs, so the rows never squeeze the title out of sight above them.
    if (platform::AlertPresentationController* presenter = platform::AlertPresentationController::containing(this))
        if (platform::View* area = presenter->viewIfLoaded())
            area->setNeedsLayout();
}

void StopSheetView::resizeEvent(QResizeEvent* event) {
    OVRINBaseAlertSheetViewzqv::resizeEvent(event);
    // The rounding is built from the current rectangle, so it has to be applied again whenever the
    // size changes.
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(style::kSheetCorner, style::kSheetCorner), QRectF(rect()));
}

void StopSheetView::ovrin_onCloseButtonAction() { doDismissAlertAndSheetView([] {}); }

void StopSheetView::ovrin_onConfirmAction() { confirm(); }

// The pointer returned still belongs to m_rows; it is null when no row has the type.
OVRINRowItemzqv* StopSheetView::rowOfType(qint64 type) const {
    for (const auto& row : m_rows)
        if (row->type == type)
            return row.get();
    return nullptr;
}

// Changes only the row's description; the cell on screen stays until the table is reloaded. Types
// that are not stops, or that have no row, are ignored.
void StopSheetView::ovrin_updateSLTPRowItem(qint64 type, bool expand) {
    OVRINRowItemzqv* row = isStopType(type) ? rowOfType(type) : nullptr;
    if (!row)
        return;
    row->cellClassName = expand ? cellID<OVRINQuotationSLTPExpandTableViewCell>() : cellID<OVRINQuotationSLTPTableViewCell>();
    // The type is part of the identifier, so the stop-loss and take-profit rows do not exchange
    // cells when both use the same class.
    row->setReuseIdentifer(QStringLiteral("%1-%2").arg(row->cellClassName).arg(type));
}

int StopSheetView::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

double StopSheetView::heightForRow(platform::TableView&, const platform::IndexPath&) {
    // Plain and expanded rows differ in height, so each cell's own constraints decide it.
    return platform::TableView::AutomaticDimension;
}

void StopSheetView::configureStopCell(OVRINQuotationSLTPTableViewCell* cell, bool takeProfit) {
    // The cell's class is the record of whether the stop is on; the switch is set from it, which
    // keeps both in step after a reload.
    const bool expanded = qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(cell) != nullptr;
    cell->setIsTakeProfit(takeProfit);
    cell->nameLabel()->setText(NSLocalizedString(takeProfit ? QStringLiteral("Deal_TakeProfit")
                                                            : QStringLiteral("Deal_StopLoss")));
    cell->mySwitch()->setOn(expanded);
    QPointer<StopSheetView> self(this);
    cell->onSwitchChangeBlock = [self, takeProfit](bool on) {
        if (self)
            self->switchStop(takeProfit, on);
    };
    (takeProfit ? m_tpCell : m_slCell) = cell;
    if (expanded) {
        // The callback is stored in the cell itself, so it refers to the cell through a guarded
        // pointer and checks it before use.
        QPointer<OVRINQuotationSLTPTableViewCell> row(cell);
        cell->onValueChangeBlock = [self, takeProfit, row](const QString& price) {
            if (!self)
                return;
            // A price field left empty switches its stop off, rather than sending the far
            // end of the stop's range.
            OVRINSLTPEditField* field = row ? row->priceField() : nullptr;
            // An empty field counts only once editing has ended; otherwise clearing the text to
            // type a new price would switch the stop off at once.
            if (field && !field->isEditing() && field->getText().isEmpty()) {
                self->switchStop(takeProfit, false);
                // Leaves here because switchStop has reloaded the table, and going on would store
                // the reported price in a stop just cleared.
                return;
            }
            // The flag array is indexed by the bool: 0 is the stop-loss, 1 the take-profit. Left
            // set, it would let the next followMarket overwrite the price the user entered.
            self->m_stopFollowsMarket[takeProfit] = false;
            self->workingStop(takeProfit) = price;
            self->refreshStop(takeProfit);
        };
        // An aim change also ends the following, but no price is handed over here, so the working
        // stop is not assigned in this callback.
        cell->onAimValueChangeBlock = [self, takeProfit] {
            if (!self)
                return;
            self->m_stopFollowsMarket[takeProfit] = false;
            self->refreshStop(takeProfit);
        };
    } else {
        // Clears callbacks a plain cell has no use for, so none are left over from earlier use.
        cell->onValueChangeBlock = nullptr;
        cell->onAimValueChangeBlock = nullptr;
    }
    // Comes last, when the cell is already stored in m_slCell or m_tpCell and its callbacks are in
    // place.
    refreshStop(takeProfit);
}

// Value, flag and row class must all be set before reloadData, because the reload builds the cells
// from them. Switching off stores a null string and stops the following; switching on starts from
// a fresh default and follows the market until the user changes it.
void StopSheetView::switchStop(bool takeProfit, bool on) {
    workingStop(takeProfit) = on ? stopWhenSwitchedOn(takeProfit) : QString();
    m_stopFollowsMarket[takeProfit] = on;
    expandStop(takeProfit, on);
    m_tableView->reloadData();
}

// Recomputes the working price of stops the user has switched on but not edited. It does not
// refresh the cells itself.
void StopSheetView::followMarket() {
    for (const bool takeProfit : {false, true})
        if (m_stopFollowsMarket[takeProfit])
            workingStop(takeProfit) = stopWhenSwitchedOn(takeProfit);
}

// Checks the stop-loss first and shakes only the first refused row, so when both are refused the
// take-profit does not move. A cell that was never made, or is already gone, is skipped.
bool StopSheetView::refusesAStop() {
    for (OVRINQuotationSLTPTableViewCell* cell : {m_slCell.data(), m_tpCell.data()}) {
        if (cell && !cell->refusal().isEmpty()) {
            ovrin_shake(cell);
            return true;
        }
    }
    return false;
}

// An empty result means an earlier request is still unanswered and nothing may be sent. Otherwise
// the caller gets the key for this request and has to report its outcome through sendFinished, or
// the confirm button stays disabled.
QString StopSheetView::beginSend(const QString& request) {
    if (m_sendKey.isWaiting())
        return QString();
    m_confirmButton->setEnabled(false);
    return m_sendKey.take(request);
}

// Needed after failures as well as successes: the key learns the result first, then the button is
// enabled for another try.
void StopSheetView::sendFinished(const OVRINResponseResultzqv& result) {
    m_sendKey.answered(result);
    m_confirmButton->setEnabled(true);
}
