#pragma once

// How the types of exported properties and parameters meet script values.

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace lua_export {

// The type code's first character for a type ('@', 'B', 'c', ..., '{'), or 0 when the type
// has no script form.
char typeCode(QMetaType type);

// The value as an argument of the parameter type: the null object and nothing give zero
// (nil for objects); an object of another type gives nil; numbers are read as the
// parameter's kind; the geometric structures come from a dictionary with exactly their
// keys or an array with exactly their count of components (single precision); any other
// shape gives zero.
QVariant argumentValue(QMetaType parameter, const QVariant& value);

// Whether an object value may be stored in an object property of the declared type.
bool canAssign(QMetaType declared, const QVariant& value);

// The class name of a value, as the assignment check reports it.
QString className(const QVariant& value);
QString className(QMetaType type);

} // namespace lua_export
