#pragma once

#include "home/screens/guide/NewbieGuidePagedScreen.h"
#include "home/screens/guide/OVRINNewbieGuideBaseCoverViewzqv.h"

// The cover of the one-page quotation guide: the tip where the chart versions switch and
// an I-know button; no Skip.
class OVRINNewbieGuideCoverViewNewzqv : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit OVRINNewbieGuideCoverViewNewzqv(const QRect& frame, QWidget* parent = nullptr);
    std::function<void()> iknowBlock;
};

// The paged quotation guide: one picture of the symbol page with its cover.
class OVRINNewbieGuideViewControllerzqv : public NewbieGuidePagedScreen {
    Q_OBJECT
public:
    OVRINNewbieGuideViewControllerzqv();

protected:
    QList<QWidget*> makeCovers(const QRect& bounds) override;
};
