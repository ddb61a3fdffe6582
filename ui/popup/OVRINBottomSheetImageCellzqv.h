/*
 * Declares a table row that keeps a shared reference to its model and copies the model's values
 * into two child views, which it creates itself.
 */
#pragma once

// An icon row of the bottom action sheet: icon, then the title in the model's colour.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"

class OVRINBottomSheetImageCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    std::shared_ptr<OVRINBottomSheetImageModelzqv> model() const { return m_model; }
    void setModel(std::shared_ptr<OVRINBottomSheetImageModelzqv> model);
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    std::shared_ptr<OVRINBottomSheetImageModelzqv> m_model;
    // Null until ovrin_onInitViews() has run; setModel() tests only the label, as both are created
    // together.
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
