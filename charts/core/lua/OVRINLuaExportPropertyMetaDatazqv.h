#pragma once

// One exported property: its type code, declared class, access and size, read and written
// through the meta-object system.

#include <QMetaProperty>
#include <QMetaType>
#include <QVariant>
#include <memory>
#include <optional>

class OVRINLuaExportPropertyMetaDatazqv {
public:
    // Nothing when the property's type has no script form (the caller logs it).
    static std::unique_ptr<OVRINLuaExportPropertyMetaDatazqv> propertyMetaDataFor(const QMetaProperty& property);

    // First character of the type code: '@' objects, 'B' bool, 'c' 'C' 's' 'S' 'i' 'I' 'l'
    // 'L' 'q' 'Q' integers, 'f' 'd' floating point, '{' the geometric structures.
    char type = 0;
    // The declared type of an object property; a property declared as QVariant has none.
    QMetaType objCType;
    bool readonly = true;
    quint64 propertySize = 0;

    bool hasGetter() const { return m_property.isReadable(); }
    bool hasSetter() const { return m_property.isWritable(); }
    QVariant read(const QObject& object) const;
    // Writes the value; answers the failure's description when the value cannot be
    // assigned (an object of the wrong type), else nothing.
    std::optional<QString> write(QObject& object, const QVariant& value) const;

private:
    QMetaProperty m_property;
};
