/*
 * Runs Lua scripts and carries values between them and QVariant. luaPushObject turns a value into
 * one stack slot, recursing through lists and maps; toObjC converts a stack value back, with a
 * LuaTableWalk that stops cycles and deep nesting. Most context operations hand a lambda to
 * runProtected, which runs it inside lua_pcall and restores the stack height, so results leave
 * through captured variables. fromObjC makes its own protected call because it must leave a value
 * behind. The constructor has to open the state and register the libraries and wrapper metatable
 * before scripts run.
 */
#include "charts/core/lua/OVRINLuaContextzqv.h"

#include "charts/core/lua/LuaColumns.h"
#include "charts/core/lua/LuaExport.h"
#include "charts/core/lua/OVRINLuaExportMetaDatazqv.h"
#include "platform/chart/LuaModule.h"
#include "platform/core/Log.h"

#include <QFile>
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringDecoder>
#include <QTransform>

using platform::lua;

const char* const LuaWrapperObjectMetatableName = "LuaWrapperObjectMetaTable";

namespace {

// Deeper nesting than this converts to the null object, so that a hostile table cannot
// exhaust the C stack.
constexpr int kMaxLuaTableDepth = 200;

// Lua calls this when an error is raised outside any protected call, and aborts the process once
// it returns. The type is checked first because lua_tostring gives a null pointer for a table or
// nil.
int luaPanicked(lua_State* L) {
    const char* message =
        lua().lua_type(L, -1) == LUA_TSTRING ? lua().lua_tostring(L, -1) : "(error object is not a string)";
    platform::Log::error(QStringLiteral("lua"), QStringLiteral("Lua panicked: %1").arg(QString::fromUtf8(message)));
    return 0;
}

int luaDumpVar(lua_State* L) {
    QString text;
    const int count = lua().lua_gettop(L);
    for (int i = 1; i <= count; ++i)
        text += luaDescription(toObjC(L, i));
    const QByteArray utf8 = text.toUtf8();
    lua().lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
    return 1;
}

// The message of the error object at the top of the stack.
QString luaErrorText(lua_State* L) {
    if (lua().lua_type(L, -1) == LUA_TSTRING || lua().lua_type(L, -1) == LUA_TNUMBER) {
        size_t length = 0;
        const char* text = lua().lua_tolstring(L, -1, &length);
        return QString::fromUtf8(text, qsizetype(length));
    }
    return QStringLiteral("(null)");
}

QString luaGlobalKeyText(const QVariant& key) {
    switch (key.typeId()) {
    case QMetaType::QString:
        return key.toString();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return key.toString();
    default:
        return luaDescription(key);
    }
}

void pushLuaText(lua_State* L, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    lua().lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
}

// A table of named floats, as geometric values become: {x = ..., y = ...}.
void pushLuaFloatRecord(lua_State* L, std::initializer_list<std::pair<const char*, double>> fields) {
    lua().lua_createtable(L, 0, int(fields.size()));
    for (const auto& [name, value] : fields) {
        lua().lua_pushnumber(L, value);
        lua().lua_setfield(L, -2, name);
    }
}

void pushLuaFloatSequence(lua_State* L, std::initializer_list<double> values) {
    lua().lua_createtable(L, int(values.size()), 0);
    lua_Integer i = 1;
    for (double v : values) {
        lua().lua_pushnumber(L, v);
        lua().lua_rawseti(L, -2, i++);
    }
}

// State of one conversion. The set holds the tables still being converted on the path from the
// outermost one, not those already finished, so a table referenced twice side by side converts
// twice and only one that contains itself is cut off.
struct LuaTableWalk {
    QSet<const void*> open;
    int depth = 0;
};

QVariant luaValueToObject(lua_State* L, int index, LuaTableWalk& walk);

// Converts in two passes, the first to choose between list and map, the second to build it. One
// key that is not a number makes the whole table a map, so {10, 20, n = 1} gives the keys "1", "2"
// and "n".
QVariant luaTableToObject(lua_State* L, int index, LuaTableWalk& walk) {
    const void* identity = lua().lua_topointer(L, index);
    // These tests come before anything is recorded or pushed, so the early return has nothing to
    // undo. With a limit of 200, tables at depths 0 to 199 convert and the next level becomes the
    // null object.
    if (walk.open.contains(identity) || walk.depth >= kMaxLuaTableDepth || !lua().lua_checkstack(L, 4))
        return LuaNull();
    walk.open.insert(identity);
    ++walk.depth;

    // First pass: a table whose keys are all numbers is an array.
    bool allNumbers = true;
    // The copy puts the table directly below the key, where lua_next(L, -2) expects it. Popping
    // only the value leaves the key for the next step. An empty table does not clear the flag and
    // so becomes an empty list.
    lua().lua_pushvalue(L, index);
    lua().lua_pushnil(L);
    while (lua().lua_next(L, -2) != 0) {
        lua().lua_pop(L, 1);
        if (lua().lua_type(L, -1) != LUA_TNUMBER)
            allNumbers = false;
    }

    QVariant result;
    if (allNumbers) {
        QVariantList array;
        lua().lua_pushnil(L);
        while (lua().lua_next(L, -2) != 0) {
            // Lua gives keys in no fixed order, so the position is computed from the key. For {[1]
            // = "a", [3] = "b"} with key 3 seen first, position 2 pads two null objects and
            // appends b; key 1 then overwrites position 0, giving a, null object, b.
            const double key = lua().lua_tonumber(L, -2);
            QVariant element = luaValueToObject(L, -1, walk);
            if (!element.isValid())
                element = LuaNull();
            lua().lua_pop(L, 1);
            const double position = key - 1;
            // Keys that are no position of an array (zero, negative, huge) are left out;
            // positions beyond the end are reached through null objects.
            if (!(position >= 0) || position >= double(std::numeric_limits<int>::max()) / 2)
                continue;
            const qsizetype at = qsizetype(position);
            // A key more than 1048576 positions past the current end is skipped, which bounds the
            // padding one sparse key can cause.
            if (at - array.size() > qsizetype(1) << 20)
                continue;
            while (array.size() < at)
                array.append(LuaNull());
            if (at == array.size())
                array.append(element);
            else
                array[at] = element;
        }
        result = array;
    } else {
        QVariantMap dictionary;
        lua().lua_pushnil(L);
        while (lua().lua_next(L, -2) != 0) {
            QVariant value = luaValueToObject(L, -1, walk);
            if (!value.isValid())
                value = LuaNull();
            // The key is read before the pop, while it is still at -2. Number keys are read with
            // lua_tonumber, since lua_tolstring would turn them into text in place and confuse
            // lua_next.
            const QVariant key = luaValueToObject(L, -2, walk);
            lua().lua_pop(L, 1);
            if (!key.isValid() || isLuaNull(key))
                continue;
            // Numbers are written with 17 significant digits, enough to tell any two doubles
            // apart: 2 becomes "2" and 0.1 becomes "0.10000000000000001". Keys 2 and "2" in one
            // table therefore share an entry, and the one visited last stays.
            dictionary.insert(key.typeId() == QMetaType::Double ? QString::number(key.toDouble(), 'g', 17)
                                                                : key.toString(),
                              value);
        }
        result = dictionary;
    }
    lua().lua_pop(L, 1);
    --walk.depth;
    walk.open.remove(identity);
    return result;
}

QVariant luaValueToObject(lua_State* L, int index, LuaTableWalk& walk) {
    // A relative index such as -1 would mean another slot once luaTableToObject starts pushing, so
    // it is made absolute first.
    index = lua().lua_absindex(L, index);
    switch (lua().lua_type(L, index)) {
    case LUA_TBOOLEAN:
        return QVariant(lua().lua_toboolean(L, index) ? 1 : 0);
    case LUA_TNUMBER:
        return QVariant(double(lua().lua_tonumber(L, index)));
    case LUA_TSTRING: {
        size_t length = 0;
        const char* bytes = lua().lua_tolstring(L, index, &length);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(QByteArrayView(bytes, qsizetype(length)));
        // Bytes that are not valid UTF-8 give an invalid value, not a text with replacement
        // characters. The check has to follow the assignment to QString, since that performs the
        // decoding. Stateless makes a sequence cut off at the end count as an error too.
        if (decoder.hasError())
            return QVariant();
        return text;
    }
    case LUA_TTABLE:
        return luaTableToObject(L, index, walk);
    default:
        return QVariant();
    }
}

} // namespace

