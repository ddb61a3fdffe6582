#pragma once

// Sizes of the MT5 account and password pages.
namespace mt5_metrics {

// Account page.
inline constexpr int kIcon = 60, kIconTop = 20, kNameGap = 10, kVersionGap = 5, kVersionFont = 12, kRowTitleFont = 16,
                     kRowValueFont = 13, kFooterBottom = 40, kFooterInset = 20, kFooterTipHeight = 36, kFooterTipFont = 11,
                     kButtonGap = 5, kButtonHeight = 36, kButtonRadius = 18, kButtonFont = 16;

// Receive-password page.
inline constexpr int kReceiveRowHeight = 78, kReceiveTopInset = 15, kReceiveInset = 15, kReceiveLabelLoss = 129,
                     kReceiveFont = 14, kSendWidth = 84, kSendHeight = 32, kSendRadius = 4;
// Between two password sends (the server allows one a minute).
inline constexpr int kSendIntervalSeconds = 60;

// Change-password page.
inline constexpr int kPwdInset = 20, kPwdTitleFont = 20, kPwdTipFont = 11, kPwdTipGap = 5, kPwdHeaderBottom = 50,
                     kPwdRowHeight = 61, kPwdCurrentLimit = 16, kPwdPlaceholderFont = 13, kPwdButtonInset = 24,
                     kPwdButtonBottom = 30;
inline constexpr int kPwdRuleMin = 8, kPwdRuleMax = 16, kPwdRuleClasses = 2;

} // namespace mt5_metrics
