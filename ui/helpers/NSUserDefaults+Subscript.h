#pragma once

// The user defaults read and written by key, as a subscript would.

#include "platform/core/UserDefaults.h"

#include <QString>
#include <QVariant>

inline QVariant objectForKeyedSubscript(const platform::UserDefaults& defaults, const QString& key) {
    return defaults.object(key);
}
// An invalid value removes the key.
inline void setObject_forKeyedSubscript(platform::UserDefaults& defaults, const QVariant& value, const QString& key) {
    defaults.set(key, value);
}
