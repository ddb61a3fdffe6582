/*
 * Turns requests for home pop-ups into shown pop-ups and passes the outcome back through a
 * callback. The version and reminder pop-ups are standard alerts put together by showStandard; the
 * genius and profit ones build their own views. A button and the dismissal that follows it can
 * both report, so callbacks are wrapped to run a single time. The four methods return true once
 * the pop-up has been handed to its parent, while the user's answer comes later.
 */
#include "home/screens/alert/HomeAlertScreensPresenter.h"

#include "config/OVRINBundleExzqv.h"
#include "home/screens/alert/OVRINGeniusBecomeAlertzqv.h"
#include "home/screens/alert/OVRINProfitBecomeAlertzqv.h"
#include "platform/core/ExternalApps.h"
#include "ui/popup/OVRINAlertViewzqv.h"

#include <QUrl>
#include <memory>

namespace {

// Fills every "%@" in the localized text with the same value: "Version V%@" and "2.1" give
// "Version V2.1".
QString formatted(const QString& key, const QString& value) {
    return NSLocalizedString(key).replace(QStringLiteral("%@"), value);
}

// Runs the callback the first time only: a button's action and the dismissal both end the
// same pop-up.
std::function<void()> once(std::function<void()> block) {
    // Copies of the returned wrapper share this one slot, so giving it to two buttons and a
    // dismissal still runs the block once. A null block gives a wrapper that does nothing.
    auto pending = std::make_shared<std::function<void()>>(std::move(block));
    return [pending] {
        // The slot is emptied before the block runs, so a call made from inside the block finds
        // nothing left to run.
        if (auto run = std::exchange(*pending, nullptr))
            run();
    };
}

void showStandard(platform::ViewController* parent, const QString& title, const QString& content,
                  const QList<OVRINAlertActionzqv>& actions, bool tapDismiss, std::function<void()> dismissed) {
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(title, content, actions);
    alert->setBackgoundTapDismissEnable(tapDismiss);
    // An empty callback leaves the alert's dismiss block unset, as the forced update does.
    if (dismissed)
        alert->setOnDismissBlock(std::move(dismissed));
    alert->showAlertViewStyleOnParentController(parent);
}

} // namespace

bool HomeAlertScreensPresenter::showVersionAlert(platform::ViewController* parent, const OVRINVersionModelzqv& model,
                                                 bool disableClose, std::function<void()> closed) {
    const QString title = formatted(QStringLiteral("Home_Version_Title"), model.currentVersion);
    // The actions run after this method has returned, so they hold their own copy and not the
    // caller's reference.
    const OVRINVersionModelzqv version = model;
    auto openStore = [version] {
        // An empty or malformed address opens nothing, but the button's other steps still go on.
        const QUrl url(version.url);
        if (!version.url.isEmpty() && url.isValid())
            platform::ExternalApps::shared().openURL(url);
    };
    if (disableClose) {
        // A forced update stays: after the store has opened the pop-up comes back.
        auto again = std::make_shared<std::function<void()>>();
        *again = [this, parent, version, openStore, again, closed] {
            // The action holds plain pointers, so the presenter and the parent must still exist at
            // the tap. In this branch closed is handed on to the next pop-up and not run.
            openStore();
            showVersionAlert(parent, version, true, closed);
        };
        showStandard(parent, title, version.info,
                     {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Update")), 1,
                                                           [again] { (*again)(); })},
                     false, {});
        return true;
    }
    const std::function<void()> end = once(std::move(closed));
    showStandard(parent, title, version.info,
                 {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Home_Version_Later")), 0, end),
                  OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Update")), 1,
                                                       [openStore, end] {
                                                           openStore();
                                                           end();
                                                       })},
                 false, end);
    return true;
}

bool HomeAlertScreensPresenter::showNotificationReminder(platform::ViewController* parent,
                                                         std::function<void(ReminderAnswer answer)> answered) {
    auto pending = std::make_shared<std::function<void(ReminderAnswer)>>(std::move(answered));
    // The first answer wins: Confirm followed by the dismissal reports Confirm, and the later
    // Dismissed is dropped.
    auto answer = [pending](ReminderAnswer choice) {
        if (auto run = std::exchange(*pending, nullptr))
            run(choice);
    };
    showStandard(parent, NSLocalizedString(QStringLiteral("Setting_Notification_Alert_Alert")),
                 NSLocalizedString(QStringLiteral("Setting_Notification_Alert_Content")),
                 {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")),
                                                       0, [answer] { answer(ReminderAnswer::Cancel); }),
                  OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")),
                                                       1, [answer] { answer(ReminderAnswer::Confirm); })},
                 true, [answer] { answer(ReminderAnswer::Dismissed); });
    return true;
}

bool HomeAlertScreensPresenter::showGeniusAlert(platform::ViewController* parent, const GeniusAlertContent& content,
                                                std::function<void()> closed) {
    auto* alert = OVRINGeniusBecomeAlertzqv::viewWithType(content.monthly ? 1 : 0, content.period, content.rank,
                                                          content.limitLots, once(std::move(closed)));
    alert->showAlertViewStyleOnParentController(parent);
    return true;
}

bool HomeAlertScreensPresenter::showProfitAlert(platform::ViewController* parent, const OVRINProfitBecomeModelzqv& model,
                                                std::function<void()> closed) {
    auto* alert = OVRINProfitBecomeAlertzqv::viewWithModel(model);
    // Set before showing, because the pop-up's trade button reads this block at the tap and runs
    // it itself.
    alert->setOnDismissBlock(once(std::move(closed)));
    alert->showAlertViewStyleOnParentController(parent);
    return true;
}
