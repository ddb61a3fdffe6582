/*
 * Fixes the room's distances, sizes and durations at compile time, so that the layout code adds
 * and subtracts named values instead of bare numbers. The room's sources take the names in with a
 * using directive, and the fonts further down reopen the same namespace, so a name must be unique
 * across both blocks. Durations are typed as milliseconds: a timer can take them as they are,
 * while the animator is given their plain count.
 */
#pragma once

// Sizes of the real-time room's views, in points, and their animations' durations.

#include <chrono>

namespace live_room_m {

// Host bar.
constexpr int kNavHeight = 44;
constexpr int kNavBackLeft = 3, kNavBack = 32;
// The radius is half the height, which makes the ends full half circles (19 of 38). The follow
// button (13 of 26) and the tip's button (17 of 34) keep the same ratio, so change both numbers of
// a pair together.
constexpr int kCapsuleHeight = 38, kCapsuleRadius = 19;
constexpr int kAvatarLeft = 5, kAvatar = 32, kAvatarRadius = 16;
constexpr int kNameGap = 4, kNameTop = 1, kNameHeight = 18, kNameMaxWidth = 80;
constexpr int kLikeIcon = 12, kLikeTop = 3, kLikeGap = 2, kLikeMaxWidth = 66;
constexpr int kFollowHeight = 26, kFollowRadius = 13, kFollowExtraWidth = 22, kFollowGap = 6, kFollowRight = 5;
constexpr int kShare = 28, kShareRight = 15, kPeopleGap = 8, kPeopleIcon = 16, kPeopleIconGap = 1;
constexpr std::chrono::milliseconds kFollowAnimation{300};

// Tool bar.
constexpr int kToolBarHeight = 38, kToolFieldRadius = 19, kToolInset = 15, kToolFieldGap = 12;
constexpr int kToolTipInset = 8, kToolButtonMinWidth = 38, kToolButtonGap = 4, kToolButtonSpacing = 2;

// Input bar.
constexpr int kInputBarHeight = 48, kInputFieldHeight = 38, kInputFieldRadius = 19, kInputInset = 8;
constexpr int kEmojiButton = 32;

// Overlay.
constexpr int kHostBarTop = 24;
constexpr int kMarketButtonWidth = 76, kMarketButtonHeight = 26;
// Gaps between the tool bar's top and the market button's lower edge. The high one makes room for
// the voice card: with kVoiceTopGap 16 and kVoiceHeight 78 the card ends 120 - 16 - 78 = 26 above
// the tool bar.
constexpr int kMarketButtonLow = 30, kMarketButtonHigh = 120;
// The chat's width is what the screen leaves over: at 375 wide it is 375 - 15 - 76 (market button)
// - 8 = 276.
constexpr int kChatLeft = 15, kChatRightGap = 8, kChatBottomGap = 8, kChatHeight = 272;
constexpr int kGiftLeft = 15, kGiftBottomGap = 10;
constexpr int kVoiceRight = 15, kVoiceTopGap = 16;
// Used for the market button's move in both directions; the card itself appears or is put away
// when the move has ended.
constexpr std::chrono::milliseconds kVoiceAnimation{250};

// Likes and gestures.
constexpr std::chrono::milliseconds kLikeStreak{500};
constexpr std::chrono::milliseconds kSwipeAnimation{500};
// Time between closing the keyboard and showing the sign-in alert after a signed-out attempt to
// send.
constexpr std::chrono::milliseconds kLoginAlertDelay{250};

// Like emitter.
constexpr double kEmitterWidth = 30;
constexpr int kEmitterSpread = 50;

// Double-tap tip.
constexpr int kTipImage = 118, kTipImageAboveCentre = 20, kTipTextTop = 35, kTipSideInset = 15;
constexpr int kTipButtonTop = 18, kTipButtonHeight = 34, kTipButtonExtraWidth = 56, kTipButtonRadius = 17;
constexpr std::chrono::milliseconds kTipFade{250};

// End cover.
constexpr int kCoverClose = 24, kCoverCloseLeft = 22, kCoverCloseTop = 34;
constexpr int kCoverAvatar = 100, kCoverAvatarTop = 88, kCoverNameTop = 16, kCoverSideInset = 24;
constexpr int kCoverTitleTop = 70, kCoverTimeTop = 12;

// Voice card.
constexpr int kVoiceWidth = 64, kVoiceHeight = 78, kVoiceRadius = 9;
constexpr int kVoiceRing = 48, kVoiceRingTop = 6, kVoiceAvatar = 40, kVoiceIcon = 12, kVoiceIconLeft = 6;
constexpr int kVoiceIconTop = 2, kVoiceNameGap = 2;

// Co-host sheet.
constexpr int kGuestsTitleTop = 24, kGuestsSideInset = 24, kGuestsTitleMinHeight = 21;
constexpr int kGuestsCentreWidth = 103, kGuestsCentreHeight = 30, kGuestsCentreTop = 48;
constexpr int kGuestsAvatar = 58, kGuestsAvatarGap = 18, kGuestsSubtitleTop = 42, kGuestsSubtitleMinHeight = 16;
constexpr int kGuestsButtonWidth = 234, kGuestsButtonHeight = 42, kGuestsButtonRadius = 4;
constexpr int kGuestsButtonTop = 24, kGuestsButtonBottom = 40, kGuestsCornerRadius = 24;

// Position sheet.
constexpr double kPositionSheetHeightShare = 0.6;
// A share of a height and not a number of points, hence the double.
constexpr int kPositionSheetCornerRadius = 15;
constexpr std::chrono::milliseconds kPositionSheetCornerDelay{250};

} // namespace live_room_m

// Font sizes of the folder's views.
namespace live_room_m {
// ZegoGuestsSheet
inline constexpr int kZegoGuestsSheetTitleLabelFont = 18;
inline constexpr int kZegoGuestsSheetSubtitleLabelFont = 14;
inline constexpr int kZegoGuestsSheetButtonFont = 16;
// ZegoLiveDoubleClickTipView
inline constexpr int kZegoLiveDoubleClickTipViewTextFont = 16;
inline constexpr int kZegoLiveDoubleClickTipViewButtonFont = 14;
// ZegoLiveEndBlurView
inline constexpr int kZegoLiveEndBlurViewNameFont = 14;
inline constexpr int kZegoLiveEndBlurViewTitleFont = 18;
inline constexpr int kZegoLiveEndBlurViewTimeFont = 14;
// ZegoLiveInputBarView
inline constexpr int kZegoLiveInputBarViewInputFont = 13;
inline constexpr int kZegoLiveInputBarViewLivingSaySomethingFont = 13;
// ZegoLiveNavigationView
inline constexpr int kZegoLiveNavigationViewHosterNicknameLabelFont = 14;
inline constexpr int kZegoLiveNavigationViewLikeNumTextLabelFont = 11;
inline constexpr int kZegoLiveNavigationViewFollowButtonFont = 13;
inline constexpr int kZegoLiveNavigationViewPeopleNumTextLabelFont = 13;
// ZegoLiveToolBarView
inline constexpr int kZegoLiveToolBarViewButtonFont = 10;
inline constexpr int kZegoLiveToolBarViewInputTipTextLabelFont = 14;
// ZegoLiveVoiceView
inline constexpr int kZegoLiveVoiceViewNameFont = 10;
} // namespace live_room_m
