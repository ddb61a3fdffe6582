/*
 * Shared numbers and colours from which the message cells and cards work out their layout. The
 * file and share constants are added up from the card's top left corner, so changing one moves the
 * parts laid out after it. The colours are set once at program start and keep that value.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes and fixed colours of the conversation's message rows, in points.
namespace chat_cell_metrics {
constexpr int kLongPressMs = 500;
constexpr double kTextFont = 16;
constexpr double kTimeFont = 12;
constexpr double kSenderNameFont = 12; // a group member's name over the bubble
constexpr double kSystemFont = 14;
constexpr double kSystemSideInset = 20;
// Also the distance by which the time label grows to the left when the mark is shown, so the mark
// and its room stay equal.
constexpr double kReadMarkWidth = 20;
constexpr double kReadMarkHeight = 14;
constexpr double kPictureRadius = 5;
// The part of each side of the bubble picture that keeps its size when the bubble grows:
// its rounded corners (a radius of 14 and the outline).
constexpr double kBubbleCap = 18;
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
// Video, file and shared-card rows.
constexpr double kCardRadius = 8;
constexpr double kFileIconLeft = 15;
// The icon spans 13 to 81 from the top (13 + 68); the size text is placed up from that lower edge,
// at 81 - 3 - 12 = 66.
constexpr double kFileIconTop = 13;
constexpr double kFileIcon = 68;
constexpr double kFileTextGap = 10;
constexpr double kFileNameTop = 3;
constexpr double kFileNameWidth = 150;
constexpr double kFileNameHeight = 18;
constexpr double kFileSizeWidth = 50;
constexpr double kFileSizeHeight = 12;
constexpr double kFileSizeBottomGap = 3;
// Measured from the card's right edge to the state word's usual left edge. With a width of 40 the
// word ends 22 points from the right edge.
constexpr double kFileStateRight = 62;
constexpr double kFileStateWidth = 40;
constexpr double kFileProgressGap = 10;
constexpr double kFileProgressHeight = 8;
constexpr double kFileNameFont = 16;
constexpr double kFileSmallFont = 11;
constexpr double kShareNameTop = 14;
// Taken off the card's width to get the title's width; on an own card it equals both margins of
// 12.
constexpr double kShareSideInset = 24;
constexpr double kShareOwnMargin = 12;
constexpr double kShareReceivedMargin = 15;
constexpr double kShareImageGap = 12;
constexpr double kShareImageWidth = 48;
constexpr double kShareImageHeight = 50;
constexpr double kShareTextGap = 10;
constexpr double kShareLineGap = 8;
constexpr double kShareLineHeight = 0.5;
constexpr double kShareNameFont = 15;
constexpr double kShareDescFont = 11;
constexpr double kShareFromFont = 10;
// Each colour is read from a newly made ChatColours, so a theme changed while the program runs
// does not reach these constants.
inline const QColor kCardTitle = ChatColours().cardTitle;
inline const QColor kCardDetail = ChatColours().cardDetail;
inline const QColor kCardSource = ChatColours().cardSource;
inline const QColor kCardLine = ChatColours().cardLine;
inline const QColor kCardBorder = ChatColours().cardBorder;
inline const QColor kFileProgress = ChatColours().fileProgress;
inline const QColor kReceivedText = ChatColours().receivedText;
inline const QColor kSystemText = ChatColours().groupNoticeText;
inline const QColor kAvatarBackground = ChatColours().avatarBackground;
inline const QColor kQuoteOwnText = ChatColours().quoteOwnText;
inline const QColor kQuoteReceivedText = ChatColours().quoteText;
} // namespace chat_cell_metrics
