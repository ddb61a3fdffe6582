#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <any>
#include <memory>

// The model of one row of a discover list page, without copying the other rows: rows are
// drawn one by one, and a page of the news or analyses can hold hundreds.
namespace discover_rows {

// The row's model; none when the row is out of range or holds another kind.
template <class Model>
std::shared_ptr<Model> at(OVRINBaseTableViewControllerzqv& page, qsizetype row) {
    const QList<std::any>& rows = page.dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* model = std::any_cast<std::shared_ptr<Model>>(&rows.at(row));
    return model ? *model : nullptr;
}

} // namespace discover_rows
