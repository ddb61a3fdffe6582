#pragma once

// One place of the genius ranking's podium: the place's background and badge, the avatar
// ringed in the place's colour, the nickname, the caption and the period's profit rate.
// Sized for the screen (design sizes for 375 points, scaled). A tap reports to `block`.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <QSizeF>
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
    platform::Label* captionLabel() const { return m_caption; }
    platform::ImageView* avatarView() const { return m_avatar; }
    // The place's size as designed for this screen (not rounded to whole points).
    QSizeF designSize() const { return m_size; }

private:
    std::optional<OVRINGeniusRankInfoModelzqv> m_model;
    platform::ImageView* m_background = nullptr;
    platform::ImageView* m_medal = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_name = nullptr;
    platform::Label* m_rate = nullptr;
    platform::Label* m_caption = nullptr;
    QSizeF m_size;
};
