/*
 * Runs the indicator scripts in one Lua context per indicator kind, created on first use. The
 * get...IndexWith methods pass whole rows to a script function and return its list, while
 * computeIndex keeps the Lua columns of earlier computations and recomputes only from the first
 * changed bar. For that, runFor finds or makes the remembered run, update feeds it the new bars
 * and copies the results out, and a failed run is forgotten. A run's registry reference is valid
 * only in the context of its own kind, so runs must be released before that context goes.
 */
#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"

#include "charts/core/lua/LuaColumns.h"
#include "charts/core/lua/OVRINLuaContextzqv.h"
#include "platform/chart/LuaModule.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QFile>

#include <algorithm>
#include <optional>

using platform::lua;

namespace {

// The file name also tells IndexNewRun which indicator to set up, and the function is the one
// callRows calls. The order of the fields is the order of a run's input columns, so the two must
// change together.
struct IndexScriptInfo {
    const char* file;
    const char* function;
    std::initializer_list<IndexBarField> fields;   // the prices the layers hand over, in script order
};

const IndexScriptInfo& indexScriptInfo(IndexKind kind) {
    using F = IndexBarField;
    // Entries are found by position, so they must stay in the order of the IndexKind values.
    static const IndexScriptInfo infos[kIndexKindCount] = {
        {"MA", "MAIndex", {F::Close}},
        {"EMA", "EMAIndex", {F::Close}},
        {"MAVOL", "MAVOLIndex", {F::Volume}},
        {"BBI", "BBIIndex", {F::Close}},
        {"MACD", "MACDIndex", {F::Close}},
        {"BOLL", "BOLLIndex", {F::Close}},
        {"RSI", "RSIIndex", {F::Close}},
        {"MIKE", "MIKEIndex", {F::High, F::Low, F::Close}},
        {"KDJ", "KDJIndex", {F::Low, F::High, F::Close}},
        {"ATR", "ATRIndex", {F::Low, F::High, F::Close}},
        {"TD", "TDIndex", {F::Low, F::Close, F::High}},
    };
    return infos[int(kind)];
}

// The readable price of a field nearest before a bar, else nearest after it.
std::optional<double> readablePriceNear(const IndexBarSeries& bars, IndexBarField field, qsizetype bar) {
    // Earlier bars win over later ones: for an unreadable bar 5, bar 4 is tried first, then 3 down
    // to 0, and bar 6 only when none of those can be read.
    double value = 0;
    for (qsizetype k = bar - 1; k >= 0; --k)
        if (index_input::parsePrice(bars.price(k, field), value))
            return value;
    for (qsizetype k = bar + 1; k < bars.count(); ++k)
        if (index_input::parsePrice(bars.price(k, field), value))
            return value;
    return std::nullopt;
}

// The number column under the key of the table at the stack index, pushed; null (and
// nothing pushed) when the value there is none.
LuaColumn* pushIndexColumn(lua_State* L, int table, const char* key) {
    // lua_getfield pushes something even for a missing key, so the failing path has to pop it. On
    // success the column stays on the stack and the caller removes it.
    lua().lua_getfield(L, table, key);
    if (LuaColumn* column = luaColumnAt(L, -1))
        return column;
    lua().lua_pop(L, 1);
    return nullptr;
}

QString readIndexScriptFile(const QString& name) {
    const QString path = platform::Resources::pathOf(QStringLiteral("IndexLuaCode.bundle/%1.lua").arg(name));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("(null)");   // a missing part leaves a text that does not compile
    return QString::fromUtf8(file.readAll());
}

} // namespace

// One computation remembered: an indicator with its parameter over one series, the Lua
// run holding its columns, and what it last saw of the bars.
struct OVRINKLineIndexManagerzqv::Run {
    IndexKind kind;
    QString paramKey;
    // Part of the key a run is found by; null for a series without bars.
    const void* firstBar = nullptr;
    // Registry reference to the run's Lua table, which keeps its columns from being collected. It
    // has to be released with luaL_unref in the same Lua state before the run is destroyed.
    int ref = LUA_NOREF;
    // The bars computed, each kept alive, and their identities.
    std::vector<std::shared_ptr<const void>> kept;
    // Its size is the number of bars computed so far, and position i belongs to bar i.
    std::vector<const void*> ids;
    // One entry for each input field in script order, with an empty text in the place of a volume
    // so that positions match the fields.
    QStringList lastPrices;   // the prices of the last bar as computed
    double lastVolume = 0;
    IndexRows rows;
    // Value of m_useClock at the last use; the run with the smallest one is replaced first.
    quint64 lastUse = 0;
};

