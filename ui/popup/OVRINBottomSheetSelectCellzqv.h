/*
 * Declares a row that only displays the choice held in its model: it has no tap handling of its
 * own, and a changed selection shows once setModel() is called again.
 */
#pragma once

// A check-mark row of the bottom action sheet: the chosen row is highlighted and ticked.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"

class OVRINBottomSheetSelectCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    std::shared_ptr<OVRINBottomSheetSelectModelzqv> model() const { return m_model; }
    void setModel(std::shared_ptr<OVRINBottomSheetSelectModelzqv> model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* selectedImageView() const { return m_selectedImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    std::shared_ptr<OVRINBottomSheetSelectModelzqv> m_model;
    // Both views are null until ovrin_onInitViews() creates them; setModel() tests this one on
    // behalf of both.
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_selectedImageView = nullptr;
};
