#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class Label;
}

namespace kit {
class PictureGrid;
}

// The pictures attached to an evaluation or a feedback about the account manager: a title
// with the count on the right and one row of three slots. Each attachment is a QImage
// picked on the device (still to be uploaded) or the address text of a picture already on
// the server. Nothing is uploaded here.
class OVRINUserAgentImageViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kMaxImages = 3;

    OVRINUserAgentImageViewzqv();

    platform::Label* imageNumLabel() const { return m_imageNumLabel; }
    // The slots, holding the attachments in their order.
    kit::PictureGrid* pictureGrid() const { return m_pictureGrid; }

private:
    void ovrin_setupViews();
    platform::Label* m_imageNumLabel = nullptr;
    kit::PictureGrid* m_pictureGrid = nullptr;
};
