#pragma once

#include "platform/ui/list/IndexPath.h"

#include <QColor>
#include <QString>
#include <functional>

namespace platform {

// A button revealed by swiping a row to the left (delete, mark, ...). The handler runs
// once the row has closed again; a delete handler removes the row from the data and
// calls the table's deleteRows.
struct SwipeAction {
    enum class Style { Normal, Destructive };

    QString title;
    Style style = Style::Normal;
    // Invalid: red for a destructive action, grey otherwise.
    QColor backgroundColor;
    std::function<void(const IndexPath&)> handler;

    QColor effectiveColor() const {
        if (backgroundColor.isValid())
            return backgroundColor;
        return style == Style::Destructive ? QColor(0xFF, 0x3B, 0x30) : QColor(0xC7, 0xC7, 0xCC);
    }
};

} // namespace platform
