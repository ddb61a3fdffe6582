#pragma once

// The kit's screen fixture for pop-ups: shows them over the screen and, after each test,
// dismisses whatever is still presented before the window goes.

#include "../KitScreenFixture.h"

#include "platform/ui/testing/WidgetFinder.h"

#include <QStringList>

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
    // What a person sees of the pop-up: it lies wholly in the window, and each text shows
    // on it (a whole text or part of one).
    void expectShows(const QWidget* popup, const QStringList& texts) const {
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(platform::WidgetFinder::isShown(popup));
        const QRect frame(popup->mapTo(window.get(), QPoint(0, 0)), popup->size());
        EXPECT_TRUE(window->rect().contains(frame)) << "pop-up at " << frame.x() << "," << frame.y();
        const QString shown = platform::WidgetFinder(const_cast<QWidget*>(popup)).visibleTexts().join(QLatin1Char('\n'));
        for (const QString& text : texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " not in: " << shown.toStdString();
    }
};

} // namespace kittest