QVariant LuaNull() {
    return QVariant::fromValue(nullptr);
}

bool isLuaNull(const QVariant& value) {
    return value.typeId() == QMetaType::Nullptr;
}

QVariant toObjC(lua_State* L, int index) {
    LuaTableWalk walk;
    return luaValueToObject(L, index, walk);
}

QString luaDescription(const QVariant& value) {
    if (!value.isValid())
        return QStringLiteral("(null)");
    if (isLuaNull(value))
        return QStringLiteral("<null>");
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList parts;
        for (const QVariant& element : value.toList())
            parts.append(luaDescription(element));
        return QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QString text = QStringLiteral("{");
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            text += QStringLiteral(" %1 = %2;").arg(it.key(), luaDescription(it.value()));
        return text + QStringLiteral(" }");
    }
    default:
        if (value.canConvert<QString>())
            return value.toString();
        return QString::fromLatin1(value.typeName());
    }
}

// Leaves exactly one new slot when it returns true and none when it returns false; the list and
// map branches rely on that to find their table. The stack check repeats at each nesting level,
// since the recursion keeps the outer tables on the stack.
bool luaPushObject(lua_State* L, OVRINLuaContextzqv* context, const QVariant& value) {
    lua().luaL_checkstack(L, 3, "converting a value");
    if (!value.isValid()) {
        lua().lua_pushnil(L);
        return true;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        pushLuaText(L, value.toString());
        return true;
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        lua().lua_pushboolean(L, value.toBool());
        return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        lua().lua_pushinteger(L, lua_Integer(value.toLongLong()));
        return true;
    case QMetaType::Float:
    case QMetaType::Double:
        lua().lua_pushnumber(L, value.toDouble());
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList array = value.toList();
        lua().lua_createtable(L, int(array.size()), 0);
        for (qsizetype i = 0; i < array.size(); ++i) {
            // The index comes from the list, not from a count of pushed values, so an element
            // without a Lua form leaves a gap: "a", null object, "b" gives t[1] = "a", t[2] = nil,
            // t[3] = "b".
            if (luaPushObject(L, context, array.at(i)))
                lua().lua_rawseti(L, -2, lua_Integer(i + 1));
        }
        return true;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap dictionary = value.toMap();
        lua().lua_createtable(L, 0, int(dictionary.size()));
        for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
            // lua_rawset takes the key below the value, so the key goes first. When the value is
            // refused only the key is on top, and it has to go before the next entry.
            pushLuaText(L, it.key());
            if (luaPushObject(L, context, it.value()))
                lua().lua_rawset(L, -3);
            else
                lua().lua_pop(L, 1);
        }
        return true;
    }
    case QMetaType::QRectF:
    case QMetaType::QRect: {
        const QRectF r = value.toRectF();
        pushLuaFloatRecord(L, {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}});
        return true;
    }
    case QMetaType::QPointF:
    case QMetaType::QPoint: {
        const QPointF p = value.toPointF();
        pushLuaFloatRecord(L, {{"x", p.x()}, {"y", p.y()}});
        return true;
    }
    case QMetaType::QSizeF:
    case QMetaType::QSize: {
        const QSizeF size = value.toSizeF();
        pushLuaFloatRecord(L, {{"width", size.width()}, {"height", size.height()}});
        return true;
    }
    case QMetaType::QTransform: {
        const QTransform t = value.value<QTransform>();
        pushLuaFloatSequence(L, {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
        return true;
    }
    case QMetaType::QMatrix4x4: {
        const QMatrix4x4 m = value.value<QMatrix4x4>();
        lua().lua_createtable(L, 16, 0);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                lua().lua_pushnumber(L, double(m(row, column)));
                lua().lua_rawseti(L, -2, lua_Integer(row * 4 + column + 1));
            }
        }
        return true;
    }
    default:
        break;
    }
    // The flag covers pointers to subclasses of QObject too, whose type ids the switch cannot
    // list. A null pointer, a missing context or a class without the export mark counts as having
    // no Lua form.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        QObject* object = value.value<QObject*>();
        if (!object || !context || !luaExportConforms(*object->metaObject()))
            return false;
        pushLuaWrapper(L, *context, *object);
        return true;
    }
    return false;
}

