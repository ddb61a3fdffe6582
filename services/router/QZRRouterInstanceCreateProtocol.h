#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QVariantMap>

// Screens that build themselves from a link's whole query instead of having declared
// route parameters set on them. The router makes the screen through the type registry
// and then asks it for the controller to show.
class QZRRouterInstanceCreateProtocol {
public:
    virtual ~QZRRouterInstanceCreateProtocol() = default;

    // The controller to show for the query (texts by name): normally this screen itself,
    // set up from the parameters (sharedFromThis()); none shows nothing.
    virtual platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) = 0;
};
