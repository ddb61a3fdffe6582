/*
 * Converts script values to the Qt types that exported properties and methods declare, and exposes
 * QObjects to Lua as wrapper userdata. Reading a name on a wrapper yields a property value or a
 * closure for a method; calling that closure turns the Lua arguments into variants, passes them to
 * the class description and pushes the result. Wrappers hold their object weakly, so access
 * through one whose object is gone raises a Lua error. The metatable has to be registered in an
 * interpreter before the first wrapper is pushed there.
 */
#include "charts/core/lua/LuaExport.h"

#include "charts/core/lua/LuaExportTypes.h"
#include "charts/core/lua/OVRINLuaContextzqv.h"
#include "charts/core/lua/OVRINLuaExportMetaDatazqv.h"
#include "platform/chart/LuaModule.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

using platform::lua;

namespace lua_export {
namespace {

// Types that typeCode reports as '@': strings, containers, plain variants and pointers to QObject
// classes. They are matched by type in argumentValue, not converted like numbers.
bool isLuaObjectType(QMetaType type) {
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariant:
        return true;
    default:
        return type.flags().testFlag(QMetaType::PointerToQObject);
    }
}

// The components of a geometric value from a dictionary with exactly these keys or an
// array with exactly this many elements, each read in single precision.
bool readGeometryComponents(const QVariant& value, std::initializer_list<const char*> keys, QList<double>& out) {
    out.clear();
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        // Equal size plus the presence of each key means the dictionary has exactly these keys.
        // Values are appended in the order of keys, not in the map's sorted order, and callers
        // index the result by that order.
        if (map.size() != qsizetype(keys.size()))
            return false;
        for (const char* key : keys) {
            const auto it = map.constFind(QString::fromLatin1(key));
            if (it == map.constEnd())
                return false;
            out.append(double(it->toFloat()));
        }
        return true;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.size() != qsizetype(keys.size()))
            return false;
        // An array must list its numbers in the same order as the keys, so a rectangle is x, y,
        // width, height. An element that cannot be read as a number counts as 0.
        for (const QVariant& v : list)
            out.append(double(v.toFloat()));
        return true;
    }
    return false;
}

const std::initializer_list<const char*> kTransform3DKeys = {"m11", "m12", "m13", "m14", "m21", "m22", "m23", "m24",
                                                        "m31", "m32", "m33", "m34", "m41", "m42", "m43", "m44"};

} // namespace

// One character per kind of type: letters for numbers and booleans, '{' for geometric values, '@'
// for objects and 0 for a type that is not supported. argumentValue chooses its conversion by it.
char typeCode(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Bool:
        return 'B';
    case QMetaType::Char:
    case QMetaType::SChar:
        return 'c';
    case QMetaType::UChar:
        return 'C';
    case QMetaType::Short:
        return 's';
    case QMetaType::UShort:
        return 'S';
    case QMetaType::Int:
        return 'i';
    case QMetaType::UInt:
        return 'I';
    case QMetaType::Long:
        return 'l';
    case QMetaType::ULong:
        return 'L';
    case QMetaType::LongLong:
        return 'q';
    case QMetaType::ULongLong:
        return 'Q';
    case QMetaType::Float:
        return 'f';
    case QMetaType::Double:
        return 'd';
    case QMetaType::QRectF:
    case QMetaType::QPointF:
    case QMetaType::QSizeF:
    case QMetaType::QTransform:
    case QMetaType::QMatrix4x4:
        return '{';
    default:
        return isLuaObjectType(type) ? '@' : 0;
    }
}

