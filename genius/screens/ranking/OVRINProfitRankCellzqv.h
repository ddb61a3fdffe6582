#pragma once

// A row of the daily profit ranking: the place (a medal over a band running from the
// place's colour to the background for the first three, else the number with at least two
// digits, nothing for a place of 0 or no number), avatar, nickname, the day's profit and the
// reward (in the rise colour), both as money.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class GradientLayer;
class ImageView;
class Label;
} // namespace platform

class OVRINProfitRankCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINProfitRankCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 60; }
    static QString cellID() { return QStringLiteral("OVRINProfitRankCellzqv"); }

    void setModel(const OVRINProfitRankListModelzqv& model);

    platform::Label* rankLabel() const { return m_rank; }
    platform::ImageView* medal() const { return m_medal; }
    platform::ImageView* avatarView() const { return m_avatar; }
    platform::Label* nameLabel() const { return m_name; }
    platform::Label* profitLabel() const { return m_profit; }
    platform::Label* rewardLabel() const { return m_reward; }
    // The place's band, beneath the row's content; none below the third place.
    platform::GradientLayer* band() const { return m_band; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::GradientLayer* m_band = nullptr;
    platform::Label* m_rank = nullptr;
    platform::ImageView* m_medal = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::Label* m_profit = nullptr;
    platform::Label* m_reward = nullptr;
};
