#pragma once

#include "home/screens/guide/OVRINNewbieGuideBaseCoverViewzqv.h"

#include <functional>

// The cover of the one-page quotation guide: the tip where the chart versions switch and
// an I-know button; no Skip.
class OVRINNewbieGuideCoverViewNewzqv : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit OVRINNewbieGuideCoverViewNewzqv(const QRect& frame, QWidget* parent = nullptr);
    std::function<void()> iknowBlock;
};
