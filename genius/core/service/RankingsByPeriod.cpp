/*
 * Holds the weekly and monthly genius rankings, the days on offer and the daily profit rankings as
 * one shared set of values, loaded through the net service and tied to the public rankings topic.
 * A value's loader asks the server, stores the answer and reports whether it worked. Daily
 * rankings are made on first request, one per day, with the user's own result kept beside them.
 * Pushed changes come in through publicChanged(), which passes them on only to values being
 * watched.
 */
#include "genius/core/service/RankingsByPeriod.h"

#include "config/ConfigNotifications.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"

namespace {

// The answer the server gives when the daily ranking wants a signed-in user.
constexpr int kDailySignInCode = 402;

std::unique_ptr<RankingsByPeriod>& rankingsSlot() {
    static std::unique_ptr<RankingsByPeriod> rankings;
    return rankings;
}

} // namespace

// The slot is filled only after the constructor has returned, so nothing the constructor runs may
// call shared(). A reference taken here ends with resetShared(); the next call builds a new
// object.
RankingsByPeriod& RankingsByPeriod::shared() {
    auto& slot = rankingsSlot();
    if (!slot)
        slot.reset(new RankingsByPeriod);
    return *slot;
}

void RankingsByPeriod::resetShared() { rankingsSlot().reset(); }

RankingsByPeriod::RankingsByPeriod() : m_week(made(false)), m_month(made(true)) {
    m_days = std::make_unique<ProfitDays>([this](LiveRead read) {
        OVRINGeniusNetServicezqv::ovrin_getProfitTimeWithModelClass(
            OVRINModelClass::of<OVRINProfitTimeModelzqv>(), platform::guarded(this, [this, read](const OVRINResponseResultzqv& result) {
                const auto* days = result.isSuccess() ? result.responseDataAs<QList<OVRINProfitTimeModelzqv>>() : nullptr;
                const bool ok = days && !days->isEmpty();
                // An empty list of days counts as a failed read. An answer no longer wanted is not
                // stored, yet read.finish() still runs for it.
                if (ok && read.wanted())
                    m_days->set(*days);
                read.finish(ok);
            }));
    });
    PublicTopics::shared().follow(PublicTopics::Topic::Rankings, *m_days);
    // The daily ranking holds the signed-in user's own result: another sign-in or a sign-out
    // starts over.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) {
            // The days are emptied in place and not removed, so references handed out by
            // dailyProfit() stay valid.
            m_own.clear();
            for (const std::shared_ptr<DailyProfit>& day : std::as_const(m_daily))
                day->clear();
        }));
}

RankingsByPeriod::ProfitDays& RankingsByPeriod::profitDays() { return *m_days; }

RankingsByPeriod::DailyProfit& RankingsByPeriod::dailyProfit(qint64 daysAgo) {
    std::shared_ptr<DailyProfit>& held = m_daily[daysAgo];
    if (held)
        return *held;
    held = std::make_shared<DailyProfit>(
        [](const OVRINProfitRankListModelzqv& row) { return QString::number(row.userId); }, kDailyPageSize,
        [this, daysAgo](const DailyProfit::PageAsk& ask, DailyProfit::PageAnswer answer) {
            OVRINGeniusNetServicezqv::profitRankingList(
                OVRINModelClass::of<OVRINProfitRankModelzqv>(), daysAgo, ask.number, ask.size,
                platform::guarded(this, [this, daysAgo, answer](const OVRINResponseResultzqv& result) {
                    // Tested before the general failure, which would otherwise swallow the sign-in
                    // signal. The page is answered first, then the signal goes out.
                    if (result.responseCode == kDailySignInCode) {
                        answer(false, {}, false);
                        emit signInAsked();
                        return;
                    }
                    const auto* page = result.isSuccess() ? result.responseDataAs<OVRINProfitRankModelzqv>() : nullptr;
                    if (!page) {
                        answer(false, {}, false);
                        return;
                    }
                    // Stored before the rows are handed on, so whoever reacts to them finds the
                    // own result from the same answer; a later page overwrites it.
                    m_own[daysAgo] = page->u_currentUserProfitInfo;
                    answer(true, page->u_profitRankingList, result.haveNext);
                }));
        });
    PublicTopics::shared().follow(PublicTopics::Topic::Rankings, *held);
    return *held;
}

// Runs while m_week and m_month are still being initialised, so the loader keeps the period and
// looks the ranking up through geniuses() when the answer arrives.
std::unique_ptr<RankingsByPeriod::Ranking> RankingsByPeriod::made(bool month) {
    auto ranking = std::make_unique<Ranking>([this, month](LiveRead read) {
        OVRINGeniusNetServicezqv::ovrin_geniusRankingList(
            OVRINModelClass::of<OVRINGeniusRankModelzqv>(), month ? QStringLiteral("MONTH") : QStringLiteral("WEEK"),
            platform::guarded(this, [this, month, read](const OVRINResponseResultzqv& result) {
                const auto* ranking = result.isSuccess() ? result.responseDataAs<OVRINGeniusRankModelzqv>() : nullptr;
                if (ranking && read.wanted())
                    geniuses(month).set(*ranking);
                read.finish(ranking != nullptr);
            }));
    });
    PublicTopics::shared().follow(PublicTopics::Topic::Rankings, *ranking);
    return ranking;
}

RankingsByPeriod::Ranking& RankingsByPeriod::geniuses(bool month) { return month ? *m_month : *m_week; }

// An empty period reaches week, month and the daily rankings but not the list of days; "DAY"
// reaches that list and the daily rankings; "WEEK" only the week. An unknown text does nothing.
void RankingsByPeriod::publicChanged(const public_topic::RankingChanged& changed) {
    const QString& period = changed.period;
    if ((period.isEmpty() || period == QLatin1String("WEEK")) && m_week->isWatched())
        m_week->serverChanged();
    if ((period.isEmpty() || period == QLatin1String("MONTH")) && m_month->isWatched())
        m_month->serverChanged();
    if (period.isEmpty() || period == QLatin1String("DAY")) {
        // A new day is a new first day to choose.
        if (!period.isEmpty() && m_days->isWatched())
            m_days->serverChanged();
        for (const std::shared_ptr<DailyProfit>& day : std::as_const(m_daily))
            if (day->isWatched())
                day->serverChanged();
    }
}

void ovrin_installRankingHooks() {
    // Creates the object up front, so it follows its topics before the handler is set. The handler
    // calls shared() each time instead of holding a reference, so it still works after
    // resetShared().
    RankingsByPeriod::shared();
    PublicTopics::shared().handlers().rankingChanged = [](const public_topic::RankingChanged& changed) {
        RankingsByPeriod::shared().publicChanged(changed);
    };
}
