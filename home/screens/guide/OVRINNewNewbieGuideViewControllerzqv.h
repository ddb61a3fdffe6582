#pragma once

#include "ui/base/OVRINBaseViewControllerzqv.h"

namespace platform {
class View;
} // namespace platform

// The overlay guide over the symbol page itself: the page dimmed, a copy of its "more"
// button at the same spot, an arrow down to the tip and an I-know button. Any touch on it
// closes it at once.
class OVRINNewNewbieGuideViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINNewNewbieGuideViewControllerzqv();

    platform::View* coverView() const { return m_coverView; }
    QWidget* moreButton() const { return m_moreButton; }
    QWidget* tipBubble() const { return m_tip; }
    QWidget* iknowButton() const { return m_iknow; }
    // Closes the guide without animation.
    void close();
    // The phone's back (Escape) closes the guide as any touch on it does.
    bool handleBackPress() override;

protected:
    void viewDidLoad() override;

private:
    platform::View* m_coverView = nullptr;
    QWidget* m_moreButton = nullptr;
    QWidget* m_tip = nullptr;
    QWidget* m_iknow = nullptr;
};
