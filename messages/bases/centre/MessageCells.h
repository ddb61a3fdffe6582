#pragma once

#include "platform/ui/list/TableView.h"
#include "ui/list/UITableView+Register.h"

// A cell of the class for the row. The table may ask for rows as soon as it is on screen,
// before the page's own set-up has registered its cells; the class is registered then.
namespace message_cells {

template <class T>
T* dequeue(platform::TableView& table, const platform::IndexPath& path, const QString& identifier = cellID<T>()) {
    if (!table.isCellRegistered(identifier))
        ovrin_registeCellWithClass<T>(&table);
    return static_cast<T*>(table.dequeueReusableCell(identifier, path));
}

} // namespace message_cells
