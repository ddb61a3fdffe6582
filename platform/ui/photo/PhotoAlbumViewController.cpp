/*
 * Shows the picture library as a grid and turns taps into a choice for the picker that hosts it.
 * Row 0 is the browse tile, so a picture's row is its index in m_paths plus one. m_selected holds
 * the chosen paths in order, and a cell's badge shows the path's position there. A tap goes
 * straight to the picker when one picture is wanted; otherwise it goes through toggle, which
 * updates the done button and reloads the cells. Thumbnails are decoded when a cell first needs
 * them and kept by path until the library is read again.
 */
#include "platform/ui/photo/PhotoAlbumViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/ui/photo/PhotoPickerController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QDir>

namespace platform {

namespace {

const QString kPhotoCellIdentifier = QStringLiteral("photo");
const QString kPhotoBrowseCellIdentifier = QStringLiteral("browse");
// The picker's own look, the desktop's system colours.
const QColor kPhotoAccent(0, 122, 255);
const QColor kPhotoTileBackground(0xF2, 0xF3, 0xF5);
const QColor kPhotoQuietText(0x8E, 0x8E, 0x93);
const QColor kPhotoBadgeUnselected(0, 0, 0, 60);

// One picture of the grid, with the number it was chosen as in a round badge.
class PhotoGridCell : public CollectionViewCell {
public:
    PhotoGridCell() {
        setObjectName(QStringLiteral("photoCell"));
        m_image = new ImageView(contentView());
        m_image->setContentMode(ContentMode::ScaleAspectFill);
        m_image->setClipsToBounds(true);
        m_badge = new Label(contentView());
        m_badge->setObjectName(QStringLiteral("photoBadge"));
        m_badge->setFont(Fonts::system(13, FontWeight::Semibold));
        m_badge->setTextColor(Qt::white);
        m_badge->setTextAlignment(Qt::AlignCenter);
        m_badge->setBorder(1.5, Qt::white);
        m_badge->setCornerRadius(11);
        m_badge->setClipsToBounds(true);
    }
    // The number counts from 1; 0 means not chosen and leaves an empty, dimmed badge. Text and
    // colour are both set on each call, because a reused cell still carries those of its last
    // picture.
    void showPicture(const QImage& picture, int number) {
        m_image->setImage(picture);
        m_badge->setText(number > 0 ? QString::number(number) : QString());
        m_badge->setBackgroundColor(number > 0 ? kPhotoAccent : kPhotoBadgeUnselected);
    }
    ImageView* imageView() const { return m_image; }
    Label* badge() const { return m_badge; }

protected:
    void layoutSubviews() override {
        CollectionViewCell::layoutSubviews();
        m_image->setGeometry(contentView()->rect());
        // The badge is 22 square with a corner radius of 11, which makes it a circle. In a cell 92
        // wide it runs from 64 to 86, leaving 6 at the right to match the 6 above.
        m_badge->setGeometry(contentView()->width() - 28, 6, 22, 22);
    }

private:
    ImageView* m_image;
    Label* m_badge;
};

// The tile that opens the file dialog.
class PhotoBrowseCell : public CollectionViewCell {
public:
    PhotoBrowseCell() {
        setObjectName(QStringLiteral("photoBrowseCell"));
        contentView()->setBackgroundColor(kPhotoTileBackground);
        m_label = new Label(contentView());
        m_label->setText(QStringLiteral("Browse…"));
        m_label->setFont(Fonts::system(14, FontWeight::Medium));
        m_label->setTextColor(kPhotoAccent);
        m_label->setTextAlignment(Qt::AlignCenter);
    }

protected:
    void layoutSubviews() override {
        CollectionViewCell::layoutSubviews();
        m_label->setGeometry(contentView()->rect());
    }

private:
    Label* m_label;
};

} // namespace

PhotoAlbumViewController::PhotoAlbumViewController() {
    setTitle(QStringLiteral("Photos"));
}

// Null when the controller is not inside a PhotoPickerController, so callers test the result
// before using it.
PhotoPickerController* PhotoAlbumViewController::picker() const {
    return qobject_cast<PhotoPickerController*>(navigationController());
}

void PhotoAlbumViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    m_layout = new CollectionFlowLayout;
    // Columns, also on a last line that is not full: a picture stays under the one above.
    m_layout->setLineAlignment(CollectionFlowLayout::LineAlignment::Leading);
    m_layout->setMinimumLineSpacing(kSpacing);
    m_layout->setMinimumInteritemSpacing(kSpacing);
    m_grid = new CollectionView(m_layout, view());
    m_grid->setObjectName(QStringLiteral("photoGrid"));
    m_grid->setBackgroundColor(Qt::white);
    m_grid->setAlwaysBounceVertical(true);
    m_grid->registerCell<PhotoGridCell>(kPhotoCellIdentifier);
    m_grid->registerCell<PhotoBrowseCell>(kPhotoBrowseCellIdentifier);
    m_empty = new Label(view());
    m_empty->setObjectName(QStringLiteral("photoEmpty"));
    m_empty->setFont(Fonts::system(14));
    m_empty->setTextColor(kPhotoQuietText);
    m_empty->setTextAlignment(Qt::AlignCenter);
    m_empty->setNumberOfLines(0);

