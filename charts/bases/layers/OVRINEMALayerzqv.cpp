/*
 * Configures ScriptIndexLayer for one line per period, with periods, titles and colours taken from
 * the settings as a set.
 */
#include "charts/bases/layers/OVRINEMALayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// Each title needs an entry of the same name among the colours, because a key without a colour is
// drawn transparent.
OVRINEMALayerzqv::OVRINEMALayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::EMA,
            .settings = ScriptIndexLayerSetup::Settings::List,
            .builtInParam = QVariantList{5, 10, 20, 40},
            .builtInTitles = {"EMA5", "EMA10", "EMA20", "EMA40"},
            .builtInColors = {{"EMA5", indicator_palette::kLines[0]}, {"EMA10", indicator_palette::kLines[1]}, {"EMA20", indicator_palette::kLines[2]}, {"EMA40", indicator_palette::kLines[3]}},
            .exposesTitles = true}) {}