OVRINLuaContextzqv::OVRINLuaContextzqv() {
    // Without the interpreter (logged once) the context has no state, as when it is out of
    // memory: nothing parses and every call fails.
    if (!platform::luaApi())
        return;
    L = lua().luaL_newstate();
    if (!L)
        return;
    lua().lua_atpanic(L, luaPanicked);
    // Opening libraries allocates and may raise a memory error, so the set-up is a body for
    // runProtected instead of running directly in the constructor.
    auto setUp = [](lua_State* S) {
        const luaL_Reg loadedlibs[] = {
            {"_G", lua().luaopen_base},
            {LUA_TABLIBNAME, lua().luaopen_table},
            {LUA_STRLIBNAME, lua().luaopen_string},
            {LUA_MATHLIBNAME, lua().luaopen_math},
        };
        for (const luaL_Reg& lib : loadedlibs) {
            lua().luaL_requiref(S, lib.name, lib.func, 1);
            lua().lua_pop(S, 1);
        }
        lua().lua_pushcfunction(S, luaDumpVar);
        lua().lua_setglobal(S, "dumpVar");
        registerLuaWrapperMetatable(S);
        registerLuaColumns(S);
    };
    QString message;
    if (runProtected(setUp, &message) != LUA_OK)
        platform::Log::error(QStringLiteral("lua"), QStringLiteral("could not set up the interpreter: %1").arg(message));
}

