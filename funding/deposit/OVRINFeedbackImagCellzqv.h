#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QImage>
#include <QList>
#include <functional>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// A picture slot of a feedback form: the picture with a delete button, the add
// placeholder at the first free slot, or nothing beyond it.
class OVRINFeedbackImagCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    // A square of a third of the shorter screen side less the form's margins.
    static QSize itemSize();

    enum class Slot { Picture, Add, Empty };
    void ovrin_handleWithImages(const QList<QImage>& images, qsizetype currentIndex);
    Slot slot() const { return m_slot; }
    std::function<void()> deleteBlock;

    platform::ImageView* imageView() const { return m_imageView; }
    platform::Button* deleteButton() const { return m_deleteButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_deleteButton = nullptr;
    Slot m_slot = Slot::Empty;
};
