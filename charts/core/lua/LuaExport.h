#pragma once

// Export of app objects to scripts. A QObject class marks itself for export by naming its
// export interface in its own class body:
//
//   class Mover : public QObject {
//       Q_OBJECT
//       Q_CLASSINFO("LuaExport", "MoverExport")
//       Q_PROPERTY(QString title READ title WRITE setTitle)
//       Q_PROPERTY(qint64 count READ count)
//   public:
//       Q_INVOKABLE QPointF moveTo(QPointF point, double duration);
//   };
//
// The properties and invokable methods a marked class declares itself are what a script
// may use; each base class that carries its own mark adds its own. An object of a marked
// class reaches a script as a wrapper: reading a name gives a property's value or a
// callable method, assigning to a name writes a property. Methods are called by their C++
// names. A wrapper holds its object weakly: once the object is destroyed, every use of the
// wrapper raises a script error instead of reaching freed memory.

#include <QMetaObject>

struct lua_State;
class OVRINLuaContextzqv;
class QObject;

inline constexpr const char* kLuaExportClassInfo = "LuaExport";

// Whether the class or one of its bases carries the export mark.
bool luaExportConforms(const QMetaObject& cls);

// Creates the wrapper metatable in the state's registry (run once per state, protected).
void registerLuaWrapperMetatable(lua_State* L);
// Pushes a wrapper of the object (its class must conform). May raise (memory).
void pushLuaWrapper(lua_State* L, OVRINLuaContextzqv& context, QObject& object);

// The metatable's functions.
int luaWrapperIndex(lua_State* L);
int luaWrapperNewIndex(lua_State* L);
