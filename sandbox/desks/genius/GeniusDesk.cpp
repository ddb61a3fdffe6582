/*
 * Keeps the desk's geniuses and the copying of their orders in step with the trading engine. A
 * genius's open position becomes a published order in the genius store; the engine's copy rules,
 * set in the constructor, check each copy against that order and record it. When a position closes
 * wholly or in part, the engine's signals come back through the event loop, and the copies are
 * closed or cut by the same share, with failures kept for a retry timer. A second timer opens and
 * closes orders for the seeded geniuses, and it runs only after ensureSeeded has been called.
 */
#include "sandbox/desks/genius/GeniusDesk.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QJsonValue>
#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

// The desk's own geniuses: a name, whether the status holds, and the symbols its rule
// trades. The last one lost its status and keeps its orders.
struct GeniusSeed {
    const char* nickname;
    // Takes effect only at the end of seeding: each genius is first stored with the status, since
    // publishing asks for it.
    bool master;
    // Codes parted by commas, without spaces: ruleOrder splits on the comma and looks each part up
    // as it stands.
    const char* symbols;
};

// The place in this table makes the account address by which seedGenius finds a user again, so
// moving a row would tie its name and symbols to another row's user. New rows do nothing in a
// database that already holds a seeded genius.
constexpr GeniusSeed kGeniusSeeds[] = {
    {"Aurora Lin", true, "EURUSD,XAUUSD,BTCUSD"},
    {"Marcus Vale", true, "GBPUSD,USOIL,ETHUSD"},
    {"Sofia Reyes", true, "USDJPY,SOLUSD,BTCUSD"},
    {"Kenji Mori", true, "XAUUSD,NAS100,ETHUSD"},
    {"Lena Hart", false, "EURUSD,XRPUSD"},
};

// A genius of the desk starts with this balance: small enough that its week's result reads
// as a percentage worth showing.
const char* const kSeededBalance = "5000";
// Serves twice: as the group of the seeded live accounts and as the quote group ruleOrder reads,
// so a genius judges a market open by the prices of its own group.
const char* const kSeededGroup = "STANDARD";

qint64 geniusNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

TradeRefusal geniusRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

TradeRefusal geniusBadRequest(const QString& message) { return geniusRefusal(broker_terms::kBadRequest, message); }

} // namespace

GeniusDesk::GeniusDesk(GeniusStore& store, TradingEngine& engine, UserStore& users, quint64 seed, QObject* parent)
    : QObject(parent), m_store(store), m_engine(engine), m_users(users), m_random(seed ^ 0x67656e697573ULL) {
    // A close reaches the copies once the broker has finished acting on the prices.
    connect(&engine, &TradingEngine::positionClosed, this, &GeniusDesk::followLater, Qt::QueuedConnection);
    // Partial closes take the same path as whole ones; followLater reads the position's state from
    // the store to tell them apart.
    connect(&engine, &TradingEngine::positionReduced, this, &GeniusDesk::followLater, Qt::QueuedConnection);
    // Only the interval is set here. The timer starts when a copy could not follow and stops when
    // none is left waiting.
    m_retry.setInterval(kCopyRetry);
    connect(&m_retry, &QTimer::timeout, this, &GeniusDesk::retryFollowing);
    connect(&m_timer, &QTimer::timeout, this, [this] { (void)stepActivity(); });
    // The engine keeps these functions and they hold this object, so the engine must not call them
    // once the desk is gone.
    engine.setCopyRules(TradingEngine::CopyRules{
        [this](const TradeAccount& account, const TradingEngine::MarketOrder& order) { return copyRefusal(account, order); },
        [this](const TradeOrder& position) { return recordCopy(position); }});
    engine.setPublishableReader([this](const TradeOrder& position) { return mayPublish(position); });
    engine.setCopiedFromReader([this](const TradeOrder& position) { return copiedFrom(position); });
}

// Runs its work once per object; stepActivity calls it too, so either may come first.
void GeniusDesk::ensureSeeded() {
    if (m_seeded)
        return;
    // Set before the work, so a genius that could not be made is not tried again by this object.
    // setActivity below also needs it set to start the timer.
    m_seeded = true;
    QList<GeniusMaster> seeded;
    for (const GeniusMaster& genius : m_store.masters())
        if (genius.seeded)
            seeded.append(genius);
    // One stored seeded genius is enough to skip the whole table, which keeps a restart from
    // opening a second set of orders.
    if (seeded.isEmpty())
        for (int i = 0; i < int(std::size(kGeniusSeeds)); ++i)
            seedGenius(i);
    // Applies an interval that was given before seeding, when setActivity could only remember it.
    setActivity(m_activity);
}

