#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINQuotationWarningActionViewzqv;
class OVRINQuotationWarningAddViewzqv;

// The screen that makes a price alert for a symbol, or changes or deletes one: the alert
// form over an empty list and the action bar at the foot. It checks the level, sends the
// alert and goes back once the server accepts; on a refusal the form stays as it was.
// The symbol is a copy taken when it is set: later ticks do not reach this screen. The form
// edits a copy of the alert being changed; the alerts' live state (PriceAlerts) takes the
// change once the server accepted it, and the page leaves when the alert goes on the server.
class OVRINQuotationWarningAddViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    // The code 1501 of the add call: the user keeps as many alerts as the server allows.
    static constexpr qint64 kAlertLimitCode = 1501;

    OVRINSymbolModelPtr model() const { return m_model; }
    // Keeps a new symbol with the given one's code, prices, tick size and price digits.
    void setModel(const OVRINSymbolModelPtr& model);
    OVRINQuotationWarningModelPtr warningModel() const { return m_warningModel; }
    // Keeps a copy of the alert, which the form edits.
    void setWarningModel(const OVRINQuotationWarningModelPtr& warningModel);
    bool isChange() const { return m_isChange; }
    void setIsChange(bool isChange) { m_isChange = isChange; }

    OVRINQuotationWarningAddViewzqv* addView() const { return m_addView; }
    OVRINQuotationWarningActionViewzqv* actionView() const { return m_actionView; }

    void ovrin_new();
    void ovrin_change();
    void ovrin_delete();

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    // The record when its level can be sent; else marks the level and answers none.
    OVRINQuotationWarningModelPtr validRecord();
    void finish(const OVRINResponseResultzqv& result, bool limitIsKnown);

    OVRINSymbolModelPtr m_model;
    OVRINQuotationWarningModelPtr m_warningModel;
    bool m_isChange = false;
    OVRINQuotationWarningAddViewzqv* m_addView = nullptr;
    OVRINQuotationWarningActionViewzqv* m_actionView = nullptr;
};
