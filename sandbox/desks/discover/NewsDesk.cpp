/*
 * Keeps the discover tab's news articles and symbol analyses in the sandbox database, along with
 * the likes users give them. Constructing the desk creates the tables and then, if there are no
 * articles yet, fills them from the built-in lists below and the symbol catalogue. The list
 * methods read a page of rows through column maps and turn each row into the app's JSON, adding
 * the like count, the user's own like and, for analyses, the subscription. Publishing and liking
 * write to the same tables, so their results show in the next read. Times come from one clock, in
 * ms since 1970.
 */
#include "sandbox/desks/discover/NewsDesk.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QSet>

namespace sandbox {
namespace {

// A category as the app sees it: the code is what rows store and filters compare, the name is for
// display.
struct NewsDeskCategory {
    const char* code;
    const char* name;
};

// The single list behind both categories() and isCategory(). Its order is the order the app
// receives, and a code added here is at once accepted by publishNews().
constexpr NewsDeskCategory kNewsDeskCategories[] = {
    {"FOREX", "Forex"}, {"COMMODITIES", "Commodities"}, {"STOCKS", "Stocks"}, {"CRYPTO", "Crypto"}, {"ECONOMY", "Economy"},
};

// An article to be stored on first start. It carries no time, view count or likes: seed() works
// those out from its position in the list.
struct NewsDeskSeedArticle {
    // Must be one of the codes in kNewsDeskCategories. seed() stores it unchecked, so a misspelt
    // code would give an article that no category filter of the app finds.
    const char* category;
    const char* title;
    const char* source;
    int picture; // 0 none, 1 a thumbnail, 2 a thumbnail and a wide picture
    const char* body;
};

// Newest first.
constexpr NewsDeskSeedArticle kNewsDeskArticles[] = {
    {"FOREX", "Dollar steadies ahead of payrolls as traders trim bets on an early rate cut", "Ovrin Markets Desk", 2,
     "The dollar index held near its two-week high as traders waited for Friday's jobs report. Futures now price "
     "fewer than two quarter-point cuts this year, after firmer wage data earlier in the week."},
    {"COMMODITIES", "Gold edges higher as real yields slip from their monthly peak", "Ovrin Markets Desk", 1,
     "Spot gold rose for a second session as ten-year real yields eased. Central-bank buying continued to underpin "
     "demand, while exchange-traded funds saw small outflows."},
    {"ECONOMY", "Eurozone factory activity shrinks for a fifth month, survey shows", "Ovrin Economics", 0,
     "The final manufacturing PMI stayed below the 50 mark separating growth from contraction, with new orders "
     "falling at the slowest pace since spring."},
    {"STOCKS", "Chipmakers lead Nasdaq gains as AI demand lifts revenue outlooks", "Ovrin Equities", 1,
     "Semiconductor shares rallied after two suppliers raised their full-year guidance, citing orders from data-"
     "centre operators. The Nasdaq 100 closed at a record."},
    {"CRYPTO", "Bitcoin holds above key support as spot ETF inflows resume", "Ovrin Digital Assets", 1,
     "Bitcoin traded in a narrow range after three days of net inflows into spot exchange-traded funds. Options "
     "markets show traders hedging against a move in either direction."},
    {"FOREX", "Yen slides past 150 per dollar; officials repeat warning on rapid moves", "Ovrin Markets Desk", 1,
     "Japan's top currency diplomat said authorities were watching the market with a strong sense of urgency, "
     "a phrase that preceded intervention in the past."},
    {"COMMODITIES", "Oil rises after a surprise draw in US crude stocks", "Ovrin Energy", 0,
     "West Texas Intermediate gained more than one percent after government data showed crude inventories fell "
     "while analysts had expected a build."},
    {"ECONOMY", "UK inflation cools more than expected, raising hopes of a summer cut", "Ovrin Economics", 1,
     "Consumer prices rose at the slowest annual pace in two years. Services inflation, closely watched by the "
     "Bank of England, also eased."},
    {"STOCKS", "Tesla shares fall as deliveries miss estimates", "Ovrin Equities", 1,
     "The carmaker delivered fewer vehicles than analysts expected in the quarter, citing factory upgrades and "
     "softer demand in Europe."},
    {"FOREX", "Australian dollar jumps after stronger-than-forecast jobs data", "Ovrin Markets Desk", 0,
     "Employment rose by more than twice the forecast and the jobless rate fell, pushing back expectations of a "
     "rate cut by the Reserve Bank of Australia."},
    {"CRYPTO", "Ether gains as network upgrade date is confirmed", "Ovrin Digital Assets", 0,
     "Developers confirmed the timing of the next upgrade, which lowers transaction costs for layer-two networks."},
    {"COMMODITIES", "Silver touches a three-month high on industrial demand", "Ovrin Metals", 1,
     "Silver outperformed gold as solar-panel makers stepped up purchases, narrowing the gold-silver ratio."},
    {"ECONOMY", "US retail sales beat forecasts as consumers keep spending", "Ovrin Economics", 0,
     "Sales rose across most categories, suggesting household spending remains resilient despite higher "
     "borrowing costs."},
    {"STOCKS", "European stocks close higher, led by banks and energy", "Ovrin Equities", 1,
     "The DAX and FTSE 100 both advanced as lenders rallied on higher yields and oil producers tracked crude."},
    {"FOREX", "Swiss franc weakens after the SNB signals comfort with lower inflation", "Ovrin Markets Desk", 0,
     "The central bank's chairman said price pressures were well contained, a remark traders read as opening the "
     "door to further easing."},
    {"COMMODITIES", "Natural gas drops as mild weather forecasts cut heating demand", "Ovrin Energy", 1,
     "US natural gas futures fell to their lowest in six weeks after forecasts pointed to above-normal "
     "temperatures across the Midwest."},
    {"CRYPTO", "Solana volumes surge as new token launches draw traders", "Ovrin Digital Assets", 1,
     "Decentralised exchanges on the network recorded their busiest week this year."},
    {"ECONOMY", "China's factory gauge returns to expansion on export orders", "Ovrin Economics", 1,
     "The private manufacturing survey rose above 50 for the first time in three months as overseas orders "
     "picked up."},
    {"STOCKS", "Apple unveils new devices; shares little changed", "Ovrin Equities", 0,
     "Investors had largely priced in the launch, with attention turning to the pace of upgrades in China."},
    {"FOREX", "Sterling firms as wage growth stays sticky", "Ovrin Markets Desk", 1,
     "Regular pay growth slowed less than expected, keeping pressure on the Bank of England to hold rates."},
    {"COMMODITIES", "Platinum deficit seen widening next year, industry group says", "Ovrin Metals", 0,
     "Supply from South Africa is expected to remain constrained while demand from carmakers holds up."},
    {"ECONOMY", "Jobless claims edge lower, pointing to a tight labour market", "Ovrin Economics", 0,
     "Initial claims fell for the second week, while continuing claims were little changed."},
    {"STOCKS", "Microsoft and Nvidia extend gains on cloud spending outlook", "Ovrin Equities", 1,
     "Both companies rose after a major cloud provider raised its capital-spending plans for the year."},
    {"CRYPTO", "Ripple's XRP climbs as legal uncertainty eases", "Ovrin Digital Assets", 0,
     "The token rose after a court filing narrowed the remaining questions in a long-running case."},
    {"FOREX", "Euro dips after ECB officials flag a possible June move", "Ovrin Markets Desk", 1,
     "Several Governing Council members said a first rate cut could come in June if wage growth keeps slowing."},
    {"COMMODITIES", "Brent holds near $85 as OPEC+ keeps output cuts in place", "Ovrin Energy", 1,
     "The producer group extended its voluntary cuts into the next quarter, in line with expectations."},
};

// An analysis to be stored on first start, with markers in place of prices so that the levels fit
// the symbol's starting price in the catalogue.
struct NewsDeskSeedAnalysis {
    const char* symbol;
    // Decides the stored direction and also the geometry of the levels in newsDeskLevels(): the
    // target lies above the resistance when true, below the support when false.
    bool up;
    const char* text; // %1 support, %2 resistance, %3 target, %4 the symbol
};

// Position sets the age here too, so the first entry is the newest. Each symbol needs an entry in
// the catalogue, which supplies both its category and the prices for its text.
constexpr NewsDeskSeedAnalysis kNewsDeskAnalyses[] = {
    {"EURUSD", true, "EURUSD rebounded from support at %1 and is building higher lows on the hourly chart. A close above "
                     "%2 would open the way to %3. Momentum indicators have turned up; buy on dips while %1 holds."},
    {"XAUUSD", true, "Gold keeps its uptrend intact above %1. The 20-day moving average is rising and buyers defended "
                     "each pullback this week. Resistance stands at %2; a break targets %3."},
    {"USDJPY", false, "USDJPY stalled below %2 amid intervention warnings. A move under %1 would confirm a short-term top "
                      "and expose %3. Sell rallies while the pair stays below %2."},
    {"GBPUSD", true, "GBPUSD holds above %1 after firm wage data. The pair is testing %2; a daily close above it aims at "
                     "%3. Keep stops below %1."},
    {"USOIL", true, "Crude extended its recovery after the inventory draw. Support is %1 and the next hurdle %2. A "
                    "break higher targets %3 as the backwardation in the curve steepens."},
    {"BTCUSD", false, "Bitcoin failed again at %2 and momentum is fading. A break of %1 would trigger stops toward %3. "
                      "Bearish below %2."},
    {"NAS100", true, "The Nasdaq 100 set a record high led by chipmakers. Pullbacks toward %1 are being bought; above %2 "
                     "the index targets %3."},
    {"US30", false, "The Dow lags the broader market as industrials weaken. Resistance at %2 caps rallies; a drop under "
                    "%1 targets %3."},
    {"AUDUSD", true, "AUDUSD jumped on the jobs beat and now holds above %1. Next resistance is %2, then %3."},
    {"XAGUSD", true, "Silver broke out of a month-long range. As long as %1 holds, the path of least resistance points "
                     "to %2 and then %3."},
    {"GER40", false, "The DAX is overbought after eight higher sessions. A close below %1 would signal a correction toward "
                     "%3; %2 is the level to beat for bulls."},
    {"ETHUSD", true, "Ether is consolidating above %1 ahead of the network upgrade. A move through %2 targets %3."},
    {"NVDA", true, "Nvidia remains the leader of the AI trade. Support at %1 held twice; above %2 the shares aim for %3."},
    {"TSLA", false, "Tesla broke below support after the delivery miss. Rallies toward %2 are selling opportunities with "
                    "a target at %3 while under %1."},
    {"USDCAD", false, "USDCAD slipped as oil prices firmed. Below %1 the pair targets %3; resistance is %2."},
    {"EURJPY", true, "EURJPY keeps its uptrend above %1 on wide rate differentials. Break of %2 targets %3."},
    {"UKOIL", false, "Brent is struggling at %2 despite OPEC+ discipline. A close under %1 points to %3."},
    {"SPX500", true, "The S&P 500 trend stays higher above %1. Next resistance %2, with %3 in view on a breakout."},
};

// The earlier, shorter calls the desk wrote on every symbol.
constexpr const char* kNewsDeskUpCall =
    "%4 is holding above %1 after buyers stepped in at the session low. A break of %2 would confirm the short-term "
    "uptrend with %3 as the next target.";
// Used for symbols whose code has an odd hash; the call above serves the even ones. Both name the
// symbol through %4 because one text is shared by many symbols.
constexpr const char* kNewsDeskDownCall =
    "%4 is capped by %2 and sellers keep control below it. Losing %1 would extend the decline toward %3.";

// The market category of a symbol ("" for an unknown one).
QString newsDeskCategoryOf(const QString& symbol) {
    const MarketSymbol* s = marketSymbol(symbol);
    // The fallback is a null text, which SQL takes as NULL. The category columns are NOT NULL, so
    // a row can be stored only for a symbol the catalogue knows.
    return s ? s->category : QString();
}

// Writes the support, resistance and target into a seed's text, all derived from the symbol's
// starting bid and volatility. The sums are done in whole points, and become decimal text only at
// the end.
QString newsDeskLevels(const NewsDeskSeedAnalysis& seed) {
    const MarketSymbol* s = marketSymbol(QLatin1String(seed.symbol));
    // With no catalogue entry there is no price to start from, so the text comes back with its
    // markers still in it.
    if (!s)
        return QString::fromLatin1(seed.text);
    // The distance unit for all three levels. The lower bound of 1 keeps the target apart from the
    // nearer level even when the volatility is 0.
    const qint64 step = std::max<qint64>(1, s->volatility * 40);
    // The level the price is expected to break is half a step away, the one that should hold a
    // full step. With a start bid of 10000 and a volatility of 5 the step is 200: an upward call
    // gets support 9800 and resistance 10100, a downward one support 9900 and resistance 10200.
    const qint64 support = s->startBid - (seed.up ? step : step / 2);
    const qint64 resistance = s->startBid + (seed.up ? step / 2 : step);
    // Two steps beyond the level that breaks: in the same example 10100 + 400 = 10500 for an
    // upward call and 9900 - 400 = 9500 for a downward one.
    const qint64 target = seed.up ? resistance + step * 2 : support - step * 2;
    // The three-value arg() fills the lowest-numbered markers present, so every text must contain
    // %1, %2 and %3: without %2, the resistance would land in %3. That leaves %4 for the separate
    // replace, which does nothing in texts that lack it. The text is read as Latin-1, unlike the
    // articles' UTF-8, so it should stay plain ASCII.
    return QString::fromLatin1(seed.text)
        .arg(pointsToText(support, s->digits), pointsToText(resistance, s->digits), pointsToText(target, s->digits))
        .replace(QStringLiteral("%4"), s->code);
}

// Where the server serves the picture of the name; empty for none.
QString newsDeskPictureAddress(const QString& name) {
    // Names are stored without folder or extension, so "article-3" is served as "article-3.png".
    // An empty name must give an empty address, or the app would be sent to a picture with no
    // name.
    return name.isEmpty() ? QString(QStringLiteral("")) : QStringLiteral("/news/pictures/%1.png").arg(name);
}

// The value of the kind column in news_likes. Changing either text would cut existing likes off
// from their items, since every like query compares with it.
QString newsDeskKindText(NewsDesk::Kind kind) {
    return kind == NewsDesk::Kind::News ? QStringLiteral("NEWS") : QStringLiteral("ANALYSIS");
}

} // namespace

// Creates the tables under the name "news" and then seeds them. The order matters, as seed()
// queries news_articles straight away.
NewsDesk::NewsDesk(SandboxDatabase& database, SymbolSwitchStore& switches, Clock clock)
    : m_database(database), m_switches(switches), m_clock(std::move(clock)) {
    // The likes_base columns hold a starting number of likes that belongs to no user; real likes
    // are rows of news_likes. The primary key there allows one like per user and item, which
    // like() relies on to ignore repeats. The kind is part of the key because articles and
    // analyses number their ids separately, so both can have an id 5.
    const bool ready = m_database.migrate(
        QStringLiteral("news"),
        {{1, "CREATE TABLE news_articles ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " category TEXT NOT NULL,"
             " title TEXT NOT NULL,"
             " source TEXT NOT NULL,"
             " body TEXT NOT NULL,"
             " picture TEXT NOT NULL DEFAULT '',"
             " banner TEXT NOT NULL DEFAULT '',"
             " time INTEGER NOT NULL,"
             " pageviews INTEGER NOT NULL DEFAULT 0,"
             " likes_base INTEGER NOT NULL DEFAULT 0);"
             "CREATE TABLE news_analyses ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " symbol TEXT NOT NULL,"
             " category TEXT NOT NULL,"
             " direction TEXT NOT NULL,"
             " content TEXT NOT NULL,"
             " create_time INTEGER NOT NULL,"
             " pageviews INTEGER NOT NULL DEFAULT 0,"
             " likes_base INTEGER NOT NULL DEFAULT 0);"
             "CREATE TABLE news_likes ("
             " user_id TEXT NOT NULL,"
             " kind TEXT NOT NULL,"
             " item_id INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, kind, item_id));"}});
    // Without the tables seeding could only fail as well, so the reason is logged and the
    // constructor ends here.
    if (!ready) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("news not ready: %1").arg(m_database.lastError()));
        return;
    }
    seed();
}

