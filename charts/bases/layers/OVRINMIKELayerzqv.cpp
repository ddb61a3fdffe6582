/*
 * Configures ScriptIndexLayer for six lines computed from one parameter, under a fixed title.
 */
#include "charts/bases/layers/OVRINMIKELayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// Colours are matched to lines by key, not by position, so a renamed key must be renamed in both
// lists. The 12 is also repeated in fixedTitle.
OVRINMIKELayerzqv::OVRINMIKELayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::MIKE,
            .builtInParam = 12,
            .builtInTitles = {"wr", "mr", "sr", "ws", "ms", "ss"},
            .builtInColors = {{"wr", indicator_palette::kLines[0]}, {"mr", indicator_palette::kLines[1]}, {"sr", indicator_palette::kLines[2]},
                              {"ws", indicator_palette::kLines[3]}, {"ms", indicator_palette::kCyan}, {"ss", indicator_palette::kGrey}},
            .title = ScriptIndexLayerSetup::Title::Fixed,
            .fixedTitle = "MIKE(12)"}) {}
