#pragma once

// What a lots field says when the lots typed cannot be used: the least and the most lots
// and the step between them ("Lots 0.01 - 20, step 0.01"), at the field.

#include <QString>

namespace lots_range {

QString text(const QString& least, const QString& most, const QString& step);

} // namespace lots_range
