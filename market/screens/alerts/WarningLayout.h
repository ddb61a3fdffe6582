#pragma once

#include <QWidget>

// Moves a bar's height constraint to the new height over the alerts' slide time, ease-in,
// laying out its superview on every step (at once while animations are off).
namespace warning_layout {

void animateHeight(QWidget* bar, double from, double to);
// Gives a view of a fixed height whose subviews are constrained that height when a table
// measures it as its header or footer: an empty strut from its top to its bottom.
void holdHeight(QWidget* view, int height);

} // namespace warning_layout
