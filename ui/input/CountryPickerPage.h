#pragma once

// The country and dialling-code picker as the phone inputs open it: made by its registered
// name (kCountryPickerPageClassName, registered by the identity screens at start-up) through
// the type registry, then given what to run with the user's pick.

#include "platform/ui/controller/ViewController.h"

#include <QString>
#include <functional>

inline const QString kCountryPickerPageClassName = QStringLiteral("OVRINCountrySelectViewControllerzqv");

class CountryPickerPage {
public:
    using SelectBlock = std::function<void(const QString& code, const QString& desc, const QString& phoneCode)>;

    virtual ~CountryPickerPage() = default;
    virtual void setSelectBlock(SelectBlock block) = 0;

    // A new picker running `selected` with the pick; none while the picker is not registered.
    static platform::ViewController::Ptr make(SelectBlock selected);
    // Pushes a new picker (animated, tab bar hidden) on the navigation stack of the page on
    // screen; false when there is no picker or no stack to push it on.
    static bool pushFromCurrentPage(SelectBlock selected);
};
