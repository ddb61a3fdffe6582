#pragma once

// Sizes and fixed colours of the offline deposit order pages and their proof forms.
namespace remit_metrics {

// The USDT pay-address card, laid out as the summary row's card.
inline constexpr int kCardSide = 13, kCardTop = 10, kCardCorner = 5, kCopySize = 20;
// Receiving-account rows.
inline constexpr int kReceiverSide = 15, kReceiverInset = 10, kReceiverCorner = 3, kItemHeight = 50, kItemTitleTop = 5,
                     kItemTitleHeight = 17, kItemValueGap = 4, kItemFont = 13, kItemCopyFont = 10, kItemCopyHeight = 16,
                     kItemCopyInset = 5, kItemCopyCorner = 8;
// Pages.
inline constexpr int kHeaderHeight = 40, kHeaderFont = 15, kTipFont = 11, kUsdtTipFont = 13, kButtonSide = 15,
                     kButtonHeight = 42, kButtonCorner = 3, kRecordFont = 13;
// Proof forms.
inline constexpr int kFormTitleFont = 14, kFormBoxHeight = 46, kFormSide = 15, kFormGap = 10, kFormEstimated = 70,
                     kUploadHeight = 173, kUploadTitleFont = 14, kUploadImageGap = 12, kUploadTipFont = 13,
                     kUploadTipGap = 12, kUploadTipBottom = 20, kSubmitBottom = 15, kTableSubmitGap = 8,
                     kCurrencyInset = 15, kArrowWidth = 38;
// Transfer proof card rows: fields stacked from the card's top, the voucher area under them.
inline constexpr int kProofFieldsTop = 5, kProofAccessoryWidth = 60, kProofAccessoryHeight = 30, kProofAccessoryFont = 14,
                     kProofUploadGap = 10, kProofUploadBottom = 10, kProofUploadFont = 13, kProofUploadCorner = 6;
inline constexpr double kProofUploadRatio = 0.45, kProofUploadBorderAlpha = 0.1;
// The earliest transfer time the proof rows offer: the required rows from 1 January 2021,
// the optional row from 1 December 2020 (and no later than now).
inline constexpr int kProofRowsEarliestYear = 2021, kProofRowsOptionalEarliestYear = 2020, kProofRowsOptionalEarliestMonth = 12;
// Pay-address row.
inline constexpr int kQrSize = 131, kQrTitleTop = 20, kQrGap = 15, kSaveHeight = 15, kSaveFont = 15, kAddressSide = 13,
                     kAddressFont = 14, kAddressCopyRight = 12;

} // namespace remit_metrics

// The most characters the back end takes in a transfer report: the payer's name, the
// payer's account number, a wallet address or a transaction id.
namespace remit_limits {
inline constexpr int kPayerName = 128, kPayerCardNo = 64, kWalletText = 128;
// The decimals an amount transferred takes: of money, of USDT.
inline constexpr int kAmountDecimals = 2, kUsdtAmountDecimals = 6;
// The largest amount a report takes.
inline const char* const kMostAmount = "1000000000";
} // namespace remit_limits
