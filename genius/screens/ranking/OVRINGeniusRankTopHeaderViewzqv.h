#pragma once

// A bar of its own with a week and a month button (week chosen at first) that tells which
// period was chosen. The genius ranking switches its period in its podium header instead;
// this bar is there for a page that wants the period switch apart from the podium.

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
}

class OVRINGeniusRankTopHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINGeniusRankTopHeaderViewzqv();

    // Called with true for the month, false for the week, on each tap of a button.
    std::function<void(bool month)> block;

    platform::Button* weekButton() const { return m_weekButton; }
    platform::Button* monthButton() const { return m_monthButton; }

protected:
    void layoutSubviews() override;

private:
    void choose(bool month);

    platform::Button* m_weekButton = nullptr;
    platform::Button* m_monthButton = nullptr;
};