// Each step looks for what is already there (the user, a live account) before making it, so a run
// that stopped halfway can be taken up again without doubles.
void GeniusDesk::seedGenius(int index) {
    const GeniusSeed& seed = kGeniusSeeds[index];
    UserStore::User fields;
    fields.email = QStringLiteral("genius%1@geniuses.ovrin.test").arg(index + 1);
    fields.nickname = QString::fromLatin1(seed.nickname);
    std::optional<UserStore::User> user = m_users.findByAccount(UserStore::Kind::Email, fields.email);
    if (!user)
        user = m_users.create(fields);
    if (!user) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("genius %1 could not be made").arg(fields.nickname));
        return;
    }
    TradeStore& trades = m_engine.store();
    std::optional<TradeAccount> account;
    for (const TradeAccount& held : trades.accountsOf(user->id))
        if (!held.isDemo())
            account = held;
    if (!account) {
        // The desk vouches for its own geniuses: their identity stands approved.
        IdentityStatus approved = trades.identity(user->id);
        // The stored identity is read first and only its status changed, so its other fields go
        // back as they were.
        approved.status = IdentityCheck::Approved;
        if (!trades.setIdentity(user->id, approved))
            return;
        // A genius's record counts real money only, so the desk's geniuses trade on a live
        // account of the standard group, funded once by a deposit of the desk's.
        TradeAccount live;
        live.userId = user->id;
        live.type = AccountType::Live;
        live.groupId = QString::fromLatin1(kSeededGroup);
        live.leverage = broker_terms::kDefaultLeverage;
        live.balance = ExactDecimal::of(kSeededBalance);
        live.createdTime = geniusNowMs();
        // No MT5 password: the account trades only through the desk.
        const bool kept = trades.transaction([&] {
            // The account and the deposit that explains its balance are inserted in one
            // transaction; if either fails the lambda gives false.
            account = trades.insertAccount(live);
            return account
                   && trades.insertFundFlow(FundFlow{0, account->id, account->balance, live.createdTime,
                                                     QStringLiteral("DEPOSIT"), QStringLiteral("Genius desk funds")});
        });
        // The lambda may have filled in the account before the deposit failed. Without this reset
        // the code below would go on with an account that was not kept.
        if (!kept)
            account.reset();
    }
    if (!account)
        return;
    // The orders were published while the genius held the status; a lapsed one keeps them.
    GeniusMaster genius{user->id, true, true, account->id, QString::fromLatin1(seed.symbols)};
    // Has to be stored before the first order, because openAndPublishOn reads the status from the
    // store and not from this object.
    if (!m_store.saveMaster(genius))
        return;
    // An order that fails is logged and the next one still tried; a round in which no symbol is
    // open is passed over, so a genius can start with fewer orders.
    for (int i = 0; i < kSeededOpenOrders; ++i)
        if (const std::optional<TradingEngine::MarketOrder> order = ruleOrder(genius)) {
            const TradeOutcome<PublishedOrder> made = openAndPublishOn(*account, *order);
            if (!made.ok())
                platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("genius %1 could not publish %2: %3")
                                                                   .arg(genius.userId, order->symbol, made.refusal().message));
        }
    genius.master = seed.master;
    if (!seed.master)
        (void)m_store.saveMaster(genius);
}

// Picks the first symbol, in shuffled order, that is known and has an open quote; none when every
// one is closed or unknown. The random draws come from the seeded generator, so they follow from
// the seed and the order of calls.
std::optional<TradingEngine::MarketOrder> GeniusDesk::ruleOrder(const GeniusMaster& genius) {
    QStringList symbols = genius.symbols.split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::shuffle(symbols.begin(), symbols.end(), m_random);
    const TradePrices prices = m_engine.pricesNow();
    for (const QString& code : symbols) {
        const MarketSymbol* symbol = marketSymbol(code);
        const std::optional<SymbolPrices> quote = symbol ? prices.prices(*symbol, QString::fromLatin1(kSeededGroup)) : std::nullopt;
        if (!quote || !quote->open)
            continue;
        // One to five of the least lots.
        const ExactDecimal least = ExactDecimal::parse(symbol->minVolume).value_or(ExactDecimal(1));
        // With least lots of 0.01 and a draw of 7, 7 % 5 is 2, so the order is for 3 times 0.01,
        // that is 0.03 lots.
        const ExactDecimal lots = least * ExactDecimal(qint64(1 + m_random() % 5));
        TradingEngine::MarketOrder order;
        order.symbol = code;
        order.buy = m_random() % 2 == 0;
        order.volume = lots.toString();
        return order;
    }
    return std::nullopt;
}