// An empty clock means the system time. Seeding and publishing both take their times from here, so
// an injected clock shifts them together.
qint64 NewsDesk::now() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

// Built from the fixed list, without touching the database.
QJsonArray NewsDesk::categories() {
    QJsonArray list;
    for (const NewsDeskCategory& c : kNewsDeskCategories)
        list.append(QJsonObject{{QStringLiteral("code"), QLatin1String(c.code)}, {QStringLiteral("name"), QLatin1String(c.name)}});
    return list;
}

// Compares exactly, including case: "FOREX" passes, "Forex" does not. The empty text that stands
// for every category in the filters is not a category either.
bool NewsDesk::isCategory(const QString& code) {
    for (const NewsDeskCategory& c : kNewsDeskCategories)
        if (code == QLatin1String(c.code))
            return true;
    return false;
}

// Fills an empty database with articles, then the written analyses, then one call per catalogue
// symbol. Times, views and likes are computed from a running index, so two first starts differ
// only by the start time.
void NewsDesk::seed() {
    SqlStatement count = m_database.query(QStringLiteral("SELECT COUNT(*) FROM news_articles"));
    // Only the articles are counted, and they decide for the analyses too. Once any article
    // exists, later starts leave the tables as they are.
    if (count.next() && count.integer(0) > 0)
        return;
    // Taken once, so that the spacing between items does not drift while the rows are being
    // written.
    const qint64 start = now();
    // Articles and analyses go into one transaction because the check above looks at articles
    // alone: if those were kept without the analyses, no later start would add them.
    const bool ok = m_database.transaction([&] {
        qint64 index = 0;
        for (const NewsDeskSeedArticle& a : kNewsDeskArticles) {
            // Follows the position in the list, starting at 1. publishNews() builds names of the
            // same form from the row id.
            const QString name = QStringLiteral("article-%1").arg(index + 1);
            // Minutes turned into ms: the first article is 6 minutes old, the second 53, the third
            // 100. Going back in time keeps the list's newest-first order when news() sorts by
            // time.
            const qint64 time = start - (index * 47 + 6) * 60000;
            // The remainders spread the numbers while keeping them in range: views from 180 to
            // 5379, likes from 0 to 139. For index 14, 14 * 397 = 5558 leaves 358, giving 538
            // views. Absent pictures are stored as empty text rather than null, since both columns
            // are NOT NULL.
            if (!m_database
                     .query(QStringLiteral("INSERT INTO news_articles (category, title, source, body, picture, banner,"
                                           " time, pageviews, likes_base) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            QLatin1String(a.category), QString::fromUtf8(a.title), QString::fromUtf8(a.source),
                            QString::fromUtf8(a.body), a.picture > 0 ? name : QStringLiteral(""),
                            a.picture > 1 ? name + QStringLiteral("-wide") : QStringLiteral(""), time,
                            qint64(180 + (index * 397) % 5200), qint64((index * 31) % 140))
                     .run())
                return false;
            ++index;
        }
        // The analyses have their own timeline, starting again near the present: 12 minutes old,
        // then 95, then 178.
        index = 0;
        for (const NewsDeskSeedAnalysis& a : kNewsDeskAnalyses) {
            const QString symbol = QLatin1String(a.symbol);
            if (!m_database
                     .query(QStringLiteral("INSERT INTO news_analyses (symbol, category, direction, content, create_time,"
                                           " pageviews, likes_base) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            symbol, newsDeskCategoryOf(symbol), a.up ? QStringLiteral("UP") : QStringLiteral("DOWN"),
                            newsDeskLevels(a), start - (index * 83 + 12) * 60000, qint64(90 + (index * 211) % 3100),
                            qint64((index * 17) % 90))
                     .run())
                return false;
            ++index;
        }
        // Before those, one call on every symbol of the catalogue.
        for (const MarketSymbol& symbol : marketSymbols()) {
            // An even hash of the code makes an upward call, an odd one a downward call.
            // Direction, wording and levels all follow from this one value, so they agree with
            // each other.
            const bool up = qHash(symbol.code) % 2 == 0;
            // Must stay alive as long as the seed below, which keeps only a pointer into these
            // bytes.
            const QByteArray code = symbol.code.toLatin1();
            // Borrows the seed type so that newsDeskLevels() can price these calls like the
            // written ones.
            const NewsDeskSeedAnalysis named{code.constData(), up, up ? kNewsDeskUpCall : kNewsDeskDownCall};
            // The index runs on from the written analyses, which makes these calls older than all
            // of them. After 18 written ones the first gets index 18 and an age of 18 * 83 + 12 =
            // 1506 minutes, a little over a day.
            if (!m_database
                     .query(QStringLiteral("INSERT INTO news_analyses (symbol, category, direction, content, create_time,"
                                           " pageviews, likes_base) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            symbol.code, symbol.category, up ? QStringLiteral("UP") : QStringLiteral("DOWN"),
                            newsDeskLevels(named), start - (index * 83 + 12) * 60000, qint64(40 + (index * 131) % 900),
                            qint64((index * 7) % 40))
                     .run())
                return false;
            ++index;
        }
        return true;
    });
    // A failure is only logged and the desk stays usable. If no article was stored, the next start
    // tries again.
    if (!ok)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("news not seeded: %1").arg(m_database.lastError()));
}

// Adds the users' likes to the item's starting number: a base of 31 and two rows in news_likes
// give 33. If the count yields no row, the base alone is returned.
qint64 NewsDesk::likes(Kind kind, qint64 id, qint64 base) {
    SqlStatement count = m_database.query(QStringLiteral("SELECT COUNT(*) FROM news_likes WHERE kind = ? AND item_id = ?"),
                                          newsDeskKindText(kind), id);
    return base + (count.next() ? count.integer(0) : 0);
}

bool NewsDesk::liked(const QString& userId, Kind kind, qint64 id) {
    // A visitor who is not signed in has no likes, so the query is spared.
    if (userId.isEmpty())
        return false;
    SqlStatement row = m_database.query(
        QStringLiteral("SELECT 1 FROM news_likes WHERE user_id = ? AND kind = ? AND item_id = ?"), userId,
        newsDeskKindText(kind), id);
    return row.next();
}

namespace {

// A news article as the news table keeps it; times are ms since 1970.
struct NewsArticle {
    qint64 id = 0;
    QString title;
    QString source;
    QString picture; // the thumbnail
    QString banner;  // the wide picture; empty when there is none
    QString body;
    qint64 time = 0;
    qint64 pageviews = 0;
    qint64 likesBase = 0;
};

// Ties each column to its field. Queries take their column list from names() and their row reader
// from reader(), so both follow this one table. A field added to the struct stays at its default
// until it is listed here.
const RecordColumns<NewsArticle> kNewsArticleColumns{
    {"id", &NewsArticle::id},         {"title", &NewsArticle::title},
    {"source", &NewsArticle::source}, {"picture", &NewsArticle::picture},
    {"banner", &NewsArticle::banner}, {"body", &NewsArticle::body},
    {"time", &NewsArticle::time},     {"pageviews", &NewsArticle::pageviews},
    {"likes_base", &NewsArticle::likesBase},
};

// A symbol's analysis as the analyses table keeps it.
struct NewsAnalysis {
    qint64 id = 0;
    QString symbol;
    QString direction;
    QString content;
    qint64 createTime = 0;
    qint64 pageviews = 0;
    qint64 likesBase = 0;
};

// The stored category is left out: analyses() filters on it in SQL, but reports the category it
// looks up in the catalogue.
const RecordColumns<NewsAnalysis> kNewsAnalysisColumns{
    {"id", &NewsAnalysis::id},
    {"symbol", &NewsAnalysis::symbol},
    {"direction", &NewsAnalysis::direction},
    {"content", &NewsAnalysis::content},
    {"create_time", &NewsAnalysis::createTime},
    {"pageviews", &NewsAnalysis::pageviews},
    {"likes_base", &NewsAnalysis::likesBase},
};

// Shared by article() and read(). Gives none when no row has the id.
std::optional<NewsArticle> storedArticle(SandboxDatabase& database, qint64 id) {
    return sqlFirstRow(
        database.query(QStringLiteral("SELECT %1 FROM news_articles WHERE id = ?").arg(kNewsArticleColumns.names()), id),
        kNewsArticleColumns.reader());
}

} // namespace

// The one place where an article takes the shape the app's list and single view expect, so both
// stay alike. Likes are counted on each call, which costs a query or two per article.
QJsonObject NewsDesk::articleJson(const QString& userId, qint64 id, const QString& title, const QString& source,
                                  const QString& picture, const QString& banner, qint64 time, qint64 pageviews,
                                  qint64 likesBase) {
    const auto address = newsDeskPictureAddress;
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("source"), source},
            {QStringLiteral("jumpURL"), QStringLiteral("/news/article/%1").arg(id)},
            {QStringLiteral("thumbnail"), address(picture)},
            {QStringLiteral("bannerImg"), address(banner)},
            {QStringLiteral("time"), time},
            {QStringLiteral("pageviews"), pageviews},
            {QStringLiteral("support"), likes(Kind::News, id, likesBase)},
            {QStringLiteral("supportFlag"), liked(userId, Kind::News, id)}};
}

