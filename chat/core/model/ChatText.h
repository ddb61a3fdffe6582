#pragma once

#include <QString>
#include <QStringList>

namespace chat_text {

// A localised format filled in order: each "%@", "%ld", "%d" or "%lld" takes the next
// argument; "%1$@" and the like take the one they name. "%%" is a percent sign.
QString format(const QString& pattern, const QStringList& arguments);
// The localised text of the key filled as above.
QString localizedFormat(const QString& key, const QStringList& arguments);

} // namespace chat_text
