#pragma once

#include "app/router/OVRINRouteParameters.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QString>

namespace platform {
class Label;
}

// Stands in for the in-app web page on the browser route until that page exists: a plain
// screen titled with the link's "title" (or the page's host) that shows the address it
// was opened with.
class OVRINBrowserPlaceholderViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    // The page address, decoded from the link.
    QString url;
    QString pageTitle;
    OVRIN_ROUTE_PARAMETERS(OVRINBrowserPlaceholderViewControllerzqv, OVRIN_FIELD(url),
                           OVRIN_FIELD_KEY(pageTitle, "title"))

    platform::Label* addressLabel() const { return m_address; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    platform::Label* m_address = nullptr;
};
