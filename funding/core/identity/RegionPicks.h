#pragma once

// The country and phone-code picker's rules without its views: the search over names and
// dialling codes, and the user's recent picks, kept per user in the user defaults and
// bounded.

#include "config/OVRINRegionModelzqv.h"

#include <QList>
#include <QString>
#include <optional>

namespace region_picks {

// How many recent picks are kept; the oldest beyond it are dropped.
inline constexpr int kRecentPickLimit = 10;

// The regions of `dataSource` (in its order) whose name or dialling code contains every
// blank-separated word of `text`, ignoring case. A leading "+" asks for dialling codes: every
// "+" is removed first. None when nothing is left of the text to search for.
std::optional<QList<OVRINRegionModelzqv>> ovrin_filterWithString(const QString& text,
                                                                  const QList<OVRINRegionModelzqv>& dataSource);

// The user-defaults key of the signed-in user's recent picks ("kRegionCommonSelectCodeCache"
// with the user's id; the plain key signed out), so one user never sees another's.
QString recentPicksKey();
// The stored codes, newest first; null when nothing was ever stored.
QString storedRecentCodes();
void storeRecentCodes(const QList<OVRINRegionModelzqv>& picks);

// The recent picks shown: the stored codes' regions of the server list in stored order
// (codes it no longer lists are skipped), or the current region alone when nothing is
// stored.
QList<OVRINRegionModelzqv> ovrin_filterLocalCacheRegion(const QList<OVRINRegionModelzqv>& serverList,
                                                        const OVRINRegionModelzqv& currentRegion);

// Adds a region picked from the full list or the results: put first unless a recent pick
// has its code (which keeps its place), bounded to the limit, and stored.
void addRecentPick(QList<OVRINRegionModelzqv>& picks, const OVRINRegionModelzqv& region);

} // namespace region_picks
