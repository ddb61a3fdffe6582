#pragma once

// A row of the daily profit ranking: the place (a medal on a tinted band for the first
// three, else the number with two digits), avatar, nickname, the day's profit and the
// reward, both as money.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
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
    platform::Label* nameLabel() const { return m_name; }
    platform::Label* profitLabel() const { return m_profit; }
    platform::Label* rewardLabel() const { return m_reward; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_band = nullptr;
    platform::Label* m_rank = nullptr;
    platform::ImageView* m_medal = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::Label* m_profit = nullptr;
    platform::Label* m_reward = nullptr;
};
