/*
 * Configures ScriptIndexLayer for two lines under a title that reads the same at every bar.
 */
#include "charts/bases/layers/OVRINATRLayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The title repeats the 24 as text, so builtInParam and fixedTitle must change together.
OVRINATRLayerzqv::OVRINATRLayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::ATR,
            .builtInParam = 24,
            .builtInTitles = {"tr", "atr"},
            .builtInColors = {{"tr", indicator_palette::kLines[0]}, {"atr", indicator_palette::kLines[1]}},
            .title = ScriptIndexLayerSetup::Title::Fixed,
            .fixedTitle = "ATR(24)"}) {}