// Does not report a mismatch: a value that does not fit is replaced by an empty, zero or null
// value of the parameter's type. Apart from a parameter declared as QVariant, the result therefore
// has the declared type.
QVariant argumentValue(QMetaType parameter, const QVariant& value) {
    if (!value.isValid() || isLuaNull(value))
        return parameter.id() == QMetaType::QVariant ? QVariant() : QVariant(parameter);
    if (parameter.id() == QMetaType::QVariant)
        return value;
    switch (typeCode(parameter)) {
    case '@':
        if (canAssign(parameter, value)) {
            // canAssign also accepts a string list for a variant list, a hash for a map and a
            // derived object for its base class, so the value still has to be converted to the
            // exact declared type.
            QVariant converted = value;
            converted.convert(parameter);
            return converted;
        }
        return QVariant(parameter);
    case '{': {
        QList<double> c;
        switch (parameter.id()) {
        case QMetaType::QRectF:
            return readGeometryComponents(value, {"x", "y", "width", "height"}, c) ? QVariant(QRectF(c[0], c[1], c[2], c[3]))
                                                                            : QVariant(QRectF());
        case QMetaType::QPointF:
            return readGeometryComponents(value, {"x", "y"}, c) ? QVariant(QPointF(c[0], c[1])) : QVariant(QPointF());
        case QMetaType::QSizeF:
            return readGeometryComponents(value, {"width", "height"}, c) ? QVariant(QSizeF(c[0], c[1])) : QVariant(QSizeF());
        case QMetaType::QTransform:
            // The fallback is written out as all zeros because a default QTransform is the
            // identity. The 4x4 matrix below is filled with zeros for the same reason.
            return readGeometryComponents(value, {"a", "b", "c", "d", "tx", "ty"}, c)
                       ? QVariant(QTransform(c[0], c[1], c[2], c[3], c[4], c[5]))
                       : QVariant(QTransform(0, 0, 0, 0, 0, 0));
        case QMetaType::QMatrix4x4: {
            if (!readGeometryComponents(value, kTransform3DKeys, c)) {
                QMatrix4x4 zero;
                zero.fill(0);
                return QVariant(zero);
            }
            float values[16];
            // The QMatrix4x4 constructor reads its array row by row, which matches the key order
            // m11 to m14, then m21 and so on.
            for (int i = 0; i < 16; ++i)
                values[i] = float(c[i]);
            return QVariant(QMatrix4x4(values));
        }
        default:
            return QVariant(parameter);
        }
    }
    case 0:
        return QVariant(parameter);
    default: {
        // Numbers and booleans: read the value as the parameter's kind.
        QVariant converted = value;
        if (!converted.convert(parameter))
            return QVariant(parameter);
        return converted;
    }
    }
}

// A strict test without number conversion: a double does not fit a declared int, nor a number a
// QString. It also answers false for a declared QVariant, so argumentValue deals with that case
// before asking.
bool canAssign(QMetaType declared, const QVariant& value) {
    if (!declared.isValid() || declared.id() == QMetaType::QVariant)
        return false;
    if (declared.flags().testFlag(QMetaType::PointerToQObject)) {
        if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return false;
        QObject* object = value.value<QObject*>();
        const QMetaObject* want = declared.metaObject();
        // Compares the object's runtime class, so an instance of a derived class fits a pointer to
        // its base, while a null pointer fits nothing.
        return object && want && object->metaObject()->inherits(want);
    }
    if (declared.id() == QMetaType::QVariantList)
        return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
    if (declared.id() == QMetaType::QVariantMap)
        return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash;
    return value.metaType() == declared;
}

QString className(QMetaType type) {
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject())
        return QString::fromLatin1(type.metaObject()->className());
    return type.isValid() ? QString::fromLatin1(type.name()) : QStringLiteral("(null)");
}

// Names the runtime class of an object, which may derive from the pointer's declared class. A null
// pointer falls back to the declared type's name.
QString className(const QVariant& value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (QObject* object = value.value<QObject*>())
            return QString::fromLatin1(object->metaObject()->className());
    }
    return className(value.metaType());
}

} // namespace lua_export

namespace {

// The memory of a wrapper userdata. The context and the description outlive every
// wrapper (the context closes the interpreter before it lets go of its descriptions); the
// object is held weakly.
struct LuaWrapperRecord {
    OVRINLuaContextzqv* context;
    QPointer<QObject> object;
    OVRINLuaExportMetaDatazqv* description;
};

int luaWrapperCollect(lua_State* L) {
    auto* record = static_cast<LuaWrapperRecord*>(lua().luaL_checkudata(L, 1, LuaWrapperObjectMetatableName));
    // Lua frees the block itself, so the destructor alone runs here, releasing the weak reference.
    // The wrapped object is not deleted.
    record->~LuaWrapperRecord();
    return 0;
}

// A method taken from a wrapper. Its first upvalue is the wrapper itself, so the record
// stays alive as long as the function does.
int luaWrapperCallMethod(lua_State* L) {
    auto* record = static_cast<LuaWrapperRecord*>(lua().lua_touserdata(L, lua_upvalueindex(1)));
    const char* name = lua().lua_tostring(L, lua_upvalueindex(2));
    if (!record || !name)
        return 0;
    // The object may have been destroyed after the script took the method, so it is checked at
    // each call.
    if (!record->object || !record->description)
        return lua().luaL_error(L, "missing object wrapper for method or property '%s'", name);
    QVariantList args;
    const int count = lua().lua_gettop(L);
    args.reserve(count);
    // Index 1 is the first real argument, as the wrapper comes from the upvalue. Scripts therefore
    // call with a dot; a colon would pass the wrapper as an extra first argument.
    for (int i = 1; i <= count; ++i) {
        const QVariant value = toObjC(L, i);
        // An argument without a valid value is kept as a LuaNull, so the ones after it stay in
        // position.
        args.append(value.isValid() ? value : LuaNull());
    }
    const QVariant result = record->description->callMethod(QString::fromUtf8(name), args, *record->object);
    return luaPushObject(L, record->context, result) ? 1 : 0;
}

const luaL_Reg luaWrapperMetaFunctions[] = {
    {"__index", luaWrapperIndex},
    {"__newindex", luaWrapperNewIndex},
    {"__gc", luaWrapperCollect},
    {nullptr, nullptr},
};

} // namespace

