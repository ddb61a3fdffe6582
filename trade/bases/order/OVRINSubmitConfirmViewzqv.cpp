/*
 * Builds a bottom sheet that restates an order draft and waits for a tap to confirm or close it.
 * showSubmitConfirm creates the sheet and then hands it the draft, because the constructor lays
 * everything out before a draft exists. While it lives, the sheet is registered with the quotation
 * socket, and a tick for the draft's symbol rewrites both the draft's price and the summary line.
 * The draft is therefore shared state: code holding the same pointer sees the new price. Both
 * buttons end in doDismissAlertAndSheetView, and the confirm button alone passes confirmBlock on
 * to it.
 */
#include "trade/bases/order/OVRINSubmitConfirmViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderAlertParts.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QLabel>
#include <QPointer>

OVRINSubmitConfirmViewzqv::OVRINSubmitConfirmViewzqv(QWidget* parent) : OVRINBaseAlertSheetViewzqv(parent) {
    adaptWidth();
    ovrin_setupViews();
    // Registered last, because a tick ends in ovrin_updateInfoLabel, which writes to m_infoLabel,
    // and that label is made in ovrin_setupViews. Ticks that come before the draft is set are
    // ignored by the handler.
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

// Pairs with addDelegate in the constructor; without it the socket would go on calling a deleted
// sheet.
OVRINSubmitConfirmViewzqv::~OVRINSubmitConfirmViewzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

OVRINSubmitConfirmViewzqv* OVRINSubmitConfirmViewzqv::showSubmitConfirm(const OVRINSubmitModelPtr& draft,
                                                                        platform::ViewController* controller,
                                                                        std::function<void()> confirmBlock) {
    // A sheet already listed for this controller is returned as it stands: it keeps its own draft
    // and callback, and the ones passed in now are dropped. A second tap therefore does not stack
    // a second sheet.
    if (auto* shown = OVRINBaseAlertGroupzqv::listedFor<OVRINSubmitConfirmViewzqv>(controller))
        return shown;
    auto* sheet = new OVRINSubmitConfirmViewzqv;
    sheet->m_submitModel = draft;
    sheet->ovrin_updateInfoLabel();
    sheet->confirmBlock = std::move(confirmBlock);
    // The table was made in the constructor, when there was no draft and the lots cell would have
    // been blank, so its rows are asked for again now.
    sheet->m_tableView->reloadData();
    sheet->showSheetViewStyleOnParentController(controller);
    const double corner = order_style::kConfirmCorner;
    qj_addRoundedCorners(sheet, platform::Corner::Top, QSizeF(corner, corner));
    return sheet;
}

void OVRINSubmitConfirmViewzqv::ovrin_setupViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The button handlers hold this guarded pointer and not a bare this: it turns null when the
    // sheet is destroyed, so a late tap does nothing.
    QPointer<OVRINSubmitConfirmViewzqv> self(this);

    m_titleLable =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Confirm_ConfrimOpen")),
                                  platform::Fonts::bold(style::kConfirmTitleFont), theme.titleColor, Qt::AlignCenter);
    ovrin_add(this, m_titleLable);
    ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.height().equalTo(style::kConfirmTitleHeight);
    });

    m_closeButton = order_alert_parts::makeCloseButton(QStringLiteral("confirmClose"), [self] {
        if (self)
            self->ovrin_onCloseButtonAction();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this, &theme](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-theme.xPadding);
        make.centerY().equalTo(m_titleLable);
    });

    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::bold(style::kConfirmSummaryFont),
                                            theme.titleColor, OVRINThemeManagerzqv::sharedManager().trade.confirmSummary, Qt::AlignCenter);
    m_infoLabel->setObjectName(QStringLiteral("confirmSummary"));
    ovrin_add(this, m_infoLabel);
    ovrin_makeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLable);
        make.top().equalTo(platform::anchors(m_titleLable).bottom);
        make.height().equalTo(style::kConfirmSummaryHeight);
    });

    m_confirmButton = new OVRINTransitionButtonzqv;
    m_confirmButton->setObjectName(QStringLiteral("confirmOpen"));
    m_confirmButton->setTitle(NSLocalizedString(QStringLiteral("Deal_Confirm_ConfrimOpen")));
    m_confirmButton->setTitleColor(theme.themeTextColor);
    m_confirmButton->setBackgroundColor(theme.themeAuxiliaryColor);
    // Half the height as radius makes both ends of the button full half circles; the two must
    // change together.
    m_confirmButton->setCornerRadius(style::kConfirmButtonHeight / 2);
    m_confirmButton->setClipsToBounds(true);
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onConfirmAction();
    });
    ovrin_add(this, m_confirmButton);

    m_tableView = order_alert_parts::makeSummaryTable(this);
    ovrin_add(this, m_tableView);
    // Title, summary, table and button are chained edge to edge from the sheet's top to its
    // bottom, with a fixed height for each. The sum of these heights and gaps gives the sheet its
    // height, so a row added through kConfirmRows makes the sheet taller by kConfirmRowHeight. The
    // button has to be in the sheet before the table can be tied to its top.
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_infoLabel).bottom);
        make.height().equalTo(style::kConfirmRowHeight * style::kConfirmRows);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kConfirmTableGap);
    });
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.width().equalTo(this).multipliedBy(style::kConfirmButtonShare);
        make.height().equalTo(style::kConfirmButtonHeight);
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(style::kConfirmButtonBottom));
    });
}

