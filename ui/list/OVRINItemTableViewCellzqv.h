#pragma once

// A cell that keeps the row item it shows.

#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINRowItemzqv.h"

#include <memory>

class OVRINItemTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    std::shared_ptr<OVRINRowItemzqv> cellModel;
};
