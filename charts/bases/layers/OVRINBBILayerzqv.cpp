/*
 * Configures ScriptIndexLayer for a single line computed from three periods.
 */
#include "charts/bases/layers/OVRINBBILayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The periods stand in builtInParam and again in fixedTitle, and both must change together.
OVRINBBILayerzqv::OVRINBBILayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::BBI,
            .builtInParam = QVariantList{3, 6, 9},
            .builtInTitles = {"bbi"},
            .builtInColors = {{"bbi", indicator_palette::kLines[0]}},
            .title = ScriptIndexLayerSetup::Title::Fixed,
            .fixedTitle = "BBI(3, 6, 9)"}) {}
