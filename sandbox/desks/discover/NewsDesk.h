#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;
class SymbolSwitchStore;

// The broker's news and market analyses, in the sandbox database: the news categories,
// the articles (written once, when the database is new, and by the control endpoint), the
// analyses of symbols with their bullish or bearish call, and each user's likes. The
// subscriptions to a symbol's analyses are the user's "NEWS_ANALYSIS" symbol switches.
//
// An article as the app reads it: {id, title, source, jumpURL, thumbnail, bannerImg, time
// (ms), pageviews, support, supportFlag}; addresses are relative to the server ("/news/..."),
// made absolute by the caller. An analysis: {id, name (the symbol), predictDirection ("UP",
// "DOWN"), content, createTime (ms as text), catalog, baseAnalysis, extraContent,
// extraImages, jumpURL, pageviews, support, supportFlag, subscribeStatus}.
class NewsDesk {
public:
    using Clock = std::function<qint64()>;
    enum class Kind { News, Analysis };
    static constexpr const char* kAnalysisSwitch = "NEWS_ANALYSIS";

    NewsDesk(SandboxDatabase& database, SymbolSwitchStore& switches, Clock clock = {});

    qint64 now() const;
    // [{code, name}], the order the strip shows.
    static QJsonArray categories();
    static bool isCategory(const QString& code);

    // Newest first; an empty category is every category.
    QJsonArray news(const QString& userId, const QString& category, int pageNo, int pageSize, bool* haveNext);
    std::optional<QJsonObject> article(const QString& userId, qint64 id);
    // Counts a reading of the article; its {id, title, source, time, body, picture (the wide
    // one when there is one, else the small one; empty for none), support (every user's
    // likes)}, none when unknown.
    std::optional<QJsonObject> read(qint64 id);
    // Newest first: of a market category (every one when empty), or of one symbol.
    QJsonArray analyses(const QString& userId, const QString& category, const QString& symbol, int pageNo, int pageSize,
                        bool* haveNext);

    // Likes (true) or takes back the like (false); false for an unknown item.
    bool like(const QString& userId, Kind kind, qint64 id, bool on);

    // Publishes an article or an analysis now; its id, none when a value is not usable.
    std::optional<qint64> publishNews(const QString& category, const QString& title, const QString& source,
                                      const QString& body, bool withPicture);
    std::optional<qint64> publishAnalysis(const QString& symbol, const QString& direction, const QString& content);

private:
    void seed();
    QJsonObject articleJson(const QString& userId, qint64 id, const QString& title, const QString& source,
                            const QString& picture, const QString& banner, qint64 time, qint64 pageviews,
                            qint64 likesBase);
    qint64 likes(Kind kind, qint64 id, qint64 base);
    bool liked(const QString& userId, Kind kind, qint64 id);

    SandboxDatabase& m_database;
    SymbolSwitchStore& m_switches;
    Clock m_clock;
};

} // namespace sandbox
