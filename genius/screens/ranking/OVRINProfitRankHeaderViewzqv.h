#pragma once

// The column header of the daily profit ranking: the chosen day on a button with an arrow
// (tapping either opens or closes the day chooser, reported to `block` with the new
// state), and the captions of the profit and reward columns.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINProfitRankHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINProfitRankHeaderViewzqv(const QRect& frame);

    const std::optional<OVRINProfitTimeModelzqv>& daysAgo() const { return m_daysAgo; }
    // Shows the day's text on the day button.
    void setDaysAgo(const OVRINProfitTimeModelzqv& day);

    platform::Button* arrowButton() const { return m_arrowButton; }
    platform::Button* timeButton() const { return m_timeButton; }
    platform::Label* timeTextLabel() const { return m_timeTextLabel; }
    platform::Label* profitTextLabel() const { return m_profitTextLabel; }
    platform::Label* bonusTextLabel() const { return m_bonusTextLabel; }
    std::function<void(bool open)> block;

private:
    void toggle();

    std::optional<OVRINProfitTimeModelzqv> m_daysAgo;
    platform::Button* m_arrowButton = nullptr;
    platform::Button* m_timeButton = nullptr;
    platform::Label* m_timeTextLabel = nullptr;
    platform::Label* m_profitTextLabel = nullptr;
    platform::Label* m_bonusTextLabel = nullptr;
};
