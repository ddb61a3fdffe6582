#include "genius/core/service/RankingsByPeriod.h"

#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "platform/core/Guarded.h"

namespace {

std::unique_ptr<RankingsByPeriod>& rankingsSlot() {
    static std::unique_ptr<RankingsByPeriod> rankings;
    return rankings;
}

} // namespace

RankingsByPeriod& RankingsByPeriod::shared() {
    auto& slot = rankingsSlot();
    if (!slot)
        slot.reset(new RankingsByPeriod);
    return *slot;
}

void RankingsByPeriod::resetShared() { rankingsSlot().reset(); }

RankingsByPeriod::RankingsByPeriod() : m_week(made(false)), m_month(made(true)) {}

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

void RankingsByPeriod::publicChanged(const public_topic::RankingChanged& changed) {
    const QString& period = changed.period;
    if ((period.isEmpty() || period == QLatin1String("WEEK")) && m_week->isWatched())
        m_week->serverChanged();
    if ((period.isEmpty() || period == QLatin1String("MONTH")) && m_month->isWatched())
        m_month->serverChanged();
}

void ovrin_installRankingHooks() {
    RankingsByPeriod::shared();
    PublicTopics::shared().handlers().rankingChanged = [](const public_topic::RankingChanged& changed) {
        RankingsByPeriod::shared().publicChanged(changed);
    };
}