OVRINLuaContextzqv::~OVRINLuaContextzqv() {
    // The state is closed before exportedClasses is destroyed, since members go after the
    // destructor body; finalizers that run during lua_close still find the descriptions.
    if (L)
        lua().lua_close(L);
}

// Runs the body as a C function under lua_pcall. Lua accepts only a function without captures, so
// the body travels as a light userdata pointing to a struct in this frame, which outlives the
// call. The body starts with an empty stack, and what it leaves there is discarded.
int OVRINLuaContextzqv::runProtectedImpl(void (*invoke)(void*, lua_State*), void* body, QString* message) {
    if (!L) {
        if (message)
            *message = QStringLiteral("not enough memory");
        return LUA_ERRMEM;
    }
    struct Call {
        void (*invoke)(void*, lua_State*);
        void* body;
    } call{invoke, body};
    const int top = lua().lua_gettop(L);
    lua().lua_pushcfunction(L, [](lua_State* S) -> int {
        auto* c = static_cast<Call*>(lua().lua_touserdata(S, 1));
        lua().lua_pop(S, 1);
        c->invoke(c->body, S);
        return 0;
    });
    lua().lua_pushlightuserdata(L, &call);
    const int status = lua().lua_pcall(L, 1, 0, 0);
    // The error object lies on top only until lua_settop drops it, so its text has to be copied
    // first.
    if (status != LUA_OK && message)
        *message = luaErrorText(L);
    lua().lua_settop(L, top);
    return status;
}

bool OVRINLuaContextzqv::parse(const QString& script, LuaError* error) {
    const QByteArray text = script.toUtf8();
    // The text names its own chunk, as a chunk loaded from a string does.
    return runChunk(
        [&text](lua_State* S) {
            return lua().luaL_loadbufferx(S, text.constData(), size_t(text.size()), text.constData(), "t");
        },
        error);
}

bool OVRINLuaContextzqv::parseURL(const QUrl& url, LuaError* error) {
    if (url.scheme() != QLatin1String("file")) {
        if (error)
            *error = {.code = LuaErrorCode::NotFound,
                      .localizedDescription = QStringLiteral("Invalid script path '%1'").arg(url.toString())};
        return false;
    }
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    // A file that cannot be opened makes the loader return an error status, so runChunk reports it
    // with the Parse code, not with NotFound.
    return runChunk([&path](lua_State* S) { return lua().luaL_loadfilex(S, path.constData(), "t"); }, error);
}

// Two levels can fail. A compile error or an error in the script comes back in status, and its
// message is read inside the body; anything raised around those calls comes back in outer. A
// script running error("x") gives outer LUA_OK but status LUA_ERRRUN, and so the answer false.
bool OVRINLuaContextzqv::runChunk(const std::function<int(lua_State*)>& load, LuaError* error) {
    int status = LUA_OK;
    QString message;
    auto body = [&](lua_State* S) {
        status = load(S);
        if (status == LUA_OK)
            status = lua().lua_pcall(S, 0, LUA_MULTRET, 0);
        if (status != LUA_OK)
            message = luaErrorText(S);
    };
    const int outer = runProtected(body, &message);
    if (outer == LUA_OK && status == LUA_OK)
        return true;
    if (error)
        *error = {.code = LuaErrorCode::Parse,
                  .localizedDescription = QStringLiteral("Could not parse script: %1").arg(message)};
    return false;
}

