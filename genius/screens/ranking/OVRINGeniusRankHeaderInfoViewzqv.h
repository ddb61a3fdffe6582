#pragma once

// One place of the genius ranking's podium: the place's background and medal, the avatar,
// the nickname and the period's profit rate in the place's colour. A tap reports to
// `block`.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINGeniusRankHeaderInfoViewzqv : public platform::View {
    Q_OBJECT
public:
    // The shorter screen side times 108/375 wide and 162/375 high.
    OVRINGeniusRankHeaderInfoViewzqv();

    const std::optional<OVRINGeniusRankInfoModelzqv>& model() const { return m_model; }
    void setModel(const OVRINGeniusRankInfoModelzqv& model);
    std::function<void()> block;

    platform::Label* nameLabel() const { return m_name; }
    platform::Label* rateLabel() const { return m_rate; }

private:
    std::optional<OVRINGeniusRankInfoModelzqv> m_model;
    platform::ImageView* m_background = nullptr;
    platform::ImageView* m_medal = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::Label* m_rate = nullptr;
};
