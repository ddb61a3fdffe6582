#pragma once

// What the home alert queue needs shown. The screens install one presenter at start-up;
// each operation shows its pop-up over `parent` and reports once when it has gone. An
// operation that cannot show anything answers false and reports nothing.

#include "foundation/util/InstalledPresenter.h"
#include "home/core/queue/HomeAlertModels.h"

#include <functional>

namespace platform {
class ViewController;
}

enum class ReminderAnswer { Cancel, Confirm, Dismissed };

struct GeniusAlertContent {
    bool monthly = false;
    QString period;     // "<start> - <end>"
    QString rank;
    QString limitLots;
};

class HomeAlertPresenter : public InstalledPresenter<HomeAlertPresenter> {
public:
    virtual ~HomeAlertPresenter() = default;

    // The update pop-up; with closing disabled it never reports.
    virtual bool showVersionAlert(platform::ViewController* parent, const OVRINVersionModelzqv& model, bool disableClose,
                                  std::function<void()> closed) = 0;
    // The notification-permission reminder: Cancel, Confirm, or closed without either.
    virtual bool showNotificationReminder(platform::ViewController* parent,
                                          std::function<void(ReminderAnswer answer)> answered) = 0;
    virtual bool showGeniusAlert(platform::ViewController* parent, const GeniusAlertContent& content,
                                 std::function<void()> closed) = 0;
    virtual bool showProfitAlert(platform::ViewController* parent, const OVRINProfitBecomeModelzqv& model,
                                 std::function<void()> closed) = 0;
};