// Called once when the sheet is made and again after each accepted tick. Without a draft the label
// keeps its text.
void OVRINSubmitConfirmViewzqv::ovrin_updateInfoLabel() {
    if (!m_submitModel)
        return;
    m_infoLabel->setText(QStringLiteral("%1 %2 at %3")
                             .arg(OVRINQuotationUtilzqv::ovrin_sideStringWithSide(m_submitModel->side),
                                  m_submitModel->symbolCode, m_submitModel->price));
}

void OVRINSubmitConfirmViewzqv::ovrin_onCloseButtonAction() {
    doDismissAlertAndSheetView([] {});
}

// The callback is copied out of the member first, and the closure captures the copy and not this,
// so it can still run if the sheet is gone by the time the dismissal has finished. The check
// matters because calling an empty std::function throws.
void OVRINSubmitConfirmViewzqv::ovrin_onConfirmAction() {
    std::function<void()> block = confirmBlock;
    doDismissAlertAndSheetView([block] {
        if (block)
            block();
    });
}

// cellForRow knows two kinds of row: row 0 shows the lots, and any other row gets the quick-open
// title. The switch itself is added at row 1 alone, so raising kConfirmRows also needs a new
// branch there.
int OVRINSubmitConfirmViewzqv::numberOfRows(platform::TableView&, int) { return order_style::kConfirmRows; }

double OVRINSubmitConfirmViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return order_style::kConfirmRowHeight;
}

platform::TableViewCell* OVRINSubmitConfirmViewzqv::cellForRow(platform::TableView& table,
                                                               const platform::IndexPath& path) {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The row number is part of the identifier (row 1 gives "identifer-1"), so the cell that
    // carries the switch is not reused for the lots row.
    const QString identifier = QStringLiteral("identifer-%1").arg(path.row);
    bool made = false;
    platform::TableViewCell* cell = order_alert_parts::valueRow(table, identifier, style::kConfirmRowFont,
                                                                theme.subTitleColor, theme.titleColor, &made);
    // The switch is added only to a newly made cell. A reused one already has it, and adding it
    // again on each reload would pile up switches.
    if (made && path.row == 1) {
        m_quickOpenSwitch = OVRINSwitchzqv::switchView();
        m_quickOpenSwitch->setObjectName(QStringLiteral("quickOpenSwitch"));
        m_quickOpenSwitch->setOn(OVRINGeneralConfigSettingzqv::enableQuickOpen());
        // The setting is stored at the moment of the tap, not on confirmation, so it stays changed
        // even if the sheet is then closed without sending. The order on this sheet still needs
        // its confirm tap.
        m_quickOpenSwitch->switchChangedBlock = [](bool on) { OVRINGeneralConfigSettingzqv::updateQuickOpen(on); };
        ovrin_add(cell->contentView(), m_quickOpenSwitch);
        const QSize size = m_quickOpenSwitch->size();
        ovrin_makeLayouts(m_quickOpenSwitch, [cell, size](platform::ConstraintMaker& make) {
            make.right().equalTo(cell->contentView()).offset(-style::kConfirmSwitchRight);
            make.centerY().equalTo(cell->contentView());
            make.size().equalTo(size);
        });
    }
    // Texts are set on every call, for new and reused cells alike, so a reload shows the draft's
    // current lots.
    if (path.row == 0) {
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Deal_Lot")));
        cell->detailTextLabel()->setText(m_submitModel ? m_submitModel->lots : QString());
    } else {
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Deal_Confirm_QuickOpen")));
        cell->detailTextLabel()->setText(QString());
    }
    return cell;
}

void OVRINSubmitConfirmViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!m_submitModel || !quotation.isFor(m_submitModel->symbolCode))
        return;
    // The side picks which figure of the tick counts. With a = 1.10020 and b = 1.10012, a Buy
    // draft takes 1.10020 and a Sell draft 1.10012; for any other side the price stays as it was.
    if (m_submitModel->side == OrderSide::Buy)
        m_submitModel->price = quotation.a;
    else if (m_submitModel->side == OrderSide::Sell)
        m_submitModel->price = quotation.b;
    ovrin_updateInfoLabel();
}