OVRINKLineIndexManagerzqv::OVRINKLineIndexManagerzqv() = default;
OVRINKLineIndexManagerzqv::~OVRINKLineIndexManagerzqv() = default;

OVRINKLineIndexManagerzqv& OVRINKLineIndexManagerzqv::shareInstans() {
    static OVRINKLineIndexManagerzqv manager;
    return manager;
}

QString OVRINKLineIndexManagerzqv::scriptText(IndexKind kind) {
    Script& script = m_scripts[int(kind)];
    // Both files are read once per kind and the joined text is kept, the library ahead of the
    // indicator's own code that builds on it.
    if (!script.text) {
        const QString own = readIndexScriptFile(QString::fromLatin1(indexScriptInfo(kind).file));
        const QString library = readIndexScriptFile(QStringLiteral("IndexLibrary"));
        script.text = QStringLiteral("%1 %2").arg(library, own);
    }
    return *script.text;
}

void OVRINKLineIndexManagerzqv::setScriptText(IndexKind kind, const QString& text) {
    // Runs go first, because dropRuns releases their references through the context that the next
    // line destroys. The new text is parsed when a context is next needed.
    dropRuns(kind);
    m_scripts[int(kind)].context.reset();
    m_scripts[int(kind)].text = text;
}

OVRINLuaContextzqv* OVRINKLineIndexManagerzqv::loadedContext(IndexKind kind) {
    Script& script = m_scripts[int(kind)];
    if (script.context)
        return script.context.get();
    auto context = std::make_unique<OVRINLuaContextzqv>();
    LuaError error;
    // The context is stored only after its script has parsed, so a later call after a failure
    // tries again instead of getting a half-loaded context.
    if (!context->parse(scriptText(kind), &error)) {
        platform::Log::error(QStringLiteral("indicators"), error.localizedDescription);
        return nullptr;
    }
    script.context = std::move(context);
    return script.context.get();
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::callRows(IndexKind kind, const QVariantList& args) {
    // A script that does not load and a call that gives no valid result both end as nullopt, which
    // callers can tell from an empty list of rows.
    OVRINLuaContextzqv* context = loadedContext(kind);
    if (!context)
        return std::nullopt;
    const QVariant result = context->call(indexScriptInfo(kind).function, args);
    if (!result.isValid())
        return std::nullopt;
    return result.toList();
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getMAIndexWith(const QVariantList& rows, const QVariant& param,
                                                                           const QString& priceString) {
    return callRows(IndexKind::MA, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getEMAIndexWith(const QVariantList& rows, const QVariant& param,
                                                                            const QString& priceString) {
    return callRows(IndexKind::EMA, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getMAVOLIndexWith(const QVariantList& rows,
                                                                              const QVariant& param,
                                                                              const QString& priceString) {
    return callRows(IndexKind::MAVOL, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getBBIIndexWith(const QVariantList& rows, const QVariant& param,
                                                                            const QString& priceString) {
    return callRows(IndexKind::BBI, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getMACDIndexWith(const QVariantList& rows,
                                                                             const QVariant& param,
                                                                             const QString& priceString) {
    return callRows(IndexKind::MACD, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getBOLLIndexWith(const QVariantList& rows,
                                                                             const QVariant& param,
                                                                             const QString& priceString) {
    return callRows(IndexKind::BOLL, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getRSIIndexWith(const QVariantList& rows, const QVariant& param,
                                                                            const QString& priceString) {
    return callRows(IndexKind::RSI, {rows, priceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getMikeIndexWith(const QVariantList& rows,
                                                                             const QVariant& param,
                                                                             const QString& highPriceString,
                                                                             const QString& lowPriceString,
                                                                             const QString& closePriceString) {
    // The argument order here must match the script's parameters: MIKE takes high, low, close.
    return callRows(IndexKind::MIKE, {rows, highPriceString, lowPriceString, closePriceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getKDJIndexWith(const QVariantList& rows, const QVariant& param,
                                                                            const QString& highPriceString,
                                                                            const QString& lowPriceString,
                                                                            const QString& closePriceString) {
    // KDJ and ATR take low before high, unlike the order of this method's own parameters.
    return callRows(IndexKind::KDJ, {rows, lowPriceString, highPriceString, closePriceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getAtrIndexWith(const QVariantList& rows, const QVariant& param,
                                                                            const QString& highPriceString,
                                                                            const QString& lowPriceString,
                                                                            const QString& closePriceString) {
    return callRows(IndexKind::ATR, {rows, lowPriceString, highPriceString, closePriceString, param});
}

OVRINKLineIndexManagerzqv::Rows OVRINKLineIndexManagerzqv::getTDIndexWith(const QVariantList& rows, const QVariant& param,
                                                                           const QString& highPriceString,
                                                                           const QString& lowPriceString,
                                                                           const QString& closePriceString) {
    // TD takes low, close, high, an order of its own.
    return callRows(IndexKind::TD, {rows, lowPriceString, closePriceString, highPriceString, param});
}

IndexRows OVRINKLineIndexManagerzqv::computeIndex(IndexKind kind, const QVariant& param, const IndexBarSeries& bars,
                                                  qsizetype unchangedBefore) {
    // Stays 0 when no run can be had; update() sets it to the number of bars it goes over.
    m_lastComputedBars = 0;
    // The parameter's text form stands for it when runs are compared, so equal descriptions share
    // one run.
    const QString paramKey = luaDescription(param);
    Run* run = runFor(kind, param, paramKey, bars);
    if (!run)
        return IndexRows();
    if (!update(*run, bars, unchangedBefore)) {
        // A failed run keeps nothing: the next feed starts afresh.
        OVRINLuaContextzqv* context = m_scripts[int(kind)].context.get();
        // The reference is released before the erase below, which destroys the run and leaves the
        // pointer dangling.
        if (context && run->ref != LUA_NOREF)
            lua().luaL_unref(context->state(), LUA_REGISTRYINDEX, run->ref);
        std::erase_if(m_runs, [run](const std::unique_ptr<Run>& r) { return r.get() == run; });
        return IndexRows();
    }
    // A copy, but a cheap one: Qt's lists share their data until one side writes. The next update
    // then detaches the run's columns, and a result handed out earlier keeps its numbers.
    return run->rows;
}

OVRINKLineIndexManagerzqv::Run* OVRINKLineIndexManagerzqv::runFor(IndexKind kind, const QVariant& param,
                                                                   const QString& paramKey, const IndexBarSeries& bars) {
    // A series that gains bars at the end keeps its first bar and so finds its run again; one that
    // gains older bars in front has a new first bar and gets a run of its own.
    const void* firstBar = bars.count() > 0 ? bars.identity(0) : nullptr;
    for (const auto& run : m_runs) {
        if (run->kind == kind && run->firstBar == firstBar && run->paramKey == paramKey) {
            run->lastUse = ++m_useClock;
            return run.get();
        }
    }
    OVRINLuaContextzqv* context = loadedContext(kind);
    if (!context)
        return nullptr;

    // The least recently used computation makes room; one of the same indicator with the
    // same parameter lends its columns to the new series, which fills them from the first
    // bar, so a chart moving from series to series makes no new columns.
    auto oldest = std::min_element(m_runs.begin(), m_runs.end(),
                                   [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
    if (qsizetype(m_runs.size()) >= kRememberedRuns && (*oldest)->kind == kind && (*oldest)->paramKey == paramKey) {
        Run& reused = **oldest;
        reused.firstBar = firstBar;
        reused.lastUse = ++m_useClock;
        // With no identities left, update() sees zero known bars and starts at bar 0, overwriting
        // whatever the previous series left in the columns.
        reused.ids.clear();
        reused.lastPrices.clear();
        reused.lastVolume = 0;
        reused.kept.clear();
        return &reused;
    }

    auto run = std::make_unique<Run>();
    run->kind = kind;
    run->paramKey = paramKey;
    run->firstBar = firstBar;
    run->lastUse = ++m_useClock;
    QStringList keys;
    // Everything that can raise a Lua error sits in this function, which runProtected runs, so
    // that an error comes back as a status. It calls IndexNewRun with the indicator's name, the
    // parameter and the number of bars, and reads the result names from the table returned.
    auto open = [&](lua_State* L) {
        lua().lua_getglobal(L, "IndexNewRun");
        lua().lua_pushstring(L, indexScriptInfo(kind).file);
        // A parameter that cannot be pushed goes as nil, so that the bar count remains the third
        // argument.
        if (!luaPushObject(L, context, param))
            lua().lua_pushnil(L);
        lua().lua_pushinteger(L, lua_Integer(bars.count()));
        lua().lua_call(L, 3, 1);
        lua().lua_getfield(L, -1, "keys");
        const lua_Integer count = lua().luaL_len(L, -1);
        for (lua_Integer k = 1; k <= count; ++k) {
            lua().lua_rawgeti(L, -1, k);
            keys.append(QString::fromUtf8(lua().lua_tostring(L, -1)));
            lua().lua_pop(L, 1);
        }
        lua().lua_pop(L, 1);
        // luaL_ref pops the run's table, by now on top of the stack, and keeps it alive in the
        // registry.
        run->ref = lua().luaL_ref(L, LUA_REGISTRYINDEX);
    };
    // Nothing has been evicted yet at this point, so a failed start leaves the remembered runs as
    // they were.
    if (context->runProtected(open) != LUA_OK)
        return nullptr;
    // The order of the keys fixes the column order that update() relies on when it writes by
    // index.
    run->rows = IndexRows(keys, QList<QList<double>>(keys.size()));

    // The run to evict may be of another indicator, so its reference is released in the context of
    // its own kind, not in the one just used.
    if (qsizetype(m_runs.size()) >= kRememberedRuns) {
        if (OVRINLuaContextzqv* owner = m_scripts[int((*oldest)->kind)].context.get())
            lua().luaL_unref(owner->state(), LUA_REGISTRYINDEX, (*oldest)->ref);
        m_runs.erase(oldest);
    }
    m_runs.push_back(std::move(run));
    // The list holds pointers to runs, so this address stays good when the list grows or other
    // runs are erased.
    return m_runs.back().get();
}

// Brings a run up to date with the series, computing from the first bar that differs. With 500
// bars known, a 501st added and the 500th unchanged, first is 500 and one bar is computed; if the
// 500th also moved in place, first is 499 and two are. Returns false on a Lua error or when an
// input field has no readable price at all; the run may then be half written and must be dropped,
// as computeIndex does.
bool OVRINKLineIndexManagerzqv::update(Run& run, const IndexBarSeries& bars, qsizetype unchangedBefore) {
    const IndexScriptInfo& info = indexScriptInfo(run.kind);
    const qsizetype count = bars.count();
    const qsizetype known = qsizetype(run.ids.size());

    // The first bar that is not the one computed before.
    qsizetype first = 0;
    const qsizetype common = std::min(count, known);
    // The caller's promise is cut to the bars both sides have, then checked only at its two ends.
    // With 498 promised, bars 0 and 497 are compared and the walk goes on from 498; if either
    // differs, the walk starts at 0.
    const qsizetype vouched = std::min(unchangedBefore, common);
    if (vouched > 0 && bars.identity(0) == run.ids.front() && bars.identity(vouched - 1) == run.ids[size_t(vouched - 1)])
        first = vouched;
    while (first < common && bars.identity(first) == run.ids[size_t(first)])
        ++first;
    // The last bar seen may have changed in place since.
    if (first == known && known > 0 && known <= count) {
        const qsizetype last = known - 1;
        bool same = true;
        qsizetype p = 0;
        for (IndexBarField field : info.fields) {
            if (field == IndexBarField::Volume)
                same = same && bars.volume(last) == run.lastVolume;
            else
                same = same && bars.price(last, field) == run.lastPrices.value(p);
            // Advances for volumes too, since lastPrices keeps an empty entry for them.
            ++p;
        }
        if (!same)
            first = last;
    }
    m_lastComputedBars = count - first;

    // Also cuts the rows when the series became shorter. If the bars that remain all match, first
    // equals count and the fill and copy ranges below are empty.
    run.rows.resize(count);
    OVRINLuaContextzqv* context = m_scripts[int(run.kind)].context.get();
    Q_ASSERT(context);
    const QStringList keys = run.rows.keys();
    const qsizetype fresh = count - first;
    // Carries the failure out of the function below, which can return early without a Lua error.
    bool readable = true;
    auto compute = [&](lua_State* L) {
        lua().lua_rawgeti(L, LUA_REGISTRYINDEX, run.ref);
        const int runIndex = lua().lua_gettop(L);
        // The new prices, as the numbers the scripts would read from their texts, go
        // straight into the run's input columns (bar i + 1 is bar i of the series).
        lua().lua_getfield(L, runIndex, "input");
        qsizetype j = 0;
        for (IndexBarField field : info.fields) {
            lua().lua_rawgeti(L, -1, lua_Integer(++j));
            LuaColumn* input = luaColumnAt(L, -1);
            if (!input)
                lua().luaL_error(L, "input %d of the run is no number column", int(j));
            // The column is brought to length before its data pointer is taken, as growing could
            // move the memory. The pointer then skips slot 0, because Lua counts from 1.
            input->reach(size_t(count));
            double* column = input->values.data() + 1;
            for (qsizetype i = first; i < count; ++i) {
                if (field == IndexBarField::Volume) {
                    column[i] = bars.volume(i);
                } else if (!index_input::parsePrice(bars.price(i, field), column[i])) {
                    // One bad price text is skipped: the nearest readable price of the same
                    // field stands in for it, so the bar's neighbours keep their values.
                    std::optional<double> near = readablePriceNear(bars, field, i);
                    // Without one readable price in this field nothing can stand in, so the whole
                    // computation is given up and not just this bar.
                    if (!near) {
                        readable = false;
                        return;
                    }
                    platform::Log::warn(QStringLiteral("indicators"),
                                        QStringLiteral("unreadable price \"%1\" at bar %2 skipped")
                                            .arg(bars.price(i, field).left(32))
                                            .arg(i));
                    column[i] = *near;
                }
            }
            lua().lua_pop(L, 1);
        }
        lua().lua_pop(L, 1);

        // The bars to compute start without a value, so that one the formula leaves
        // alone has none.
        lua().lua_getfield(L, runIndex, "out");
        const int outIndex = lua().lua_gettop(L);
        for (const QString& key : keys) {
            LuaColumn* output = pushIndexColumn(L, outIndex, key.toUtf8().constData());
            if (!output)
                lua().luaL_error(L, "the result %s of the run is no number column", key.toUtf8().constData());
            output->reach(size_t(count));
            // Only slots first + 1 to count are cleared. With first 499 and count 501 these are
            // slots 500 and 501; the results of earlier bars stay in place.
            std::fill(output->values.begin() + first + 1, output->values.begin() + count + 1, kIndexNoValue);
        }
        // Drops the pushed columns but leaves the "out" table at outIndex, where the results are
        // looked up again after the call.
        lua().lua_settop(L, outIndex);

        lua().lua_getglobal(L, "IndexCompute");
        lua().lua_pushvalue(L, runIndex);
        // The range goes over in Lua's counting with both ends included: first 499 and count 501
        // become 500 and 501.
        lua().lua_pushinteger(L, lua_Integer(first + 1));
        lua().lua_pushinteger(L, lua_Integer(count));
        lua().lua_call(L, 3, 0);

        // The results, read straight from the columns (a formula may have grown them).
        for (qsizetype k = 0; k < keys.size(); ++k) {
            LuaColumn* output = pushIndexColumn(L, outIndex, keys.at(k).toUtf8().constData());
            if (!output)
                lua().luaL_error(L, "the result %s of the run is no number column", keys.at(k).toUtf8().constData());
            // The length is ensured again after the formula has run, so that the copy below never
            // reads past the column's end.
            output->reach(size_t(count));
            // Copies just the recomputed tail; the rows before first still hold the values of
            // earlier updates.
            std::copy_n(output->values.data() + first + 1, fresh, run.rows.columnData(k) + first);
            lua().lua_settop(L, outIndex);
        }
        // Leaves the stack as high as it was before the run's table was pushed.
        lua().lua_settop(L, runIndex - 1);
    };
    if (context->runProtected(compute) != LUA_OK || !readable)
        return false;

    // What was seen is recorded only after a successful computation, so that known bars are bars
    // with results. For a shorter series the resize also lets go of the bars no longer in it.
    run.ids.resize(size_t(count));
    run.kept.resize(size_t(count));
    for (qsizetype i = first; i < count; ++i) {
        run.ids[size_t(i)] = bars.identity(i);
        // Holding the bar is what makes comparing addresses sound: a freed bar's address could be
        // taken by a new one and pass for unchanged.
        run.kept[size_t(i)] = bars.retainBar(i);
    }
    run.lastPrices.clear();
    run.lastVolume = 0;
    // The last bar is remembered by content for the next update's in-place check; an empty series
    // has none.
    if (count > 0) {
        for (IndexBarField field : info.fields) {
            if (field == IndexBarField::Volume)
                run.lastVolume = bars.volume(count - 1);
            run.lastPrices.append(field == IndexBarField::Volume ? QString() : bars.price(count - 1, field));
        }
    }
    return true;
}

void OVRINKLineIndexManagerzqv::dropRuns(IndexKind kind) {
    OVRINLuaContextzqv* context = m_scripts[int(kind)].context.get();
    // Releases the Lua reference of each run of this kind while removing it; runs of other kinds
    // stay. This needs the kind's context to be still in place, so it has to come before any reset
    // of it.
    std::erase_if(m_runs, [&](const std::unique_ptr<Run>& run) {
        if (run->kind != kind)
            return false;
        if (context)
            lua().luaL_unref(context->state(), LUA_REGISTRYINDEX, run->ref);
        return true;
    });
}
