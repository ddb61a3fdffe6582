// Ticks per second through the trading-account manager, on one core: each tick reprices
// the open positions of its symbol (valuation in exact decimals) and recalculates the
// account's floating profit, equity, free margin and margin level over all 200 positions;
// the listeners' calls are delivered on the main loop as in the app.
//
//   BM_RepriceTick/10/0   200 positions over 10 symbols (20 repriced per tick), no listeners
//   BM_RepriceTick/10/3   the same with three listeners (a capital card, a position list and
//                         the account switcher follow the manager)
//   BM_RepriceTick/1/3    all 200 positions on one symbol: every tick reprices all of them
//   BM_RecalculateTotals  the totals alone over 200 positions

#include "services/cache/OVRINCacheManager.h"
#include "trade/core/account/TradeCaches.h"
#include "bench/support/BenchMain.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPositions = 200;
const char* const kCodes[] = {"EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "XAUUSD",
                              "USDCAD", "NZDUSD", "USDCHF", "XAGUSD", "BTCUSD"};

// A listener that does what a screen does cheaply: notes what changed.
class RepriceListener : public QObject, public OVRINAccountManagerProtocol {
public:
    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override {
        equity = capital ? capital->equity : QString();
    }
    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override {
        lastProfit = position->profit;
        ++changes;
    }
    QString equity;
    QString lastProfit;
    qint64 changes = 0;
};

QList<OVRINTradePositionModelPtr> benchPositions(int symbols) {
    QList<OVRINTradePositionModelPtr> positions;
    for (int i = 0; i < kPositions; ++i) {
        auto p = std::make_shared<OVRINTradePositionModelzqv>();
        p->orderId = i + 1;
        p->symbol = QLatin1String(kCodes[i % symbols]);
        p->direction = i % 2 ? QStringLiteral("SELL") : QStringLiteral("BUY");
        p->volume = QStringLiteral("0.%1").arg(1 + i % 9);
        p->openPrice = QStringLiteral("1.0%1").arg(1000 + i, 4, 10, QLatin1Char('0'));
        p->currentPrice = p->openPrice;
        p->contractSize = QStringLiteral("100000");
        p->profitAskExchangeRate = QStringLiteral("1.0003");
        p->profitBidExchangeRate = QStringLiteral("0.9997");
        p->commission = QStringLiteral("0.7");
        p->storage = QStringLiteral("-0.35");
        p->profitCurrency = QStringLiteral("USD");
        p->tradeOpenType = i % 10 == 0 ? QStringLiteral("VOUCHER") : QStringLiteral("NORMAL");
        p->calcute();
        positions.append(p);
    }
    return positions;
}

// Signs a session in over cached trading state, as a relaunch does before the server
// answers (which it never does here: no back end is running).
void seedManager(int symbols) {
    auto account = std::make_shared<OVRINTradeAccountModelzqv>();
    account->accountId = QStringLiteral("1001");
    account->accountType = kTradeAccountTypeDemo;
    auto capital = std::make_shared<OVRINTradeCapitalModelzqv>();
    capital->balance = QStringLiteral("100000");
    capital->creadit = QStringLiteral("0");
    capital->margin = QStringLiteral("5231.42");
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    cache.set(kTradeAccountListCache, {account});
    cache.set(kTradeCapitalCache, capital);
    cache.set(kTradePositionCache, benchPositions(symbols));
    OVRINTradeAccountManagerzqv::resetSharedManager();
    OVRINTradeAccountManagerzqv::shardManager();
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        OVRINTradeAccountManagerzqv::shardManager().config();
    else
        OVRINUserManagerzqv::sharedManager().onUpdateToken(QStringLiteral("bench-session"));
}

// Two prices per symbol, taken in turn, so that every tick moves its positions.
std::vector<OVRINLatestQuotationModelzqv> benchTicks(int symbols) {
    std::vector<OVRINLatestQuotationModelzqv> ticks;
    for (int step = 0; step < 2; ++step)
        for (int s = 0; s < symbols; ++s) {
            OVRINLatestQuotationModelzqv tick;
            tick.s = QLatin1String(kCodes[s]);
            tick.b = step ? QStringLiteral("1.05012") : QStringLiteral("1.04987");
            tick.a = step ? QStringLiteral("1.05024") : QStringLiteral("1.04999");
            ticks.push_back(tick);
        }
    return ticks;
}

void BM_RepriceTick(benchmark::State& state) {
    const int symbols = int(state.range(0));
    seedManager(symbols);
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    if (manager.positionArray().size() != kPositions || !manager.capitalModel()) {
        state.SkipWithError("the cached positions did not load");
        OVRINTradeAccountManagerzqv::resetSharedManager();
        return;
    }
    std::vector<std::unique_ptr<RepriceListener>> listeners;
    for (int i = 0; i < state.range(1); ++i) {
        listeners.push_back(std::make_unique<RepriceListener>());
        manager.addDelegate(listeners.back().get());
    }
    const std::vector<OVRINLatestQuotationModelzqv> ticks = benchTicks(symbols);
    std::size_t next = 0;
    for (auto _ : state) {
        manager.ovrin_socket_onReceivedLatestQuotation(ticks[next]);
        next = next + 1 == ticks.size() ? 0 : next + 1;
        // The queued listener calls run as the main loop turns between ticks.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(manager.capitalModel()->equity);
    // The manager goes while the application object is still there.
    OVRINTradeAccountManagerzqv::resetSharedManager();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["repriced/tick"] = double(kPositions) / symbols;
}
BENCHMARK(BM_RepriceTick)->Args({10, 0})->Args({10, 3})->Args({1, 3})->Unit(benchmark::kMicrosecond);

void BM_RecalculateTotals(benchmark::State& state) {
    const QList<OVRINTradePositionModelPtr> positions = benchPositions(10);
    OVRINTradeCapitalModelzqv capital;
    capital.balance = QStringLiteral("100000");
    capital.margin = QStringLiteral("5231.42");
    for (auto _ : state) {
        trade_capital::applyFloatingProfit(capital, positions);
        benchmark::DoNotOptimize(capital.marginLevel);
    }
    state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_RecalculateTotals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarksIn<QCoreApplication>(argc, argv); }
