#pragma once

#include "home/core/queue/HomeAlertPresenter.h"

// Shows the home alert queue's pop-ups: the update pop-up
// (title "Version V<latest>", the release notes, Update and, unless forced, Later), the
// notification reminder as the kit's standard alerts, and the became-a-genius and profit-ranking
// congratulations as their own pop-ups.
class HomeAlertScreensPresenter : public HomeAlertPresenter {
public:
    bool showVersionAlert(platform::ViewController* parent, const OVRINVersionModelzqv& model, bool disableClose,
                          std::function<void()> closed) override;
    bool showNotificationReminder(platform::ViewController* parent,
                                  std::function<void(ReminderAnswer answer)> answered) override;
    bool showGeniusAlert(platform::ViewController* parent, const GeniusAlertContent& content,
                         std::function<void()> closed) override;
    bool showProfitAlert(platform::ViewController* parent, const OVRINProfitBecomeModelzqv& model,
                         std::function<void()> closed) override;
};
