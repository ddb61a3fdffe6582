#include "ui/list/OVRINFeedbackImagCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QUrl>

namespace {

constexpr int kFeedbackMargins = 60, kFeedbackDelete = 25, kFeedbackAdd = 28;

} // namespace

QSize OVRINFeedbackImagCellzqv::itemSize() {
    const int side = int((qj_shorterSide() - kFeedbackMargins) / 3) - 1;
    return QSize(side, side);
}

void OVRINFeedbackImagCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_imageView = new platform::ImageView;
    m_imageView->setObjectName(QStringLiteral("pictureView"));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setBackgroundColor(theme.lightBackgroundColor);
    m_imageView->setClipsToBounds(true);
    m_imageView->setCornerRadius(3);
    m_addImageView = new platform::ImageView;
    m_addImageView->setObjectName(QStringLiteral("addImageView"));
    m_addImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_add")));
    m_deleteButton = new platform::Button;
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_feedback_delete")));
    QPointer<OVRINFeedbackImagCellzqv> self(this);
    addEvents(m_deleteButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->deleteBlock)
            self->deleteBlock();
    });
    ovrin_add(contentView(), m_imageView);
    ovrin_add(contentView(), m_addImageView);
    ovrin_add(contentView(), m_deleteButton);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    ovrin_makeLayouts(m_addImageView, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(contentView());
        make.size().equalTo(QSize(kFeedbackAdd, kFeedbackAdd));
    });
    ovrin_makeLayouts(m_deleteButton, [this](platform::ConstraintMaker& make) {
        make.top().right().equalTo(contentView());
        make.size().equalTo(QSize(kFeedbackDelete, kFeedbackDelete));
    });
}

void OVRINFeedbackImagCellzqv::ovrin_handleWithImages(const QList<QImage>& images, qsizetype currentIndex) {
    QVariantList attachments;
    attachments.reserve(images.size());
    for (const QImage& image : images)
        attachments.append(QVariant::fromValue(image));
    ovrin_handleWithImages(attachments, currentIndex);
}

void OVRINFeedbackImagCellzqv::ovrin_handleWithImages(const QVariantList& attachments, qsizetype currentIndex) {
    ovrin_build();
    if (currentIndex < attachments.size()) {
        m_slot = Slot::Picture;
        const QVariant& item = attachments.at(currentIndex);
        if (item.metaType() == QMetaType::fromType<QImage>())
            m_imageView->setImage(item.value<QImage>());
        else if (item.metaType() == QMetaType::fromType<QString>())
            m_imageView->setImageUrl(QUrl(item.toString()));
        m_deleteButton->show();
        m_addImageView->hide();
        return;
    }
    m_slot = currentIndex == attachments.size() ? Slot::Add : Slot::Empty;
    m_imageView->setImage(QImage());
    m_deleteButton->hide();
    m_addImageView->setVisible(m_slot == Slot::Add);
}
