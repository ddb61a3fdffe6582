#pragma once

// Parts the order alerts share: the close button beside their title and the summary table
// with its rows (title left, value right).

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"

#include <QColor>
#include <functional>

namespace order_alert_parts {

// The close picture for the normal and the selected state; a tap runs the action.
platform::Button* makeCloseButton(const QString& name, std::function<void()> action);
// The summary table: plain, single-line separators, the theme's colours, not scrolling; the
// owner feeds it and hears its taps.
template <class Owner>
platform::TableView* makeSummaryTable(Owner* owner) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* table = new platform::TableView(platform::TableView::Style::Plain);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(theme.separatorColor);
    table->setBackgroundColor(theme.backgroundColor);
    table->setScrollEnabled(false);
    table->setDataSource(owner);
    table->setDelegate(owner);
    return table;
}
// A waiting row of the identifier, or a new one in the value style on the theme's
// background, dressed once with the fonts and colours; `made` tells which.
platform::TableViewCell* valueRow(platform::TableView& table, const QString& identifier, double fontSize,
                                  const QColor& titleColor, const QColor& valueColor, bool* made = nullptr);

} // namespace order_alert_parts
