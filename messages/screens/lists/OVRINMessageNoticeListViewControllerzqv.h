#pragma once

#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"

// The announcements, page by page, with the same rows and tip card.
class OVRINMessageNoticeListViewControllerzqv : public OVRINMessageListViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageNoticeListViewControllerzqv();
};
