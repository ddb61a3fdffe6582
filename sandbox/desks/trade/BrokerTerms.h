#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"

#include <QList>
#include <QString>

namespace sandbox {

struct MarketSymbol;

// The broker's terms: what accounts start with, the levels it acts at, its charges and
// the answer codes the app reads. All in one place; money is in the account currency, USD.
namespace broker_terms {

// Leverages an account may choose (1:N); new accounts get the default.
const QList<int>& leverageOptions();
constexpr int kDefaultLeverage = 100;

// A demo account starts with, and is reset to, this balance; it may be reset while its
// equity is below the reset limit and no position is open. It runs for kDemoLifetimeMs
// after opening or after an extension.
inline const char* const kDemoBalance = "100000";
// The cash bonus (USD, the live account's credit) granted when the identity is approved.
inline constexpr const char* kKycCashBonus = "30";
// The cash bonus (USD, the live account's credit) granted when the user opens the live
// account; a user opens one live account, so it is granted once.
inline const char* const kOpenAccountCashBonus = "20";
inline const char* const kDemoResetBelow = "50000";
constexpr qint64 kDemoLifetimeMs = 30LL * 24 * 3600 * 1000;
// A demo account holds at most this many open positions of one kind of contract (the
// symbol's category); the live account has no such limit.
constexpr int kDemoPositionsPerCategory = 10;

// Margin levels, in percent of the margin: at the call the user is warned once; at the
// stop-out the broker closes the worst position until the level is above it again.
constexpr int kMarginCallLevel = 100;
constexpr int kStopOutLevel = 50;

// Swaps are booked at the daily rollover; Wednesday's counts three nights. Currency and
// CFD symbols roll over Monday to Friday, crypto coins every day.
constexpr int kRolloverHourUtc = 22;
// Commission per lot of a position (booked with its close) and swap per lot per night.
ExactDecimal commissionPerLot(const MarketSymbol& symbol);
ExactDecimal swapPerLot(const MarketSymbol& symbol, bool buy);
// Nights a rollover at this moment (ms since 1970, UTC) counts for the symbol: 0, 1 or 3.
int rolloverNights(const MarketSymbol& symbol, qint64 rolloverMs);

// Price alerts a user may keep.
constexpr int kAlarmLimit = 20;
// One MT5 password mail or SMS per account per minute.
constexpr qint64 kPasswordMailIntervalMs = 60 * 1000;

// Answer codes besides 200 that the app reads or shows.
enum Code : int {
    kBadRequest = 400,
    kSignIn = 401,
    kWrongPassword = 604,
    kLeverageRefused = 634,
    kInsufficientMargin = 803,
    kMarketClosed = 804,
    kInvalidPendingPrice = 805,
    kInvalidStops = 806,
    kInvalidVolume = 807,
    kOrderNotFound = 808,
    kAccountNotUsable = 809,
    kContractTypeLimit = 811,
    kAlarmLimitReached = 1501,
};

} // namespace broker_terms
} // namespace sandbox
