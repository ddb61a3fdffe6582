#pragma once

#include <QString>

// The reuse identifier of a cell or header class: its class name.
template <class T>
QString cellID() {
    return QString::fromLatin1(T::staticMetaObject.className());
}
