#include "chat/screens/cells/OVRINChatHeadImageViewzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "platform/ui/image/ImageView.h"

OVRINChatHeadImageViewzqv::OVRINChatHeadImageViewzqv() {
    auto* inner = new platform::ImageView;
    inner->setClipsToBounds(true);
    inner->setContentMode(platform::ContentMode::ScaleAspectFill);
    addSubview(inner);
    m_imageView = inner;
    // The frame draws its grey as a disc and the picture clips itself to its own circle
    // inside it: nothing of either reaches past the frame's outline, so the frame does not
    // clip (a clipping view with a subview is drawn through an offscreen pass each frame).
    setBackgroundColor(chat_cell_metrics::kAvatarBackground);
}

void OVRINChatHeadImageViewzqv::setBordering(double bordering) {
    m_bordering = bordering;
    setNeedsLayout();
}

void OVRINChatHeadImageViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    setCornerRadius(width() / 2.0);
    if (!m_imageView)
        return;
    const double w = std::max(0.0, width() - m_bordering);
    const double h = std::max(0.0, height() - m_bordering);
    m_imageView->setGeometry(int((width() - w) / 2), int((height() - h) / 2), int(w), int(h));
    m_imageView->setCornerRadius(w / 2.0);
}
