#pragma once

// The header of the trading statistics page: a greeting, days since registration with the
// registration and first-profit dates, five figures (closed profit, profitable trades with
// the win rate, leverage, lots, holding time), the user's card of today's profit ranking
// with a way to the ranking, and the genius card with the week's or the month's progress
// and a way to the genius ranking. Placeholders stay until handle() fills it.

#include "genius/core/rankdata/OVRINStatisticsModelzqv.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QVariantMap>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINStatisticsViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINStatisticsViewzqv();

    // The statistics (none keeps the figure and ranking placeholders) and the progress
    // records, the week's first and the month's second; the genius card is filled only
    // when there are exactly two.
    void handle(const std::optional<OVRINStatisticsModelzqv>& model, const QList<QVariantMap>& records);

    // Texts as shown, for the page's readers.
    static QString winRateText(const QString& profitTradeCount, const QString& tradeCount);
    static QString tradeCycleText(double seconds);

    // The header: the greeting, the days and the two dates, on the theme's main colour.
    platform::View* headerView() const { return m_header; }
    platform::Label* firstProfitTitle() const { return m_firstProfitTitle; }
    platform::Label* daysLabel() const { return m_days; }
    platform::Label* registerLabel() const { return m_register; }
    platform::Label* firstProfitLabel() const { return m_firstProfit; }
    // The five figures in order: closed profit, profitable trades, leverage, lots, holding.
    platform::Label* figure(int index) const { return m_figures.value(index); }
    platform::Label* rankingValue(int index) const { return m_ranking.value(index); }
    platform::Label* rankingNow() const { return m_rankingNow; }
    platform::Label* geniusPeriod() const { return m_geniusPeriod; }
    // A requirement's row: what is still missing, and what was made (closed trades, lots,
    // profit, profit rate in that order).
    platform::Label* geniusRow(int index) const { return m_geniusRows.value(index); }
    platform::Label* geniusMade(int index) const { return m_geniusMade.value(index); }
    platform::Label* welcomeLabel() const { return m_welcome; }
    platform::Label* profitTitle() const { return m_profitTitle; }
    platform::Button* weeklyButton() const { return m_weekly; }
    platform::Button* monthlyButton() const { return m_monthly; }
    platform::Button* profitExamine() const { return m_profitExamine; }
    platform::Button* geniusExamine() const { return m_geniusExamine; }

private:
    void ovrin_setupViews();
    platform::View* card(const QString& titleKey, platform::View* above, int height, platform::Button** examine,
                         const char* link, platform::Label** titleLabel = nullptr);
    void showGenius(bool month);

    QList<QVariantMap> m_records;
    platform::View* m_header = nullptr;
    platform::Label* m_firstProfitTitle = nullptr;
    platform::Label* m_days = nullptr;
    platform::Label* m_register = nullptr;
    platform::Label* m_firstProfit = nullptr;
    QList<platform::Label*> m_figures;
    QList<platform::Label*> m_ranking;
    platform::Label* m_rankingNow = nullptr;
    platform::Label* m_geniusPeriod = nullptr;
    QList<platform::Label*> m_geniusRows;
    QList<platform::Label*> m_geniusMade;
    platform::Label* m_welcome = nullptr;
    platform::Label* m_profitTitle = nullptr;
    platform::Button* m_weekly = nullptr;
    platform::Button* m_monthly = nullptr;
    platform::Button* m_profitExamine = nullptr;
    platform::Button* m_geniusExamine = nullptr;
};
