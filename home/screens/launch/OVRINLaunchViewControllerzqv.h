#pragma once

#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <chrono>
#include <functional>

namespace platform {
class ImageView;
class Label;
}

// The animated launch screen: the logo animation on the brand blue with the brand line
// under it; 3 seconds after it has loaded it runs its finish callback once.
class OVRINLaunchViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShow{3000};
    static constexpr int kFrames = 40;

    std::function<void()> animateFinishBlock;
    platform::ImageView* logoImageView() const { return m_logoImageView; }
    platform::Label* label1() const { return m_label1; }
    platform::Label* label2() const { return m_label2; }
    // How far above the middle the logo's centre sits on a screen of that shorter side.
    static double logoRise(double shorterSide);

protected:
    void viewDidLoad() override;

private:
    platform::ImageView* m_logoImageView = nullptr;
    platform::Label* m_label1 = nullptr;
    platform::Label* m_label2 = nullptr;
};
