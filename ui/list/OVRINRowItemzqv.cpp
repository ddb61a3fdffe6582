#include "ui/list/OVRINRowItemzqv.h"

#include "ui/list/OVRINCellClasseszqv.h"

OVRINRowItemzqv::OVRINRowItemzqv(qint64 type, const QString& cellClassName)
    : type(type), cellClassName(cellClassName), m_reuseIdentifer(cellClassName) {}

QString OVRINRowItemzqv::reuseIdentifer() {
    if (m_reuseIdentifer.isNull())
        m_reuseIdentifer = cellClassName;
    return m_reuseIdentifer;
}

platform::TableViewCell* OVRINRowItemzqv::ovrin_reuseCellInTableView(platform::TableView* tableView) {
    const QString identifier = reuseIdentifer();
    if (tableView) {
        if (platform::TableViewCell* cell = tableView->dequeueReusableCell(identifier))
            return cell;
    }
    platform::TableViewCell* cell = OVRINCellClasseszqv::make(cellClassName, cellStyle, identifier);
    if (!cell)
        return nullptr;
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

OVRINTitleValueRowItemzqv::OVRINTitleValueRowItemzqv(qint64 type, const QString& cellClassName, const QString& title,
                                                     const QString& value)
    : OVRINRowItemzqv(type, cellClassName), title(title), value(value) {}
