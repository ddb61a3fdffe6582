/*
 * Declares a collection cell that keeps a copy of its share item model next to the two views
 * showing it.
 */
#pragma once

#include "surfaces/bases/share/OVRINShareItemModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QSize>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// One tile of the share panel's row: the platform's icon over its caption.
class OVRINShareItemCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINShareItemCellzqv(QWidget* parent = nullptr);

    // Static, so that the size can be asked for without creating a cell.
    static QSize itemSize();
    const OVRINShareItemModelzqv& model() const { return m_model; }
    void setModel(const OVRINShareItemModelzqv& model);
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    OVRINShareItemModelzqv m_model;
    // Null until ovrin_onInitViews creates them as children of the content view, which then owns
    // them.
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
