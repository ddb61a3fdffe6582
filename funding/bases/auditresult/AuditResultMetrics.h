#pragma once

// Sizes of the status pages' shared parts. Colours come from OVRINThemeManagerzqv.
namespace funding_auditresult_metrics {
// The step card's title
inline constexpr int kAuditProgressTitleFont = 18;
// RemitStepCell
inline constexpr int kRemitStepCellNameLabelFont = 16;
inline constexpr int kRemitStepCellInfoLabelFont = 11;
inline constexpr int kRemitStepCellFont = 16;
// The page: the list ends that far above the bottom safe-area edge, where the buttons are.
inline constexpr int kAuditSide = 15, kAuditButton = 42, kAuditBottom = 10, kAuditListBottom = 60,
                     kAuditEstimatedRow = 100;
} // namespace funding_auditresult_metrics
