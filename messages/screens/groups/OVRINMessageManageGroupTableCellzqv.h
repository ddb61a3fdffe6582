#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// A message group on the manage page: the sort handle, the name and the more icon, on a
// slice of the page's card.
class OVRINMessageManageGroupTableCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 45.5; }

    void setModel(const OVRINChatCategoryInfoModelzqv& model);
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::ImageView* m_sortImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_editButton = nullptr;
};
