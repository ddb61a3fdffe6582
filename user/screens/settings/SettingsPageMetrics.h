#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the settings-style pages (settings, profile, language, about) and the version
// alert. Colours come from OVRINThemeManagerzqv.
namespace settings_page_metrics {

inline constexpr int kHeadSide = 15, kHeadTop = 20, kHeadBottom = 40, kHeadFont = 24;
inline constexpr int kRowHeight = 46, kTitleFont = 16, kValueFont = 14, kArrowWidth = 6, kArrowHeight = 10,
                     kPencil = 15, kAvatar = 32, kAvatarRight = 15;
inline constexpr int kLogoutRowHeight = 93, kLogoutLineTop = 15, kLogoutIcon = 18, kLogoutIconLeft = 15,
                     kLogoutTitleGap = 5;
inline constexpr double kLogoutIconDrop = 7.5;
inline constexpr int kBottomInset = 71;
inline const QColor kLogoutTitle = UserColours().logoutTitle;

inline constexpr int kLanguageRowHeight = 44, kSaveSide = 20, kSaveHeight = 46, kSaveBottom = 20;

inline constexpr int kAboutRowHeight = 44, kAboutIcon = 60, kAboutIconCorner = 8, kAboutIconLift = 20, kAboutNameGap = 10,
                     kAboutVersionGap = 5, kAboutNameFont = 16, kAboutVersionFont = 12;

inline constexpr int kNameFieldTop = 24, kNameFieldHeight = 46, kNameSide = 15, kRuleGap = 15, kRuleFont = 14,
                     kNameSaveHeight = 42, kNameSaveBottom = 40;

inline constexpr int kVersionSide = 20, kVersionImageWidth = 125, kVersionImageHeight = 111, kVersionTitleFont = 18,
                     kVersionSubtitleGap = 3, kVersionSubtitleFont = 14, kVersionContentGap = 10, kVersionContentFont = 13,
                     kVersionButtonWidth = 240, kVersionButtonHeight = 42, kVersionButtonGap = 20, kVersionLaterGap = 15,
                     kVersionLaterHeight = 18, kVersionBottom = 20, kVersionCorner = 2;

// The sheet of a deletion request under review.
inline constexpr int kReviewSide = 20, kReviewTop = 30, kReviewTitleFont = 16, kReviewContentGap = 15, kReviewContentFont = 13,
                     kReviewButtonGap = 20, kReviewButtonHeight = 42, kReviewButtonFont = 16, kReviewButtonCorner = 4,
                     kReviewBottom = 20, kReviewCorner = 16;

// Reminder dots on row titles.
inline constexpr int kDot = 8, kDotRight = 10;

} // namespace settings_page_metrics
