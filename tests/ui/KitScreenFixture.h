#pragma once

// A phone window on the offscreen platform with one screen as its root, animations off,
// and a driver that touches it as a finger would. For the kit's tests that drive views.

#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace kittest {

class KitScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        window = std::make_unique<platform::Window>();
        screen = std::make_shared<platform::ViewController>();
        show(screen);
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        settle();
        platform::Animations::setEnabled(true);
    }
    // Makes the controller the window's root and shows the window.
    void show(const platform::ViewController::Ptr& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settle();
    }
    // Lets deferred deletions, layouts and queued calls run.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<platform::Window> window;
    platform::ViewController::Ptr screen;
    std::unique_ptr<platform::ScreenDriver> driver;
};

} // namespace kittest
