/*
 * Gathers the layout numbers of the identity screens as compile-time constants, grouped by the
 * part of the screen they belong to. Files take the whole namespace in with a using directive, so
 * a new name must not clash with their own constants. Several values depend on one another and
 * have to be changed together.
 */
#pragma once

// Sizes of the identity pages, alerts and banner, in points.
namespace kyc_metrics {

// Alerts (leave form, submitted).
constexpr int kAlertWidth = 280;
constexpr int kAlertImageWidth = 166, kAlertImageHeight = 78, kAlertImageTop = 26;
constexpr int kAlertClose = 20, kAlertCloseInset = 8;
constexpr int kAlertSide = 20;
constexpr int kQuitTitleGap = 35, kQuitButtonGap = 35, kQuitButtonHeight = 44, kQuitGiveupGap = 12, kQuitBottom = 20;
constexpr int kQuitTitleFont = 16, kQuitGiveupFont = 14;
constexpr int kSuccessTitleGap = 16, kSuccessSubtitleGap = 10, kSuccessButtonGap = 28, kSuccessButtonHeight = 42,
              kSuccessBottom = 30;
constexpr int kSuccessTitleFont = 18, kSuccessSubtitleFont = 14;

// Form and checklist.
constexpr int kSide = 15;
constexpr int kSubmitSide = 20, kSubmitHeight = 46, kFormSubmitBottom = 40, kInfoSubmitBottom = 25;
constexpr int kRowTitleTop = 12, kRowInputGap = 10, kRowInputHeight = 46, kRowBottom = 12, kRowEstimate = 70;
constexpr int kRowTitleFont = 14;
constexpr int kTriangleWidth = 38;
constexpr int kSectionHeader = 16;
constexpr int kTipFont = 12;
// The picture is placed from the bottom of the header and the title from its top, so a taller text
// moves them apart.
constexpr int kHeaderImage = 80, kHeaderImageBottom = 12, kHeaderTitleTop = 24, kHeaderTitleFont = 24,
              kHeaderSubtitleGap = 8, kHeaderSubtitleFont = 14;
// The radius of 17 is half the height of 34, so the pill has round ends. kPillTextLeft must stay
// above kPillIconLeft + kPillIconWidth, 33, or the text runs into the icon; at 40 there are 7
// between them.
constexpr int kPillHeight = 34, kPillRadius = 17, kPillGap = 12, kPillBottom = 13, kPillFont = 13, kPillIconLeft = 15,
              kPillIconWidth = 18, kPillIconHeight = 12, kPillTextLeft = 40, kPillTextRight = 16;
constexpr int kNoticeLeft = 10, kNoticeTop = 13, kNoticeWidth = 15, kNoticeHeight = 12;
constexpr int kFooterTitleTop = 40, kFooterTitleFont = 20, kFooterLinkFont = 13, kFooterTipGap = 10;
constexpr int kSlotHeight = 173, kSlotGap = 15, kSlotBottom = 10, kSlotLabelGap = 12, kSlotFont = 14;
constexpr int kInfoRowHeight = 45, kInfoRowFont = 14;

// Banner.
constexpr int kBannerInset = 15, kBannerInviteInset = 12, kBannerRadius = 8;
constexpr int kBannerTitleFont = 13, kBannerSubtitleFont = 12, kBannerButtonFont = 12;
// Here too the radius is half the height, 13 of 26.
constexpr int kBannerButtonHeight = 26, kBannerButtonPadding = 32, kBannerButtonRight = 13, kBannerButtonRadius = 13;
constexpr int kBannerTextLeft = 15, kBannerTextTop = 10, kBannerSubtitleGap = 4;

// Region lists.
constexpr int kRegionRowHeight = 44, kRegionRowFont = 16;
constexpr int kPickerHeaderHeight = 30, kPickerFont = 13;
// The search bar adds kSearchTop above and below the field: 44 + 2 * 10 = 64.
constexpr int kSearchInset = 15, kSearchTop = 10, kSearchHeight = 44, kSearchRadius = 4, kSearchFont = 12;

} // namespace kyc_metrics