// One page of articles, newest first, with page numbers starting at 1. An empty or null category
// selects all of them.
QJsonArray NewsDesk::news(const QString& userId, const QString& anyCategory, int pageNo, int pageSize, bool* haveNext) {
    // SQL compares a missing text as NULL: none stands for every category.
    const QString category = anyCategory.isNull() ? QStringLiteral("") : anyCategory;
    // Asks for one row more than the page holds, to learn whether another page follows without a
    // second count. Page 2 of size 10 uses limit 11 and offset 10. The category is bound twice,
    // once for the "every category" test and once for the match. Sorting by id as well gives
    // articles of the same time a fixed order, so they do not swap between pages. The widening to
    // qint64 keeps the offset from overflowing an int.
    const QList<NewsArticle> articles =
        sqlRows(m_database.query(QStringLiteral("SELECT %1 FROM news_articles"
                                                " WHERE ? = '' OR category = ? ORDER BY time DESC, id DESC LIMIT ? OFFSET ?")
                                     .arg(kNewsArticleColumns.names()),
                                 category, category, qint64(pageSize) + 1, qint64(pageNo - 1) * pageSize),
                kNewsArticleColumns.reader());
    QList<QJsonObject> found;
    for (const NewsArticle& a : articles)
        found.append(articleJson(userId, a.id, a.title, a.source, a.picture, a.banner, a.time, a.pageviews, a.likesBase));
    // The extra row shows up only here; the loop below stops at the page size and leaves it out.
    // The pointer may be null when the caller does not care.
    if (haveNext)
        *haveNext = found.size() > pageSize;
    QJsonArray out;
    for (qsizetype i = 0; i < found.size() && i < pageSize; ++i)
        out.append(found.at(i));
    return out;
}

