/*
 * Exercises the bridge that lets Lua scripts use marked QObject classes: property access, method
 * calls, error texts and object lifetimes. The fixture registers one LuaExportMover under the
 * global `mover`, and `eval` wraps a script body in a function, calls it and hands back the result
 * as a QVariant. LuaExportPlain lacks the class info entry and stands for objects that stay
 * unwrapped. Tests that destroy an object or capture the log make a context of their own, because
 * the fixture's context has its object from SetUp on.
 */
#include "charts/core/lua/LuaExport.h"
#include "charts/core/lua/OVRINLuaContextzqv.h"
#include "charts/core/lua/OVRINLuaExportMetaDatazqv.h"
#include "platform/core/Log.h"

#include <QColor>
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <gtest/gtest.h>
#include <lua.hpp>

// A class that exports a text property, a read-only count and a few methods.
class LuaExportMover : public QObject {
    Q_OBJECT
    Q_CLASSINFO("LuaExport", "MoverExport")
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(qint64 count READ count)
    Q_PROPERTY(QLineF track READ track WRITE setTrack)
    Q_PROPERTY(QVariant anything READ anything WRITE setAnything)
public:
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    qint64 count() const { return m_count; }
    // QLineF has no script form, so this property is left out of the class's description and the
    // log names it.
    QLineF track() const { return {}; }
    void setTrack(const QLineF&) {}
    // Here the declared type, QVariant, can be exported, but the QColor inside has no Lua form.
    // The failure therefore shows only when the value is read, as nil, unlike `track`, which
    // raises an error.
    QVariant anything() const { return QVariant::fromValue(QColor(Qt::red)); }
    void setAnything(const QVariant&) {}

    // The added (1, 1) separates the returned point from the argument: {x = 1, y = 2} comes back
    // as (2, 3).
    Q_INVOKABLE QPointF moveTo(QPointF point, double duration) {
        lastDuration = duration;
        ++m_count;
        return point + QPointF(1, 1);
    }
    Q_INVOKABLE void touch() { ++m_count; }
    // Puts every argument into the text, so a defaulted one is visible: describe('only') gives
    // "onlyx0@0,0,0,0".
    Q_INVOKABLE QString describe(const QString& name, qint64 times, QRectF area) {
        return QStringLiteral("%1x%2@%3,%4,%5,%6")
            .arg(name)
            .arg(times)
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
    }
    // Calls back into the script, which calls this method again with other arguments.
    Q_INVOKABLE QString nest(const QString& label) {
        // The recursion ends after one level, because the script's inner call passes 'inner',
        // which goes straight to the last return.
        if (label == "outer" && context) {
            // `label` is a reference that is read again after the nested call. If both calls
            // shared argument storage, the inner one would overwrite "outer" here.
            const QVariant inner = context->call("inner", {});
            return label + "(" + inner.toString() + ")";
        }
        return label;
    }

    // Starts at a value no test passes, so 0.5 can only come from the script's call.
    double lastDuration = -1;
    // Not owned. Movers made outside the fixture leave it null, and nest() then just returns its
    // label.
    OVRINLuaContextzqv* context = nullptr;

private:
    QString m_title = QStringLiteral("start");
    // Starts above zero so that a correct read differs from a defaulted 0; one touch() makes it 4.
    qint64 m_count = 3;
};

// Not marked: never wrapped.
class LuaExportPlain : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title)
public:
    QString title() const { return QStringLiteral("plain"); }
};

namespace {

// Lives at namespace scope because captureLog is a plain function without state. A test must clear
// it before it installs the sink.
QStringList g_logLines;
void captureLog(const QString& line) { g_logLines.append(line); }

// Members are destroyed in reverse order, so `mover` goes before `context`, and the context has to
// cope with a wrapper whose object is already gone.
struct ExportFixture : ::testing::Test {
    OVRINLuaContextzqv context;
    LuaExportMover mover;
    void SetUp() override {
        mover.context = &context;
        context.setObject(QVariant::fromValue<QObject*>(&mover), "mover");
    }
    // Each call defines the global `f` anew, replacing the one before. A body that does not parse
    // fails the expectation but does not stop the test, so the call below still runs.
    QVariant eval(const QString& body, LuaError* error = nullptr) {
        EXPECT_TRUE(context.parse(QStringLiteral("function f() %1 end").arg(body)));
        return context.call("f", {}, error);
    }
};

} // namespace

