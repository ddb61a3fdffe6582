/*
 * Configures ScriptIndexLayer for a list of periods with three built-in ones.
 */
#include "charts/bases/layers/OVRINRSILayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The titles double as column names of the rows; a title with no such column gets a line without
// values.
OVRINRSILayerzqv::OVRINRSILayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::RSI,
            .settings = ScriptIndexLayerSetup::Settings::List,
            .builtInParam = QVariantList{6, 12, 24},
            .builtInTitles = {"RSI6", "RSI12", "RSI24"},
            .builtInColors = {{"RSI6", indicator_palette::kLines[0]}, {"RSI12", indicator_palette::kLines[1]}, {"RSI24", indicator_palette::kLines[2]}}}) {}
