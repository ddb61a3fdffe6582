#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class Button;
} // namespace platform

// What the paged guide and the overlay guide share: the tip's font and the I-know button.
namespace newbie_guide_parts {

constexpr int kIknowWidth = 172;
constexpr int kIknowHeight = 33;
constexpr int kIknowBottom = 120;
constexpr double kTipFont = 15;

// The tip's text measured in the font the design measured it with.
QSizeF tipSize(const QString& text, double width);
// The I-know button, in the tip's font on the theme's auxiliary colour.
platform::Button* makeIknowButton(QWidget* parent, std::function<void()> action);

} // namespace newbie_guide_parts
