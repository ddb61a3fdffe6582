#pragma once

#include "platform/ui/list/CollectionView.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QSize>
#include <QVariantList>
#include <functional>

namespace kit {

// One row of picture slots for the forms that attach a few pictures (the feedback forms,
// the account-manager evaluation): the pictures in the order chosen, each with a delete
// button, then the add slot, then empty slots up to the limit. Tapping the add slot opens
// the album for as many pictures as are still free. Each attachment is a QImage picked on
// the device or the address text of a picture already on the server.
class PictureGrid : public platform::CollectionView {
    Q_OBJECT
public:
    struct Options {
        int maxPictures = 3;
        QSize itemSize{};
        double spacing = 0;
        QMarginsF sectionInset{};
    };
    explicit PictureGrid(const Options& options);

    int maxPictures() const { return m_maxPictures; }
    const QVariantList& images() const { return m_images; }
    // The attachments that were picked on the device, in their order.
    QList<QImage> pickedImages() const;
    void setImages(const QVariantList& images);
    // Adds pictures as the picker returns them, up to the limit.
    void addImages(const QList<QImage>& images);
    void removeImage(qsizetype index);

    // The view the album opens from; when it answers null the add slot does nothing.
    // Unset, the album opens from the grid itself.
    std::function<QWidget*()> pickerSender;
    // Called after every change of the attachments.
    std::function<void()> imagesChanged;

private:
    class Slots;
    friend class Slots;
    void reload();
    void pickImages();

    int m_maxPictures;
    QVariantList m_images;
    Slots* m_slots;
};

} // namespace kit
