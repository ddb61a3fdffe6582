/*
 * Configures ScriptIndexLayer for four lines under a title that shows the periods instead of the
 * values at a bar.
 */
#include "charts/bases/layers/OVRINMAVOLLayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The periods appear in builtInParam, in the keys and in fixedTitle, so a change has to reach all
// of them, colours included.
OVRINMAVOLLayerzqv::OVRINMAVOLLayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::MAVOL,
            .builtInParam = QVariantList{5, 10, 20, 40},
            .builtInTitles = {"MAVOL5", "MAVOL10", "MAVOL20", "MAVOL40"},
            .builtInColors = {{"MAVOL5", indicator_palette::kLines[0]}, {"MAVOL10", indicator_palette::kLines[1]}, {"MAVOL20", indicator_palette::kLines[2]},
                              {"MAVOL40", indicator_palette::kLines[3]}},
            .title = ScriptIndexLayerSetup::Title::Fixed,
            .fixedTitle = "MAVOL(5, 10, 20, 40)",
            .exposesTitles = true,
            .volume = true}) {}
