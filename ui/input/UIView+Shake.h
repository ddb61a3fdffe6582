#pragma once

// The short sideways shake that flags a wrong entry: the view moves by the distance
// alternately right and left, times + 1 moves of the given length each, then back to
// rest. Drawn through the view's transform, so its layout is untouched.

#include "platform/ui/view/View.h"

void ovrin_shake(platform::View* view, int times = 5, double distance = 5, double secondsPerMove = 0.03);
