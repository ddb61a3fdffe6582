#pragma once

// The first-screen caches of the analysis, news and trade-intelligence pages, kept by the
// app's cache manager under its keys (JSON texts of the models, shared by every user of
// the device). Reading an entry never written gives an empty list; setting one rewrites it
// (an empty list as an empty array).

#include "services/cache/OVRINCacheDictionary.h"
#include "services/cache/OVRINCacheManager.h"
#include "discover/core/articles/OVRINMarketAnalyzeModelzqv.h"
#include "discover/core/articles/OVRINNewsModelzqv.h"
#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "market/core/model/OVRINCategoryModelzqv.h"

#include <QList>
#include <memory>

// The last page of analyses loaded in category mode.
QList<OVRINMarketAnalyzeModelPtr> discoverAnalysis(OVRINCacheManager& manager);
void setDiscoverAnalysis(OVRINCacheManager& manager, const QList<OVRINMarketAnalyzeModelPtr>& list);
// The category strip's items, one entry shared by the analysis and news strips.
QList<OVRINCategoryModelzqv> discoverCategories(OVRINCacheManager& manager);
void setDiscoverCategories(OVRINCacheManager& manager, const QList<OVRINCategoryModelzqv>& list);
// The news list as last loaded.
QList<OVRINNewsModelPtr> discoverNews(OVRINCacheManager& manager);
void setDiscoverNews(OVRINCacheManager& manager, const QList<OVRINNewsModelPtr>& list);
// The hot symbols of each market category, by category code (read afresh on each call).
std::shared_ptr<OVRINCacheDictionary<OVRINHotTradeSymbolModelPtr>> marketTradingSignals(OVRINCacheManager& manager);
