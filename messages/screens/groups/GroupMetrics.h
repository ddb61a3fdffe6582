#pragma once

#include "config/ThemeColourGroups.h"
#include <QRgb>

// Sizes (points) and colours of the message-group pages and their shared widgets.
namespace group_metrics {

inline const QRgb kPageColor = MessagesColours().groupPage.rgb();
inline constexpr unsigned kCustomColorNavigationStyle = 3;
inline constexpr int kCardInset = 12;
inline constexpr int kCardRadius = 6;
inline constexpr int kListRadius = 16;
inline constexpr int kListBottomInset = 16;

namespace picker_row {
inline constexpr int kAllChatsHeaderHeight = 48;
inline constexpr int kAllChatsFont = 15;
inline constexpr int kAllChatsLeft = 15;
inline constexpr int kAllChatsTop = 15;
inline constexpr int kAllChatsTextHeight = 21;
inline constexpr int kRowHeight = 70;
inline constexpr int kListRowHeight = 68;
inline constexpr int kMark = 18;
inline constexpr int kMarkLeft = 25;
inline constexpr int kAvatar = 38;
inline constexpr int kAvatarGap = 12;
inline constexpr int kNameGap = 10;
inline constexpr int kNameFont = 15;
inline const QRgb kFlashColor = MessagesColours().groupFlash.rgb();
inline constexpr int kFlashMs = 1500;
} // namespace picker_row

namespace confirm_bar {
inline constexpr int kHeight = 54;
inline constexpr int kButtonHeight = 34;
inline constexpr int kButtonRadius = 17;
inline constexpr int kButtonTop = 15;
inline constexpr int kButtonRight = 15;
inline constexpr int kButtonExtraWidth = 54;
inline constexpr int kAvatarLeft = 15;
inline constexpr int kAvatarStep = 34;
inline constexpr int kAvatarTop = 20;
inline constexpr int kAvatar = 24;
inline constexpr int kAvatarTagBase = 1000;
} // namespace confirm_bar

namespace tile {
inline constexpr int kWidth = 38;
inline constexpr int kHeight = 54;
inline constexpr int kAvatarRadius = 17;
inline constexpr int kTextHeight = 16;
inline constexpr int kTextFont = 12;
} // namespace tile

namespace operation_bar {
inline constexpr int kHeight = 54;
inline constexpr int kIcon = 24;
inline constexpr int kIconX = 30;
inline constexpr int kTop = 15;
inline constexpr int kDividerX = 69;
inline constexpr int kTextX = 70;
inline constexpr int kTextTop = 16;
inline constexpr int kTextHeight = 22;
inline constexpr int kAddToGap = 30;
inline constexpr int kFont = 16;
inline const QRgb kDisabledColor = MessagesColours().groupDisabled.rgb();
inline const QRgb kDividerColor = MessagesColours().groupDivider.rgb();
} // namespace operation_bar

namespace sheet {
inline constexpr int kTitleArea = 54;
inline constexpr int kRowHeight = 55;
inline constexpr int kMaxRows = 8;
inline constexpr int kConfirmArea = 72;
inline constexpr int kRadius = 16;
inline constexpr int kTitleFont = 18;
inline constexpr int kTitleLeft = 15;
inline constexpr int kTitleTop = 18;
inline constexpr int kTitleHeight = 22;
inline constexpr int kCancelRight = 20;
inline constexpr int kCancelFont = 14;
inline constexpr int kButtonX = 25;
inline constexpr int kButtonY = 25;
inline constexpr int kButtonHeight = 44;
inline constexpr int kRowFont = 18;
inline constexpr int kMarkRight = 25;
} // namespace sheet

namespace manage {
inline constexpr double kRowHeight = 45.5;
inline constexpr int kHeaderHeight = 58;
inline constexpr int kFooterHeight = 52;
inline constexpr int kHandle = 18;
inline constexpr int kHandleLeft = 16;
inline constexpr int kNameGap = 13;
inline constexpr int kMore = 16;
inline constexpr int kMoreRight = 22;
// The floating copy of a dragged row.
inline constexpr int kDragAnimationMs = 250;
inline constexpr double kDragScale = 1.05;
inline constexpr double kDragAlpha = 0.98;
inline constexpr double kDragShadowOpacity = 0.4;
inline constexpr double kDragShadowRadius = 5;
inline constexpr double kDragShadowOffsetX = -5;
inline constexpr int kFont = 16;
inline constexpr int kMenuRight = 27;
inline constexpr int kMenuTop = 64;
} // namespace manage

namespace edit {
inline constexpr int kGroupCardHeight = 110;
inline constexpr int kAllCardHeight = 66;
inline constexpr int kNameFont = 20;
inline constexpr int kRenameIcon = 20;
inline constexpr int kAddLineFont = 16;
} // namespace edit

namespace group_send {
inline constexpr int kHeaderSide = 15;
inline constexpr int kBoxGap = 8;
inline constexpr int kBoxBottom = 20;
inline constexpr int kFont = 14;
inline constexpr int kBoxInsets = 12;
inline constexpr int kLineSpacing = 5;
inline constexpr int kFolded = 3;
inline constexpr int kUnfolded = 20;
inline constexpr int kMeasureInset = 50;
inline const QRgb kTextColor = MessagesColours().groupText.rgb();
inline const QRgb kBorderColor = MessagesColours().groupBorder.rgb();
inline const QRgb kHistoryBoxColor = MessagesColours().groupHistoryBox.rgb();
} // namespace group_send

} // namespace group_metrics

// Font sizes of the folder's views.
namespace group_metrics {
// MessageAddGroupTopView
inline constexpr int kMessageAddGroupTopViewFieldFont = 20;
inline constexpr int kMessageAddGroupTopViewAddSessionLabelFont = 16;
// MessageAddGroupPage
inline constexpr int kMessageAddGroupPageSelectedLabelFont = 16;
// MessageGroupSendListCell
inline constexpr int kMessageGroupSendListCellOnceMoreButtonFont = 13;
inline constexpr int kMessageGroupSendListCellVoiceTimeLabelFont = 16;
} // namespace group_metrics
