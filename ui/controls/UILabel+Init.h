#pragma once

// The label factories almost every view uses. Each label starts with a zero frame (the
// caller lays it out), one line and no background unless one is given.

#include "platform/ui/view/Label.h"

#include <QColor>
#include <QFont>

platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, Qt::Alignment textAlignment);
platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, const QColor& textColor,
                                           Qt::Alignment textAlignment);
platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, const QColor& textColor,
                                           const QColor& backgroundColor, Qt::Alignment textAlignment);
