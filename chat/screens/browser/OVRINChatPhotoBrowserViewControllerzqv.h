#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QImage>
#include <functional>

namespace platform {
class ImageView;
class ScrollView;
class VisualEffectView;
}
class OVRINChatPhotoBrowserHeaderzqv;
class OVRINChatPhotoBrowserQuoteViewzqv;

// One chat picture large over the open conversation, behind a light blur: the sender in a
// header row with close, save and share, the picture zoomable by pinching (half to twice
// its fitted size), and a reply field that sends a text quoting the message. The browser
// sends nothing itself: share and reply go back through the two blocks once it has closed.
class OVRINChatPhotoBrowserViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatPhotoBrowserViewControllerzqv(const QImage& image, const OVRINChatMessageDataModelzqv& dataModel);

    void setShareBlock(std::function<void()> block);
    void setQuoteBlock(std::function<void(const QString& text)> block);

    const QImage& image() const { return m_image; }
    const OVRINChatMessageDataModelzqv& dataModel() const { return m_dataModel; }
    OVRINChatPhotoBrowserHeaderzqv* header() const { return m_header; }
    OVRINChatPhotoBrowserQuoteViewzqv* quoteView() const { return m_quoteView; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::ImageView* imageView() const { return m_imageView; }
    double zoomScale() const { return m_zoom; }
    // Zooms the picture (clamped to half and twice its fitted size) and keeps it centred.
    void setZoomScale(double scale);
    // Writes the picture to the photo album and shows the outcome.
    void savePicture();

protected:
    void viewDidLoad() override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    // The phone's back closes the browser as its close button does.
    bool handleBackPress() override;

private:
    void setupUI();
    void fitImage();
    void centreZoomed();
    void close(bool animated, std::function<void()> then = {});

    QImage m_image;
    OVRINChatMessageDataModelzqv m_dataModel;
    std::function<void()> m_shareBlock;
    std::function<void(const QString&)> m_quoteBlock;
    platform::VisualEffectView* m_effectView = nullptr;
    OVRINChatPhotoBrowserHeaderzqv* m_header = nullptr;
    OVRINChatPhotoBrowserQuoteViewzqv* m_quoteView = nullptr;
    platform::ScrollView* m_scrollView = nullptr;
    platform::ImageView* m_imageView = nullptr;
    QSizeF m_fitted;
    double m_zoom = 1.0;
};
