#pragma once

#include <QString>

// The account-restricted alert as the network layer asks for it: texts already localised,
// the first button opening `serviceLink` through the router, the second only closing.
struct OVRINAccountRestrictedAlertzqv {
    QString title;
    QString content;
    QString serviceTitle;
    QString serviceLink;
    QString cancelTitle;
};