QVariant OVRINLuaContextzqv::call(const char* name, const QVariantList& args, LuaError* error) {
    Q_ASSERT(name);
    bool found = true;
    int status = LUA_OK;
    QVariant result;
    auto body = [&](lua_State* S) {
        if (lua().lua_getglobal(S, name) != LUA_TFUNCTION) {
            lua().lua_pop(S, 1);
            found = false;
            return;
        }
        int count = 0;
        // Only pushed arguments are counted, so one without a Lua form closes the gap: 1, null
        // object, 3 calls f(1, 3). An invalid QVariant is pushed as nil and keeps its place.
        for (const QVariant& argument : args) {
            if (luaPushObject(S, this, argument))
                ++count;
        }
        // With one result requested, exactly one value is on top afterwards: the first result, nil
        // when there was none, or the error object on failure. The same conversion therefore
        // serves both outcomes.
        status = lua().lua_pcall(S, count, 1, 0);
        result = toObjC(S, -1);
        lua().lua_pop(S, 1);
    };
    QString message;
    const int outer = runProtected(body, &message);
    if (!found) {
        if (error)
            *error = {.code = LuaErrorCode::NotFound,
                      .localizedDescription = QStringLiteral("Function %1 not found").arg(QString::fromUtf8(name))};
        return QVariant();
    }
    // An error outside the inner call, such as running out of memory while pushing arguments, is
    // folded into status and result so that the report below covers both levels.
    if (outer != LUA_OK) {
        status = outer;
        result = message;
    }
    if (status != LUA_OK) {
        if (error)
            *error = {.code = LuaErrorCode(status),
                      .localizedDescription = QStringLiteral("function %1 threw an error: %2")
                                                  .arg(QString::fromUtf8(name), luaDescription(result))};
        return QVariant();
    }
    return result;
}

QVariant OVRINLuaContextzqv::objectForKeyedSubscript(const QVariant& key) {
    const QByteArray name = luaGlobalKeyText(key).toUtf8();
    QVariant result;
    // Reading a global can run a metamethod that a script put on the globals table, so even this
    // lookup is protected. When it fails, the result stays invalid, the same as for an unset
    // global.
    auto body = [&](lua_State* S) {
        lua().lua_getglobal(S, name.constData());
        result = toObjC(S, -1);
        lua().lua_pop(S, 1);
    };
    runProtected(body);
    return result;
}

void OVRINLuaContextzqv::setObject(const QVariant& value, const QVariant& key) {
    const QByteArray name = luaGlobalKeyText(key).toUtf8();
    auto body = [&](lua_State* S) {
        if (luaPushObject(S, this, value))
            lua().lua_setglobal(S, name.constData());
    };
    runProtected(body);
}

// Makes its own lua_pcall, since runProtected would cut the stack back and drop the value. On true
// the caller has one extra slot to pop; on false the stack has its former height.
bool OVRINLuaContextzqv::fromObjC(const QVariant& object) {
    if (!L || !lua().lua_checkstack(L, 4))
        return false;
    // The conversion runs protected and hands its one value up to the caller's stack.
    struct Push {
        OVRINLuaContextzqv* context;
        const QVariant* object;
        bool pushed = false;
    } push{this, &object};
    const int top = lua().lua_gettop(L);
    lua().lua_pushcfunction(L, [](lua_State* S) -> int {
        auto* p = static_cast<Push*>(lua().lua_touserdata(S, 1));
        lua().lua_pop(S, 1);
        p->pushed = luaPushObject(S, p->context, *p->object);
        return p->pushed ? 1 : 0;
    });
    lua().lua_pushlightuserdata(L, &push);
    if (lua().lua_pcall(L, 1, LUA_MULTRET, 0) != LUA_OK || !push.pushed) {
        lua().lua_settop(L, top);
        return false;
    }
    return true;
}

// Builds the description on the first request for a class name and then reuses it. The returned
// pointer stays valid while the context lives: entries are not removed, and a rehash moves only
// the shared_ptr, not the object.
OVRINLuaExportMetaDatazqv* OVRINLuaContextzqv::exportDescription(const QMetaObject& cls) {
    const QString name = QString::fromLatin1(cls.className());
    auto it = exportedClasses.find(name);
    if (it == exportedClasses.end())
        it = exportedClasses.insert(name, OVRINLuaExportMetaDatazqv::exportFor(cls));
    return it->get();
}
