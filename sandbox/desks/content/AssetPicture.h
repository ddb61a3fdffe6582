#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

// The pictures the back end serves under /assets/<kind>/<name>.png, drawn for what they name:
// a menu or channel icon shows its thing (a deposit arrow, a calendar, a bank, a gift...), a
// banner its title with the icon of its subject, an avatar a face in a colour of its own. A
// name the drawer does not know gets its initial. PNG bytes.
QByteArray assetPicture(const QString& kind, const QString& name);

} // namespace sandbox
