#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

// The pictures the back end serves under /assets/<kind>/<name>.png, drawn for what they name:
// a menu or channel icon shows its thing (a deposit arrow, a calendar, a bank, a gift...), a
// banner its subject large on the subject's colour, an avatar a face in a colour of its own.
// A name the drawer does not know gets three dots. Drawn with shapes only (no fonts: the back
// end runs without a display). PNG bytes.
QByteArray assetPicture(const QString& kind, const QString& name);

} // namespace sandbox
