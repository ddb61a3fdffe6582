/*
 * Connects the alert form and the action bar to the live alerts. The model, the alert and the
 * change flag are set first; viewDidLoad then builds the title, form and bar from them once. A tap
 * on the bar arrives as an operation, new and change pass through validRecord, and all three
 * requests end in finish, which leaves the page on success or shows a message.
 */
#include "market/screens/alerts/OVRINQuotationWarningAddViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/screens/alerts/OVRINQuotationWarningActionViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAddViewzqv.h"
#include "market/screens/alerts/WarningPriceEditView.h"
#include "market/core/warnings/PriceAlerts.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

void OVRINQuotationWarningAddViewControllerzqv::setModel(const OVRINSymbolModelPtr& model) {
    if (!model) {
        m_model = nullptr;
        return;
    }
    // Copies just the fields the form uses. The prices stay as they were at this moment, so the
    // reference price and the level filled in from it do not move while the user types.
    auto copy = std::make_shared<OVRINSymbolModelzqv>();
    copy->symbolCode = model->symbolCode;
    copy->ask = model->ask;
    copy->bid = model->bid;
    copy->tickSize = model->tickSize;
    copy->priceScale = model->priceScale;
    m_model = copy;
}

void OVRINQuotationWarningAddViewControllerzqv::setWarningModel(const OVRINQuotationWarningModelPtr& warningModel) {
    // The form edits its own copy: the alert as the server keeps it changes only once the
    // server took the change.
    m_warningModel = warningModel ? std::make_shared<OVRINQuotationWarningModelzqv>(*warningModel) : nullptr;
}

// The setters only store their values, so model, alert and change flag have to be in place before
// this runs; setting them later does not update the views.
void OVRINQuotationWarningAddViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // An alert being changed that goes on the server (deleted on another device) takes the
    // page with it.
    if (m_isChange && m_model && m_warningModel) {
        LiveList<OVRINQuotationWarningModelPtr>& alerts = PriceAlerts::shared().ofSymbol(m_model->symbolCode);
        auto* live = new LiveBinding(*this);
        // The empty callback means that changes to the list redraw nothing here; the binding
        // serves to notice the end of this one alert.
        live->show(alerts, [] {});
        live->leaveWhenEnded(alerts, m_warningModel->id);
    }
}

void OVRINQuotationWarningAddViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(m_isChange ? QStringLiteral("Deal_Warning_Change") : QStringLiteral("Deal_Warning_New")));
    m_addView = new OVRINQuotationWarningAddViewzqv;
    // The model goes in before the alert, because setting it writes the bid price into the form as
    // the level. The other way round, the saved level of an alert being changed would be lost.
    m_addView->setModel(m_model);
    // Without an alert the form keeps the default one it made in its constructor.
    if (m_warningModel)
        m_addView->setWarningModel(m_warningModel);
    tableView()->setTableHeaderView(m_addView);

    m_actionView = OVRINQuotationWarningActionViewzqv::viewWithChange(m_isChange);
    m_actionView->operationBlock = platform::guarded(this, [this](WarningOperation operation) {
        switch (operation) {
        case WarningOperation::New: ovrin_new(); break;
        case WarningOperation::Change: ovrin_change(); break;
        case WarningOperation::Delete: ovrin_delete(); break;
        }
    });
    ovrin_add(view(), m_actionView);
    const QSize size = m_actionView->size();
    ovrin_makeLayouts(m_actionView, [this, size](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(view());
        make.size().equalTo(size);
    });
    // Lets the list scroll its end clear of the bar, which lies over its lower edge. Only the
    // bottom inset is replaced.
    QMarginsF inset = tableView()->contentInset();
    inset.setBottom(size.height());
    tableView()->setContentInset(inset);
}

// Puts up the loading display before checking, so on success it is already showing when the caller
// sends the request. The result is the form's own alert object, not a copy.
OVRINQuotationWarningModelPtr OVRINQuotationWarningAddViewControllerzqv::validRecord() {
    showHUDLoading(view());
    // A missing form gives a null record, and the test below then stops at its first part before
    // it uses m_addView.
    const OVRINQuotationWarningModelPtr record = m_addView ? m_addView->warningModel() : nullptr;
    // A missing or empty level, or one that reads as 0 (text not starting with a number
    // reads as 0), is no level; one above the field's highest is refused as it stands.
    if (!record || qj_decimalNumberString(record->price).toDouble() == 0 ||
        !m_addView->priceEditView()->isLegalValue()) {
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deal_Warning_Invalid_Price")));
        if (m_addView)
            m_addView->shakePrice();
        return nullptr;
    }
    return record;
}

// Shared ending of the three requests. Leaving the page is done on success alone, so after a
// refusal the typed values are still there to send again.
void OVRINQuotationWarningAddViewControllerzqv::finish(const OVRINResponseResultzqv& result, bool limitIsKnown) {
    if (result.isSuccess()) {
        dismissHUDLoading(view());
        showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
        if (platform::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // The add request alone passes true here. For change and delete the same code gets no special
    // text and falls through to the server's message.
    if (limitIsKnown && result.responseCode == kAlertLimitCode) {
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deal_Warning_Max")));
        return;
    }
    showHUDMessage(view(), result.responseMessage.isNull() ? QStringLiteral("") : result.responseMessage);
}

void OVRINQuotationWarningAddViewControllerzqv::ovrin_new() {
    const OVRINQuotationWarningModelPtr record = validRecord();
    if (!record)
        return;
    PriceAlerts::shared().add(*record, platform::guarded(this, [this](const OVRINResponseResultzqv& result) { finish(result, true); }));
}

void OVRINQuotationWarningAddViewControllerzqv::ovrin_change() {
    const OVRINQuotationWarningModelPtr record = validRecord();
    if (!record)
        return;
    PriceAlerts::shared().change(*record,
                                 platform::guarded(this, [this](const OVRINResponseResultzqv& result) { finish(result, false); }));
}

// Skips validRecord on purpose of the operation: deleting needs just the id, so an empty or wrong
// level in the field does not block it.
void OVRINQuotationWarningAddViewControllerzqv::ovrin_delete() {
    const OVRINQuotationWarningModelPtr record = m_addView ? m_addView->warningModel() : nullptr;
    if (!record)
        return;
    showHUDLoading(view());
    PriceAlerts::shared().remove({record->id},
                                 platform::guarded(this, [this](const OVRINResponseResultzqv& result) { finish(result, false); }));
}
