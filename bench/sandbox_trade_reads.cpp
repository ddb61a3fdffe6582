// The back end's answers for an account's money as its records grow: an account with
// 1,000, 10,000 and 100,000 closed deals and ledger rows (the argument) and ten open
// positions, read as the app reads them in a session of its owner:
//   BM_TradeCapital       the capital (GET /trade/account/capital)
//   BM_TradePositions     the open positions (GET /trade/query/holdPositionRealtime/list)
//   BM_TradeHistoryPage   the newest page of 20 closed deals (GET /trade/query/closePosition/list)
//   BM_TradeFundFlowPage  the newest page of 20 ledger rows (GET /trade/query/capitalFlow/list)
// The account is made through the back end's own trading (a demo account, a position
// opened and closed, which books its deal and its ledger row), the rest of its history
// written after it into the database in one transaction as copies of that order, deal and
// ledger row, each a millisecond later than the one before; then the positions are opened.
// Each iteration is one answer, from the request to its last byte, with the back end on a
// thread of its own off the timed core. Counter: the database's bytes on disk per closed
// deal with its order and its ledger row (bytes_per_deal).
// Goal: at 100,000 within 1.3x the answer at 1,000.

#include "bench/support/BackEndCalls.h"
#include "bench/support/BenchMain.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr int kOpenPositions = 10;
const QString kSymbol = QStringLiteral("EURUSD");

// A signed-in owner's account and how much its records took on disk.
struct TradeHistory {
    QString token;
    QString accountId;
    double bytesPerDeal = 0;
};

class TradeReadsStage : public benchsupport::BackEndCalls {
public:
    // The account with `deals` closed deals, made once for all the benchmarks of that size.
    const TradeHistory* history(int deals) {
        if (!m_histories.contains(deals)) {
            const std::optional<TradeHistory> made = make(deals);
            if (!made)
                return nullptr;
            m_histories.insert(deals, *made);
        }
        return &m_histories[deals];
    }

private:
    std::optional<TradeHistory> make(int deals) {
        TradeHistory h;
        h.token = session(QStringLiteral("9%1003").arg(deals));
        if (h.token.isEmpty())
            return std::nullopt;
        h.accountId = post(QStringLiteral("/trade/account/open"), {{"accountType", "DEMO"}}, h.token)
                          .toObject()
                          .value(QStringLiteral("accountId"))
                          .toString();
        if (h.accountId.isEmpty()
            || call("POST", control(QStringLiteral("market/price")), {{"code", kSymbol}, {"bid", "1.10000"}}).isUndefined())
            return std::nullopt;
        const double bytesBefore = databaseBytes();
        const qint64 closed = open(h);
        if (!closed
            || post(QStringLiteral("/trade/order/close"), {{"accountId", h.accountId}, {"orderId", closed}}, h.token)
                   .isUndefined()
            || !copyHistory(h.accountId.toLongLong(), closed, deals))
            return std::nullopt;
        h.bytesPerDeal = (databaseBytes() - bytesBefore) / deals;
        for (int i = 0; i < kOpenPositions; ++i)
            if (!open(h))
                return std::nullopt;
        return h;
    }

    // A market order of the account: its number (0 when refused).
    qint64 open(const TradeHistory& h) {
        return post(QStringLiteral("/trade/order/open"),
                    {{"accountId", h.accountId}, {"symbol", kSymbol}, {"direction", "BUY"}, {"volume", "0.01"}}, h.token)
            .toObject()
            .value(QStringLiteral("orderId"))
            .toInteger();
    }

