#pragma once

// The base of section headers and footers: the class name as reuse identifier and the
// hook in which subclasses build their subviews (ovrin_setupViews). Made through the
// registration of UITableView+Register.h, the hook runs once right after construction; a
// view made with plain new runs it at its first layout.

#include "platform/ui/list/TableHeaderFooterView.h"
#include "ui/list/CellID.h"

#include <QString>

class OVRINBaseTableViewHeaderFooterViewzqv : public platform::TableHeaderFooterView {
    Q_OBJECT
public:
    explicit OVRINBaseTableViewHeaderFooterViewzqv(const QString& reuseIdentifier = QString());
    void ovrin_build();
    static constexpr double viewHeight() { return 10; }

protected:
    virtual void ovrin_setupViews() {}
    void layoutSubviews() override;

private:
    bool m_built = false;
};
