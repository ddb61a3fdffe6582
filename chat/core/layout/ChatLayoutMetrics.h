#pragma once

// The sizes of a chat message row, in points.
namespace chat_layout_metrics {
constexpr double kHeadWidth = 32;        // avatar side
constexpr double kOuterMargin = 12;
constexpr double kHeadGap = 8;           // avatar to bubble
constexpr double kTopMargin = 10;
constexpr double kBubblePadding = 10;
constexpr double kBubbleTop = 15;
constexpr double kLabelWidthReserve = 132; // screen width minus this: the widest text (32 + 100)
constexpr double kTextFontSize = 16;
constexpr double kTimeFontSize = 12;
constexpr double kSenderNameFontSize = 12; // a group member's name over the bubble
constexpr double kSenderNameHeight = 16;   // the room the name takes above the bubble
constexpr double kSystemFontSize = 14;
constexpr double kSystemSideMargin = 40;
constexpr double kQuoteMinTextWidth = 118;
constexpr double kQuoteReserve = 50;     // room for the quoted message above the text
constexpr double kPictureBox = 200;
constexpr double kVoiceHeight = 42;
constexpr double kVoiceSentWidth = 158;
constexpr double kVoiceReceivedWidth = 178;
constexpr double kVoiceIcon = 26;
constexpr double kVoiceIconSentInset = 12;
constexpr double kVoiceIconReceivedInset = 15;
constexpr double kVoiceIconY = 23;
constexpr double kVoiceGifWidth = 38;
constexpr double kVoiceGifHeight = 16;
constexpr double kVoiceRowY = 28;
constexpr double kVoiceGifGap = 12;
constexpr double kVoiceDurationWidth = 33;
constexpr double kVoiceDurationHeight = 16;
constexpr double kVoiceDurationGap = 15;
constexpr double kUnplayedDot = 8;
constexpr double kUnplayedDotGap = 6;
// Video, file and shared-card messages.
constexpr double kVideoDefaultWidth = 150;
constexpr double kVideoDefaultHeight = 200;
constexpr double kFileCardWidth = 255;
constexpr double kFileCardHeight = 110;
constexpr double kShareCardWidth = 240;
constexpr double kShareCardHeight = 125;
constexpr double kRetrySide = 40;
constexpr double kTimeGap = 5;
constexpr double kRowBottom = 10;
} // namespace chat_layout_metrics
