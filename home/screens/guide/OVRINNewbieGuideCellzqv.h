#pragma once

#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QPointer>

namespace platform {
class ImageView;
}

// One page of a paged guide: the picture of the page explained, with the page's cover on
// top. Covers belong to the guide screen; a reused cell shows whichever cover it is given.
class OVRINNewbieGuideCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    static QSize itemSize();
    platform::ImageView* imageView() const { return m_imageView; }
    QWidget* coverView() const { return m_coverView; }
    void setCoverView(QWidget* cover);

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_imageView = nullptr;
    QPointer<QWidget> m_coverView;
};
