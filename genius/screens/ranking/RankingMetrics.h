#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace genius_ranking_metrics {
// CommunityRankHeaderView
inline constexpr int kCommunityRankHeaderViewTitleFont = 16;
inline constexpr int kCommunityRankHeaderViewButtonFont = 12;
inline constexpr int kCommunityRankHeaderViewAllFont = 12;
// Where the title, the week/month choice and the all-rankings link are together too wide
// for the strip, the link breaks onto two lines and the title shrinks down to this share.
inline constexpr double kCommunityRankHeaderViewTitleMinimumScale = 0.7;
inline constexpr int kCommunityRankHeaderViewLinkGap = 8;
// CommunityRankView
inline constexpr int kCommunityRankViewRankLabelFont = 12;
inline constexpr int kCommunityRankViewNameLabelFont = 12;
inline constexpr int kCommunityRankViewProfitTextLabelFont = 13;
inline constexpr int kCommunityRankViewProfitValueLabelFont = 16;
// CommunityPage
inline constexpr int kCommunityPageBarTitleFont = 15;
inline constexpr int kCommunityPageBarTitleSelectedFont = 20;
// GeniusRankHeaderDateView
inline constexpr int kGeniusRankHeaderDateViewTimeLFont = 15;
inline constexpr int kGeniusRankHeaderDateViewDescLFont = 13;
// GeniusRankHeaderInfoView
inline constexpr int kGeniusRankHeaderInfoViewNameFont = 13;
inline constexpr int kGeniusRankHeaderInfoViewRateFont = 18;
// GeniusRankHeaderView
inline constexpr int kGeniusRankHeaderViewTimeLFont = 15;
inline constexpr int kGeniusRankHeaderViewButtonFont = 13;
inline constexpr int kGeniusRankHeaderViewDescLFont = 13;
// GeniusRankCell
inline constexpr int kGeniusRankCellRankLFont = 13;
inline constexpr int kGeniusRankCellRateLFont = 15;
inline constexpr int kGeniusRankCellNickNameLFont = 13;
inline constexpr int kGeniusRankCellDaysLFont = 11;
// ProfitRankCell: the place picture, its number's column, the gaps after them, the bonus
// column and its distance from the right edge, the gap between profit and bonus.
inline constexpr int kProfitRankCellRankFont = 13;
inline constexpr int kProfitRankCellRewardFont = 13;
inline constexpr int kProfitRankCellProfitFont = 13;
inline constexpr int kProfitRankCellNameFont = 13;
inline constexpr int kProfitRankCellPlace = 23;
inline constexpr int kProfitRankCellPlaceLeft = 14;
inline constexpr int kProfitRankCellNumberWidth = 31;
inline constexpr int kProfitRankCellAvatar = 36;
inline constexpr int kProfitRankCellGap = 8;
inline constexpr int kProfitRankCellBonusWidth = 60;
inline constexpr int kProfitRankCellBonusRight = 20;
inline constexpr int kProfitRankCellProfitGap = 4;
inline constexpr double kProfitRankCellMinimumScale = 0.5; // the bonus and the place shrink to fit, down to half
// ProfitRankCurrentView
inline constexpr int kProfitRankCurrentViewValueFont = 16;
inline constexpr int kProfitRankCurrentViewCaptionFont = 12;
// ProfitRankDateView
inline constexpr int kProfitRankDateViewTextFont = 13;
// ProfitRankHeaderView
inline constexpr int kProfitRankHeaderViewCaptionFont = 12;
inline constexpr int kProfitRankHeaderViewTimeButtonFont = 13;
// RankPagerPage
inline constexpr int kRankPagerPageTextFont = 14;
inline constexpr int kRankPagerPageTextSize12Font = 12;
// StatisticsView
inline constexpr int kStatisticsViewValueFont = 16;
inline constexpr int kStatisticsViewTitleFont = 12;
inline constexpr int kStatisticsViewTitleSize15Font = 15;
inline constexpr int kStatisticsViewExamineFont = 12;
inline constexpr int kStatisticsViewDaysFont = 26;
inline constexpr int kStatisticsViewRegisterFont = 13;
inline constexpr int kStatisticsViewFirstProfitFont = 13;
inline constexpr int kStatisticsViewRankingNowFont = 12;
inline constexpr int kStatisticsViewButtonFont = 12;
inline constexpr int kStatisticsViewGeniusPeriodFont = 12;
inline constexpr int kStatisticsViewCaptionFont = 13;
inline constexpr int kStatisticsViewValueSize13Font = 13;
} // namespace genius_ranking_metrics
