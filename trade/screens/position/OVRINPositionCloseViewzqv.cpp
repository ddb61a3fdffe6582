/*
 * Builds the close sheet, keeps its figures current and sends the close. Two inputs drive what it
 * shows, the position record in m_positionModel and the text in the lots stepper, and a change to
 * either ends in ovrin_updateInfoLabel, which redraws the info line and the profit in place. The
 * constructor lays out the views while there is no position yet; showPositionClose then stores the
 * position and loads the table, which puts the whole volume into the stepper. Confirm checks the
 * typed lots against the position as it is at that moment, and the answer either dismisses the
 * sheet or leaves it open with Confirm enabled again.
 */
#include "trade/screens/position/OVRINPositionCloseViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/LotsRange.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/screens/position/PositionStyle.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/UIView+Shake.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/popup/OVRINAlertControllerzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QLabel>

namespace {

namespace style = position_style;

// Changes one palette role and leaves the others as they were. QLabel draws plain text in
// WindowText, so this recolours the labels that the table cell supplies itself.
void closeSheetLabelColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// m_positionModel is still null when this ends, which is why the methods that read it test for
// null. The manager's position changes can arrive from here on.
OVRINPositionCloseViewzqv::OVRINPositionCloseViewzqv() {
    // Comes before ovrin_setupViews, which reads width() to size the info line.
    adaptWidth();
    ovrin_setupViews();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

OVRINPositionCloseViewzqv::~OVRINPositionCloseViewzqv() {
    // Pairs with addDelegate in the constructor, so the registration ends with the sheet.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

OVRINPositionCloseViewzqv* OVRINPositionCloseViewzqv::showPositionClose(const OVRINTradePositionModelPtr& position,
                                                                       bool showQuickClose,
                                                                       platform::ViewController* controller,
                                                                       ConfirmBlock confirmBlock) {
    // One close sheet per controller. If one is already listed it is returned as it stands, and
    // the position, the quick-close flag and the callback passed to this call are not used.
    if (auto* shown = OVRINBaseAlertGroupzqv::listedFor<OVRINPositionCloseViewzqv>(controller))
        return shown;
    auto* sheet = new OVRINPositionCloseViewzqv;
    sheet->m_positionModel = position;
    sheet->confirmBlock = std::move(confirmBlock);
    sheet->m_showQuickClose = showQuickClose;
    // Has to follow the assignments above: numberOfRows reads m_showQuickClose, and cellForRow
    // takes the profit and the volume from m_positionModel.
    sheet->m_tableView->reloadData();
    // The sheet rises above the keypad: Confirm, below the fields, stays in sight.
    sheet->showSheetViewStyleOnParentController(
        controller, [](OVRINAlertControllerzqv* presenter) { presenter->setRisesAboveKeyboard(true); });
    // The info line is the table's header, not a row, so cellForRow does not fill it.
    sheet->ovrin_updateInfoLabel();
    qj_addRoundedCorners(sheet, platform::Corner::Top, QSizeF(style::kSheetCorner, style::kSheetCorner));
    return sheet;
}

// Creation order matters here: the table's bottom edge is tied to the Confirm button, so the
// button is made first, and the title comes before the two views placed against it. The stepper is
// made here without a place in the layout; cellForRow puts it into the lots row.
void OVRINPositionCloseViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The handlers below hold this guarded pointer instead of the sheet itself. It turns null when
    // the sheet is destroyed, so a late call does nothing.
    QPointer<OVRINPositionCloseViewzqv> self(this);

    m_titleLable = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Position_Close_Title")),
                                             platform::Fonts::bold(style::kCloseTitleFont), theme.titleColor,
                                             Qt::AlignCenter);
    ovrin_add(this, m_titleLable);
    ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.height().equalTo(style::kCloseTitleHeight);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeSheetClose"));
    const QImage close = platform::Images::named(style::kCloseImage);
    m_closeButton->setImage(close, platform::ControlState::Normal);
    m_closeButton->setImage(close, platform::ControlState::Selected);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseButtonAction();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this, &theme](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-theme.xPadding);
        make.centerY().equalTo(m_titleLable);
    });

    m_confirmButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("closeSheetConfirm"));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onConfirmAction();
    });
    ovrin_add(this, m_confirmButton);
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kSheetButtonInset);
        make.centerX().equalTo(this);
        make.height().equalTo(style::kSheetButtonHeight);
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(style::kSheetButtonBottom));
    });

    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::bold(style::kCloseInfoFont), theme.titleColor,
                                            Qt::AlignCenter);
    m_infoLabel->setObjectName(QStringLiteral("closeSheetInfo"));
    m_infoLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.closeInfo);
    m_infoLabel->resize(width(), int(style::kCloseInfoHeight));

    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_tableView->setSeparatorColor(theme.separatorColor);
    m_tableView->setBackgroundColor(theme.backgroundColor);
    // The table's height, set below, covers the header and three full rows, so there is nothing to
    // scroll to.
    m_tableView->setScrollEnabled(false);
    m_tableView->setTableHeaderView(m_infoLabel);
    m_tableView->setTableFooterView(new platform::View);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ovrin_add(this, m_tableView);
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLable).bottom);
        // Room for all three rows plus the header: 40 * 3 = 120 plus kCloseInfoHeight. The height
        // stays the same when numberOfRows leaves out the quick-close row, so the sheet is equally
        // tall in both forms.
        make.height().equalTo(rowHeight() * rows() + style::kCloseInfoHeight);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kSheetTableGap);
    });

    // A single stepper serves the sheet for its whole life. closedProfit, showLotsRange and
    // ovrin_onConfirmAction read the lots and the limits straight from it; no other copy of the
    // typed lots is kept.
    m_lotsEditView = new OVRINDigitalEditViewzqv;
    m_lotsEditView->setObjectName(QStringLiteral("closeSheetLots"));
    m_lotsEditView->textField()->setFont(platform::Fonts::system(style::kCloseStepperFont));
    m_lotsEditView->textField()->setPlaceholder(QStringLiteral("0.01"));
    m_lotsEditView->setMinValue(QStringLiteral("0.01"));
    // The profit row follows the lots chosen; lots that cannot be closed are refused at
    // their row.
    m_lotsEditView->valueChangeBlock = [self](const QString&) {
        if (!self)
            return;
        self->ovrin_updateInfoLabel();
        self->showLotsRange();
    };
}

