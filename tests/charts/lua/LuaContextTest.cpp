/*
 * Drives the embedded Lua interpreter from the host side: chunks are parsed, global functions
 * called, and values converted to Lua and back. Globals live as long as their context, so a later
 * chunk or call sees what an earlier one set. Failures come back as an invalid or false result
 * plus an optional LuaError with a code and a text. Many tests end by checking that the Lua stack
 * is empty, because a value left behind by one call would pile up over the life of a context.
 */
#include "charts/core/lua/OVRINLuaContextzqv.h"

#include <QColor>
#include <QFile>
#include <QMatrix4x4>
#include <QRectF>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>
#include <lua.hpp>

namespace {

// Defines f anew on every use, so one context can run many bodies in turn while its other globals
// stay. The body reads its arguments through the three dots, as in "local t = ...". If a body does
// not compile, an f from an earlier run is still in place and is what gets called.
QVariant run(OVRINLuaContextzqv& context, const QString& body, const QVariantList& args = {}, LuaError* error = nullptr) {
    EXPECT_TRUE(context.parse(QStringLiteral("function f(...) %1 end").arg(body)));
    return context.call("f", args, error);
}

} // namespace

TEST(LuaContext, OpensOnlyTheBaseTableStringAndMathLibraries) {
    OVRINLuaContextzqv context;
    for (const char* present : {"_G", "table", "string", "math", "dumpVar", "print", "pairs"})
        EXPECT_NE(run(context, QStringLiteral("return type(%1)").arg(QLatin1String(present))).toString(), "nil")
            << present;
    // Asking for the type of an undefined global yields the text "nil" rather than an error, so a
    // missing library can be tested like any other value.
    for (const char* absent : {"require", "io", "os", "package", "coroutine", "debug", "utf8"})
        EXPECT_EQ(run(context, QStringLiteral("return type(%1)").arg(QLatin1String(absent))).toString(), "nil") << absent;
    EXPECT_EQ(lua_gettop(context.state()), 0);
}

TEST(LuaContext, ParseFailuresReportCodeOneAndLeaveTheStackAlone) {
    OVRINLuaContextzqv context;
    // The first and last texts fail to compile, while the middle one compiles and raises an error
    // as it runs. All are reported with the same code, because parse both loads and runs a chunk.
    for (const char* text : {"function (", "error('boom')", "x = = 1"}) {
        LuaError error;
        EXPECT_FALSE(context.parse(QString::fromLatin1(text), &error)) << text;
        EXPECT_EQ(error.domain, "LuaErrorDomain");
        EXPECT_EQ(error.code, LuaErrorCode::Parse);
        EXPECT_TRUE(error.localizedDescription.startsWith("Could not parse script: ")) << error.localizedDescription.toStdString();
        EXPECT_EQ(lua_gettop(context.state()), 0);
    }
    EXPECT_FALSE(context.parse("error('boom')"));   // no error slot: only the result
    // Globals survive between chunks; a chunk's results are dropped.
    EXPECT_TRUE(context.parse("answer = 41 return 1, 2, 3"));
    EXPECT_TRUE(context.parse("answer = answer + 1"));
    // The first chunk set 41 and the second added 1 to it, so 42 shows that both worked on the
    // same globals.
    EXPECT_EQ(context.objectForKeyedSubscript("answer").toDouble(), 42.0);
    EXPECT_EQ(lua_gettop(context.state()), 0);
}

TEST(LuaContext, PrecompiledChunksAreRefused) {
    OVRINLuaContextzqv context;
    // A chunk starting with the binary signature is not text.
    LuaError error;
    // Only the first bytes of a compiled chunk are given. The message checked next shows that it
    // was turned down for being binary and not for being cut short.
    EXPECT_FALSE(context.parse(QStringLiteral("\x1bLua\x53"), &error));
    EXPECT_TRUE(error.localizedDescription.contains("attempt to load a binary chunk")) << error.localizedDescription.toStdString();
}

