#pragma once

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QVariantList>

namespace platform {
class Label;
}

// The pictures attached to an evaluation or a feedback about the account manager: a title
// with the count on the right and one row of three slots. Each attachment is a QImage
// picked on the device (still to be uploaded) or the address text of a picture already on
// the server. Nothing is uploaded here.
class OVRINUserAgentImageViewzqv : public platform::View,
                                   public platform::CollectionViewDataSource,
                                   public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kMaxImages = 3;

    OVRINUserAgentImageViewzqv();

    const QVariantList& images() const { return m_images; }
    void setImages(const QVariantList& images);
    // Appends pictures in the order given, as the picker returns them.
    void addImages(const QList<QImage>& images);
    void removeImage(qsizetype index);

    platform::Label* imageNumLabel() const { return m_imageNumLabel; }
    platform::CollectionView* collection() const { return m_collection; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();
    void reload();

    QVariantList m_images;
    platform::Label* m_imageNumLabel = nullptr;
    platform::CollectionView* m_collection = nullptr;
};
