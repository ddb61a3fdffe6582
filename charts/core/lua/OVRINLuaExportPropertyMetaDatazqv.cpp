/*
 * Captures one Qt property's type code, size and access, then reads and writes it on a given
 * object. propertyMetaDataFor decides whether the property can be exported at all, and write uses
 * the recorded type to refuse objects of the wrong class before Qt sees them.
 */
#include "charts/core/lua/OVRINLuaExportPropertyMetaDatazqv.h"

#include "charts/core/lua/LuaExportTypes.h"

#include <QObject>

std::unique_ptr<OVRINLuaExportPropertyMetaDatazqv>
OVRINLuaExportPropertyMetaDatazqv::propertyMetaDataFor(const QMetaProperty& property) {
    const QMetaType metaType = property.metaType();
    const char code = lua_export::typeCode(metaType);
    if (code == 0)
        return nullptr;
    auto meta = std::make_unique<OVRINLuaExportPropertyMetaDatazqv>();
    meta->type = code;
    if (code == '@' && metaType.id() != QMetaType::QVariant)
        meta->objCType = metaType;
    meta->readonly = !property.isWritable();
    meta->propertySize = quint64(metaType.sizeOf());
    meta->m_property = property;
    return meta;
}

QVariant OVRINLuaExportPropertyMetaDatazqv::read(const QObject& object) const {
    return m_property.read(&object);
}

std::optional<QString> OVRINLuaExportPropertyMetaDatazqv::write(QObject& object, const QVariant& value) const {
    // A property that cannot be written is skipped and answers nothing, the same answer as after a
    // write that was carried out.
    if (!hasSetter() || readonly)
        return std::nullopt;
    // An invalid variant, the form of a missing value, skips the class check and goes straight to
    // the conversion.
    if (value.isValid() && type == '@' && !lua_export::canAssign(objCType, value)) {
        return QStringLiteral("object of type %1 can not be safely assigned to object of type %2")
            .arg(lua_export::className(value), lua_export::className(objCType));
    }
    m_property.write(&object, lua_export::argumentValue(m_property.metaType(), value));
    return std::nullopt;
}
