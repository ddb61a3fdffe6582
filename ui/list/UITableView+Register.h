#pragma once

// Registers cell and header/footer classes under their class names, building their
// subviews as each is made.

#include "platform/ui/list/TableView.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <type_traits>

template <class T>
void ovrin_registeCellWithClass(platform::TableView* table) {
    static_assert(std::is_base_of_v<platform::TableViewCell, T>);
    const QString identifier = cellID<T>();
    table->registerCell(identifier, [identifier]() -> platform::TableViewCell* {
        if constexpr (std::is_base_of_v<OVRINBaseTableViewCellzqv, T>)
            return OVRINBaseTableViewCellzqv::make<T>(platform::TableViewCell::Style::Default, identifier);
        else
            return new T(platform::TableViewCell::Style::Default, identifier);
    });
}

template <class T>
void ovrin_registeHeaderFooterWithClass(platform::TableView* table) {
    static_assert(std::is_base_of_v<platform::TableHeaderFooterView, T>);
    const QString identifier = cellID<T>();
    table->registerHeaderFooter(identifier, [identifier]() -> platform::TableHeaderFooterView* {
        auto* view = new T(identifier);
        if constexpr (std::is_base_of_v<OVRINBaseTableViewHeaderFooterViewzqv, T>)
            view->ovrin_build();
        return view;
    });
}
