#include "sandbox/desks/discover/TradeIntelligence.h"

#include "sandbox/desks/market/MarketViews.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace sandbox {

QJsonArray TradeIntelligence::hotSymbols(const QString& category, const QString& group, bool withSentiment) {
    struct Heat {
        const MarketSymbol* symbol;
        double change;
        double score;
    };
    QList<Heat> ranked;
    for (const MarketSymbol& symbol : marketSymbols()) {
        if (!category.isEmpty() && symbol.category != category)
            continue;
        const double change = m_views.dayChange(symbol);
        const MarketViews::TradingDay day = m_views.tradingDay(symbol);
        // Moves count in hundredths of a percent; a busy day adds up to one such step.
        const double score = std::abs(change) * 10000.0 + std::min<double>(double(day.ticks), 1000.0) / 1000.0;
        ranked.append({&symbol, change, score});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Heat& a, const Heat& b) { return a.score > b.score; });
    QJsonArray out;
    for (qsizetype rank = 0; rank < ranked.size(); ++rank) {
        const Heat& heat = ranked.at(rank);
        QJsonObject item = m_views.symbol(*heat.symbol, group, true);
        item.insert(QStringLiteral("hotLevel"), rank < 3 ? 3 : rank < 8 ? 2 : 1);
        if (withSentiment) {
            // Buyers follow a rise and sellers a fall; each symbol's crowd leans its own way a little.
            const int lean = int(qHash(heat.symbol->code) % 11) - 5;
            const int buy = std::clamp(50 + int(std::lround(heat.change * 3000.0)) + lean, 8, 92);
            item.insert(QStringLiteral("buy"), QString::number(buy));
            item.insert(QStringLiteral("sell"), QString::number(100 - buy));
        }
        out.append(item);
    }
    return out;
}

} // namespace sandbox
