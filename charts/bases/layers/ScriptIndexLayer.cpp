/*
 * Runs an indicator layer from a setup record, so that a concrete layer only has to describe
 * itself. A full load chooses the parameters, computes the rows and registers lines and bars; a
 * live change recomputes the values for the parameters and keys already chosen. Changed settings
 * therefore take effect at the next setKLineArray.
 */
#include "charts/bases/layers/ScriptIndexLayer.h"

#include "charts/core/engine/KLineIndexBars.h"

ScriptIndexLayer::ScriptIndexLayer(ScriptIndexLayerSetup setup) : m_setup(std::move(setup)) {}

// Starts from the built-in values, so every early return leaves a complete set of parameter,
// titles and colours.
void ScriptIndexLayer::chooseParameters() {
    m_param = m_setup.builtInParam;
    m_paramTitles = m_setup.builtInTitles;
    m_colorKeys = m_setup.builtInColors;
    if (m_setup.settings == ScriptIndexLayerSetup::Settings::Fixed)
        return;
    const std::shared_ptr<OVRINKLineIndicatorszqv> settings = indicators();
    if (!settings)
        return;
    if (m_setup.settings == ScriptIndexLayerSetup::Settings::List) {
        QVariantList values;
        for (qint64 value : settings->parmsArray())
            values.append(value);
        // In List mode all three are replaced together, because the titles name the columns that
        // belong to these periods.
        m_param = values;
        m_paramTitles = settings->parmTitlesArray();
        m_colorKeys = settings->parmTitleColorKey();
    } else if (settings->items.size() == m_setup.count) {
        m_param = m_setup.fromSettings(settings->parmsArray());
    }
}

// The default of unchangedBefore is used for a full load; refreshValues passes the number of
// leading bars that are unchanged.
IndexRows ScriptIndexLayer::compute(const KLineBars& bars, qsizetype unchangedBefore) const {
    return OVRINKLineIndexManagerzqv::shareInstans().computeIndex(m_setup.kind, m_param, KLineIndexBars(bars),
                                                                  unchangedBefore);
}

void ScriptIndexLayer::setKLineArray(const KLineBars& bars) {
    chooseParameters();
    setDatas(compute(bars));
    // Lines come before bars so that the bars' layers end up on top.
    registerLinesForDictionary(datas(), m_setup.lineKeys.isEmpty() ? m_paramTitles : m_setup.lineKeys, m_colorKeys);
    if (!m_setup.barKey.isEmpty())
        registerBarsForDictionary(datas(), m_setup.barKey, m_setup.barPositive, m_setup.barNegative);
}

void ScriptIndexLayer::lastBarChanged(const KLineBars& bars) { refreshValues(bars); }

void ScriptIndexLayer::barAppended(const KLineBars& bars) { refreshValues(bars); }

void ScriptIndexLayer::refreshValues(const KLineBars& bars) {
    // Must precede compute, which could otherwise find its columns still shared with this layer.
    // With 500 bars, the call below declares the first 499 unchanged.
    releaseData();
    // A new bar or the live last bar: every bar before the last is the one seen before.
    setDatas(compute(bars, bars.size() - 1));
    // The scalers were emptied above and need the new values before the next drawing.
    reloadRegisteredData(datas());
}

void ScriptIndexLayer::updateLayerWithRange(platform::chart::Range range, double max, double min) {
    updateLineLayerWithRange(range, max, min);
    if (!m_setup.barKey.isEmpty())
        updateBarLayerWithRange(range, max, min);
}

// A fixed title ignores the index, so it is returned even for an index outside the rows.
std::optional<platform::AttributedString> ScriptIndexLayer::attrStringWithIndex(qint64 index) const {
    if (m_setup.title == ScriptIndexLayerSetup::Title::Fixed)
        return platform::AttributedString(m_setup.fixedTitle, indexTitleAttrDic());
    if (index < 0 || index >= datas().count())
        return std::nullopt;
    platform::AttributedString title;
    for (const QString& key : m_paramTitles) {
        const auto color = m_colorKeys.constFind(key);
        // Only the displayed text is upper-cased; values and colours are still looked up by the
        // original key.
        const QString shown = m_setup.title == ScriptIndexLayerSetup::Title::PerKeyUpperCase ? key.toUpper() : key;
        title.append(titleSegment(shown, datas().value(index, key),
                                  color == m_colorKeys.constEnd() ? std::nullopt : std::optional<QColor>(*color),
                                  decimalPlaces()));
    }
    return title;
}

QStringList ScriptIndexLayer::titles() const {
    return m_setup.exposesTitles ? m_paramTitles : QStringList();
}