// A record alone is not enough: a genius who lost the status keeps the record with the flag off.
bool GeniusDesk::isMaster(const QString& userId) {
    const std::optional<GeniusMaster> genius = m_store.master(userId);
    return genius && genius->master;
}

bool GeniusDesk::setMaster(const QString& userId, bool master) {
    // A known genius keeps the account and symbols and changes only the status. A new one gets
    // account 0, which lets publishingAccount choose among the user's accounts, and is not marked
    // as seeded, so stepActivity never trades for it.
    GeniusMaster genius = m_store.master(userId).value_or(GeniusMaster{userId, master, false, 0, QString()});
    genius.master = master;
    return m_store.saveMaster(genius);
}

std::optional<TradeAccount> GeniusDesk::publishingAccount(const QString& userId) {
    const std::optional<GeniusMaster> genius = m_store.master(userId);
    TradeStore& trades = m_engine.store();
    // A fixed account is final: if it cannot be found the answer is none, not another account of
    // the user.
    if (genius && genius->accountId > 0)
        return trades.account(genius->accountId);
    // A live account first: that is where a genius's record is made.
    std::optional<TradeAccount> chosen;
    // The first live account wins, else the first of all. For demo A, live B, live C: A is taken,
    // B replaces it, and C does not replace B.
    for (const TradeAccount& account : trades.accountsOf(userId))
        if (!chosen || (chosen->isDemo() && !account.isDemo()))
            chosen = account;
    return chosen;
}

// Asks for the same things as publish, with one difference: an order already published gives false
// here, while publish answers with its earlier record.
bool GeniusDesk::mayPublish(const TradeOrder& position) {
    if (position.status != OrderStatus::Open || !position.copyId.isEmpty() || m_store.publishedByOrder(position.id))
        return false;
    const std::optional<TradeAccount> account = m_engine.store().account(position.accountId);
    return account && isMaster(account->userId);
}

TradeOutcome<PublishedOrder> GeniusDesk::publish(const TradeAccount& account, qint64 orderId) {
    if (!isMaster(account.userId))
        return geniusBadRequest(QStringLiteral("Only a genius can publish orders"));
    const std::optional<TradeOrder> position = m_engine.store().order(orderId);
    // A position of another account gets the same answer as one that does not exist.
    if (!position || position->accountId != account.id || position->status != OrderStatus::Open)
        return geniusRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such open position"));
    if (!position->copyId.isEmpty())
        return geniusBadRequest(QStringLiteral("A copied position cannot be published"));
    // Publishing twice gives back the first record, with no second row and no second signal.
    if (const std::optional<PublishedOrder> earlier = m_store.publishedByOrder(orderId))
        return *earlier;
    std::optional<PublishedOrder> made;
    const bool kept = m_store.transaction([&] {
        made = m_store.insertPublished(PublishedOrder{0, orderId, account.id, account.userId, geniusNowMs()});
        return made.has_value();
    });
    if (!kept)
        return geniusRefusal(500, QStringLiteral("The order could not be published"));
    tellPublished(*made, false);
    return *made;
}

// The signal waits for the next turn of the event loop, so receivers run after the caller has
// finished its work. The id and user are copied into the lambda because the reference may be gone
// by then, and having this object as context drops the call if the desk is destroyed first.
void GeniusDesk::tellPublished(const PublishedOrder& published, bool closed) {
    QTimer::singleShot(0, this, [this, id = published.id, userId = published.userId, closed] {
        emit publishedChanged(id, userId, closed);
    });
}

