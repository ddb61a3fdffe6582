/*
 * Configures ScriptIndexLayer for three lines that share two parameters, read from the settings or
 * built in.
 */
#include "charts/bases/layers/OVRINBOLLLayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// Settings of 26 and 3 give SD 26 and WIDTH 3. The row keys m, t and b do not depend on the
// settings; the title shows them as M, T and B.
OVRINBOLLLayerzqv::OVRINBOLLLayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::BOLL,
            .settings = ScriptIndexLayerSetup::Settings::Count,
            .count = 2,
            .fromSettings = [](const QList<qint64>& v) { return QVariant(QVariantMap{{"SD", v.first()}, {"WIDTH", v.last()}}); },
            .builtInParam = QVariantMap{{"SD", 20}, {"WIDTH", 2}},
            .builtInTitles = {"m", "t", "b"},
            .builtInColors = {{"m", indicator_palette::kLines[0]}, {"t", indicator_palette::kLines[1]}, {"b", indicator_palette::kLines[2]}},
            .title = ScriptIndexLayerSetup::Title::PerKeyUpperCase}) {}
