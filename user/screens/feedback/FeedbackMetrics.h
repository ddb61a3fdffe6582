#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the app feedback form. Colours come from OVRINThemeManagerzqv.
namespace feedback_metrics {

inline constexpr int kFormHeight = 620, kTitleFont = 16, kTitleHeight = 22, kTextFont = 13, kTextHeight = 154,
                     kTextCorner = 8, kTitleGap = 10, kSectionGap = 15, kTipFont = 12, kTipHeight = 20,
                     kSubmitGap = 35, kBottom = 15;
// The pictures' slots: (the shorter screen side less the margins) in three, with room below.
inline constexpr int kPicturesMargins = 30 + 30 + 24, kPicturesBelow = 20;
inline constexpr double kFaded = 0.4, kTextInsetSide = 5, kTextInsetVertical = 10;
inline const QColor kFieldBackground = UserColours().feedbackField;

} // namespace feedback_metrics
