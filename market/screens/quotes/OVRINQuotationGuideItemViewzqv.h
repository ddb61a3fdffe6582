#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/View.h"

#include <QImage>

// One tile of the quote guide's popup: the picture of a list style, centred, and a "new"
// badge in its top-right corner for the styles that are new.
class OVRINQuotationGuideItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationGuideItemViewzqv(const QImage& image, bool showNew);
    static OVRINQuotationGuideItemViewzqv* viewWithImage(const QImage& image, bool showNew);

    platform::ImageView* imageView() const { return m_imageView; }
    platform::ImageView* newimageView() const { return m_newimageView; }

private:
    platform::ImageView* m_imageView = nullptr;
    platform::ImageView* m_newimageView = nullptr;
};