TEST(LuaContext, CallingWhatIsNoFunctionReportsNotFound) {
    OVRINLuaContextzqv context;
    ASSERT_TRUE(context.parse("number = 5"));
    // One name is undefined and the other holds 5. Both get the same code, so a global that exists
    // but is no function counts as not found.
    for (const char* name : {"missing", "number"}) {
        LuaError error;
        EXPECT_FALSE(context.call(name, {}, &error).isValid());
        EXPECT_EQ(error.code, LuaErrorCode::NotFound);
        EXPECT_EQ(error.localizedDescription, QStringLiteral("Function %1 not found").arg(QLatin1String(name)));
    }
    EXPECT_EQ(lua_gettop(context.state()), 0);
}

TEST(LuaContext, ErrorsRaisedByAFunctionCarryTheStatusAndMessage) {
    OVRINLuaContextzqv context;
    ASSERT_TRUE(context.parse("function fails() error('went wrong') end\n"
                              "function fails_with_table() error({reason = 'x'}) end"));
    LuaError error;
    EXPECT_FALSE(context.call("fails", {}, &error).isValid());
    EXPECT_EQ(error.code, LuaErrorCode::Runtime);
    // Lua names a chunk loaded from text after its first line, which is why the message quotes the
    // start of the script.
    EXPECT_TRUE(error.localizedDescription.startsWith("function fails threw an error: [string \"function fails()"))
        << error.localizedDescription.toStdString();
    // The 1 is the line within the chunk; both functions are parsed together and fails stands on
    // the first line.
    EXPECT_TRUE(error.localizedDescription.endsWith(":1: went wrong")) << error.localizedDescription.toStdString();

    // Lua adds a position only to error values that are text. A table arrives as it is, so the
    // message has to be built from a description of its contents.
    EXPECT_FALSE(context.call("fails_with_table", {}, &error).isValid());
    EXPECT_EQ(error.code, LuaErrorCode::Runtime);
    EXPECT_TRUE(error.localizedDescription.contains("reason = x")) << error.localizedDescription.toStdString();
    EXPECT_EQ(lua_gettop(context.state()), 0);
}

TEST(LuaContext, ArgumentsConvertByTheirKind) {
    OVRINLuaContextzqv context;
    // Describes each argument as kind:value. math.type tells integers from floats and gives nil
    // for anything but a number, where type takes over. A table is shown by its length, so a list
    // of three becomes table:3.
    ASSERT_TRUE(context.parse("function describe(...)\n"
                              "  local out = {}\n"
                              "  for i = 1, select('#', ...) do\n"
                              "    local v = select(i, ...)\n"
                              "    local kind = math.type(v) or type(v)\n"
                              "    out[#out + 1] = kind .. ':' .. tostring(type(v) == 'table' and #v or v)\n"
                              "  end\n"
                              "  return table.concat(out, ' ')\n"
                              "end"));
    // The null object is left out, so the arguments after it move up.
    EXPECT_EQ(context.call("describe", {1, LuaNull(), 3}).toString(), "integer:1 integer:3");
    // Going in, a boolean stays a boolean and whole numbers stay integers. The fractions used are
    // exact in binary, so widening a float to a double does not change their text.
    EXPECT_EQ(context.call("describe", {QVariant(true), QVariant(qint64(7)), QVariant(2.5), QVariant(float(0.5))}).toString(),
              "boolean:true integer:7 float:2.5 float:0.5");
    EXPECT_EQ(context.call("describe", {QStringLiteral("héllo"), QVariantList{1, 2, 3}, QStringList{"a"}}).toString(),
              "string:héllo table:3 table:1");
    // Values without a Lua form are left out like the null object.
    EXPECT_EQ(context.call("describe", {QVariant::fromValue(QColor(Qt::red)), 9}).toString(), "integer:9");
}