TEST_F(ExportFixture, ScriptsReadWriteAndCallWhatTheClassExports) {
    EXPECT_EQ(eval("return mover.title").toString(), "start");
    EXPECT_EQ(eval("return mover.count").toDouble(), 3.0);
    eval("mover.title = 'renamed'");
    EXPECT_EQ(mover.title(), "renamed");
    const QVariantMap point = eval("return mover.moveTo({x = 1, y = 2}, 0.5)").toMap();
    EXPECT_EQ(point.value("x").toDouble(), 2.0);
    EXPECT_EQ(point.value("y").toDouble(), 3.0);
    EXPECT_EQ(mover.lastDuration, 0.5);
    // An array gives a point too; a method without result gives nil.
    EXPECT_EQ(eval("return mover.moveTo({5, 6}, 1).x").toDouble(), 6.0);
    EXPECT_FALSE(eval("return mover.touch()").isValid());
    EXPECT_EQ(eval("return type(mover.touch())").toString(), "nil");
    EXPECT_EQ(eval("return mover.describe('n', 2, {x = 1, y = 2, width = 3, height = 4})").toString(), "nx2@1,2,3,4");
}

TEST_F(ExportFixture, MissingArgumentsAreZeroAndExtraOnesAreIgnored) {
    EXPECT_EQ(eval("return mover.describe('only')").toString(), "onlyx0@0,0,0,0");
    // The four array items fill x, y, width and height in that order, and the two arguments after
    // them are dropped.
    EXPECT_EQ(eval("return mover.describe('n', 1, {1, 2, 3, 4}, 'extra', 99)").toString(), "nx1@1,2,3,4");
    // A rectangle table with the wrong keys is zero.
    EXPECT_EQ(eval("return mover.describe('n', 1, {x = 1})").toString(), "nx1@0,0,0,0");
    // The method-call form passes the wrapper first, which arrives as the null object.
    EXPECT_EQ(eval("return mover:describe('n')").toString(), "x0@0,0,0,0");
}

TEST_F(ExportFixture, ForbiddenAssignmentsAndUnknownNamesRaiseScriptErrors) {
    // `message` is a fragment; the text around it in the error is not checked.
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"mover.count = 4", "unable to set property 'count'"},
        {"mover.nothing = 1", "unable to set property 'nothing'"},
        {"return mover.nothing", "unable to find method or property 'nothing'"},
        {"mover.title = 5",
         "exception thrown while setting property 'title': object of type double can not be safely assigned to "
         "object of type QString"},
        {"mover.anything = 'text'", "can not be safely assigned"},
    };
    for (const Case& c : cases) {
        // A fresh error for each case, so that one left by the case before cannot satisfy the
        // checks.
        LuaError error;
        EXPECT_FALSE(eval(QString::fromLatin1(c.script), &error).isValid());
        EXPECT_EQ(error.code, LuaErrorCode::Runtime) << c.script;
        EXPECT_TRUE(error.localizedDescription.contains(QLatin1String(c.message))) << error.localizedDescription.toStdString();
    }
    // The rejected number was not turned into "5"; the title keeps its first value.
    EXPECT_EQ(mover.title(), "start");
}

TEST_F(ExportFixture, PropertiesWithoutAScriptFormAreLeftOutOrReadAsNil) {
    g_logLines.clear();
    platform::Log::setSink(captureLog);
    // The fixture's context received its object in SetUp, before the sink was set. A second
    // context makes the class get described while the log is being captured.
    OVRINLuaContextzqv other;
    LuaExportMover another;
    other.setObject(QVariant::fromValue<QObject*>(&another), "m");
    ASSERT_TRUE(other.parse("function probe() return pcall(function() return m.track end) end"));
    // pcall returns false and the error text; the call yields the first of them, and false
    // compares equal to 0.
    EXPECT_EQ(other.call("probe", {}), QVariant(0));   // the line property is not exported
    // Taken out before the checks, so that later log lines no longer reach captureLog.
    platform::Log::setSink(nullptr);
    EXPECT_TRUE(g_logLines.join("\n").contains("not adding track")) << g_logLines.join("\n").toStdString();
    // A QVariant property whose value has no Lua form reads as nil.
    EXPECT_EQ(eval("return type(mover.anything)").toString(), "nil");
}