// Leaves the view count alone, unlike read().
std::optional<QJsonObject> NewsDesk::article(const QString& userId, qint64 id) {
    const std::optional<NewsArticle> a = storedArticle(m_database, id);
    if (!a)
        return std::nullopt;
    return articleJson(userId, id, a->title, a->source, a->picture, a->banner, a->time, a->pageviews, a->likesBase);
}

// Serves the article page and counts the visit. The update comes first, so it also serves as the
// test of whether the id exists.
std::optional<QJsonObject> NewsDesk::read(qint64 id) {
    // An update that matches no row still succeeds, so an unknown id is recognised by the number
    // of changed rows. That number must be read before another statement changes it.
    if (!m_database.query(QStringLiteral("UPDATE news_articles SET pageviews = pageviews + 1 WHERE id = ?"), id).run()
        || m_database.changes() == 0)
        return std::nullopt;
    const std::optional<NewsArticle> a = storedArticle(m_database, id);
    if (!a)
        return std::nullopt;
    // The page shows the wide picture when there is one, else the small one.
    const QString picture = a->banner.isEmpty() ? a->picture : a->banner;
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), a->title},
                       {QStringLiteral("source"), a->source},
                       {QStringLiteral("time"), a->time},
                       {QStringLiteral("body"), a->body},
                       {QStringLiteral("picture"), newsDeskPictureAddress(picture)},
                       {QStringLiteral("support"), likes(Kind::News, id, a->likesBase)}};
}

