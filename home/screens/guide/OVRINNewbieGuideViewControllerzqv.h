#pragma once

#include "home/screens/guide/NewbieGuidePagedScreen.h"

// The paged quotation guide: one picture of the symbol page with its cover.
class OVRINNewbieGuideViewControllerzqv : public NewbieGuidePagedScreen {
    Q_OBJECT
public:
    OVRINNewbieGuideViewControllerzqv();

protected:
    QList<QWidget*> makeCovers(const QRect& bounds) override;
};
