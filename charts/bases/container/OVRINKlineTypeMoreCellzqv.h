#pragma once

// The More item of the period bar: "More" (or the title of a period chosen from its menu)
// with a small arrow on the right, outlined while selected.

#include "platform/ui/image/ImageView.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

class OVRINKlineTypeMoreCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINKlineTypeMoreCellzqv(QWidget* parent = nullptr);

    OVRINLabelzqv* textLabel() const { return m_textLabel; }
    platform::ImageView* imageView() const { return m_imageView; }
    void setSelected(bool selected) override;
    // The width of the localised "More" in the item font plus the arrow's room; 16 high.
    static QSizeF itemSize();

protected:
    void ovrin_onInitViews() override;

private:
    void applyLook();

    OVRINLabelzqv* m_textLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
};
