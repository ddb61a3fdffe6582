#pragma once

// The signed-in user's own row above the daily profit ranking: a "me" badge, the avatar,
// the day's profit as money and the place as sent.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINProfitRankCurrentViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINProfitRankCurrentViewzqv();

    const std::optional<OVRINProfitRankListModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINProfitRankListModelzqv>& model);

    platform::Label* profitValue() const { return m_profitValue; }
    platform::Label* rankValue() const { return m_rankValue; }

private:
    std::optional<OVRINProfitRankListModelzqv> m_model;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::ImageView* m_meImageView = nullptr;
    platform::Label* m_profitValue = nullptr;
    platform::Label* m_rankValue = nullptr;
};
