#pragma once

// The compact text-only popup-menu row; the row chosen last keeps the title colour.

#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINCommonMenuDataModelzqv.h"

class OVRINCommonMenuTextCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 30; }

    OVRINCommonMenuDataModelzqv::Ptr model() const { return m_model; }
    void setModel(OVRINCommonMenuDataModelzqv::Ptr model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    void setSelected(bool selected, bool animated = false) override;

protected:
    void ovrin_pqd_onLayoutSuviews() override;

private:
    OVRINCommonMenuDataModelzqv::Ptr m_model;
    platform::Label* m_titleLabel = nullptr;
};
