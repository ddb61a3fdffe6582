#pragma once

// Sizes of the sign-in area's inputs.
namespace user_input_metrics {
constexpr int kFieldHeight = 50;
constexpr int kRegionButtonWidth = 78;
constexpr int kSendButtonWidth = 96;
constexpr int kEyeButtonWidth = 44;
constexpr int kCodeLength = 4;          // the boxed code input
constexpr int kCodeBoxSize = 52;
constexpr int kCodeBoxGap = 16;
} // namespace user_input_metrics

// Font sizes of the folder's views.
namespace user_input_metrics {
// PhoneTextFieldView
inline constexpr int kPhoneTextFieldViewRegionButtonFont = 16;
// SmsCodeTextFieldView
inline constexpr int kSmsCodeTextFieldViewSendButtonFont = 14;
// VerificationCodeBoxes
inline constexpr int kVerificationCodeBoxesBoxFont = 24;
} // namespace user_input_metrics
