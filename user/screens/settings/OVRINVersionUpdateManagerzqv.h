#pragma once

// The version check: asks for the latest and the lowest allowed version and announces an
// update. Below the lowest allowed version the alert cannot be closed.

#include "home/core/queue/HomeAlertModels.h"
#include "platform/ui/controller/ViewController.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QString>
#include <functional>
#include <optional>

class OVRINVersionUpdateManagerzqv {
public:
    enum class Outcome { Forced, Optional, None };
    // What a received version means for the installed one.
    static Outcome outcomeFor(const OVRINVersionModelzqv& model, const QString& installed);

    // After `delaySeconds`, asks for the version and shows the alert over the controller,
    // or the text when no update is due (none: nothing). A failed request shows nothing.
    static void checkVersionUpdateOnController(platform::ViewController* controller, int delaySeconds, bool showLoading,
                                               const std::optional<QString>& noneUpdateToast);
    static void ovrin_showVersionAlert(const OVRINVersionModelzqv& model, platform::ViewController* controller,
                                       const std::optional<QString>& noneUpdateToast);

    // The installed version the check compares (the app's unless a test sets another).
    static QString installedVersion();
    static void setInstalledVersion(const QString& version);
};

// The update alert: the new version's number and notes, an update button and, unless the
// update is forced, a later button. A tap outside does not close it.
class OVRINVersionAlertViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINVersionAlertViewzqv();

    static OVRINVersionAlertViewzqv* ovrin_showVersionUpdateAlert(platform::ViewController* parent,
                                                                 const OVRINVersionModelzqv& model, bool disableClose,
                                                                 std::function<void()> dismissBlock);
    bool disableClose() const { return m_disableClose; }
    const OVRINVersionModelzqv& versionModel() const { return m_versionModel; }
    platform::Button* updateButton() const { return m_updateButton; }
    platform::Button* laterButton() const { return m_laterButton; }

    // Opens the address only when it is an https address; closes the alert unless forced.
    void ovrin_updateAction();
    void ovrin_onCloseAction();

private:
    void ovrin_setupViews(bool disableClose);

    bool m_disableClose = false;
    OVRINVersionModelzqv m_versionModel;
    platform::Button* m_updateButton = nullptr;
    platform::Button* m_laterButton = nullptr;
};
