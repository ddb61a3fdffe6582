#pragma once

// The kit's screen fixture for pop-ups: shows them over the screen and, after each test,
// dismisses whatever is still presented before the window goes.

#include "../KitScreenFixture.h"

namespace kittest {

class PopupFixture : public KitScreenFixture {
protected:
    void TearDown() override {
        while (platform::ViewController* top = window->topPresentedViewController()) {
            if (top == window->rootViewController().get())
                break;
            top->presentingViewController()->dismissViewController(false);
            settle();
        }
        KitScreenFixture::TearDown();
    }
    // The pop-up, presented as a bottom sheet over the screen.
    template <class Sheet>
    Sheet* shown(Sheet* sheet) {
        sheet->showSheetViewStyleOnParentController(screen.get());
        settle();
        return sheet;
    }
    // Nothing is presented over the screen any more.
    bool closed() const { return window->topPresentedViewController() == screen.get(); }
};

} // namespace kittest
