#include "chat/screens/browser/OVRINChatPhotoBrowserViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"

#include "chat/screens/browser/OVRINChatPhotoBrowserHeaderzqv.h"
#include "chat/screens/browser/OVRINChatPhotoBrowserQuoteViewzqv.h"
#include "chat/screens/browser/PhotoBrowserMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/VisualEffectView.h"
#include "ui/helpers/PhotoAlbum.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

using namespace photo_browser_metrics;

OVRINChatPhotoBrowserViewControllerzqv::OVRINChatPhotoBrowserViewControllerzqv(const QImage& image,
                                                                               const OVRINChatMessageDataModelzqv& dataModel)
    : m_image(image), m_dataModel(dataModel) {
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINChatPhotoBrowserViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    setupUI();
    fitImage();
    m_header->setDataModel(m_dataModel);
    // A tap on the backdrop or on the picture closes at once.
    for (QWidget* target : {static_cast<QWidget*>(m_effectView), static_cast<QWidget*>(m_imageView)}) {
        auto* tap = new platform::TapGestureRecognizer(target);
        connect(tap, &platform::GestureRecognizer::action, this, [this] { close(false); });
    }
    auto* pinch = new platform::PinchGestureRecognizer(m_scrollView);
    connect(pinch, &platform::GestureRecognizer::action, this, [this, pinch, start = std::make_shared<double>(1.0)] {
        if (pinch->state() == platform::GestureRecognizer::State::Began)
            *start = m_zoom;
        setZoomScale(*start * pinch->scale());
    });
    if (m_shareBlock)
        setShareBlock(m_shareBlock);
    if (m_quoteBlock)
        setQuoteBlock(m_quoteBlock);
}

void OVRINChatPhotoBrowserViewControllerzqv::setupUI() {
    platform::View* root = view();
    // Opaque: the conversation beneath does not show through the backdrop (the blur is
    // drawn over the page's own colour).
    root->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    const double s = qj_shorterSide();
    const double l = qj_longerSide();
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(kTopBase);
    const double bottom = ZQHDeviceInfo::safeAreaBottomAdapter(kBottomBase);

    m_effectView = new platform::VisualEffectView(platform::BlurEffectStyle::Light);
    m_effectView->setGeometry(0, 0, int(s), int(l));
    root->addSubview(m_effectView);

    // The header's band, the status bar's included, is opaque: the conversation's own bar
    // beneath would show through the blur as a second header.
    auto* band = new platform::View;
    band->setBackgroundColor(Qt::white);
    band->setGeometry(0, 0, int(s), int(top + kHeaderHeight));
    root->addSubview(band);

    m_header = new OVRINChatPhotoBrowserHeaderzqv;
    m_header->setGeometry(0, int(top), int(s), int(kHeaderHeight));
    m_header->closeBlock = [self = QPointer(this)] {
        if (self)
            self->close(false);
    };
    m_header->downloadBlock = [self = QPointer(this)] {
        if (self)
            self->savePicture();
    };
    root->addSubview(m_header);

    m_quoteView = new OVRINChatPhotoBrowserQuoteViewzqv;
    m_quoteView->move(int(kSideInset), int(l - bottom - kQuoteBarHeight));
    root->addSubview(m_quoteView);

    m_scrollView = new platform::ScrollView;
    const double scrollTop = top + kHeaderHeight + kSideInset;
    m_scrollView->setGeometry(int(kSideInset), int(scrollTop), int(s - 2 * kSideInset),
                              int(l - scrollTop - bottom - kQuoteBarHeight - kScrollGapAboveBar));
    root->addSubview(m_scrollView);

    m_imageView = new platform::ImageView;
    m_imageView->setCornerRadius(kImageRadius);
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(platform::ContentMode::ScaleToFill);
    m_scrollView->contentView()->addSubview(m_imageView);
}

void OVRINChatPhotoBrowserViewControllerzqv::fitImage() {
    m_imageView->setImage(m_image);
    const double width = m_scrollView->width();
    const double height = m_image.width() > 0 ? width * m_image.height() / m_image.width() : 0;
    m_fitted = QSizeF(width, height);
    m_zoom = 1.0;
    m_imageView->setGeometry(0, 0, int(width), int(height));
    if (height < m_scrollView->height()) {
        const double inset = (m_scrollView->height() - height) / 2;
        m_scrollView->setContentInset(QMarginsF(0, inset, 0, inset));
    }
    m_scrollView->setContentSize(QSizeF(width, height));
}

void OVRINChatPhotoBrowserViewControllerzqv::setZoomScale(double scale) {
    if (!m_imageView)
        return;
    m_zoom = std::clamp(scale, kMinZoom, kMaxZoom);
    const QSizeF size = m_fitted * m_zoom;
    m_imageView->setGeometry(0, 0, int(size.width()), int(size.height()));
    m_scrollView->setContentSize(size);
    centreZoomed();
}

void OVRINChatPhotoBrowserViewControllerzqv::centreZoomed() {
    const double h = std::max(0.0, (m_scrollView->width() - m_imageView->width()) / 2.0);
    const double v = std::max(0.0, (m_scrollView->height() - m_imageView->height()) / 2.0);
    m_scrollView->setContentInset(QMarginsF(h, v, h, v));
}

void OVRINChatPhotoBrowserViewControllerzqv::setShareBlock(std::function<void()> block) {
    m_shareBlock = std::move(block);
    if (!m_header)
        return;
    m_header->shareBlock = [self = QPointer(this)] {
        if (!self || !self->m_shareBlock)
            return;
        auto share = self->m_shareBlock;
        self->close(false, share);
    };
}

void OVRINChatPhotoBrowserViewControllerzqv::setQuoteBlock(std::function<void(const QString&)> block) {
    m_quoteBlock = std::move(block);
    if (!m_quoteView)
        return;
    m_quoteView->setQuoteBlock([self = QPointer(this)](const QString& text) {
        if (!self || !self->m_quoteBlock)
            return;
        auto quote = self->m_quoteBlock;
        self->close(true, [quote, text] { quote(text); });
    });
}

void OVRINChatPhotoBrowserViewControllerzqv::savePicture() {
    if (m_image.isNull())
        return;
    const PhotoAlbumSaveResult result = photo_album::saveImage(m_image);
    if (result.isSuccess())
        showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
    else
        showHUDMessage(view()->window(), result.errorDescription);
}

bool OVRINChatPhotoBrowserViewControllerzqv::handleBackPress() {
    if (isVisible() && !isBeingDismissed())
        close(false);
    return true;
}

void OVRINChatPhotoBrowserViewControllerzqv::close(bool animated, std::function<void()> then) {
    // The presenting screen keeps the browser alive until the dismissal has finished.
    auto keep = sharedFromThis();
    dismissViewController(animated, [keep, then = std::move(then)] {
        if (then)
            then();
    });
}
