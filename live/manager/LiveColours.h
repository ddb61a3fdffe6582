#pragma once

// The live rooms' own colours, which the theme does not hold; the same in every theme.
// Views name them, never a hex text.

#include "foundation/util/UIColor+ILHexStringColor.h"

#include <QColor>

namespace live_colours {

inline QColor tagLiveNow() { return colorWithHexString(QStringLiteral("00E489")); }
inline QColor tagBroadcast() { return colorWithHexString(QStringLiteral("FE9110")); }
inline QColor tagPlayback() { return colorWithHexString(QStringLiteral("000000"), 0.7); }
// The follow and request buttons.
inline QColor accentLime() { return colorWithHexString(QStringLiteral("BEFA36")); }
// The co-host sheet and voice card's ground.
inline QColor darkSheet() { return colorWithHexString(QStringLiteral("211E1E")); }
inline QColor waitingYellow() { return colorWithHexString(QStringLiteral("F7C900")); }
inline QColor endRed() { return colorWithHexString(QStringLiteral("E02020")); }
// The double-tap tip's button.
inline QColor tipButton() { return colorWithHexString(QStringLiteral("F7F7F7")); }
// The market cell's spread and pending button.
inline QColor spreadBackground() { return colorWithHexString(QStringLiteral("EEF1FA")); }
inline QColor spreadText() { return colorWithHexString(QStringLiteral("8E9DBC")); }
inline QColor pendingButton() { return colorWithHexString(QStringLiteral("414B6E")); }
// The list rows' kind tag and the subscribed button.
inline QColor rowTagText() { return colorWithHexString(QStringLiteral("006EFF")); }
inline QColor rowTagBackground() { return colorWithHexString(QStringLiteral("EBF4FF")); }
inline QColor subscribedBackground() { return colorWithHexString(QStringLiteral("EDEDED")); }

} // namespace live_colours
