/*
 * Configures ScriptIndexLayer for three lines computed from three named parameters.
 */
#include "charts/bases/layers/OVRINKDJLayerzqv.h"

#include "charts/core/engine/IndicatorPalette.h"

// The built-in 9, 3, 3 apply when there are no settings or their item count is not three.
OVRINKDJLayerzqv::OVRINKDJLayerzqv()
    : ScriptIndexLayer({.kind = IndexKind::KDJ,
            .settings = ScriptIndexLayerSetup::Settings::Count,
            .count = 3,
            .fromSettings = [](const QList<qint64>& v) {
                // Position decides the meaning: settings of 14, 5, 4 become n 14, m1 5 and m2 4.
                return QVariant(QVariantMap{{"n", v[0]}, {"m1", v[1]}, {"m2", v[2]}});
            },
            .builtInParam = QVariantMap{{"n", 9}, {"m1", 3}, {"m2", 3}},
            .builtInTitles = {"k", "d", "j"},
            .builtInColors = {{"k", indicator_palette::kLines[0]}, {"d", indicator_palette::kLines[1]}, {"j", indicator_palette::kLines[2]}},
            .title = ScriptIndexLayerSetup::Title::PerKeyUpperCase}) {}
