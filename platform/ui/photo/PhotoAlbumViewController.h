#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"

#include <QHash>
#include <QImage>
#include <QStringList>

namespace platform {

class BarButtonItem;
class CollectionView;
class CollectionFlowLayout;
class Label;
class PhotoPickerController;

// The photo picker's grid: a "Browse" tile first, then the library's pictures, newest
// first, four to a row. With one picture to choose a tap chooses it; with more, taps
// number the pictures in the order chosen and "Done" hands them back.
class PhotoAlbumViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kSpacing = 2;

    PhotoAlbumViewController();

    CollectionView* collectionView() const { return m_grid; }
    QStringList picturePaths() const { return m_paths; }
    // Paths in the order they were chosen.
    QStringList selectedPaths() const { return m_selected; }
    BarButtonItem* doneItem() const { return m_done; }
    // The line shown when the library holds no pictures (hidden otherwise).
    Label* emptyLabel() const { return m_empty; }
    // Reads the library again.
    void reloadPictures();

    int numberOfItems(CollectionView& view, int section) override;
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& path) override;
    void didSelectItem(CollectionView& view, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    PhotoPickerController* picker() const;
    QImage thumbnailFor(const QString& path);
    void toggle(const QString& path);
    void updateDoneItem();

    CollectionView* m_grid = nullptr;
    CollectionFlowLayout* m_layout = nullptr;
    Label* m_empty = nullptr;
    BarButtonItem* m_done = nullptr;
    QStringList m_paths;
    QStringList m_selected;
    QHash<QString, QImage> m_thumbnails;
};

} // namespace platform
