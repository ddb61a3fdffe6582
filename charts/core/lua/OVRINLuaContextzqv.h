#pragma once

// One Lua 5.3 interpreter: loads script text, calls global script functions with values of
// the app's object model and converts their results back. The app's object model here is
// QVariant:
//
//   nothing                  invalid QVariant            <-> nil
//   the null object          QVariant holding nullptr    (no Lua form; see LuaNull)
//   text                     QString                     <-> string
//   boxed numbers            bool and char kinds         ->  boolean (a boolean comes back as 1 or 0)
//                            integer kinds               ->  integer
//                            float, double               ->  float (every number comes back as double)
//   arrays                   QVariantList, QStringList   <-> sequence
//   dictionaries             QVariantMap, QVariantHash   <-> table with other keys (keys come back as text)
//   geometric values         QRectF, QPointF, QSizeF,    ->  tables of floats
//                            QTransform, QMatrix4x4
//   exported objects         QObject* whose class is     ->  object wrapper (see OVRINLuaExportMetaDatazqv.h)
//                            marked for export
//
// Everything that can raise an interpreter error runs inside a protected call: a faulty
// script, or one that runs out of memory, is reported as a LuaError and never ends the
// process. Scripts load as text only, never as precompiled chunks. Only the base, table,
// string and math libraries are opened, with the number columns and their primitives
// (LuaColumns.h).

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

struct lua_State;
class OVRINLuaExportMetaDatazqv;

// Error kinds of the bridge; the runtime kinds carry the interpreter's own status numbers.
enum class LuaErrorCode {
    Parse = 1,          // a chunk did not compile, or failed while it ran
    Runtime = 2,        // a called function raised an error
    Memory = 4,         // the interpreter ran out of memory
    GcMetamethod = 5,   // an error inside a garbage-collection metamethod
    ErrorHandler = 6,   // an error inside the error handler
    NotFound = 7,       // no such function, or a script path that is not a file
};

struct LuaError {
    static constexpr const char* kDomain = "LuaErrorDomain";
    QString domain = QString::fromLatin1(kDomain);
    LuaErrorCode code = LuaErrorCode::Parse;
    QString localizedDescription;
};

// The platform's null object as a QVariant: an array element or argument that stands for
// "no value".
QVariant LuaNull();
bool isLuaNull(const QVariant& value);

class OVRINLuaContextzqv {
public:
    OVRINLuaContextzqv();
    ~OVRINLuaContextzqv();
    OVRINLuaContextzqv(const OVRINLuaContextzqv&) = delete;
    OVRINLuaContextzqv& operator=(const OVRINLuaContextzqv&) = delete;

    // Compiles the text as one chunk and runs it. Globals it defines stay for later chunks
    // and calls.
    [[nodiscard]] bool parse(const QString& script, LuaError* error = nullptr);
    // The same for a script file; only "file" URLs are accepted.
    [[nodiscard]] bool parseURL(const QUrl& url, LuaError* error = nullptr);
    // Calls the global function with the arguments (those without a Lua form are left out)
    // and answers its first result, or nothing when it failed or returned nothing.
    QVariant call(const char* name, const QVariantList& args, LuaError* error = nullptr);

    // Script globals by name. The key is text, a number's text, or another value's
    // description. Writing nothing removes the global; a value without a Lua form changes
    // nothing.
    QVariant objectForKeyedSubscript(const QVariant& key);
    void setObject(const QVariant& value, const QVariant& key);

    // Pushes the Lua form of the value; false when it has none (then nothing is pushed).
    bool fromObjC(const QVariant& object);

    lua_State* state() const { return L; }

    // Export descriptions of the classes whose objects were handed to scripts, by class
    // name; built on first export and kept for the context's life.
    OVRINLuaExportMetaDatazqv* exportDescription(const QMetaObject& cls);

    // Runs body(L) inside a protected call. Answers the interpreter's status (0 for
    // success); on failure the message is written to *message when given. The stack has
    // its former height afterwards.
    template <class Body>
    int runProtected(Body& body, QString* message = nullptr) {
        return runProtectedImpl(&invokeBody<Body>, &body, message);
    }

private:
    template <class Body>
    static void invokeBody(void* body, lua_State* state) {
        (*static_cast<Body*>(body))(state);
    }
    int runProtectedImpl(void (*invoke)(void*, lua_State*), void* body, QString* message);
    // Loads a chunk with the loader and runs it.
    bool runChunk(const std::function<int(lua_State*)>& load, LuaError* error);

    lua_State* L = nullptr;
    QHash<QString, std::shared_ptr<OVRINLuaExportMetaDatazqv>> exportedClasses;
};

// The object form of the Lua value at the index (see the table above); leaves the stack
// as it found it and raises no interpreter error. Tables that contain themselves, or that
// nest deeper than a sane limit, convert to the null object at the repeated level.
QVariant toObjC(lua_State* L, int index);

// Textual description of a converted value, as the script function dumpVar joins them.
QString luaDescription(const QVariant& value);

// Pushes the Lua form of the value onto any state (the rules above); false when it has no
// Lua form. May raise an interpreter error (memory), so callers run it protected.
bool luaPushObject(lua_State* L, OVRINLuaContextzqv* context, const QVariant& value);

// Name of the registry metatable of object wrappers.
extern const char* const LuaWrapperObjectMetatableName;