TradeOutcome<PublishedOrder> GeniusDesk::openAndPublishOn(const TradeAccount& account,
                                                           const TradingEngine::MarketOrder& order) {
    // Asked before opening, although publish asks again: otherwise a user without the status would
    // be left with an open position that publish then refuses.
    if (!isMaster(account.userId))
        return geniusBadRequest(QStringLiteral("Only a genius can publish orders"));
    const TradeOutcome<TradeOrder> opened = m_engine.openPosition(account, order);
    if (!opened.ok())
        return opened.refusal();
    return publish(account, opened.value().id);
}

TradeOutcome<PublishedOrder> GeniusDesk::openAndPublish(const QString& userId, const TradingEngine::MarketOrder& order) {
    const std::optional<TradeAccount> account = publishingAccount(userId);
    if (!account)
        return geniusBadRequest(QStringLiteral("The genius has no trading account"));
    return openAndPublishOn(*account, order);
}

// Takes the id of the published order, not of the position behind it. Only the genius's position
// is closed here; the copies follow through the engine's signals.
TradeOutcome<TradeDeal> GeniusDesk::closePublished(qint64 followOrderId, const QString& lots) {
    const std::optional<PublishedOrder> published = m_store.published(followOrderId);
    const std::optional<TradeAccount> account =
        published ? m_engine.store().account(published->accountId) : std::nullopt;
    if (!published || !account)
        return geniusRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such published order"));
    return m_engine.closePosition(*account, published->orderId, lots);
}

std::optional<TradeRefusal> GeniusDesk::setWatch(const QString& userId, const QString& masterUserId, bool on) {
    // Any stored genius will do, with or without the status at present, so a watch on one who lost
    // it can still be taken back.
    if (masterUserId.isEmpty() || !m_store.master(masterUserId))
        return geniusBadRequest(QStringLiteral("There is no such genius"));
    if (masterUserId == userId)
        return geniusBadRequest(QStringLiteral("You cannot watch yourself"));
    if (!m_store.transaction([&] { return m_store.setWatch(userId, masterUserId, on, geniusNowMs()); }))
        return geniusRefusal(500, QStringLiteral("The watch could not be stored"));
    return std::nullopt;
}

// None means the copy may go ahead. The order's copyId is the id of a published order as text;
// text that is not a number is answered like an unknown id.
std::optional<TradeRefusal> GeniusDesk::copyRefusal(const TradeAccount& account, const TradingEngine::MarketOrder& order) {
    bool numeric = false;
    const qint64 followOrderId = order.copyId.toLongLong(&numeric);
    const std::optional<PublishedOrder> published = numeric ? m_store.published(followOrderId) : std::nullopt;
    if (!published)
        return geniusBadRequest(QStringLiteral("There is no such published order"));
    const std::optional<TradeOrder> original = m_engine.store().order(published->orderId);
    // The published record outlives its position, so whether the order can still be copied is read
    // from the engine's store.
    if (!original || original->status != OrderStatus::Open)
        return geniusBadRequest(QStringLiteral("The genius has closed this order; it can no longer be copied"));
    // Compares users, not accounts: a genius cannot copy an order from a second account either.
    if (published->userId == account.userId)
        return geniusBadRequest(QStringLiteral("Your own orders cannot be copied"));
    // The lots are not compared; a copy may be of another size, and followGenius works with shares
    // for that reason.
    if (original->symbol != order.symbol || original->buy != order.buy)
        return geniusBadRequest(QStringLiteral("A copy trades the symbol and the side of the order it copies"));
    return std::nullopt;
}

// Links the copying position to the published order, which is how followGenius finds it later.
// False when the account is unknown or the link could not be stored.
bool GeniusDesk::recordCopy(const TradeOrder& position) {
    const std::optional<TradeAccount> account = m_engine.store().account(position.accountId);
    if (!account)
        return false;
    if (!m_store.insertCopy(
            CopyRecord{position.id, position.copyId.toLongLong(), account->userId, position.accountId, geniusNowMs()}))
        return false;
    // One copier more on the published order.
    if (const std::optional<PublishedOrder> copied = m_store.published(position.copyId.toLongLong()))
        tellPublished(*copied, false);
    return true;
}

// The nickname of the genius behind a copy. An ordinary position has an empty copyId, which is no
// number, and so gives an empty name.
QString GeniusDesk::copiedFrom(const TradeOrder& position) {
    bool numeric = false;
    const qint64 followOrderId = position.copyId.toLongLong(&numeric);
    const std::optional<PublishedOrder> published = numeric ? m_store.published(followOrderId) : std::nullopt;
    const std::optional<UserStore::User> genius = published ? m_users.findById(published->userId) : std::nullopt;
    return genius ? genius->nickname : QString();
}

