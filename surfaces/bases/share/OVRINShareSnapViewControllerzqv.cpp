/*
 * Shows a view above the share panel and turns it into a picture on demand. viewDidLoad builds the
 * panel, takes in snapView and adds the save button; viewDidLayoutSubviews then places them from
 * the bottom edge upwards. Panel taps and the save button both go through ovrin_snapshot and on to
 * image_share. snapView and saveButtonRightMargin are read when the view loads, so they need to be
 * set before that.
 */
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"

#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "surfaces/bases/share/ImageShare.h"
#include "surfaces/bases/share/ShareMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIView+Snapshot.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"


OVRINShareSnapViewControllerzqv::OVRINShareSnapViewControllerzqv() {
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINShareSnapViewControllerzqv::viewDidLoad() {
    // Zero is the field's default and stands for "not set", so an explicit margin of 0 also
    // becomes 27.
    if (saveButtonRightMargin == 0)
        saveButtonRightMargin = share_metrics::kDefaultSaveButtonRightMargin;
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().app.shareDim);
    ovrin_setupShareView();

    // snapView is a QPointer and may be null; the page then still shows its panel and buttons.
    if (snapView)
        view()->addSubview(snapView);

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_saveButton = new platform::Button(view());
    m_saveButton->setObjectName(QStringLiteral("shareSaveButton"));
    m_saveButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Save")));
    m_saveButton->setTitleColor(theme.titleColor);
    m_saveButton->setFont(platform::Fonts::system(share_metrics::kSaveButtonFont));
    m_saveButton->setBackgroundColor(theme.backgroundColor);
    m_saveButton->setCornerRadius(share_metrics::kSaveButtonRadius);
    m_saveButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_share_save")));
    // The fitted width depends on the title, font and image, so these are set first. A fitted
    // width of 50 becomes 50 + 28 = 78, while the height is fixed at 24.
    m_saveButton->sizeToFit();
    m_saveButton->resize(m_saveButton->width() + share_metrics::kSaveButtonExtraWidth, share_metrics::kSaveButtonHeight);
    qj_horizontalCenterImageAndTitle(m_saveButton, share_metrics::kSaveButtonSpacing);
    addEvents(m_saveButton, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  ovrin_saveAction();
              }));
}

void OVRINShareSnapViewControllerzqv::ovrin_setupShareView() {
    m_shareView = new OVRINShareViewzqv(view());
    m_shareView->unshareBlock = platform::guarded(this, [this] { dismissViewController(false); });
    m_shareView->shareBlock = platform::guarded(this, [this](unsigned type) { ovrin_shareAction(type); });
}

void OVRINShareSnapViewControllerzqv::viewDidLayoutSubviews() {
    const QRect bounds = view()->bounds();
    // The panel is the anchor for everything else, so without it nothing is placed.
    if (!m_shareView)
        return;
    // With bounds 375 by 800 and a panel 154 high, the panel starts at 646. A card 300 high goes
    // to 646 - 60 - 300 = 286 and ends at 586; a button 24 high goes to 646 - 28 - 24 = 594, just
    // below the card.
    m_shareView->move(0, bounds.height() - m_shareView->height());
    if (snapView) {
        const QSize size = snapView->size();
        snapView->move((bounds.width() - size.width()) / 2, m_shareView->y() - share_metrics::kSnapGap - size.height());
    }
    if (m_saveButton) {
        // The margin is cut to whole points: 27.5 counts as 27.
        m_saveButton->move(bounds.width() - int(saveButtonRightMargin) - m_saveButton->width(),
                           m_shareView->y() - share_metrics::kSaveButtonGap - m_saveButton->height());
    }
}

QImage OVRINShareSnapViewControllerzqv::ovrin_snapshot() const {
    if (!snapView)
        return QImage();
    const double radius = snapView->cornerRadius();
    // The radius is changed on the live view, so it has to be put back after the picture is taken;
    // an early return added between the two steps would leave the card with square corners.
    if (radius > 0)
        snapView->setCornerRadius(0);
    const QImage image = qj_snapshot(snapView);
    if (radius > 0)
        snapView->setCornerRadius(radius);
    return image;
}

void OVRINShareSnapViewControllerzqv::ovrin_shareAction(unsigned type) {
    // With snapView gone the snapshot is a null image, and it is passed on as such.
    image_share::shareImage(this, type, ovrin_snapshot());
}

void OVRINShareSnapViewControllerzqv::ovrin_saveAction() {
    // A save the photo library refuses says so instead of claiming success.
    (void)image_share::saveImage(this, ovrin_snapshot());
}
