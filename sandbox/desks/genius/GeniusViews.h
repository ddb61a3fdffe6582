#pragma once

#include "sandbox/desks/genius/GeniusDesk.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace sandbox {

// The copy-trading records as the app reads them, made for one request (a genius's
// figures are worked out once per request). A published order carries its publisher
// (userId, nickname, profilePhoto, master, profitPercent: the week's result in percent of
// the week's starting balance), its position now (open and surplus lots, prices, stops,
// margin, the profit rates and the symbol's terms, exact floating profit) or, once closed,
// its closes (totalCloseProfit, lastCloseTime), and followPeopleCount, the users who
// copied it. Times are texts of ms since 1970, ids texts.
class GeniusViews {
public:
    // What a list is sorted by: the feed's orderCondition ("SCORE" when empty or unknown).
    enum class Sort { Score, Time, Profit, People };
    static Sort sortOf(const QString& condition);

    explicit GeniusViews(GeniusDesk& desk);

    // None when the order's position is no longer in the broker's tables.
    std::optional<QJsonObject> publishedOrder(const PublishedOrder& published);
    // A user's copy: the publisher and the published order's id and copiers, the figures of
    // the user's own position.
    std::optional<QJsonObject> copiedOrder(const CopyRecord& copy);
    // A watched genius: {masterId, nickname, profilePhoto, profitPercent, master, followFlag}.
    QJsonObject watchedGenius(const GeniusWatch& watch);

    // The open published orders, of one category or symbol when given, sorted.
    QJsonArray feed(const QString& category, const QString& symbol, Sort sort);

    QString profitPercent(const QString& userId);

    // One page of a list: {list, haveNext}.
    static QJsonObject page(const QJsonArray& all, int pageNum, int pageSize);

private:
    struct Publisher {
        QString nickname;
        QString profilePhoto;
        bool master = false;
        QString profitPercent;
    };
    const Publisher& publisher(const QString& userId);
    std::optional<QJsonObject> orderJson(qint64 orderId, const QString& publisherId, qint64 followOrderId);

    GeniusDesk& m_desk;
    TradePrices m_prices;
    QHash<QString, Publisher> m_publishers;
};

} // namespace sandbox
