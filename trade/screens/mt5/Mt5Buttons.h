#pragma once

#include <QString>
#include <functional>

class OVRINTransitionButtonzqv;

namespace mt5_pages {
// The pages' wide accent button: a bold title on the accent colour, rounded, 36 high;
// the action runs on a tap.
OVRINTransitionButtonzqv* makeAccentButton(const QString& title, std::function<void()> action);
} // namespace mt5_pages
