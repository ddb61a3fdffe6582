#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Label;
}
class OVRINSwitchzqv;

// One alert of a symbol's list: its condition, its frequency and its on/off switch. A
// flip of the switch shows the new state and reports the row's alert.
class OVRINQuotationWarningTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 56; }

    OVRINQuotationWarningModelPtr model() const { return m_model; }
    void setModel(const OVRINQuotationWarningModelPtr& model);
    std::function<void(const OVRINQuotationWarningModelPtr& alert)> switchChangedBlock;

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* descL() const { return m_descL; }
    OVRINSwitchzqv* switchView() const { return m_switchView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINQuotationWarningModelPtr m_model;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_descL = nullptr;
    OVRINSwitchzqv* m_switchView = nullptr;
};
