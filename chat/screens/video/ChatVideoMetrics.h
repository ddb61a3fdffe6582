#pragma once

// Sizes and times of the short-video recorder, in points and milliseconds.
namespace chat_video_metrics {
constexpr double kVideoRing = 70;
constexpr double kVideoRingBottom = 154; // 20 + 70 + 64 above the bottom edge
constexpr double kVideoRingBorder = 2;
constexpr double kVideoRingLeftReach = 80;
constexpr double kVideoRingRightReach = 50;
constexpr double kVideoCancelSide = 40;
constexpr double kVideoCancelRight = 50;
constexpr double kVideoCancelFont = 16;
constexpr double kVideoPreviewTop = 10;
constexpr double kVideoPreviewGap = 30;
constexpr double kVideoPromptFont = 15;
constexpr double kVideoPromptLift = 40;
constexpr double kVideoCancelLift = 10;
constexpr double kVideoHeightShare = 0.64;
constexpr int kVideoMaxMs = 10000;
constexpr int kVideoPreviewLoadingMs = 1000;
constexpr int kVideoAppearMs = 500;
} // namespace chat_video_metrics