TEST(LuaContext, DictionariesAndGeometricValuesBecomeTables) {
    OVRINLuaContextzqv context;
    // Coordinates arrive as Lua floats, so joining them into text shows 10.0 and not 10.
    EXPECT_EQ(run(context, "local t = ... return t.x .. ',' .. t.y .. ',' .. t.width .. ',' .. t.height",
                  {QRectF(10, 20, 30, 40)})
                  .toString(),
              "10.0,20.0,30.0,40.0");
    EXPECT_EQ(run(context, "local p, s = ... return p.x + p.y + s.width + s.height", {QPointF(1, 2), QSizeF(3, 4)})
                  .toDouble(),
              10.0);
    // The table holds the six affine values in constructor order, the translation last, so t[6] is
    // the vertical shift 6. The projective column is left out.
    EXPECT_EQ(run(context, "local t = ... return #t .. ':' .. t[1] .. ',' .. t[4] .. ',' .. t[6]",
                  {QVariant::fromValue(QTransform(1, 2, 3, 4, 5, 6))})
                  .toString(),
              "6:1.0,4.0,6.0");
    QMatrix4x4 matrix;
    matrix.fill(0);
    // The table lists the matrix row by row: row 0, column 1 lands at 0 * 4 + 1 + 1 = 2, and row
    // 3, column 2 at 3 * 4 + 2 + 1 = 15. QMatrix4x4 stores its raw data by column, so copying that
    // data straight through would swap these places.
    matrix(0, 1) = 12;   // m12
    matrix(3, 2) = 43;   // m43
    EXPECT_EQ(run(context, "local t = ... return #t .. ':' .. t[2] .. ',' .. t[15]", {QVariant::fromValue(matrix)}).toString(),
              "16:12.0,43.0");
    const QVariantMap nested{{"name", "MA"}, {"periods", QVariantList{5, 10}}, {"inner", QVariantMap{{"k", 1.5}}}};
    // The integer 10 joins as "10" without a decimal point, so "MA", 10 and 1.5 make MA101.5.
    EXPECT_EQ(run(context, "local t = ... return t.name .. t.periods[2] .. t.inner.k", {nested}).toString(), "MA101.5");
}

TEST(LuaContext, ResultsConvertBack) {
    OVRINLuaContextzqv context;
    // Booleans do not make the round trip as such: what comes back compares equal to 1 or 0.
    EXPECT_EQ(run(context, "return true"), QVariant(1));
    EXPECT_EQ(run(context, "return false"), QVariant(0));
    const QVariant three = run(context, "return 3");
    // A Lua integer comes back as a double, so whole numbers beyond 2^53 can lose their last
    // digits.
    EXPECT_EQ(three.typeId(), QMetaType::Double);
    EXPECT_EQ(three.toDouble(), 3.0);
    // An empty table could stand for a list or a dictionary; it is taken as a list.
    EXPECT_EQ(run(context, "return {}"), QVariant(QVariantList{}));
    EXPECT_EQ(run(context, "return {1, 2, 3}"), QVariant(QVariantList{1.0, 2.0, 3.0}));
    EXPECT_EQ(run(context, "return {a = 1}"), QVariant(QVariantMap{{"a", 1.0}}));
    // A table with a number and a text key is a dictionary; the number key keeps its text.
    EXPECT_EQ(run(context, "return {10, x = 1}"), QVariant(QVariantMap{{"1", 10.0}, {"x", 1.0}}));
    EXPECT_EQ(run(context, "return 'first', 'second'").toString(), "first");
    LuaError error;
    error.localizedDescription = "untouched";
    // A function that returns nothing gives an invalid value just as a failure does. The error is
    // not touched on success, so a caller who reuses one may still find an older text in it.
    EXPECT_FALSE(run(context, "return", {}, &error).isValid());
    EXPECT_EQ(error.localizedDescription, "untouched");
    // Functions inside tables become the null object.
    const QVariantList array = run(context, "return {print, 2}").toList();
    ASSERT_EQ(array.size(), 2);
    // The null object keeps the function's place, so the 2 after it stays at its index.
    EXPECT_TRUE(isLuaNull(array[0]));
    const QVariantMap dictionary = run(context, "return {f = print, n = 2}").toMap();
    EXPECT_TRUE(isLuaNull(dictionary.value("f")));
    // Text that is not UTF-8 converts to nothing.
    EXPECT_FALSE(run(context, "return '\\xff\\xfe'").isValid());
}

