#pragma once

// Labels made in one call. Each is a new platform label (without a parent) with the given
// properties set in the order named.

#include "platform/ui/view/Label.h"

#include <QColor>
#include <QFont>

platform::Label* labelWithText(const QString& text, const QFont& font, Qt::Alignment textAlignment);
platform::Label* labelWithText(const QString& text, const QFont& font, const QColor& textColor,
                               Qt::Alignment textAlignment);
platform::Label* labelWithText(const QString& text, const QFont& font, const QColor& textColor,
                               const QColor& backgroundColor, Qt::Alignment textAlignment);