// One page of analyses, newest first, filtered by category, symbol or both; an empty or null
// filter lets everything through. Paging works as in news(), with one extra row requested.
QJsonArray NewsDesk::analyses(const QString& userId, const QString& anyCategory, const QString& anySymbol, int pageNo,
                              int pageSize, bool* haveNext) {
    const QString category = anyCategory.isNull() ? QStringLiteral("") : anyCategory;
    const QString symbol = anySymbol.isNull() ? QStringLiteral("") : anySymbol;
    const QList<NewsAnalysis> analyses =
        sqlRows(m_database.query(QStringLiteral("SELECT %1 FROM news_analyses"
                                                " WHERE (? = '' OR category = ?) AND (? = '' OR symbol = ?)"
                                                " ORDER BY create_time DESC, id DESC LIMIT ? OFFSET ?")
                                     .arg(kNewsAnalysisColumns.names()),
                                 category, category, symbol, symbol, qint64(pageSize) + 1, qint64(pageNo - 1) * pageSize),
                kNewsAnalysisColumns.reader());
    // Fetched once for the whole page, so each row needs only a lookup in the set.
    const QSet<QString> subscribed = m_switches.enabled(userId, QLatin1String(kAnalysisSwitch));
    QJsonArray out;
    int count = 0;
    if (haveNext)
        *haveNext = false;
    for (const NewsAnalysis& analysis : analyses) {
        // Reached for the extra row alone, which proves that another page exists and is not sent.
        if (++count > pageSize) {
            if (haveNext)
                *haveNext = true;
            break;
        }
        const qint64 id = analysis.id;
        const QString& name = analysis.symbol;
        // The creation time is sent as text here, while an article's time is sent as a number. The
        // catalogue is asked for the category again, so it can differ from the stored one if a
        // symbol has moved since.
        out.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("predictDirection"), analysis.direction},
            {QStringLiteral("content"), analysis.content},
            {QStringLiteral("createTime"), QString::number(analysis.createTime)},
            {QStringLiteral("catalog"), newsDeskCategoryOf(name)},
            {QStringLiteral("baseAnalysis"), QStringLiteral("TECHNICAL")},
            {QStringLiteral("extraContent"), QStringLiteral("")},
            {QStringLiteral("extraImages"), QStringLiteral("")},
            {QStringLiteral("jumpURL"), QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=") + name},
            {QStringLiteral("pageviews"), analysis.pageviews},
            {QStringLiteral("support"), likes(Kind::Analysis, id, analysis.likesBase)},
            {QStringLiteral("supportFlag"), liked(userId, Kind::Analysis, id)},
            {QStringLiteral("subscribeStatus"),
             switchStatuses().text(subscribed.contains(name) ? SwitchStatus::Enable : SwitchStatus::Disable)},
        });
    }
    return out;
}

