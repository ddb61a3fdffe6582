#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace funding_fundrecords_metrics {
// AuditInfoCell
inline constexpr int kAuditInfoCellTitleFont = 13;
inline constexpr int kAuditInfoCellValueFont = 14;
// RechargeHistoryCell
inline constexpr int kRechargeHistoryCellNameLabelFont = 16;
inline constexpr int kRechargeHistoryCellTitleFont = 13;
inline constexpr int kRechargeHistoryCellValueFont = 13;
inline constexpr int kRechargeHistoryCellStatusLabelFont = 13;
inline constexpr int kRechargeHistoryCellUndoFont = 13;
// DrawAuditResult's returned-withdrawal remark
inline constexpr int kDrawAuditResultRemarkFont = 11;
// FundingRecordLists' empty text
inline constexpr int kFundingRecordListsEmptyFont = 14;
// The record lists' first guess at a row's height, before it sizes itself
inline constexpr int kFundingRecordEstimatedRow = 200;
// VashelRecordListPage
inline constexpr int kVashelRecordListPageTitleFont = 14;
inline constexpr int kVashelRecordListPageValueFont = 14;
inline constexpr int kVashelRecordListPageCheckButtonFont = 16;
inline constexpr int kVashelRecordListPageStatusLableFont = 15;
} // namespace funding_fundrecords_metrics
