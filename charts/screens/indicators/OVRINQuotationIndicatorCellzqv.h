#pragma once

// A row of the indicator list on the left of the settings page: the indicator's code,
// on blue-grey while it is the one selected.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
}

class OVRINQuotationIndicatorCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 42; }

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);
    platform::Label* titleL() const { return m_titleL; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleL = nullptr;
    QString m_text;
    bool m_selectFlag = false;
};
