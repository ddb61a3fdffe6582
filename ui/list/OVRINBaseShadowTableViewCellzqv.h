#pragma once

// A card-style row: bgView is a rounded card with a soft shadow, inset 5 top and bottom
// and 15 left and right. Subclasses put their content on it.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINBaseShadowTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    platform::View* bgView = nullptr;

protected:
    void ovrin_onInitViews() override;
};