    // Writes `count - 1` copies of the closed order, each with its deal and ledger row.
    bool copyHistory(qint64 account, qint64 order, int count) {
        std::unique_ptr<sandbox::SandboxDatabase> db = sandbox::SandboxDatabase::open(databasePath());
        if (!db)
            return false;
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
        return db->transaction([&] {
            return db->query(numbers
                             + QStringLiteral(
                                 "INSERT INTO trade_orders (account_id, symbol, direction, kind, status, volume,"
                                 " pending_price, open_price, sl, tp, placed_time, open_time, end_time, end_reason,"
                                 " margin_rate, leverage, commission_per_lot, storage_per_lot, coupon_id, voucher_no,"
                                 " voucher_value, copy_id) "
                                 "SELECT o.account_id, o.symbol, o.direction, o.kind, o.status, o.volume, o.pending_price,"
                                 " o.open_price, o.sl, o.tp, o.placed_time + n.i, o.open_time + n.i, o.end_time + n.i,"
                                 " o.end_reason, o.margin_rate, o.leverage, o.commission_per_lot, o.storage_per_lot,"
                                 " NULL, o.voucher_no, o.voucher_value, o.copy_id "
                                 "FROM (SELECT * FROM trade_orders WHERE id = ?) o, n ORDER BY n.i"),
                             order)
                       .run()
                   && db->query(QStringLiteral(
                                    "INSERT INTO trade_deals (account_id, order_id, symbol, direction, volume, open_price,"
                                    " close_price, sl, tp, open_time, close_time, close_type, close_reason, profit, storage,"
                                    " commission, margin, voucher_no) "
                                    "SELECT d.account_id, o.id, d.symbol, d.direction, d.volume, d.open_price, d.close_price,"
                                    " d.sl, d.tp, d.open_time + (o.id - d.order_id), d.close_time + (o.id - d.order_id),"
                                    " d.close_type, d.close_reason, d.profit, d.storage, d.commission, d.margin, d.voucher_no "
                                    "FROM (SELECT * FROM trade_deals WHERE order_id = ?) d, trade_orders o"
                                    " WHERE o.account_id = ? AND o.id > ? ORDER BY o.id"),
                                order, account, order)
                          .run()
                   && db->query(numbers
                                    + QStringLiteral(
                                        "INSERT INTO trade_fund_flows (account_id, amount, time, type, description) "
                                        "SELECT f.account_id, f.amount, f.time + n.i, f.type, f.description "
                                        "FROM (SELECT * FROM trade_fund_flows WHERE account_id = ? ORDER BY id DESC LIMIT 1) f,"
                                        " n ORDER BY n.i"),
                                account)
                          .run();
        });
    }

    QHash<int, TradeHistory> m_histories;
};

TradeReadsStage* g_stage = nullptr;

// Times the answer to `pathAndQuery` (the account's number after it) for the account of
// the benchmark's size; `rows` counts what an answer holds.
void timeAnswer(benchmark::State& state, const QString& pathAndQuery, qsizetype (*rows)(const QJsonValue&)) {
    if (!g_stage->started()) {
        state.SkipWithError("the back end did not start");
        return;
    }
    const TradeHistory* h = g_stage->history(int(state.range(0)));
    if (!h) {
        state.SkipWithError("the account's history could not be made");
        return;
    }
    const QUrl url = g_stage->api(pathAndQuery + h->accountId);
    const std::optional<qsizetype> held = g_stage->timeReads(state, url, h->token, rows);
    if (!held)
        return;
    state.counters["rows"] = double(*held);
    state.counters["bytes_per_deal"] = h->bytesPerDeal;
}

using benchsupport::BackEndCalls;
qsizetype one(const QJsonValue& answer) { return answer.isObject() ? 1 : 0; }

void BM_TradeCapital(benchmark::State& state) { timeAnswer(state, QStringLiteral("/trade/account/capital?accountId="), one); }
void BM_TradePositions(benchmark::State& state) {
    timeAnswer(state, QStringLiteral("/trade/query/holdPositionRealtime/list?accountId="), BackEndCalls::listed);
}
void BM_TradeHistoryPage(benchmark::State& state) {
    timeAnswer(state, QStringLiteral("/trade/query/closePosition/list?page=1&pageSize=20&accountId="), BackEndCalls::paged);
}
void BM_TradeFundFlowPage(benchmark::State& state) {
    timeAnswer(state, QStringLiteral("/trade/query/capitalFlow/list?page=1&pageSize=20&accountId="), BackEndCalls::paged);
}
BENCHMARK(BM_TradeCapital)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradePositions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradeHistoryPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradeFundFlowPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithBench<TradeReadsStage>(argc, argv, g_stage);
}
