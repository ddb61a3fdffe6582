#pragma once

#include <QString>
#include <QStringList>

namespace deposit_text {

// The localised format with its "%@" placeholders filled in order; placeholders beyond
// the arguments are left as they are, and text put in is never read for placeholders.
QString format(const QString& format, const QStringList& arguments);

} // namespace deposit_text
