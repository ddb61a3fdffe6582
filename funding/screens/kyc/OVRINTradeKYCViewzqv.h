#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class Button;
class Label;
} // namespace platform

// A banner stating the identity status the trading-account manager holds: a title, a second
// line (the identity bonus while nothing was submitted or in review, the reviewer's reason
// after a rejection) and a pill button that starts the identity flow (hidden while in
// review). Texts and colours follow the status when handleKycStatus() runs (at creation);
// the layout is the one of creation.
class OVRINTradeKYCViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINTradeKYCViewzqv();

    void handleKycStatus();
    // The invite page's colours: a green card, 12 points from the sides. The invite page
    // makes the banner by its registered name and calls this by name.
    Q_INVOKABLE void inviteStyle();

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* button() const { return m_button; }

private:
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_button = nullptr;
};