// The lots of a position when it opened: those open now and those its closes took.
ExactDecimal GeniusDesk::openedLots(const TradeOrder& position) {
    // A position opened with 0.30 lots that closed 0.10 has 0.20 open and 0.10 in its deals, again
    // 0.30. One no longer open counts its deals alone.
    ExactDecimal lots = position.status == OrderStatus::Open ? position.volume : ExactDecimal();
    for (const TradeDeal& deal : m_engine.store().dealsOfOrder(position.id))
        lots += deal.volume;
    return lots;
}

// Brings every open copy of the order in line with the genius's position as it stands now. The
// target comes from opening lots, which partial closes do not change, so running it again closes
// nothing twice. True when nothing is left to retry, also for an order that was never published;
// false when a copy could not be closed or cut.
bool GeniusDesk::followGenius(qint64 orderId) {
    const std::optional<PublishedOrder> published = m_store.publishedByOrder(orderId);
    const std::optional<TradeOrder> original = published ? m_engine.store().order(orderId) : std::nullopt;
    if (!published || !original)
        return true;
    const bool whole = original->status != OrderStatus::Open;
    const ExactDecimal geniusOpened = openedLots(*original);
    bool inLine = true;
    for (const CopyRecord& copy : m_store.copiesOf(published->id)) {
        const std::optional<TradeOrder> position = m_engine.store().order(copy.orderId);
        // A copy its owner has already closed needs nothing and does not count as out of line.
        if (!position || position->status != OrderStatus::Open)
            continue;
        if (whole) {
            const TradeOutcome<TradeDeal> closed =
                m_engine.closeForServer(copy.orderId, QStringLiteral("Closed with the genius's order"),
                                        QStringLiteral("SUCCESS"), QStringLiteral("Copied order closed"));
            if (!closed.ok()) {
                // One failure marks the order for a retry but the loop goes on, so the other
                // copies are not held up.
                inLine = false;
                platform::Log::warn(QStringLiteral("sandbox"), QStringLiteral("copy %1 stays open for now: %2")
                                                                     .arg(copy.orderId)
                                                                     .arg(closed.refusal().message));
            }
            continue;
        }
        // The copy keeps the share of its opening lots the genius keeps of his, in whole
        // steps of the symbol (the nearest) and never below its least lots (it closes with the
        // genius).
        const MarketSymbol* symbol = marketSymbol(position->symbol);
        // Guards the division below. Such a copy is left as it is and not retried, since trying
        // again would change nothing.
        if (!symbol || geniusOpened.sign() <= 0)
            continue;
        const ExactDecimal step = ExactDecimal::parse(symbol->volumeStep).value_or(ExactDecimal(1));
        const ExactDecimal least = ExactDecimal::parse(symbol->minVolume).value_or(step);
        // Multiplied first and divided once, so rounding happens a single time. A genius who
        // opened 1.00 has 0.40 left, a copy opened 0.05, the step is 0.01: 0.05 * 0.40 = 0.02,
        // divided by 1.00 * 0.01 gives 2 steps, so 0.02 stays and 0.03 is closed.
        const ExactDecimal share = openedLots(*position) * original->volume;
        ExactDecimal keep = share.dividedBy(geniusOpened * step, 0) * step; // to the nearest step
        // With 0.10 of 1.00 left and a copy opened at 0.03, the share is 0.3 of a step and rounds
        // to 0; the copy then stays at its least lots.
        if (keep < least)
            keep = least;
        // The copy is already as small as it should be, from an earlier run or because its owner
        // closed part of it. A copy is only ever cut here, never enlarged.
        if (keep >= position->volume)
            continue;
        const std::optional<TradeAccount> account = m_engine.store().account(position->accountId);
        const TradeOutcome<TradeDeal> reduced =
            account ? m_engine.closePosition(*account, copy.orderId, (position->volume - keep).toString(),
                                             QStringLiteral("Partly closed with the genius's order"),
                                             QStringLiteral("Copied order partly closed"))
                    : TradeOutcome<TradeDeal>(geniusRefusal(broker_terms::kOrderNotFound, QStringLiteral("No account")));
        if (!reduced.ok()) {
            inLine = false;
            platform::Log::warn(QStringLiteral("sandbox"), QStringLiteral("copy %1 keeps its lots for now: %2")
                                                                 .arg(copy.orderId)
                                                                 .arg(reduced.refusal().message));
        }
    }
    return inLine;
}

