#pragma once

// A compact strip of the genius ranking: the period on the left, the rate column's caption
// on the right, a hairline along the bottom. 38 high, the portrait width wide.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <optional>

namespace platform {
class Label;
}

class OVRINGeniusRankHeaderDateViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINGeniusRankHeaderDateViewzqv();

    platform::Label* timeL() const { return m_timeL; }
    platform::Label* descL() const { return m_descL; }
    const std::optional<OVRINGeniusRankModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINGeniusRankModelzqv>& model);

private:
    std::optional<OVRINGeniusRankModelzqv> m_model;
    platform::Label* m_timeL = nullptr;
    platform::Label* m_descL = nullptr;
};
