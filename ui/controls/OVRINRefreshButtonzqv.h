#pragma once

#include "platform/ui/view/Button.h"

namespace platform {
class ActivityIndicator;
class ImageView;
}

// A small refresh button whose icon turns into a spinner while something reloads.
class OVRINRefreshButtonzqv : public platform::Button {
    Q_OBJECT
public:
    explicit OVRINRefreshButtonzqv(QWidget* parent = nullptr);

    // Hides the icon and spins; stopAnimation brings the icon back.
    void startAnimation();
    void stopAnimation();

    platform::ImageView* myImageView();
    platform::ActivityIndicator* indicatorView();

private:
    platform::ImageView* m_imageView = nullptr;
    platform::ActivityIndicator* m_indicator = nullptr;
};
