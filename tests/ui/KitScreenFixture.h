#pragma once

// A phone window on the offscreen platform with one screen as its root, animations off,
// and a driver that touches it as a finger would. For the kit's tests that drive views.

#include "tests/support/ScreenFixture.h"

namespace kittest {

class KitScreenFixture : public testing_support::ScreenFixture<> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        screen = std::make_shared<platform::ViewController>();
        showRoot(screen);
    }

    platform::ViewController::Ptr screen;
};

} // namespace kittest
