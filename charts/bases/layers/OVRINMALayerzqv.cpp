/*
 * Configures ScriptIndexLayer for a list of periods, each with its own line, title and colour.
 */
#include "charts/bases/layers/OVRINMALayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The four entries here are the fallback without settings; otherwise the number of lines follows
// the titles in the settings.
OVRINMALayerzqv::OVRINMALayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::MA,
            .settings = ScriptIndexLayerSetup::Settings::List,
            .builtInParam = QVariantList{5, 10, 20, 40},
            .builtInTitles = {"MA5", "MA10", "MA20", "MA40"},
            .builtInColors = {{"MA5", indicator_palette::kLines[0]}, {"MA10", indicator_palette::kLines[1]}, {"MA20", indicator_palette::kLines[2]}, {"MA40", indicator_palette::kLines[3]}},
            .exposesTitles = true}) {}
