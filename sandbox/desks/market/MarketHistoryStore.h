#pragma once

#include "sandbox/desks/market/MarketHistory.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

class SandboxDatabase;

// The market's history kept in the sandbox's database, so that a sandbox started again on
// the same data folder continues the market it left, and the deals made on it keep
// matching the chart: the seed and the moment its history before the first start was made
// from, and every live one-minute bar since (table "market_minutes").
class MarketHistoryStore {
public:
    struct Origin {
        quint64 seed = 0;
        qint64 anchorMs = 0;
    };

    // Creates its tables when missing.
    explicit MarketHistoryStore(SandboxDatabase& database);

    // None before the first start on this database.
    std::optional<Origin> origin();
    bool setOrigin(const Origin& origin);
    // Every symbol's live minutes, oldest first.
    QHash<QString, std::vector<MarketBar>> minutes();
    // Writes the bars (a bar of the same symbol and minute is replaced), all or none.
    bool save(const QList<QPair<QString, MarketBar>>& bars);

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
