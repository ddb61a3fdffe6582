/*
 * Configures ScriptIndexLayer for two lines and one set of bars, all drawn from columns of the
 * same rows.
 */
#include "charts/bases/layers/OVRINMACDLayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// STICK is among the titles, so lineKeys has to name the real lines, or it would be drawn as a
// line as well as bars.
OVRINMACDLayerzqv::OVRINMACDLayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::MACD,
            .settings = ScriptIndexLayerSetup::Settings::Count,
            .count = 3,
            .fromSettings = [](const QList<qint64>& v) {
                // The settings are read by position, in the order 12, 26, 9 of the built-in
                // values.
                return QVariant(QVariantMap{{"SHORT", v[0]}, {"LONG", v[1]}, {"M", v[2]}});
            },
            .builtInParam = QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}},
            .builtInTitles = {"DIFF", "DEA", "STICK"},
            .builtInColors = {{"DIFF", indicator_palette::kLines[0]}, {"DEA", indicator_palette::kLines[1]}, {"STICK", indicator_palette::kRise}},
            .lineKeys = {"DIFF", "DEA"},
            .barKey = "STICK",
            .barPositive = indicator_palette::kRise,
            .barNegative = indicator_palette::kFall,
            .exposesTitles = true}) {}