TEST_F(ExportFixture, ObjectsOfUnmarkedClassesAreNotWrapped) {
    LuaExportPlain plain;
    EXPECT_FALSE(luaExportConforms(*plain.metaObject()));
    EXPECT_TRUE(luaExportConforms(*mover.metaObject()));
    context.setObject(QVariant::fromValue<QObject*>(&plain), "plain");
    // Registering the object raised no error; the global simply stays nil.
    EXPECT_EQ(eval("return type(plain)").toString(), "nil");
    EXPECT_EQ(eval("return type(mover)").toString(), "userdata");
    // A wrapper converts back to nothing.
    EXPECT_FALSE(eval("return mover").isValid());
}

TEST_F(ExportFixture, ADestroyedObjectCannotBeReachedThroughItsWrapper) {
    OVRINLuaContextzqv scoped;
    // On the heap, so that the test can destroy it while the context and its wrapper live on.
    auto* doomed = new LuaExportMover;
    scoped.setObject(QVariant::fromValue<QObject*>(doomed), "doomed");
    // The first statement runs during parse, while the object still exists, and keeps the method
    // in a global. The functions look `doomed` up only when they are called.
    ASSERT_TRUE(scoped.parse("method = doomed.touch\n"
                             "function read() return doomed.title end\n"
                             "function write() doomed.title = 'x' end\n"
                             "function callKept() return method() end"));
    // Shows that the same function works before the deletion, so the later errors come from the
    // missing object.
    EXPECT_EQ(scoped.call("read", {}).toString(), "start");
    delete doomed;
    struct Case {
        const char* function;
        const char* message;
    };
    // The kept method is called through the global `method`, yet its error names 'touch': the
    // function remembers its own name.
    for (const Case& c : {Case{"read", "missing object wrapper for method or property 'title'"},
                          Case{"write", "missing object wrapper for property 'title'"},
                          Case{"callKept", "missing object wrapper for method or property 'touch'"}}) {
        LuaError error;
        EXPECT_FALSE(scoped.call(c.function, {}, &error).isValid());
        EXPECT_EQ(error.code, LuaErrorCode::Runtime);
        EXPECT_TRUE(error.localizedDescription.contains(QLatin1String(c.message))) << error.localizedDescription.toStdString();
    }
}

TEST_F(ExportFixture, AMethodKeptAfterItsWrapperWasCollectedStillWorks) {
    // Only the wrapper becomes garbage, as the fixture owns the C++ object. Lua runs a userdata's
    // finalizer in one collection and frees its memory in a later one, hence the two calls.
    ASSERT_TRUE(context.parse("kept = mover.touch mover = nil collectgarbage() collectgarbage()"));
    ASSERT_TRUE(context.parse("function again() kept() end"));
    LuaError error;
    context.call("again", {}, &error);
    EXPECT_EQ(mover.count(), 4) << error.localizedDescription.toStdString();
}

TEST_F(ExportFixture, AReenteredMethodKeepsTheOuterCallsArguments) {
    ASSERT_TRUE(context.parse("function inner() return mover.nest('inner') end"));
    // nest('outer') calls the script's inner(), which calls nest('inner') and gets "inner"; the
    // outer call then adds its own untouched label.
    EXPECT_EQ(eval("return mover.nest('outer')").toString(), "outer(inner)");
}

TEST_F(ExportFixture, OneDescriptionPerClassIsKeptByTheContext) {
    LuaExportMover second;
    context.setObject(QVariant::fromValue<QObject*>(&second), "second");
    // Asked for by class, not by object: both movers have the same meta object and so must get the
    // same pointer.
    OVRINLuaExportMetaDatazqv* description = context.exportDescription(*mover.metaObject());
    EXPECT_EQ(description, context.exportDescription(*second.metaObject()));
    EXPECT_TRUE(description->canReadProperty("title"));
    EXPECT_TRUE(description->canWriteProperty("title"));
    EXPECT_TRUE(description->canReadProperty("count"));
    EXPECT_FALSE(description->canWriteProperty("count"));
    EXPECT_TRUE(description->canCallMethod("moveTo"));
    EXPECT_FALSE(description->canCallMethod("deleteLater"));   // QObject's own members are not exported
    EXPECT_FALSE(description->canReadProperty("objectName"));
    const QString text = description->description("LuaExportMover");
    // The address changes from run to run, so only the text up to "0x" is compared.
    EXPECT_TRUE(text.startsWith("<LuaExportMover: 0x")) << text.toStdString();
    // The names are sorted rather than in order of declaration, and `track` is missing because its
    // type has no script form.
    EXPECT_TRUE(text.contains("properties: (anything, count, title)")) << text.toStdString();
    EXPECT_TRUE(text.contains("methods: (describe, moveTo, nest, touch)")) << text.toStdString();
}

#include "LuaExportTest.moc"
