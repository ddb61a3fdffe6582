/*
 * Shows one guide page: the picture fills the content view and setCoverView swaps the page's cover
 * in on top of it. A cover is this cell's child only while shown here; once replaced it is left
 * without a parent for the guide screen to delete or show again.
 */
#include "home/screens/guide/OVRINNewbieGuideCellzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

QSize OVRINNewbieGuideCellzqv::itemSize() { return qj_size().toSize(); }

void OVRINNewbieGuideCellzqv::ovrin_onInitViews() {
    m_imageView = new platform::ImageView;
    m_imageView->setObjectName(QStringLiteral("guidePicture"));
    // Filling keeps the picture's proportions and may overflow the cell; clipping cuts that part
    // off.
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    ovrin_add(contentView(), m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void OVRINNewbieGuideCellzqv::setCoverView(QWidget* cover) {
    if (m_coverView == cover)
        return;
    // The previous cover leaves this cell (it stays its screen's).
    if (m_coverView && m_coverView->parentWidget() == contentView()) {
        // Reached only while the old cover still sits in this cell; one that another cell has
        // taken since is left there.
        m_coverView->hide();
        m_coverView->setParent(nullptr);
    }
    m_coverView = cover;
    if (cover) {
        cover->setParent(contentView());
        cover->move(0, 0);
        // setParent hides a widget, so it has to be shown again, and raise puts it above the
        // picture.
        cover->show();
        cover->raise();
    }
}