// Called for each position that closes or shrinks, not only those of geniuses; one that was never
// published falls through, as followGenius answers true at once.
void GeniusDesk::followLater(qint64 orderId) {
    // A genius's published order closed in part or whole: every user sees it.
    if (const std::optional<PublishedOrder> published = m_store.publishedByOrder(orderId)) {
        const std::optional<TradeOrder> position = m_engine.store().order(orderId);
        // True only for a position closed as a whole; a partial close is told with false.
        tellPublished(*published, position && position->status == OrderStatus::Closed);
    }
    if (followGenius(orderId))
        return;
    // A set, so an order that fails after several partial closes waits once, and the retry works
    // from its latest state.
    m_outOfLine.insert(orderId);
    // A running timer is left alone: starting it again would put the retry off with each new
    // failure.
    if (!m_retry.isActive())
        m_retry.start();
}

void GeniusDesk::retryFollowing() {
    // The waiting orders are moved out first, so those that fail again can go back into the member
    // while the loop walks over its own copy.
    const QSet<qint64> waiting = std::exchange(m_outOfLine, {});
    for (const qint64 orderId : waiting)
        if (!followGenius(orderId))
            m_outOfLine.insert(orderId);
    if (m_outOfLine.isEmpty())
        m_retry.stop();
}

// Remembers the interval in every case but starts the timer only once seeding is done; zero or
// less stops it.
void GeniusDesk::setActivity(std::chrono::milliseconds interval) {
    m_activity = interval;
    if (interval.count() > 0 && m_seeded)
        m_timer.start(interval);
    else
        m_timer.stop();
}

// Makes one move for one random genius that is seeded and holds the status: opens an order or
// closes one. The answer names the action and the published order, or "none" when nothing could be
// done.
QJsonObject GeniusDesk::stepActivity() {
    ensureSeeded();
    QList<GeniusMaster> active;
    for (const GeniusMaster& genius : m_store.masters())
        if (genius.seeded && genius.master)
            active.append(genius);
    if (active.isEmpty())
        return QJsonObject{{QStringLiteral("action"), QStringLiteral("none")}};
    const GeniusMaster genius = active.at(qsizetype(m_random() % quint64(active.size())));
    QList<PublishedOrder> open;
    for (const PublishedOrder& published : m_store.publishedOf(genius.userId)) {
        const std::optional<TradeOrder> position = m_engine.store().order(published.orderId);
        // Prepending turns the list round, so this relies on publishedOf giving the newest first.
        if (position && position->status == OrderStatus::Open)
            open.prepend(published); // oldest first
    }
    const std::optional<TradeAccount> account = m_engine.store().account(genius.accountId);
    // With no open order it opens; up to kSeededOpenOrders it is an even chance; above that it
    // closes. This way the number of open orders moves around that constant and these steps take
    // it at most one beyond.
    const bool opens = open.isEmpty() || (open.size() <= kSeededOpenOrders && m_random() % 2 == 0);
    if (opens && account) {
        // When no symbol is open or the order is refused, control goes on to the closing loop
        // instead of giving up the step.
        if (const std::optional<TradingEngine::MarketOrder> order = ruleOrder(genius)) {
            const TradeOutcome<PublishedOrder> made = openAndPublishOn(*account, *order);
            if (made.ok())
                return QJsonObject{{QStringLiteral("action"), QStringLiteral("open")},
                                   {QStringLiteral("followOrderId"), QString::number(made.value().id)}};
        }
    }
    // Tries from the oldest on and stops at the first that closes; one that cannot be closed now
    // does not block the rest.
    for (const PublishedOrder& published : std::as_const(open)) {
        if (closePublished(published.id).ok())
            return QJsonObject{{QStringLiteral("action"), QStringLiteral("close")},
                               {QStringLiteral("followOrderId"), QString::number(published.id)}};
    }
    return QJsonObject{{QStringLiteral("action"), QStringLiteral("none")}};
}

} // namespace sandbox
