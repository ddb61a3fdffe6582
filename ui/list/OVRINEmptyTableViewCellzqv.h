#pragma once

// The only row of a list with nothing to show: the empty-list picture with its text below,
// hanging from the middle of the row.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINEmptyTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* tipLabel() const { return m_tipLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_tipLabel = nullptr;
};
