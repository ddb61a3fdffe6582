#pragma once

// A row of the genius ranking from the fourth place on: place, avatar, nickname, the days
// as a genius and the period's profit rate.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINLabelzqv;

class OVRINGeniusRankTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusRankTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 60; }

    const std::optional<OVRINGeniusRankInfoModelzqv>& model() const { return m_model; }
    // None keeps what the row shows.
    void setModel(const std::optional<OVRINGeniusRankInfoModelzqv>& model);

    OVRINLabelzqv* rankL() const { return m_rankL; }
    platform::Label* nickNameL() const { return m_nickNameL; }
    platform::Label* daysL() const { return m_daysL; }
    platform::Label* rateL() const { return m_rateL; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINGeniusRankInfoModelzqv> m_model;
    OVRINLabelzqv* m_rankL = nullptr;
    platform::Label* m_nickNameL = nullptr;
    platform::Label* m_daysL = nullptr;
    platform::Label* m_rateL = nullptr;
    platform::ImageView* m_avatar = nullptr;
};
