#pragma once

// A phone window with a plain page on the offscreen platform, English texts and
// animations off, for driving the trading inputs.

#include "config/OVRINLocalizedzqv.h"
#include "tests/ui/KitScreenFixture.h"

namespace inputtest {

class InputScreen : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        KitScreenFixture::SetUp();
    }
    // Adds the view to the page at the frame and lays it out.
    template <class V>
    V* place(V* view, const QRect& frame) {
        view->setParent(screen->view());
        view->setFrame(frame);
        view->show();
        view->layoutIfNeeded();
        settle();
        return view;
    }
};

} // namespace inputtest
