#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the conversation's input area, in points.
namespace chat_input_metrics {
constexpr double kBoxHeightWithSafeArea = 80;
constexpr double kBoxHeight = 62;
constexpr double kBoxPopupHeight = 62;
constexpr double kContainerInset = 8;
constexpr double kContainerHeight = 46;
constexpr double kContainerRadius = 23;
constexpr double kButton = 32;
constexpr double kButtonInset = 8;
constexpr double kFaceGap = 15;
constexpr double kTextGap = 10;
constexpr double kTextHeight = 40;
constexpr double kTextFont = 14;
constexpr int kMaxTextLength = 5000;
constexpr double kPanelHeight = 215;
constexpr int kPanelAnimationMs = 300;
constexpr int kHeightAnimationMs = 200;
constexpr int kPanelRemovalDelayMs = 500;
constexpr int kVideoDelayMs = 300;
// More panel.
constexpr int kMoreItemsPerPage = 8;
constexpr int kMoreItemsPerRow = 4;
constexpr double kMorePageControlHeight = 8;
constexpr double kMorePageControlInset = 18;
constexpr double kMoreTopLine = 0.5;
constexpr double kMoreItemButton = 59;
constexpr double kMoreItemRadius = 4;
constexpr double kMoreItemBorder = 0.5;
constexpr double kMoreTitleTop = 64;
constexpr double kMoreTitleOverhang = 5;
constexpr double kMoreTitleHeight = 15;
constexpr double kMoreTitleFont = 12;
inline const QColor kMoreTopLineColour = ChatColours().inputPanelLine;
// Emoji panel.
constexpr double kMenuHeight = 36;
constexpr double kMenuTabWidth = 60;
constexpr double kSendWidth = 60;
constexpr int kEmotionColumns = 7;
constexpr int kEmotionRows = 3;
constexpr int kEmotionsPerPage = 20;
constexpr double kPageMargin = 15;
constexpr double kPageControlHeight = 10;
constexpr double kPageControlBottom = 15;
constexpr double kEmojiFont = 32;
constexpr double kEmojiTabFont = 26.5;
// Recording overlay.
constexpr double kRecordingDelete = 24;
constexpr double kRecordingDeleteLeft = 12;
constexpr double kRecordingLabelGap = 20;
constexpr double kRecordingImage = 20;
constexpr double kRecordingImageGap = 5;
constexpr double kRecordingSend = 32;
constexpr double kRecordingSendRight = 15;
constexpr int kRecordingLimitSeconds = 60;
inline const QColor kPlaceholder = ChatColours().inputPlaceholder;
} // namespace chat_input_metrics

// Font sizes of the folder's views.
namespace chat_input_metrics {
// ChatBoxMenuView
inline constexpr int kChatBoxMenuViewSendBtnFont = 15;
// ChatEmotionButton
inline constexpr int kChatEmotionButtonTextFont = 15;
// ChatRecordingView
inline constexpr int kChatRecordingViewTimeLabelFont = 16;
// The camera page for a still: the shutter's and the close button's sides, and their inset
// from the screen's edges.
constexpr double kCameraShutter = 72;
constexpr double kCameraClose = 32;
constexpr double kCameraInset = 24;
constexpr double kCameraShutterAlpha = 0.28; // the shutter's white, over the preview
} // namespace chat_input_metrics
