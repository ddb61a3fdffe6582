#pragma once

// A collection cell showing one centred label over its rounded background (history tags).

#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

namespace platform {
class Label;
}

class OVRINBaseCollectionTextCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    platform::Label* label = nullptr;

protected:
    void ovrin_onInitViews() override;
};
