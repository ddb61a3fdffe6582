#pragma once

// Parts the order alerts share: the close button beside their title and the summary rows
// (title left, value right).

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"

#include <QColor>
#include <functional>

namespace order_alert_parts {

// The close picture for the normal and the selected state; a tap runs the action.
platform::Button* makeCloseButton(const QString& name, std::function<void()> action);
// A waiting row of the identifier, or a new one in the value style on the theme's
// background, dressed once with the fonts and colours; `made` tells which.
platform::TableViewCell* valueRow(platform::TableView& table, const QString& identifier, double fontSize,
                                  const QColor& titleColor, const QColor& valueColor, bool* made = nullptr);

} // namespace order_alert_parts