// The length of the list follows the largest usable key, so {[1] = 'a', [3] = 'c'} gives three
// entries. Lua turns the float key 1e15 into an integer key, which makes it a valid position;
// without a limit that one entry would ask for an enormous list.
TEST(LuaContext, TablesThatAreNoPlainSequenceConvertWithoutFailing) {
    OVRINLuaContextzqv context;
    // Holes are filled with the null object; zero, negative and fractional keys do not break it.
    const QVariantList holes = run(context, "return {[1] = 'a', [3] = 'c'}").toList();
    ASSERT_EQ(holes.size(), 3);
    EXPECT_EQ(holes[0].toString(), "a");
    EXPECT_TRUE(isLuaNull(holes[1]));
    EXPECT_EQ(holes[2].toString(), "c");
    // Only the value at key 2 has a place in a list counted from 1. The one at key 0 must be
    // dropped and not shifted in.
    const QVariantList odd = run(context, "return {[0] = 'z', [-4] = 'n', [1.5] = 'f', [2] = 'b'}").toList();
    EXPECT_FALSE(odd.isEmpty());
    EXPECT_TRUE(odd.contains(QVariant("b")));
    EXPECT_FALSE(odd.contains(QVariant("z")));
    // A key far beyond the end does not make a huge array.
    EXPECT_LE(run(context, "return {[1e15] = 1, 2}").toList().size(), 1);
}

TEST(LuaContext, TablesThatContainThemselvesDoNotRecurseForever) {
    OVRINLuaContextzqv context;
    const QVariantMap looped = run(context, "local t = {name = 'loop'} t.self = t return t").toMap();
    EXPECT_EQ(looped.value("name").toString(), "loop");
    // The inner reference is cut at the first repeat, so the result holds the name once and a null
    // object where the table would start again.
    EXPECT_TRUE(isLuaNull(looped.value("self")));
    // Deep nesting stops at a limit instead of exhausting the stack.
    const QVariant deep = run(context, "local t = {} for i = 1, 100000 do t = {t} end return t");
    // Just the outermost level is checked; reaching this line at all shows that 100000 levels were
    // converted without running out of stack.
    EXPECT_EQ(deep.typeId(), QMetaType::QVariantList);
    // The same table twice in a row is no loop.
    const QVariantList twice = run(context, "local s = {1} return {s, s}").toList();
    ASSERT_EQ(twice.size(), 2);
    // A table counts as a loop only while it is itself being converted. If every table seen before
    // were cut, the second s would come back as the null object.
    EXPECT_EQ(twice[1], QVariant(QVariantList{1.0}));
}

TEST(LuaContext, GlobalsReadAndWriteBySubscript) {
    OVRINLuaContextzqv context;
    context.setObject(QVariantList{1, 2}, "list");
    // The value comes first and the key second. The global is stored under the text "12", so it is
    // read back by that text below.
    context.setObject(7, 12);   // a number key uses its text
    EXPECT_EQ(context.objectForKeyedSubscript("list"), QVariant(QVariantList{1.0, 2.0}));
    EXPECT_EQ(context.objectForKeyedSubscript("12").toDouble(), 7.0);
    // A value that cannot be converted differs from an empty one: the colour leaves the old list
    // in place, while the empty QVariant below removes the global.
    context.setObject(QVariant::fromValue(QColor(Qt::red)), "list");   // no Lua form: unchanged
    EXPECT_EQ(context.objectForKeyedSubscript("list"), QVariant(QVariantList{1.0, 2.0}));
    context.setObject(QVariant(), "list");   // nothing removes it
    EXPECT_FALSE(context.objectForKeyedSubscript("list").isValid());
    EXPECT_EQ(lua_gettop(context.state()), 0);
}