// Sets or removes a user's like; the result tells whether the item exists and the write succeeded,
// not whether anything changed.
bool NewsDesk::like(const QString& userId, Kind kind, qint64 id, bool on) {
    // A table name cannot be bound as a value, so it goes into the SQL text. It is one of two
    // fixed names and never comes from the caller.
    const QString table = kind == Kind::News ? QStringLiteral("news_articles") : QStringLiteral("news_analyses");
    SqlStatement exists = m_database.query(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table), id);
    // news_likes has no foreign key, so without this check a like could be stored for an item that
    // does not exist.
    if (!exists.next())
        return false;
    // Liking twice hits the primary key and is ignored, so the count rises by one at most and the
    // call still succeeds. Removing a like that is not there succeeds in the same way.
    if (on)
        return m_database
            .query(QStringLiteral("INSERT OR IGNORE INTO news_likes (user_id, kind, item_id) VALUES (?, ?, ?)"), userId,
                   newsDeskKindText(kind), id)
            .run();
    return m_database
        .query(QStringLiteral("DELETE FROM news_likes WHERE user_id = ? AND kind = ? AND item_id = ?"), userId,
               newsDeskKindText(kind), id)
        .run();
}

// Adds an article dated now and returns its id, or none if it is refused or cannot be stored.
// Views and starting likes begin at the columns' default of 0.
std::optional<qint64> NewsDesk::publishNews(const QString& category, const QString& title, const QString& source,
                                            const QString& body, bool withPicture) {
    // A title of blanks alone is refused, but an accepted title is stored as given, with its outer
    // spaces.
    if (!isCategory(category) || title.trimmed().isEmpty())
        return std::nullopt;
    if (!m_database
             .query(QStringLiteral("INSERT INTO news_articles (category, title, source, body, time) VALUES (?, ?, ?, ?, ?)"),
                    category, title, source.isEmpty() ? QStringLiteral("Ovrin Markets Desk") : source, body, now())
             .run())
        return std::nullopt;
    const qint64 id = m_database.lastInsertId();
    // The picture's name contains the row id, which exists only after the insert, hence the second
    // statement: article 27 gets "article-27". No wide picture is set, so read() falls back to
    // this one.
    if (withPicture
        && !m_database.query(QStringLiteral("UPDATE news_articles SET picture = ? WHERE id = ?"),
                             QStringLiteral("article-%1").arg(id), id)
                .run())
        return std::nullopt;
    return id;
}

// Adds an analysis dated now and returns its id. The content is stored word for word: markers such
// as %1 are filled only in the seeded texts.
std::optional<qint64> NewsDesk::publishAnalysis(const QString& symbol, const QString& direction, const QString& content) {
    // The direction must be exactly "UP" or "DOWN", the two values seeding writes. Requiring a
    // known symbol also ensures that the category lookup below finds its entry.
    if (!marketSymbol(symbol) || (direction != QLatin1String("UP") && direction != QLatin1String("DOWN"))
        || content.trimmed().isEmpty())
        return std::nullopt;
    if (!m_database
             .query(QStringLiteral("INSERT INTO news_analyses (symbol, category, direction, content, create_time)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    symbol, newsDeskCategoryOf(symbol), direction, content, now())
             .run())
        return std::nullopt;
    return m_database.lastInsertId();
}

} // namespace sandbox
