#pragma once

// Sizes of the sign-in area's pages.
namespace user_form_metrics {
constexpr int kSide = 20;          // page margin on both sides
constexpr int kTopGap = 24;        // from the top of the page to the heading
constexpr int kRowGap = 16;        // between two inputs
constexpr int kSectionGap = 28;    // before the primary button
constexpr int kFieldHeight = 50;
constexpr int kButtonHeight = 48;
constexpr int kTabHeight = 36;
constexpr int kTabWidth = 90;
constexpr int kTabLineHeight = 3;
constexpr int kTabLineWidth = 24;
constexpr int kLinkHeight = 24;
constexpr int kSocialButton = 48;  // the round buttons of outside accounts
constexpr int kSocialGap = 28;
} // namespace user_form_metrics

// Font sizes of the folder's views.
namespace user_form_metrics {
// LoginPage
inline constexpr int kLoginPageFont = 14;
inline constexpr int kLoginPageTipFont = 13;
// UserFormPage
inline constexpr int kUserFormPageHeadingFont = 26;
inline constexpr int kUserFormPageLabelFont = 13;
inline constexpr int kUserFormPageTabFont = 16;
} // namespace user_form_metrics
