#pragma once

// Table cell classes that can be made from their class name with a style and a reuse
// identifier, as rows built from a fixed list name the class of the cell that shows them.
// A kit cell made here has its build hooks run once, as through table registration.

#include "platform/ui/list/TableViewCell.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QString>

#include <functional>
#include <type_traits>

class OVRINCellClasseszqv {
public:
    using Maker = std::function<platform::TableViewCell*(platform::TableViewCell::Style, const QString&)>;

    static void add(const QString& className, Maker maker);

    template <class T>
    static void add() {
        static_assert(std::is_base_of_v<platform::TableViewCell, T>);
        add(cellID<T>(), [](platform::TableViewCell::Style style, const QString& identifier) -> platform::TableViewCell* {
            if constexpr (std::is_base_of_v<OVRINBaseTableViewCellzqv, T>)
                return OVRINBaseTableViewCellzqv::make<T>(style, identifier);
            else
                return new T(style, identifier);
        });
    }

    static bool contains(const QString& className);
    // A new cell of the named class; null when no class of that name was added.
    static platform::TableViewCell* make(const QString& className, platform::TableViewCell::Style style,
                                         const QString& reuseIdentifier);
};
