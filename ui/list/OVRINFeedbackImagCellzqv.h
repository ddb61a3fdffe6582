#pragma once

#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QImage>
#include <QList>
#include <QVariantList>
#include <functional>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// A picture slot of a small attachment grid (feedback forms, the account-manager
// evaluation): the picture with a delete button, the add slot at the first free place,
// or an empty slot beyond it. The owner holds the attachments and decides what adding
// and deleting do.
class OVRINFeedbackImagCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    // A square of a third of the shorter screen side less the form's margins.
    static QSize itemSize();

    enum class Slot { Picture, Add, Empty };
    // Each attachment is a QImage picked on the device or the address text of a picture on
    // the server (loaded with the image downloader); anything else leaves the picture as it is.
    void ovrin_handleWithImages(const QVariantList& attachments, qsizetype currentIndex);
    void ovrin_handleWithImages(const QList<QImage>& images, qsizetype currentIndex);
    Slot slot() const { return m_slot; }
    std::function<void()> deleteBlock;

    platform::ImageView* imageView() const { return m_imageView; }
    platform::ImageView* addImageView() const { return m_addImageView; }
    platform::Button* deleteButton() const { return m_deleteButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_imageView = nullptr;
    platform::ImageView* m_addImageView = nullptr;
    platform::Button* m_deleteButton = nullptr;
    Slot m_slot = Slot::Empty;
};
