#include "funding/deposit/OVRINFeedbackImagCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

constexpr int kFeedbackMargins = 60, kFeedbackDelete = 20;

} // namespace

QSize OVRINFeedbackImagCellzqv::itemSize() {
    const int side = int((qj_shorterSide() - kFeedbackMargins) / 3) - 1;
    return QSize(side, side);
}

void OVRINFeedbackImagCellzqv::ovrin_onInitViews() {
    m_imageView = new platform::ImageView;
    m_imageView->setObjectName(QStringLiteral("pictureView"));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setCornerRadius(3);
    m_deleteButton = new platform::Button;
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_feedback_delete")));
    QPointer<OVRINFeedbackImagCellzqv> self(this);
    addEvents(m_deleteButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->deleteBlock)
            self->deleteBlock();
    });
    ovrin_add(contentView(), m_imageView);
    ovrin_add(contentView(), m_deleteButton);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    ovrin_makeLayouts(m_deleteButton, [this](platform::ConstraintMaker& make) {
        make.top().right().equalTo(contentView());
        make.size().equalTo(QSize(kFeedbackDelete, kFeedbackDelete));
    });
}

void OVRINFeedbackImagCellzqv::ovrin_handleWithImages(const QList<QImage>& images, qsizetype currentIndex) {
    ovrin_build();
    if (currentIndex < images.size()) {
        m_slot = Slot::Picture;
        m_imageView->setImage(images.at(currentIndex));
        m_imageView->setBackgroundColor(Qt::transparent);
        m_imageView->show();
        m_deleteButton->show();
    } else if (currentIndex == images.size()) {
        m_slot = Slot::Add;
        m_imageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_add")));
        m_imageView->setContentMode(platform::ContentMode::Center);
        m_imageView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
        m_imageView->show();
        m_deleteButton->hide();
        return;
    } else {
        m_slot = Slot::Empty;
        m_imageView->hide();
        m_deleteButton->hide();
    }
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
}