// Compares the typed lots with the volume as decimals and returns a part of the profit only for
// lots above zero and up to the volume. With a volume of 0.30, typing 0.10 gives over = -0.20 and
// so the profit of that part; 0.30 gives zero and is accepted as well; 0.40 gives 0.10, neither
// zero nor negative, and the whole profit comes back. Without a position the result is an empty
// string.
QString OVRINPositionCloseViewzqv::closedProfit() const {
    if (!m_positionModel)
        return QString();
    const OVRINTradePositionModelzqv& p = *m_positionModel;
    // Without a stepper the lots count as empty, which leads to the whole profit below.
    const QString lots = m_lotsEditView ? m_lotsEditView->textField()->text() : QString();
    const DecimalNumber chosen = qj_decimalOperand(lots);
    const DecimalNumber over = chosen.subtract(qj_decimalOperand(p.volume));
    // Lots that cannot be closed (none, zero, more than held) leave the whole profit shown.
    if (lots.isEmpty() || chosen.isNaN() || chosen.isZero() || chosen.isNegative() || over.isNaN()
        || (!over.isZero() && !over.isNegative()))
        return p.profit;
    return closedPartProfit(p.profit, p.volume, lots);
}

// The quick-close switch is the last row, so leaving it out gives 2 rows instead of 3 and the
// profit and lots rows keep their indices.
int OVRINPositionCloseViewzqv::numberOfRows(platform::TableView&, int) { return m_showQuickClose ? rows() : rows() - 1; }

double OVRINPositionCloseViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) { return rowHeight(); }

