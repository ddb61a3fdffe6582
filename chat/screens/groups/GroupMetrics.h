/*
 * Holds the measurements, colours and font sizes that the settings pages, group pages and their
 * cells take from one namespace. Several values are used in pairs or in sums by different classes,
 * so a change to one can shift a layout elsewhere. The sources pull the names in with a using
 * directive, which is why a new name must not clash with one in the including files.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes and colours of the chat settings pages, the group pages and their cells.
namespace chat_group_metrics {
// Settings rows.
constexpr int kRowHeight = 49;
// Default height of the rows that a settings page draws with its own header cell; headerHeight can
// be overridden for others.
constexpr int kAvatarRowHeight = 78;
constexpr int kMemberNormalRowHeight = 94;
constexpr int kMemberDetailRowHeight = 160;
constexpr int kIntroductionRowHeight = 74;
constexpr int kCardInset = 12;
constexpr int kCardRadius = 6;
// Height of the footer view under every section, the last one included.
constexpr int kSectionGap = 12;
constexpr int kTableTopInset = 4;
constexpr int kSeparatorInset = 25;
// Also serves as the right margin in the confirm bar, the picker row and the search strip.
constexpr int kTitleLeft = 15;
constexpr int kArrow = 14;
constexpr int kArrowRight = 13;
constexpr int kContentGap = 8;
constexpr int kSwitchRight = 15;
constexpr int kIcon = 20;
constexpr int kIconGap = 5;
constexpr int kSmallAvatar = 48;
constexpr int kAvatarGap = 12;
constexpr int kMemberAvatar = 64;
constexpr int kMemberAvatarTop = 15;
constexpr int kDetailLineHeight = 18;
// Group header and grid.
constexpr int kHeaderBase = 127;
constexpr int kHeaderGridRow = 69;
constexpr int kGridShown = 8;
// The administrators grid divides by this number less one to get the space between tiles, so it
// has to stay above 1.
constexpr int kGridColumns = 5;
constexpr int kGridItemWidth = 38;
constexpr int kGridItemHeight = 54;
constexpr int kGridLineSpacing = 15;
constexpr int kGridSide = 18;
constexpr int kBadge = 18;
constexpr int kEditButton = 16;
// Lists.
constexpr int kMemberRowHeight = 68;
constexpr int kListAvatar = 38;
constexpr int kTagIcon = 16;
constexpr int kTopHeaderHeight = 41;
constexpr int kPlainHeaderHeight = 36;
constexpr int kPageRadius = 16;
constexpr int kSelectRowHeight = 70;
// Used both for the bar's height and for the bottom inset of the picker's table, which keeps the
// last rows clear of the bar.
constexpr int kConfirmBarHeight = 64;
constexpr int kConfirmAvatar = 24;
// Distance from one avatar's left edge to the next: 34 less the avatar's 24 leaves a gap of 10.
constexpr int kConfirmAvatarStep = 34;
constexpr int kSearchStripHeight = 57;
constexpr int kDeleteHeaderHeight = 52;
// Top of the administrators grid inside its card; the header label above it spans 18 to 38, which
// leaves 13 free.
constexpr int kAdminGridHeader = 51;
// Introduction editor.
constexpr int kEditorHeight = 270;
constexpr int kEditorInset = 15;

// These colours come from a default-made ChatColours and not from the theme manager. Being const
// at namespace scope, each source file that includes this header has its own copies.
const QColor kPage = ChatColours().groupPage;
const QColor kGreyText = ChatColours().groupGreyText;
const QColor kMutedText = ChatColours().groupMutedText;
const QColor kRed = ChatColours().destructiveTitle;
const QColor kLink = ChatColours().groupLink;
const QColor kCamera = ChatColours().groupCamera;
} // namespace chat_group_metrics

// Font sizes of the folder's views.
namespace chat_group_metrics {
// MemberPickerViews
inline constexpr int kMemberPickerViewsNameFont = 15;
// Text size of the field in MemberSearchStrip.
inline constexpr int kMemberPickerViewsFieldFont = 14;
// ChatGroupAdminPage
inline constexpr int kChatGroupAdminPageSelectedLabelFont = 16;
// ChatGroupDeleteMemberPage
inline constexpr int kChatGroupDeleteMemberPageTitleLabelFont = 15;
inline constexpr int kChatGroupDeleteMemberPageSelectAllButtonFont = 14;
// ChatGroupIntroducePage
inline constexpr int kChatGroupIntroducePageTitleLabelFont = 16;
inline constexpr int kChatGroupIntroducePageContentLabelFont = 14;
inline constexpr int kChatGroupIntroducePageTextViewFont = 14;
inline constexpr int kChatGroupIntroducePageCompleteButtonFont = 14;
// ChatGroupMembersPage
inline constexpr int kChatGroupMembersPageNicknameLabelFont = 15;
inline constexpr int kChatGroupMembersPageOwnerLabelFont = 13;
inline constexpr int kChatGroupMembersPageTitleLabelFont = 15;
// ChatGroupMuteSettingPage
inline constexpr int kChatGroupMuteSettingPageTitleLabelFont = 15;
inline constexpr int kChatGroupMuteSettingPageSubtitleLabelFont = 14;
inline constexpr int kChatGroupMuteSettingPageNameLabelFont = 15;
inline constexpr int kChatGroupMuteSettingPageUnmuteButtonFont = 15;
// ChatGroupSettingInfoCell
inline constexpr int kChatGroupSettingInfoCellNicknameLabelFont = 12;
inline constexpr int kChatGroupSettingInfoCellGroupNameLabelFont = 16;
inline constexpr int kChatGroupSettingInfoCellGroupMembersTextLabelFont = 16;
inline constexpr int kChatGroupSettingInfoCellGroupMembersLabelFont = 14;
// ChatSettingCells
inline constexpr int kChatSettingCellsTitleLabelFont = 16;
inline constexpr int kChatSettingCellsContentLabelFont = 14;
inline constexpr int kChatSettingCellsNickNameLabelFont = 16;
inline constexpr int kChatSettingCellsNameLabelFont = 16;
inline constexpr int kChatSettingCellsTextFont = 16;
inline constexpr int kChatSettingCellsMeEditUserNameFont = 14;
inline constexpr int kChatSettingCellsFont = 14;
// ChatStartGroupChatPage
inline constexpr int kChatStartGroupChatPageFieldFont = 16;
inline constexpr int kChatStartGroupChatPageInputGroupNameFont = 16;
} // namespace chat_group_metrics
