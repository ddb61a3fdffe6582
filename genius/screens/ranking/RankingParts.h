#pragma once

// What the ranking screens share: sizes from the portrait width, the number fonts, the
// labels they build and the pages they open.

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {
class Label;
class NavigationController;
} // namespace platform

namespace ranking_parts {

inline constexpr const char* kNumberRegular = "Roboto-Regular";
inline constexpr const char* kNumberMedium = "Roboto-Medium";
inline constexpr const char* kNumberBold = "Roboto-Bold";
inline constexpr const char* kAvatarPlaceholder = "qzr_avatar_default";
// The rankings page: on its first tab, or on the genius ranking.
inline constexpr const char* kRankingLink = "ovrin://qvx/app/master/ranking";
inline constexpr const char* kGeniusRankingLink = "ovrin://qvx/app/master/ranking?type=master";

// The shorter side of the screen.
double portraitWidth();
QFont numberFont(const char* name, double size);
platform::Label* label(const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment);
// The localised format with its one "%@" (or "%d") filled.
QString filled(const QString& key, const QString& value);
// Pushes the genius's profile page on the navigation controller, the tab bar hidden.
void openGeniusProfile(platform::NavigationController* navigation, const QString& userId);

} // namespace ranking_parts