    // The button callbacks hold a guarded pointer and do nothing once the controller is gone.
    QPointer<PhotoAlbumViewController> self(this);
    navigationItem()->setLeftBarButtonItem(new BarButtonItem(BarButtonItem::SystemItem::Cancel, [self] {
        if (self && self->picker())
            self->picker()->cancel();
    }));
    // Only created here: updateDoneItem decides whether the navigation bar shows it.
    m_done = new BarButtonItem(BarButtonItem::SystemItem::Done, [self] {
        if (self && self->picker())
            self->picker()->choosePaths(self->m_selected);
    });
    // The paths are read before the grid gets its data source, so its first question about the
    // number of items is answered from a filled list.
    reloadPictures();
    m_grid->setDataSource(this);
    m_grid->setDelegate(this);
}

void PhotoAlbumViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    m_grid->setGeometry(view()->rect());
    // The columns share what the gaps leave: a width of 375 gives floor((375 - 6) / 4) = 92, and 4
    // * 92 + 6 = 374 fits. Rounded up to 93 the row would need 378, and the fourth picture would
    // no longer fit on the line.
    const double side = std::floor((view()->width() - (kColumns - 1) * kSpacing) / double(kColumns));
    m_layout->setItemSize(QSizeF(side, side));
    // Placed 40 below the first row, since the browse tile is there even when the library is
    // empty.
    m_empty->setGeometry(20, int(side) + 40, view()->width() - 40, 60);
}

void PhotoAlbumViewController::reloadPictures() {
    m_paths = PhotoLibrary::picturePaths();
    // Pictures no longer in the folder leave the selection. The others keep their order and move
    // up: if the first of three is gone, the second becomes number 1.
    m_selected.removeIf([this](const QString& path) { return !m_paths.contains(path); });
    // The cache knows only the path, so a file rewritten under the same name would otherwise keep
    // its old thumbnail.
    m_thumbnails.clear();
    // This method is public and can run before the view is loaded, when the label, the grid and
    // the done button are still null.
    if (m_empty) {
        m_empty->setText(QStringLiteral("No pictures in %1").arg(QDir::toNativeSeparators(PhotoLibrary::folder())));
        m_empty->setHidden(!m_paths.isEmpty());
    }
    updateDoneItem();
    if (m_grid)
        m_grid->reloadData();
}

void PhotoAlbumViewController::updateDoneItem() {
    const PhotoPickerController* owner = picker();
    const bool several = owner && owner->options().maximumSelection > 1;
    // With a single picture to choose the tap itself finishes, so there is no button to show.
    navigationItem()->setRightBarButtonItem(several ? m_done : nullptr);
    if (m_done) {
        // Disabled while nothing is chosen, so an empty list is not handed over; with two pictures
        // the title reads "Done (2)".
        m_done->setEnabled(!m_selected.isEmpty());
        m_done->setTitle(m_selected.isEmpty() ? QStringLiteral("Done")
                                               : QStringLiteral("Done (%1)").arg(m_selected.size()));
    }
}

// A picture that cannot be decoded is cached as a null image as well, which saves trying it again
// on each reload.
QImage PhotoAlbumViewController::thumbnailFor(const QString& path) {
    auto it = m_thumbnails.find(path);
    if (it != m_thumbnails.end())
        return *it;
    const double scale = DeviceProfile::current().scale;
    const QSizeF side = m_layout->itemSize();
    // The size asked for is in device pixels: an item of 92 at scale 2 needs 184 by 184. The pixel
    // ratio set afterwards makes that image count as 92 wide again when drawn.
    QImage thumbnail = PhotoLibrary::loadThumbnail(path, (side * scale).toSize());
    thumbnail.setDevicePixelRatio(scale);
    m_thumbnails.insert(path, thumbnail);
    return thumbnail;
}

int PhotoAlbumViewController::numberOfItems(CollectionView&, int) {
    // The extra item is the browse tile, so an empty library still offers one way to choose.
    return int(m_paths.size()) + 1;
}

CollectionViewCell* PhotoAlbumViewController::cellForItem(CollectionView& view, const IndexPath& path) {
    if (path.row == 0)
        return view.dequeueReusableCell(kPhotoBrowseCellIdentifier, path);
    // The cast relies on viewDidLoad registering PhotoGridCell under this identifier; change the
    // two together.
    auto* cell = static_cast<PhotoGridCell*>(view.dequeueReusableCell(kPhotoCellIdentifier, path));
    const QString file = m_paths.at(path.row - 1);
    // indexOf gives -1 for a picture not chosen, which becomes 0 and an empty badge; the second
    // one chosen has index 1 and shows 2.
    cell->showPicture(thumbnailFor(file), int(m_selected.indexOf(file)) + 1);
    return cell;
}

void PhotoAlbumViewController::didSelectItem(CollectionView& view, const IndexPath& path) {
    // The grid's own selection is dropped at once, because the choice is kept in m_selected and
    // shown by the badges.
    view.deselectItem(path, false);
    PhotoPickerController* owner = picker();
    if (!owner)
        return;
    if (path.row == 0) {
        owner->browseFiles();
        return;
    }
    const QString file = m_paths.at(path.row - 1);
    // The picker raises its maximum to at least 1, so what passes this test is a choice of
    // several.
    if (owner->options().maximumSelection == 1) {
        owner->choosePaths({file});
        return;
    }
    toggle(file);
}

// A second tap takes a picture out and closes the gap: with A, B and C chosen, tapping A leaves B
// as 1 and C as 2. At the maximum, a tap on a picture not yet chosen changes nothing.
void PhotoAlbumViewController::toggle(const QString& path) {
    const PhotoPickerController* owner = picker();
    if (m_selected.contains(path))
        m_selected.removeAll(path);
    else if (owner && m_selected.size() < owner->options().maximumSelection)
        m_selected.append(path);
    updateDoneItem();
    // The whole grid is reloaded, since taking one picture out can change the numbers on others.
    m_grid->reloadData();
}

} // namespace platform
