#pragma once

// Sizes and fixed colours of the conversation's message rows, in points.
namespace chat_cell_metrics {
constexpr int kLongPressMs = 500;
constexpr double kTextFont = 16;
constexpr double kTimeFont = 12;
constexpr double kSystemFont = 14;
constexpr double kSystemSideInset = 20;
constexpr double kReadMarkWidth = 20;
constexpr double kReadMarkHeight = 14;
constexpr double kPictureRadius = 5;
constexpr double kQuoteBoxWidth = 118;
constexpr double kQuoteBoxHeight = 50;
constexpr double kQuoteBoxLeft = 15;
constexpr double kQuoteLabelWidth = 84;
constexpr double kQuoteLabelHeight = 17;
constexpr double kQuoteFont = 13;
constexpr double kQuoteThumb = 32;
constexpr double kQuoteAudioWidth = 38;
constexpr double kQuoteAudioHeight = 12;
constexpr double kQuoteAudioTimeWidth = 28;
constexpr int kVoiceCycleMs = 1000;
inline constexpr const char* kReceivedTextHex = "282724";
inline constexpr const char* kSystemTextHex = "767B84";
inline constexpr const char* kAvatarBackgroundHex = "f0f0f0";
inline constexpr const char* kQuoteOwnTextHex = "CAD4FF";
inline constexpr const char* kQuoteReceivedTextHex = "767B84";
} // namespace chat_cell_metrics
