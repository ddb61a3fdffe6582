/*
 * Keeps one list of attachments and shows it as a fixed number of slots. The collection view asks
 * the nested data source for cells, the cells are filled from the list by index, and taps and
 * delete buttons come back as calls that change the list. Each change ends in reload(), which
 * redraws the slots first and then tells the owner. The album answers through addImages, so picked
 * pictures meet the same limit as pictures added from code.
 */
#include "ui/list/PictureGrid.h"

#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"

namespace kit {

namespace {

platform::CollectionFlowLayout* pictureGridLayout(const PictureGrid::Options& options) {
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(options.itemSize);
    // Both spacings take the same value, so the gap between pictures does not depend on which of
    // them the layout applies along the row.
    layout->setMinimumInteritemSpacing(options.spacing);
    layout->setMinimumLineSpacing(options.spacing);
    layout->setSectionInset(options.sectionInset);
    return layout;
}

} // namespace

// The grid's data source and delegate, kept apart so that the grid's own item queries
// (cellForItem, numberOfItems) stay those of the collection view.
class PictureGrid::Slots : public QObject,
                           public platform::CollectionViewDataSource,
                           public platform::CollectionViewDelegate {
public:
    // A QObject child of the grid, which therefore deletes it; the constructor only stores the
    // reference, since the grid is still being built at that point.
    explicit Slots(PictureGrid& grid) : QObject(&grid), m_grid(grid) {}

    int numberOfItems(platform::CollectionView&, int) override { return m_grid.m_maxPictures; }

    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override {
        auto* cell =
            static_cast<OVRINFeedbackImagCellzqv*>(view.dequeueReusableCell(cellID<OVRINFeedbackImagCellzqv>(), path));
        const int index = path.item();
        cell->ovrin_handleWithImages(m_grid.m_images, index);
        // The block keeps the index the cell had when it was filled, so a change of the list has
        // to be followed by a reload that fills the cells again.
        cell->deleteBlock = platform::guarded(&m_grid, [grid = &m_grid, index] { grid->removeImage(index); });
        return cell;
    }

    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override {
        view.deselectItem(path, false);
        // With 2 pictures and 3 slots, item 2 equals the count and opens the album; with 3
        // pictures no item matches.
        if (path.item() == m_grid.m_images.size())
            m_grid.pickImages();
    }

private:
    PictureGrid& m_grid;
};

PictureGrid::PictureGrid(const Options& options)
    : platform::CollectionView(pictureGridLayout(options)), m_maxPictures(options.maxPictures),
      m_slots(new Slots(*this)) {
    Q_ASSERT(m_maxPictures > 0);
    setScrollEnabled(false);
    registerCell(cellID<OVRINFeedbackImagCellzqv>(), [] {
        auto* cell = new OVRINFeedbackImagCellzqv;
        cell->ovrin_build();
        return cell;
    });
    setDataSource(m_slots);
    setDelegate(m_slots);
}

QList<QImage> PictureGrid::pickedImages() const {
    QList<QImage> picked;
    // Compared by exact type, so address texts are skipped instead of being converted to an image.
    for (const QVariant& item : m_images)
        if (item.metaType() == QMetaType::fromType<QImage>())
            picked.append(item.value<QImage>());
    return picked;
}

void PictureGrid::reload() {
    reloadData();
    if (imagesChanged)
        imagesChanged();
}

void PictureGrid::setImages(const QVariantList& images) {
    m_images = images;
    reload();
}

void PictureGrid::addImages(const QList<QImage>& images) {
    // Pictures past the limit are dropped: with 2 of 3 slots taken, two new pictures add only the
    // first. The reload runs once, after the loop.
    for (const QImage& image : images)
        if (m_images.size() < m_maxPictures)
            m_images.append(QVariant::fromValue(image));
    reload();
}

void PictureGrid::removeImage(qsizetype index) {
    // An index out of range removes nothing, yet the reload and imagesChanged still follow.
    if (index >= 0 && index < m_images.size())
        m_images.removeAt(index);
    reload();
}

void PictureGrid::pickImages() {
    // setImages takes its list uncut, so this can fall below zero: 4 pictures with a limit of 3
    // give -1.
    const int free = m_maxPictures - int(m_images.size());
    if (free <= 0)
        return;
    QWidget* sender = pickerSender ? pickerSender() : this;
    if (!sender)
        return;
    OVRINImageUploadHelperzqv::ovrin_doImageSelectOnSender(
        sender, free, false, platform::guarded(this, [this](const QList<QImage>& images) { addImages(images); }));
}

} // namespace kit
