#pragma once

// The settings item at the end of the period bar: a 16-point icon, no selected look.

#include "platform/ui/image/ImageView.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

class OVRINKlineTypeSettingCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINKlineTypeSettingCellzqv(QWidget* parent = nullptr);

    platform::ImageView* imageView() const { return m_imageView; }
    static QSizeF itemSize() { return QSizeF(16, 16); }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_imageView = nullptr;
};
