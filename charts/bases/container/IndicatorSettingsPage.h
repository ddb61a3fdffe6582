#pragma once

// The indicator settings page as the pages showing a chart open it: made by its registered
// name (kIndicatorSettingsPageClassName, registered by the indicators' folder at start-up)
// through the type registry, then given what to run after the user saved.

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QString>
#include <functional>

inline const QString kIndicatorSettingsPageClassName = QStringLiteral("OVRINQuotationIndicatorSettingViewControllerzqv");

class IndicatorSettingsPage {
public:
    virtual ~IndicatorSettingsPage() = default;
    virtual void setSaveBlock(std::function<void()> block) = 0;

    // A new settings page running `saved` after a save; none while the page's class is not
    // registered.
    static platform::ViewController::Ptr make(std::function<void()> saved);
};