// A class counts as exported when it or a base class carries the class info entry; the entry's
// value is not read.
bool luaExportConforms(const QMetaObject& cls) {
    for (const QMetaObject* m = &cls; m; m = m->superClass()) {
        const int index = m->indexOfClassInfo(kLuaExportClassInfo);
        if (index >= 0)
            return true;
    }
    return false;
}

void registerLuaWrapperMetatable(lua_State* L) {
    lua().luaL_newmetatable(L, LuaWrapperObjectMetatableName);
    lua().luaL_setfuncs(L, luaWrapperMetaFunctions, 0);
    lua().lua_pop(L, 1);
}

void pushLuaWrapper(lua_State* L, OVRINLuaContextzqv& context, QObject& object) {
    // Uses the runtime class, so members of a derived class are found even when the caller holds a
    // base reference.
    OVRINLuaExportMetaDatazqv* description = context.exportDescription(*object.metaObject());
    void* memory = lua().lua_newuserdata(L, sizeof(LuaWrapperRecord));
    // Each push makes a new userdata, and the metatable has no __eq, so two wrappers of one object
    // do not compare equal in Lua.
    new (memory) LuaWrapperRecord{&context, QPointer<QObject>(&object), description};
    lua().luaL_setmetatable(L, LuaWrapperObjectMetatableName);
}

int luaWrapperIndex(lua_State* L) {
    auto* record = static_cast<LuaWrapperRecord*>(lua().luaL_checkudata(L, 1, LuaWrapperObjectMetatableName));
    const char* key = lua().luaL_checklstring(L, 2, nullptr);
    if (!record->object || !record->description)
        return lua().luaL_error(L, "missing object wrapper for method or property '%s'", key);
    const QString name = QString::fromUtf8(key);
    // Properties come first, so a readable property hides a method of the same name.
    if (record->description->canReadProperty(name)) {
        const QVariant value = record->description->getProperty(name, *record->object);
        if (!luaPushObject(L, record->context, value))
            lua().lua_pushnil(L);
        return 1;
    }
    if (record->description->canCallMethod(name)) {
        // The wrapper and the name become upvalues 1 and 2, the order luaWrapperCallMethod reads
        // them in.
        lua().lua_pushvalue(L, 1);
        lua().lua_pushvalue(L, 2);
        lua().lua_pushcclosure(L, luaWrapperCallMethod, 2);
        return 1;
    }
    // An unknown name raises an error instead of giving nil, so a script cannot test for a member
    // by comparing with nil.
    return lua().luaL_error(L, "unable to find method or property '%s'", key);
}

int luaWrapperNewIndex(lua_State* L) {
    auto* record = static_cast<LuaWrapperRecord*>(lua().luaL_checkudata(L, 1, LuaWrapperObjectMetatableName));
    const char* key = lua().luaL_checklstring(L, 2, nullptr);
    const QVariant value = toObjC(L, 3);
    if (!record->object || !record->description)
        return lua().luaL_error(L, "missing object wrapper for property '%s'", key);
    const QString name = QString::fromUtf8(key);
    if (!record->description->canWriteProperty(name))
        return lua().luaL_error(L, "unable to set property '%s'", key);
    // A result here means the write failed, and its text goes into the Lua error.
    if (const auto failure = record->description->setProperty(name, value, *record->object)) {
        const QByteArray reason = failure->toUtf8();
        return lua().luaL_error(L, "exception thrown while setting property '%s': %s", key, reason.constData());
    }
    return 0;
}
