#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class Label;
}
class OVRINLabelzqv;
class OVRINQuotationWarningAddGridViewzqv;
class WarningPriceEditView;

// The form of one price alert: the symbol with its reference prices, which price is
// watched (bid or ask), whether it rises to or falls to the level, the level in a price
// stepper and how often the alert fires. Every choice is written at once into the alert
// record it edits (`warningModel`): a new alert, or in change mode the opener's own
// alert object. Choosing the bid or the ask sets the level to that price.
//
// The prices are those of the symbol handed in; later ticks change nothing here.
class OVRINQuotationWarningAddViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningAddViewzqv();

    OVRINSymbolModelPtr model() const { return m_model; }
    // Sets up the stepper (tick size as step, price digits) and fills the labels and the
    // record (symbol code, the bid as level). None is only kept.
    void setModel(const OVRINSymbolModelPtr& model);
    OVRINQuotationWarningModelPtr warningModel() const { return m_warningModel; }
    // Makes the alert the record and shows its values, choosing without callbacks. None
    // is only kept.
    void setWarningModel(const OVRINQuotationWarningModelPtr& warningModel);
    // Shakes the stepper to mark an invalid level.
    void shakePrice();
    WarningPriceEditView* priceEditView();

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* priceL() const { return m_priceL; }
    OVRINQuotationWarningAddGridViewzqv* benchmarkBid() const { return m_benchmarkBid; }
    OVRINQuotationWarningAddGridViewzqv* benchmarkAsk() const { return m_benchmarkAsk; }
    OVRINQuotationWarningAddGridViewzqv* directionMore() const { return m_directionMore; }
    OVRINQuotationWarningAddGridViewzqv* directionLess() const { return m_directionLess; }
    OVRINQuotationWarningAddGridViewzqv* remindOnce() const { return m_remindOnce; }
    OVRINQuotationWarningAddGridViewzqv* remindPerDay() const { return m_remindPerDay; }
    OVRINQuotationWarningAddGridViewzqv* remindEveryTime() const { return m_remindEveryTime; }

private:
    void ovrin_setupViews();
    void chooseBenchmark(WarningDirectionType type);
    void setLevel(const QString& level);

    OVRINSymbolModelPtr m_model;
    OVRINQuotationWarningModelPtr m_warningModel;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_priceL = nullptr;
    OVRINLabelzqv* m_benchmarkL = nullptr;
    OVRINLabelzqv* m_directionL = nullptr;
    OVRINLabelzqv* m_remindL = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_benchmarkBid = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_benchmarkAsk = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_directionMore = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_directionLess = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_remindOnce = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_remindPerDay = nullptr;
    OVRINQuotationWarningAddGridViewzqv* m_remindEveryTime = nullptr;
    WarningPriceEditView* m_priceEditView = nullptr;
    platform::View* m_directionBox = nullptr;
};
