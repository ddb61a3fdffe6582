#pragma once

// Runs the indicator scripts over bar series. The formulas live in the scripts shipped in
// the resource folder "IndexLuaCode.bundle": the library script "IndexLibrary.lua" and one
// script per indicator, each joined after the library and run as one chunk.
//
// Two ways in:
// - The row form (getMAIndexWith ...): the input rows, one dictionary per bar with the prices
//   as text, go to the indicator's global function ("MAIndex" ...), which returns one row
//   per bar. Nothing comes back when the script cannot be loaded (logged) or its call
//   fails (not logged).
// - computeIndex, which the indicator layers use: the same scripts and the same results,
//   but each indicator keeps one interpreter with its script loaded, and each computation
//   remembers the series it ran over. When a series is fed again (every tick feeds the
//   whole series), only the bars from the first one that changed are computed again: on a
//   tick that is the last bar, after a new bar the last two. A new series, or another
//   parameter, is a full run.
//
// Everything runs on the main thread.

#include "charts/core/engine/IndexBarSeries.h"
#include "charts/core/engine/IndexRows.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class OVRINLuaContextzqv;

enum class IndexKind { MA, EMA, MAVOL, BBI, MACD, BOLL, RSI, MIKE, KDJ, ATR, TD };
inline constexpr int kIndexKindCount = 11;

class OVRINKLineIndexManagerzqv {
public:
    OVRINKLineIndexManagerzqv();
    ~OVRINKLineIndexManagerzqv();
    OVRINKLineIndexManagerzqv(const OVRINKLineIndexManagerzqv&) = delete;
    OVRINKLineIndexManagerzqv& operator=(const OVRINKLineIndexManagerzqv&) = delete;

    // The one manager of the app.
    static OVRINKLineIndexManagerzqv& shareInstans();

    // The joined script text of an indicator ("library text" + " " + "indicator text"),
    // read from the files on first use and kept for the manager's life. A text set here
    // is run exactly as given, without the library.
    QString scriptText(IndexKind kind);
    void setScriptText(IndexKind kind, const QString& text);

    QString luaMaCode() { return scriptText(IndexKind::MA); }
    QString luaEmaCode() { return scriptText(IndexKind::EMA); }
    QString luaMavolCode() { return scriptText(IndexKind::MAVOL); }
    QString luaBbiCode() { return scriptText(IndexKind::BBI); }
    QString luaMacdCode() { return scriptText(IndexKind::MACD); }
    QString luaBollCode() { return scriptText(IndexKind::BOLL); }
    QString luaRsiCode() { return scriptText(IndexKind::RSI); }
    QString luaMikeCode() { return scriptText(IndexKind::MIKE); }
    QString luaKdjCode() { return scriptText(IndexKind::KDJ); }
    QString luaAtrCode() { return scriptText(IndexKind::ATR); }
    QString luaTdCode() { return scriptText(IndexKind::TD); }
    void setLuaMaCode(const QString& text) { setScriptText(IndexKind::MA, text); }
    void setLuaEmaCode(const QString& text) { setScriptText(IndexKind::EMA, text); }
    void setLuaMavolCode(const QString& text) { setScriptText(IndexKind::MAVOL, text); }
    void setLuaBbiCode(const QString& text) { setScriptText(IndexKind::BBI, text); }
    void setLuaMacdCode(const QString& text) { setScriptText(IndexKind::MACD, text); }
    void setLuaBollCode(const QString& text) { setScriptText(IndexKind::BOLL, text); }
    void setLuaRsiCode(const QString& text) { setScriptText(IndexKind::RSI, text); }
    void setLuaMikeCode(const QString& text) { setScriptText(IndexKind::MIKE, text); }
    void setLuaKdjCode(const QString& text) { setScriptText(IndexKind::KDJ, text); }
    void setLuaAtrCode(const QString& text) { setScriptText(IndexKind::ATR, text); }
    void setLuaTdCode(const QString& text) { setScriptText(IndexKind::TD, text); }

    // The row form. The scripts receive the rows, then the key arguments in the order
    // their function names them (KDJ and ATR: low, high, close; TD: low, close, high;
    // MIKE: high, low, close), then the parameter.
    using Rows = std::optional<QVariantList>;
    Rows getMAIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getEMAIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getMAVOLIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getBBIIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getMACDIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getBOLLIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getRSIIndexWith(const QVariantList& rows, const QVariant& param, const QString& priceString);
    Rows getMikeIndexWith(const QVariantList& rows, const QVariant& param, const QString& highPriceString,
                          const QString& lowPriceString, const QString& closePriceString);
    Rows getKDJIndexWith(const QVariantList& rows, const QVariant& param, const QString& highPriceString,
                         const QString& lowPriceString, const QString& closePriceString);
    Rows getAtrIndexWith(const QVariantList& rows, const QVariant& param, const QString& highPriceString,
                         const QString& lowPriceString, const QString& closePriceString);
    Rows getTDIndexWith(const QVariantList& rows, const QVariant& param, const QString& highPriceString,
                        const QString& lowPriceString, const QString& closePriceString);

    // The indicator over the bars with the parameter, read from the prices the row form's
    // callers pass (the close; the volume for MAVOL; high, low and close for MIKE, KDJ,
    // ATR and TD). Empty rows when the script cannot be loaded or fails.
    // `unchangedBefore`: the caller vouches that the bars before it are those the last
    // computation over this series saw (a bar was added, or the live last bar moved), so
    // that they are not looked at one by one again; the bar at its end and the first are.
    IndexRows computeIndex(IndexKind kind, const QVariant& param, const IndexBarSeries& bars,
                           qsizetype unchangedBefore = 0);

    // How many bars the last computeIndex ran the script over (for the tests and
    // benchmarks that show what a tick costs).
    qsizetype lastComputedBars() const { return m_lastComputedBars; }

    // Computations remembered at once; the least recently used one is dropped first.
    static constexpr int kRememberedRuns = 8;

private:
    struct Run;
    struct Script {
        std::optional<QString> text;
        std::unique_ptr<OVRINLuaContextzqv> context;   // the text loaded, kept while it loads
    };

    Rows callRows(IndexKind kind, const QVariantList& args);
    // The kind's interpreter with its script loaded, or none (the failure is logged).
    OVRINLuaContextzqv* loadedContext(IndexKind kind);
    Run* runFor(IndexKind kind, const QVariant& param, const QString& paramKey, const IndexBarSeries& bars);
    bool update(Run& run, const IndexBarSeries& bars, qsizetype unchangedBefore);
    void dropRuns(IndexKind kind);

    std::array<Script, kIndexKindCount> m_scripts;
    std::vector<std::unique_ptr<Run>> m_runs;
    quint64 m_useClock = 0;
    qsizetype m_lastComputedBars = 0;
};