// The parts are joined without a separator. A nil argument still counts and is written as (null),
// and a list is written in parentheses.
TEST(LuaContext, DumpVarJoinsDescriptions) {
    OVRINLuaContextzqv context;
    EXPECT_EQ(run(context, "return dumpVar('a', 1)").toString(), "a1");
    EXPECT_EQ(run(context, "return dumpVar(nil, {1, 2})").toString(), "(null)(1, 2)");
}

TEST(LuaContext, PushesValuesOntoItsStack) {
    OVRINLuaContextzqv context;
    // The result tells whether something was pushed. An empty QVariant pushes nil, but the null
    // object pushes nothing, so a caller has to count the true results to know the stack depth:
    // two here.
    EXPECT_TRUE(context.fromObjC(QStringLiteral("x")));
    EXPECT_TRUE(context.fromObjC(QVariant()));
    EXPECT_FALSE(context.fromObjC(LuaNull()));
    EXPECT_EQ(lua_gettop(context.state()), 2);
    EXPECT_EQ(lua_type(context.state(), 1), LUA_TSTRING);
    EXPECT_EQ(lua_type(context.state(), 2), LUA_TNIL);
    // Reading a slot copies the value out and leaves it on the stack, so the depth is still two
    // until the caller clears it.
    EXPECT_EQ(toObjC(context.state(), 1).toString(), "x");
    EXPECT_EQ(lua_gettop(context.state()), 2);
    lua_settop(context.state(), 0);
}

TEST(LuaContext, LoadsScriptFilesOnlyFromFileUrls) {
    QTemporaryDir dir;
    const QString path = dir.filePath("script.lua");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("greeting = 'hi from file'");
    // Closing flushes the text to disk, so the interpreter can read it through the path.
    file.close();

    OVRINLuaContextzqv context;
    LuaError error;
    EXPECT_FALSE(context.parseURL(QUrl("https://example.com/script.lua"), &error));
    EXPECT_EQ(error.code, LuaErrorCode::NotFound);
    EXPECT_EQ(error.localizedDescription, "Invalid script path 'https://example.com/script.lua'");
    // The refused address must not have run anything, so the global is still unset before the
    // local file is loaded.
    EXPECT_FALSE(context.objectForKeyedSubscript("greeting").isValid());

    EXPECT_TRUE(context.parseURL(QUrl::fromLocalFile(path), &error));
    EXPECT_EQ(context.objectForKeyedSubscript("greeting").toString(), "hi from file");
    EXPECT_FALSE(context.parseURL(QUrl::fromLocalFile(dir.filePath("missing.lua")), &error));
    // A missing local file has the right kind of address and fails only on loading, so it gets the
    // parse code and not the not-found code of a refused address.
    EXPECT_EQ(error.code, LuaErrorCode::Parse);
}

TEST(LuaContext, MetamethodsOnGlobalsCannotEndTheProcess) {
    OVRINLuaContextzqv context;
    // From here on, reading a missing global or setting a new one raises a Lua error, even when
    // the host does it. An error outside a protected call makes Lua abort the process, so lookups
    // and writes from C++ have to be protected as well.
    ASSERT_TRUE(context.parse("setmetatable(_G, {__index = function(_, k) error('no global ' .. k) end,"
                              " __newindex = function(_, k) error('read only ' .. k) end})"));
    LuaError error;
    // The error is raised while the function is being looked up, and its own text reaches the
    // caller.
    EXPECT_FALSE(context.call("anything", {}, &error).isValid());
    EXPECT_TRUE(error.localizedDescription.contains("no global anything")) << error.localizedDescription.toStdString();
    EXPECT_FALSE(context.objectForKeyedSubscript("missing").isValid());
    // Setting a global has no way to report a failure, so the refused write is dropped; what can
    // be checked is that the stack is level afterwards.
    context.setObject(1, "blocked");
    EXPECT_EQ(lua_gettop(context.state()), 0);
}