// Fills the row for its index: 0 is the profit, 1 the lots, and the remaining one the quick-close
// switch. The profit and lots cells are remembered so that later changes can be drawn into them
// without loading the table again.
platform::TableViewCell* OVRINPositionCloseViewzqv::cellForRow(platform::TableView& table,
                                                               const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // One identifier per row, so a reused cell comes back to the row it was made for. The bold
    // amount, the stepper and the switch therefore do not turn up in another row.
    const QString identifier = QStringLiteral("identifer-%1").arg(path.row);
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(theme.backgroundColor);
        cell->textLabel()->setFont(platform::Fonts::system(style::kCloseRowFont));
        closeSheetLabelColor(cell->textLabel(), theme.subTitleColor);
        cell->detailTextLabel()->setFont(platform::Fonts::system(style::kCloseRowFont));
        closeSheetLabelColor(cell->detailTextLabel(), theme.titleColor);
    }
    platform::View* content = cell->contentView();
    // With no position the rows are drawn from a default record, so the code below needs no null
    // tests.
    const OVRINTradePositionModelzqv position = m_positionModel ? *m_positionModel : OVRINTradePositionModelzqv{};
    switch (path.row) {
    case 0:
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Position_Profit")));
        cell->detailTextLabel()->setFont(platform::Fonts::bold(style::kCloseRowFont));
        cell->detailTextLabel()->setText(OVRINQuotationUtilzqv::currencyString(closedProfit()));
        // The stepper may still be empty when this row is first drawn. closedProfit then returns
        // the whole profit, which agrees with the whole volume that the lots row starts with.
        closeSheetLabelColor(cell->detailTextLabel(), OVRINQuotationUtilzqv::currencyColor(closedProfit()));
        m_profitCell = cell;
        break;
    case 1:
        cell->detailTextLabel()->setText(QString());
        m_lotsCell = cell;
        m_lotsEditView->updateDefault(position.volume, position.volumeSize, position.volumeScale,
                                      QStringLiteral("0.01"), position.volume);
        // Puts the whole volume back into the field whenever this row is drawn. Loading the table
        // again would therefore discard the lots the user typed, which is why price changes go
        // through ovrin_updateInfoLabel instead.
        m_lotsEditView->updateTextFiled(position.volume);
        // Gives the row its title, and must come after m_lotsCell and the stepper's limits are
        // set, because it uses both.
        showLotsRange();
        // The stepper is moved only when it sits in some other view. Its constraints are remade,
        // not added to, since those from an earlier cell would refer to that cell's content.
        if (m_lotsEditView->parentWidget() != content) {
            ovrin_add(content, m_lotsEditView);
            ovrin_remakeLayouts(m_lotsEditView, [content](platform::ConstraintMaker& make) {
                make.right().equalTo(content).offset(-style::kCloseStepperRight);
                make.centerY().equalTo(content);
                make.width().equalTo(style::kCloseStepperWidth);
                make.height().equalTo(content);
            });
        }
        break;
    default:
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Position_Close_QuickClose")));
        cell->detailTextLabel()->setText(QString());
        // Made on the first pass and then left in its cell, so its state survives a redraw. The
        // member is a QPointer: if the switch is destroyed it reads null and the next pass makes a
        // new one.
        if (!m_quickCloseSwitch) {
            m_quickCloseSwitch = OVRINSwitchzqv::switchView();
            m_quickCloseSwitch->setObjectName(QStringLiteral("quickCloseSwitch"));
            // The choice is passed to the settings as soon as the switch is flipped. It does not
            // wait for Confirm, and dismissing the sheet does not take it back.
            m_quickCloseSwitch->switchChangedBlock = [](bool on) { OVRINGeneralConfigSettingzqv::ovrin_updateQuickClose(on); };
            ovrin_add(content, m_quickCloseSwitch);
            const QSize size = m_quickCloseSwitch->size();
            ovrin_makeLayouts(m_quickCloseSwitch, [content, size](platform::ConstraintMaker& make) {
                make.right().equalTo(content).offset(-style::kCloseSwitchRight);
                make.centerY().equalTo(content);
                make.size().equalTo(size);
            });
        }
        break;
    }
    return cell;
}

// Redraws what depends on the prices or on the chosen lots. The side shown is the opposite of the
// position's, since closing a bought position means selling: the line reads like "Sell EURUSD
// 1.10000->1.10250". The profit part is skipped until the table has made that row.
void OVRINPositionCloseViewzqv::ovrin_updateInfoLabel() {
    if (!m_positionModel)
        return;
    const OVRINTradePositionModelzqv& p = *m_positionModel;
    // All four values go into one arg call, which replaces the markers in a single pass, so a "%1"
    // inside a symbol name would stay as it is.
    m_infoLabel->setText(QStringLiteral("%1 %2  %3->%4")
                             .arg(OVRINQuotationUtilzqv::ovrin_oppositeSideStringWithDirection(p.direction), p.symbol,
                                  OVRINQuotationUtilzqv::priceWithDigits(p.openPrice, p.priceScale),
                                  OVRINQuotationUtilzqv::priceWithDigits(p.currentPrice, p.priceScale)));
    if (m_profitCell) {
        const QString profit = closedProfit();
        m_profitCell->detailTextLabel()->setText(OVRINQuotationUtilzqv::currencyString(profit));
        closeSheetLabelColor(m_profitCell->detailTextLabel(), OVRINQuotationUtilzqv::currencyColor(profit));
    }
}

