/*
 * Serves pages of profitable closed deals and fills the ledger with generated ones on first use.
 * page() first calls ensureSeeded(), which runs seed() inside a ledger transaction unless a stored
 * key shows it has been done. seed() creates users, demo accounts, orders and deals from fixed
 * tables and index arithmetic, so apart from the clock and the market table its figures are the
 * same on each run. Pages are then read from the ledger, with seeded and later deals treated
 * alike.
 */
#include "sandbox/desks/trade/ProfitPlaza.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <iterator>

namespace sandbox {
namespace {

// Holds the time of seeding in milliseconds, though only whether it is empty is tested.
constexpr const char* kPlazaSeededKey = "profit_plaza_seeded";

// The plaza's own traders.
constexpr const char* kPlazaTraders[] = {"Kenji", "Maria S.", "Trader_88", "Aiko",  "Lucas",
                                         "Noor",  "Haruto",   "Sofia",     "Mateo", "Yui"};

// A symbol as the seeded deals trade it: a step in points near its market's first price,
// and the US dollars a lot makes per step, in tenths.
struct PlazaSymbol {
    // step counts units of the symbol's last price digit, as startBid does. For EURUSD, 10 and 100
    // mean that one lot makes 10.0 dollars for every 10 points.
    const char* code;
    qint64 step;
    qint64 tenthsPerStep;
};
constexpr PlazaSymbol kPlazaSymbols[] = {{"EURUSD", 10, 100}, {"XAUUSD", 1, 10}, {"GBPUSD", 10, 100},
                                         {"USDJPY", 10, 66},  {"US30", 1, 10},   {"BTCUSD", 100, 10}};

} // namespace

QList<ProfitPlaza::Post> ProfitPlaza::page(int pageNo, int pageSize, bool* haveNext) {
    ensureSeeded();
    // One row more than the page is requested; its presence tells that another page follows, and
    // it is dropped before the posts are built. The offset is computed in 64 bits.
    QList<TradeStore::ProfitableClose> closes =
        m_trades.profitableCloses(qint64(pageNo - 1) * pageSize, pageSize + 1);
    if (haveNext)
        *haveNext = closes.size() > pageSize;
    if (closes.size() > pageSize)
        closes.resize(pageSize);
    QList<Post> posts;
    for (const TradeStore::ProfitableClose& close : std::as_const(closes)) {
        const std::optional<UserStore::User> user = m_users.findById(close.userId);
        Post post{close.deal, user ? user->nickname : QString(), user ? user->profilePhoto : QString()};
        // Covers both a user who is not found and one without a nickname, using the last four
        // characters of the user id.
        if (post.nickname.isEmpty())
            post.nickname = QStringLiteral("Trader %1").arg(close.userId.right(4));
        posts.append(post);
    }
    return posts;
}

void ProfitPlaza::ensureSeeded() {
    if (m_seeded)
        return;
    // Set before the attempt, so this object does not try again after a failure. A new object
    // checks the stored key instead.
    m_seeded = true;
    if (!m_trades.value(QLatin1String(kPlazaSeededKey)).isEmpty())
        return;
    if (!m_trades.transaction([this] { return seed(); }))
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the profit plaza's traders could not be made"));
}

// Each trader's demo account closed its deals in the hours before now: the newest a quarter
// of an hour ago, one every 17 minutes before it. The account's balance holds their profits.
bool ProfitPlaza::seed() {
    constexpr qint64 kMinute = 60 * 1000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Cuts the clock down to a whole minute, then goes back 15 minutes.
    const qint64 newest = (now / kMinute - 15) * kMinute;
    QList<TradeAccount> accounts;
    for (int t = 0; t < int(std::size(kPlazaTraders)); ++t) {
        UserStore::User fields;
        fields.email = QStringLiteral("trader%1@plaza.ovrin.test").arg(t + 1);
        fields.nickname = QString::fromLatin1(kPlazaTraders[t]);
        // Looked up before being created, so a user left by an earlier attempt is reused.
        std::optional<UserStore::User> user = m_users.findByAccount(UserStore::Kind::Email, fields.email);
        if (!user)
            user = m_users.create(fields);
        if (!user
            || !m_users.setProfile(user->id, QJsonObject{{QStringLiteral("profilePhoto"),
                                                          QStringLiteral("/assets/avatar/%1.png").arg(t)}}))
            return false;
        TradeAccount demo;
        demo.userId = user->id;
        demo.type = AccountType::Demo;
        demo.groupId = QStringLiteral("DEMO");
        demo.leverage = broker_terms::kDefaultLeverage;
        demo.balance = ExactDecimal::of(broker_terms::kDemoBalance);
        demo.createdTime = newest - qint64(kSeededDeals) * 17 * kMinute - 60 * kMinute;
        const std::optional<TradeAccount> made = m_trades.insertAccount(demo);
        if (!made
            || !m_trades.insertFundFlow(FundFlow{0, made->id, made->balance, demo.createdTime, QStringLiteral("DEPOSIT"),
                                                 QStringLiteral("Demo funds")}))
            return false;
        accounts.append(*made);
    }
    // Runs from the oldest deal to the newest, since a larger i closes earlier: i = 44 closes 748
    // minutes before i = 0. The remainders spread the 45 deals over six symbols and ten accounts,
    // giving the first five accounts five deals and the others four.
    for (int i = kSeededDeals - 1; i >= 0; --i) {
        const PlazaSymbol& s = kPlazaSymbols[i % int(std::size(kPlazaSymbols))];
        const MarketSymbol* market = marketSymbol(QString::fromLatin1(s.code));
        if (!market)
            return false;
        // A reference, so that the profits add up in the list; the balances are stored after the
        // loop.
        TradeAccount& account = accounts[i % int(accounts.size())];
        // Sells are the deals whose i is a multiple of 3, so 15 of the 45.
        const bool buy = (i * 7) % 3 != 0;
        // Ranges over 40 to 299 steps, and the volume over 0.1 to 1.0 lots. For i = 1, an XAUUSD
        // buy, that is 77 steps and 4 tenths of a lot: 77 x 4 x 10 = 3080 hundredths, a profit of
        // 30.80.
        const qint64 points = 40 + (i * 37) % 260;
        const qint64 tenthLots = 1 + (i * 3) % 10;
        const qint64 open = market->startBid + s.step * ((i * 13) % 50 - 25);
        // The close lies above the open for a buy and below it for a sell, so every seeded deal
        // has a profit and qualifies for the plaza.
        const qint64 close = buy ? open + s.step * points : open - s.step * points;
        TradeDeal deal;
        deal.accountId = account.id;
        deal.symbol = QString::fromLatin1(s.code);
        deal.buy = buy;
        deal.volume = ExactDecimal::fromUnits(tenthLots, 1);
        deal.openPrice = ExactDecimal::fromUnits(open, market->digits);
        deal.closePrice = ExactDecimal::fromUnits(close, market->digits);
        deal.closeTime = newest - qint64(i) * 17 * kMinute;
        deal.openTime = deal.closeTime - (20 + (i * 11) % 200) * kMinute;
        deal.closeType = QStringLiteral("MANUAL");
        // Lots (tenths) x steps x dollars per step (tenths): hundredths of a dollar.
        deal.profit = ExactDecimal::fromUnits(points * tenthLots * s.tenthsPerStep, 2);
        TradeOrder order;
        order.accountId = account.id;
        order.symbol = deal.symbol;
        order.buy = buy;
        order.kind = OrderKind::Market;
        order.status = OrderStatus::Closed;
        order.volume = deal.volume;
        order.openPrice = deal.openPrice;
        order.placedTime = deal.openTime;
        order.openTime = deal.openTime;
        order.endTime = deal.closeTime;
        order.endReason = deal.closeType;
        order.leverage = account.leverage;
        // Inserted before the deal, which needs the id the ledger gives the order.
        const std::optional<TradeOrder> kept = m_trades.insertOrder(order);
        if (!kept)
            return false;
        deal.orderId = kept->id;
        if (!m_trades.insertDeal(deal))
            return false;
        account.balance += deal.profit;
    }
    for (const TradeAccount& account : std::as_const(accounts))
        if (!m_trades.updateAccount(account))
            return false;
    // Written last, so a run that returned false earlier never marks the seeding as done.
    return m_trades.setValue(QLatin1String(kPlazaSeededKey), QString::number(now));
}

} // namespace sandbox
