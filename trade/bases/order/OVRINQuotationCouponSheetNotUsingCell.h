#pragma once

// The last entry of the coupon sheet, "Not using": a white box on the sheet's grey, with
// a blue border and a check mark while it is the chosen entry. The coupon entries derive
// from it.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINQuotationCouponSheetNotUsingCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationCouponSheetNotUsingCell(Style style = Style::Default,
                                                   const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 64; }

    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* selectedImageView() const { return m_selectedImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_selectedImageView = nullptr;
    bool m_selectFlag = false;
};
