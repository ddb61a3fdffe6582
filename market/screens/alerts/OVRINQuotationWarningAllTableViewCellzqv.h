#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
}

// One alert of the all-alerts list: its condition and frequency, and a "Closed" mark
// while it is switched off.
class OVRINQuotationWarningAllTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 55; }

    OVRINQuotationWarningModelPtr model() const { return m_model; }
    void setModel(const OVRINQuotationWarningModelPtr& model);
    platform::Label* titleL() const { return m_titleL; }
    platform::Label* descL() const { return m_descL; }
    platform::Label* closeL() const { return m_closeL; }

protected:
    void ovrin_onInitViews() override;
    // Where the texts start.
    virtual double textLeft() const;

private:
    OVRINQuotationWarningModelPtr m_model;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_descL = nullptr;
    platform::Label* m_closeL = nullptr;
};

// The row in edit mode: the texts line up with the edit header's symbol.
class OVRINQuotationWarningAllEditTableViewCellzqv : public OVRINQuotationWarningAllTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINQuotationWarningAllTableViewCellzqv::OVRINQuotationWarningAllTableViewCellzqv;

protected:
    double textLeft() const override;
};
