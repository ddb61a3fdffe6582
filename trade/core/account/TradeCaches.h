#pragma once

// The first-screen caches of the trading accounts: the account list, and the current
// account's capital, open positions, pending orders, closed deals and fund flow. Read back,
// the positions value themselves again from their stored prices.

#include "services/cache/OVRINCacheEntry.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>

inline constexpr OVRINCacheEntry<QList<OVRINTradeAccountModelPtr>> kTradeAccountListCache{
    OVRINCacheType::OVRINCacheTypeTradeAccountList};
inline constexpr OVRINCacheEntry<OVRINTradeCapitalModelPtr> kTradeCapitalCache{OVRINCacheType::OVRINCacheTypeTradeCapital};
inline constexpr OVRINCacheEntry<QList<OVRINTradePositionModelPtr>> kTradePositionCache{
    OVRINCacheType::OVRINCacheTypeTradePosition};
inline constexpr OVRINCacheEntry<QList<OVRINTradePendingModelPtr>> kTradePendingCache{
    OVRINCacheType::OVRINCacheTypeTradePending};
inline constexpr OVRINCacheEntry<QList<OVRINTradeClosePositionModelzqv>> kTradePositionHistoryCache{
    OVRINCacheType::OVRINCacheTypeTradePositionHistory};
inline constexpr OVRINCacheEntry<QList<OVRINCapitalFlowModelzqv>> kTradeCapitalFlowCache{
    OVRINCacheType::OVRINCacheTypeTradeCapitalFlow};
