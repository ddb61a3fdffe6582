#pragma once

// What the ten script-driven indicator layers share: each picks its script parameters
// (from the indicator settings or built in), has the indicator manager run its script over
// the bars, registers result keys as lines (MACD also as bars) and builds its title line.
// A layer is this class with its own ScriptIndexLayerSetup.
//
// Parameters are read at each setKLineArray. A tick (lastBarChanged, barAppended) keeps
// them and brings the values up to date: the manager computes only the bars that changed
// and the lines take the new values without being made again.

#include "charts/bases/layers/OVRINBaseIndexLayerzqv.h"
#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"

#include <functional>

struct ScriptIndexLayerSetup {
    // How the parameters are chosen:
    //   List: with settings, their committed values, their line titles ("MA7") and their
    //         colours, whatever the number of parameters; without, the built-in ones.
    //   Count: with settings of exactly `count` parameters, the parameter made from their
    //          committed values by `fromSettings`; titles and colours always built in.
    //   Fixed: the settings are never read.
    enum class Settings { List, Count, Fixed };
    // Per key: one "   KEY:value" segment per title (upper-cased keys for PerKeyUpperCase);
    // Fixed: the fixed text in the title attributes, for every bar.
    enum class Title { PerKey, PerKeyUpperCase, Fixed };

    IndexKind kind = IndexKind::MA;
    Settings settings = Settings::Fixed;
    qsizetype count = 0;
    std::function<QVariant(const QList<qint64>& values)> fromSettings = {};
    QVariant builtInParam = {};
    QStringList builtInTitles = {};
    QHash<QString, QColor> builtInColors = {};
    // The keys drawn as lines; empty: every title.
    QStringList lineKeys = {};
    // A key drawn as bars from the zero line, with its colours above and below zero.
    QString barKey = {};
    QColor barPositive = {};
    QColor barNegative = {};
    Title title = Title::PerKey;
    QString fixedTitle = {};
    // titles() answers the line titles.
    bool exposesTitles = false;
    // A volume indicator: the chart shows the volume bars beneath it.
    bool volume = false;
};

class ScriptIndexLayer : public OVRINBaseIndexLayerzqv {
    Q_OBJECT
public:
    const QVariant& param() const { return m_param; }
    void setParam(const QVariant& param) { m_param = param; }
    const QStringList& paramTitles() const { return m_paramTitles; }
    void setParamTitles(const QStringList& titles) { m_paramTitles = titles; }
    const QHash<QString, QColor>& colorKeys() const { return m_colorKeys; }
    void setColorKeys(const QHash<QString, QColor>& colors) { m_colorKeys = colors; }

    void setKLineArray(const KLineBars& bars) override;
    void lastBarChanged(const KLineBars& bars) override;
    void barAppended(const KLineBars& bars) override;
    void updateLayerWithRange(platform::chart::Range range, double max, double min) override;
    std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const override;
    QStringList titles() const override;
    bool drawsVolumeBars() const override { return m_setup.volume; }

protected:
    explicit ScriptIndexLayer(ScriptIndexLayerSetup setup);

private:
    void chooseParameters();
    // `unchangedBefore` as the engine takes it.
    IndexRows compute(const KLineBars& bars, qsizetype unchangedBefore = 0) const;
    // The same parameters over the bars again, into the lines already registered.
    void refreshValues(const KLineBars& bars);

    ScriptIndexLayerSetup m_setup;
    QVariant m_param;
    QStringList m_paramTitles;
    QHash<QString, QColor> m_colorKeys;
};
