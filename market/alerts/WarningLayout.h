#pragma once

#include <QWidget>

// Moves a bar's height constraint to the new height over the alerts' slide time, ease-in,
// laying out its superview on every step (at once while animations are off).
namespace warning_layout {

void animateHeight(QWidget* bar, double from, double to);

} // namespace warning_layout