// Changes to other positions are ignored by comparing orderId. For this one the whole record is
// replaced, so closedProfit and the check in ovrin_onConfirmAction work with the new volume too.
// The stepper is not touched, and the typed lots stay.
void OVRINPositionCloseViewzqv::ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
    if (!position || !m_positionModel || position->orderId != m_positionModel->orderId)
        return;
    m_positionModel = position;
    ovrin_updateInfoLabel();
}

// Called when the row is drawn, when the value changes and when Confirm refuses the lots. Before
// the lots row exists there is no title to write and it returns.
void OVRINPositionCloseViewzqv::showLotsRange() {
    if (!m_lotsCell)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // At most the lots the position holds, on its step: said in the row's title.
    const bool refused = m_lotsEditView->isOutOfRange();
    // One label serves as both title and error text, so typing acceptable lots brings back the
    // normal title and colour by the same path.
    m_lotsCell->textLabel()->setText(
        refused ? lots_range::text(m_lotsEditView->minValue(), m_lotsEditView->maxValue(), m_lotsEditView->step())
                : NSLocalizedString(QStringLiteral("Deal_Lot")));
    closeSheetLabelColor(m_lotsCell->textLabel(), refused ? theme.errorTipColor : theme.subTitleColor);
}

void OVRINPositionCloseViewzqv::ovrin_onCloseButtonAction() { doDismissAlertAndSheetView(); }

// Checks the lots, sends one close request and waits for the answer with the sheet still open.
// Lots that fail the check shake the stepper and send nothing.
void OVRINPositionCloseViewzqv::ovrin_onConfirmAction() {
    if (!m_positionModel)
        return;
    const QString lots = m_lotsEditView->textField()->text();
    const DecimalNumber over = qj_decimalOperand(lots).subtract(qj_decimalOperand(m_positionModel->volume));
    // The volume is compared here as well as through the stepper's own range, because that range
    // was set when the row was drawn and the position may have been replaced since. If it was
    // drawn with 0.30 and the position now holds 0.20, typed lots of 0.30 give over = 0.10 and are
    // refused.
    if (lots.isEmpty() || m_lotsEditView->isOutOfRange() || over.isNaN() || (!over.isZero() && !over.isNegative())) {
        showLotsRange();
        ovrin_shake(m_lotsEditView);
        return;
    }
    // One close per confirmation: Confirm stays disabled until the answer.
    if (isClosing(m_positionModel))
        return;
    // The screen that gets the loading indicator is remembered, so the indicator is taken off the
    // same one even if another screen is on top when the answer comes. The guarded pointer covers
    // a screen that has gone by then.
    QPointer<platform::ViewController> top(CommonKit::currentViewController());
    if (top)
        showHUDLoading(top->view());
    QPointer<OVRINPositionCloseViewzqv> self(this);
    // Disabled before the request goes out, so that enabling it in the callback or after a refusal
    // is the later step and Confirm is not left disabled.
    m_confirmButton->setEnabled(false);
    // The leading :: selects the free function that takes the manager, instead of a member named
    // close such as the one QWidget has.
    const bool sent = ::close(OVRINTradeAccountManagerzqv::shardManager(), m_positionModel, lots, nullptr,
                            [self, top, lots](const OVRINResponseResultzqv& result) {
                                // The indicator is removed before the sheet is tested, because it
                                // belongs to the screen and has to go even when the sheet no
                                // longer exists.
                                if (top)
                                    dismissHUDLoading(top->view());
                                if (!self)
                                    return;
                                self->m_confirmButton->setEnabled(true);
                                if (result.isSuccess()) {
                                    // The callback and the lots are copied into the lambda, so
                                    // running it after the dismissal does not need the sheet to be
                                    // alive.
                                    const ConfirmBlock block = self->confirmBlock;
                                    self->doDismissAlertAndSheetView([block, lots] {
                                        if (block)
                                            block(lots);
                                    });
                                } else {
                                    // After a failure the sheet stays open with the typed lots,
                                    // and the user can confirm again.
                                    OVRINBaseNetServicezqv::tellIfFailed(result, self);
                                }
                            });
    // A refused pre-check sends nothing and calls nothing back: the indicator goes here.
    if (!sent) {
        m_confirmButton->setEnabled(true);
        if (top)
            dismissHUDLoading(top->view());
    }
}
