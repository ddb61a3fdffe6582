#pragma once

// Registers cell and header/footer classes under their class names, building their
// subviews as each is made. By name, cell classes are those added to OVRINCellClasseszqv
// and header/footer classes those added by ovrin_addHeaderFooterClass.

#include "platform/core/TypeRegistry.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

#include <QStringList>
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

// Makes the header/footer class known by its class name.
template <class T>
void ovrin_addHeaderFooterClass() {
    static_assert(std::is_base_of_v<platform::TableHeaderFooterView, T>);
    platform::TypeRegistry::shared().add<platform::TableHeaderFooterView, T>(cellID<T>());
}

// For each name in order: a known cell class is registered under its name; other names
// are skipped.
void ovrin_registeCellsWithClasses(platform::TableView* table, const QStringList& classNames);
// For each name in order: a known header/footer class is registered under its name;
// other names are skipped.
void ovrin_registeHeaderFootersWithClasses(platform::TableView* table, const QStringList& classNames);
// For each name in order: a cell class as a cell, a header/footer class as a
// header/footer; names of neither kind are skipped.
void ovrin_registeAllWithClasses(platform::TableView* table, const QStringList& classNames);
