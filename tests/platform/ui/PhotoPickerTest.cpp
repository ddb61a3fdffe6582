// The photo library over a pictures folder and the picker over it: its grid, choosing one
// or several pictures, the file dialog, cancelling and the square editor.

#include "ControllerTestSupport.h"

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/photo/PhotoAlbumViewController.h"
#include "platform/ui/photo/PhotoCropViewController.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/ui/photo/PhotoPickerController.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

using namespace platform;
using namespace uitest;

namespace {

// A picture of the size, its left half in one colour and its right half in another.
QImage twoColourPicture(const QSize& size, const QColor& left, const QColor& right) {
    // The format has no alpha channel, so colours read back from a PNG can be compared exactly.
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    // The right colour fills everything first and the left half is painted over it. The painter is
    // a temporary that ends with this statement, so painting is finished before the image is
    // returned.
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    return image;
}

// Fixture that points the library at a temporary folder with three pictures and presents a picker
// from a page. The picker's callback stores its result in the members below, which tests wait on.
class PhotoPickerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The folder is a static setting of the library and must be set before a picker reads it;
        // TearDown resets it.
        PhotoLibrary::setFolder(folder.path());
        // Oldest first on disk, so the grid shows them the other way round.
        const QDateTime base = QDateTime::currentDateTime().addSecs(-600);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < colours.size(); ++i) {
            const QString path = folder.filePath(QStringLiteral("picture%1.png").arg(i));
            ASSERT_TRUE(twoColourPicture(QSize(60, 40), colours[i], colours[i]).save(path));
            // The times are set explicitly because files written in quick succession could be too
            // close to sort reliably. Red gets 600 seconds ago, green 540 and blue 480, so blue
            // comes first in the grid and red last.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(base.addSecs(i * 60), QFileDevice::FileModificationTime);
        }
        // A text file and a subfolder sit beside the pictures to show that neither is listed.
        QFile notes(folder.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        QDir(folder.path()).mkdir(QStringLiteral("album"));

        page = screen("Page", journal);
        showRoot(page);
        driver = std::make_unique<ScreenDriver>(window.get());
    }
    void TearDown() override {
        // The chooser is static and may hold references to a test's local variables, so it must
        // not outlive that test.
        PhotoPickerController::setFileChooser({});
        PhotoLibrary::setFolder(QString());
        ScreenTest::TearDown();
    }
    // Presents a picker and answers its album screen.
    PhotoAlbumViewController* present(const PhotoPickerOptions& options) {
        picker = std::make_shared<PhotoPickerController>(options, [this](const QList<QImage>& images) {
            // Whether the picker had already gone is noted inside the callback, since by the time
            // a test looks, it would have gone in either case.
            ++answers;
            chosen = images;
            pickerGoneWhenAnswered = page->presentedViewController() == nullptr;
        });
        page->presentViewController(picker, false);
        settle();
        auto* album = qobject_cast<PhotoAlbumViewController*>(picker->topViewController());
        // Cells exist only after layout. Both the album's view and its grid are laid out here so
        // that tests can ask for cells straight away.
        album->view()->layoutIfNeeded();
        album->collectionView()->layoutIfNeeded();
        return album;
    }
    // Item 0 is the browse tile, so picture n of the library, counted from 0, is item n + 1.
    CollectionViewCell* cell(PhotoAlbumViewController* album, int item) {
        return album->collectionView()->cellForItem(IndexPath(0, item));
    }
    QString badge(PhotoAlbumViewController* album, int item) {
        // A question mark stands for a missing label, which keeps it apart from the empty text of
        // a picture that is not chosen.
        auto* label = cell(album, item)->findChild<Label*>(QStringLiteral("photoBadge"));
        return label ? label->text() : QStringLiteral("?");
    }

    QTemporaryDir folder;
    std::shared_ptr<LoggingScreen> page;
    std::unique_ptr<ScreenDriver> driver;
    std::shared_ptr<PhotoPickerController> picker;
    // Counts callbacks rather than noting just one, so a picker that answered twice would be
    // caught.
    int answers = 0;
    QList<QImage> chosen;
    bool pickerGoneWhenAnswered = false;
};

// Covers listing by modification time, saving under distinct names, reading back what was saved,
// and the two refusals.
TEST_F(PhotoPickerTest, TheLibraryListsItsPicturesNewestFirstAndSavesNewOnes) {
    QStringList names;
    for (const QString& path : PhotoLibrary::picturePaths())
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, QStringList({"picture2.png", "picture1.png", "picture0.png"}));

    const QImage picture = twoColourPicture(QSize(30, 20), Qt::yellow, Qt::black);
    const PhotoSaveResult first = PhotoLibrary::saveImage(picture);
    // The same picture is saved twice in a row, so a name built from the time alone could repeat;
    // the second save must not overwrite the first.
    const PhotoSaveResult second = PhotoLibrary::saveImage(picture);
    ASSERT_TRUE(first.isSuccess());
    ASSERT_TRUE(second.isSuccess());
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(QFileInfo(first.path).dir().absolutePath(), QDir(folder.path()).absolutePath());
    const QImage back = PhotoLibrary::loadPicture(first.path);
    EXPECT_EQ(back.size(), picture.size());
    // This pixel is in the left half, so yellow also shows that the picture was not mirrored or
    // flattened to one colour.
    EXPECT_EQ(back.pixelColor(2, 2), QColor(Qt::yellow));
    // Three from the fixture and the two just saved.
    EXPECT_EQ(PhotoLibrary::picturePaths().size(), 5);

    // Refusals: nothing to save, and a folder that cannot be made.
    EXPECT_EQ(PhotoLibrary::saveImage(QImage()).failure, PhotoSaveFailure::NoPicture);
    // The path names an existing file, so no folder can be created there.
    PhotoLibrary::setFolder(folder.filePath(QStringLiteral("notes.txt")));
    const PhotoSaveResult refused = PhotoLibrary::saveImage(picture);
    EXPECT_EQ(refused.failure, PhotoSaveFailure::FolderUnavailable);
    EXPECT_TRUE(refused.path.isEmpty());
}

TEST_F(PhotoPickerTest, OnePictureToChooseIsChosenByATapAndHandedBackOnceThePickerHasGone) {
    PhotoAlbumViewController* album = present({.maximumSelection = 1});
    EXPECT_EQ(album->collectionView()->numberOfItems(0), 4);   // the browse tile and three pictures
    EXPECT_TRUE(album->emptyLabel()->isHidden());
    // With one picture to choose, the tap itself completes the choice, so there is no Done button.
    EXPECT_EQ(album->navigationItem()->rightBarButtonItem(), nullptr);
    driver->tap(cell(album, 1));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 1; }));
    EXPECT_TRUE(pickerGoneWhenAnswered);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().pixelColor(1, 1), QColor(Qt::blue));   // the newest
}

// Adds pictures one by one and opens a new picker at three of the counts. Position, drawn colour
// and tap target are each checked, because a cell can report the right frame and still be drawn or
// hit somewhere else.
TEST_F(PhotoPickerTest, APictureOnALastLineThatIsNotFullStaysInItsColumnWhereItIsDrawnAndTapped) {
    // One, two and five more pictures: lines of the tile and 4, 5 and 8 pictures, the last
    // line short but for the first.
    const QList<QColor> more{Qt::cyan, Qt::magenta, Qt::yellow, Qt::darkGreen, Qt::darkBlue};
    // Later than the times given in SetUp, so added pictures come before the first three and the
    // red one stays last.
    const QDateTime base = QDateTime::currentDateTime().addSecs(-300);
    for (int added = 0; added < more.size(); ++added) {
        const QString path = folder.filePath(QStringLiteral("more%1.png").arg(added));
        ASSERT_TRUE(twoColourPicture(QSize(60, 40), more[added], more[added]).save(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(base.addSecs(added * 10), QFileDevice::FileModificationTime);
        // Stops after one, two and five additions, which gives 5, 6 and 9 items with the tile.
        if (added != 0 && added != 1 && added != 4)
            continue;
        PhotoAlbumViewController* album = present({.maximumSelection = 1});
        CollectionView* grid = album->collectionView();
        const int items = grid->numberOfItems(0);
        // The tile, the three pictures from SetUp and added + 1 new ones: for added = 4 that is 3
        // + 4 + 2 = 9.
        ASSERT_EQ(items, 3 + added + 2);
        // Three gaps separate four columns, and the side is rounded down so that four tiles can
        // never be too wide for the line.
        const double side = std::floor((album->view()->width() - 3 * PhotoAlbumViewController::kSpacing) / 4.0);
        const QImage shown = ScreenRender::render(window.get(), 1.0);
        for (int item = 1; item < items; ++item) {
            CollectionViewCell* tile = cell(album, item);
            ASSERT_TRUE(tile) << item;
            // Four columns, the tile first: each picture under the one four places before.
            const int column = item % 4, line = item / 4;
            EXPECT_NEAR(tile->x(), column * (side + PhotoAlbumViewController::kSpacing), 1) << item << " of " << items;
            // Measured from the tile's own top, so an inset above the grid does not matter.
            EXPECT_NEAR(tile->y() - cell(album, 0)->y(), line * (side + PhotoAlbumViewController::kSpacing), 1) << item;
            // Drawn there: the picture's colour at its column, away from the badge.
            const QPoint spot = tile->mapTo(window.get(), QPoint(int(side / 3), int(side * 2 / 3)));
            // The item number is one ahead of the path index because of the browse tile. The
            // expected colour is read from the file, so this check does not depend on the sort
            // order.
            const QColor expected = PhotoLibrary::loadPicture(album->picturePaths().at(item - 1)).pixelColor(1, 1);
            EXPECT_EQ(shown.pixelColor(spot), expected) << item << " of " << items;
        }
        // A tap where the last picture is drawn chooses that picture.
        const int last = items - 1;
        const QPointF point = QPointF(cell(album, last)->mapTo(window.get(), QPoint(int(side / 3), int(side / 2))));
        // The count carries on from one picker to the next, so only its increase tells that this
        // one has answered.
        const int before = answers;
        driver->tap(point);
        ASSERT_TRUE(testing_support::spinUntil([&] { return answers == before + 1; }));
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.first().pixelColor(1, 1), PhotoLibrary::loadPicture(album->picturePaths().last()).pixelColor(1, 1));
        // The page can present the next picker only after this one has gone.
        ASSERT_TRUE(testing_support::spinUntil([&] { return page->presentedViewController() == nullptr; }));
        settle();
    }
}

TEST_F(PhotoPickerTest, SeveralPicturesAreNumberedInTheOrderChosenAndDoneHandsThemBack) {
    PhotoAlbumViewController* album = present({.maximumSelection = 2});
    BarButtonItem* done = album->navigationItem()->rightBarButtonItem();
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->isEnabled());
    // The oldest is tapped before the newest, so the numbers can only come from the order of
    // choosing and not from the grid.
    driver->tap(cell(album, 3));
    driver->tap(cell(album, 1));
    EXPECT_EQ(badge(album, 3), "1");
    EXPECT_EQ(badge(album, 1), "2");
    EXPECT_EQ(badge(album, 2), "");
    // No more than the maximum; a second tap takes a picture back and the others move up.
    driver->tap(cell(album, 2));
    // Two are already chosen, so the third tap is ignored and does not replace an earlier choice.
    EXPECT_EQ(badge(album, 2), "");
    // Taking back number 1 moves the remaining picture from 2 to 1 and frees a place for the next
    // tap.
    driver->tap(cell(album, 3));
    EXPECT_EQ(badge(album, 1), "1");
    driver->tap(cell(album, 2));
    EXPECT_EQ(badge(album, 2), "2");
    EXPECT_TRUE(done->isEnabled());
    EXPECT_EQ(done->title(), "Done (2)");
    // Reaching the maximum does not finish the choice by itself; that takes Done.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(ScreenRender::savePng(window.get(), testing_support::renderPath("platform-photo-picker.png")));

    done->trigger();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 1; }));
    ASSERT_EQ(chosen.size(), 2);
    // Item 1 is blue and was left as number 1, then green from item 2, so the result follows the
    // badges.
    EXPECT_EQ(chosen[0].pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(chosen[1].pixelColor(1, 1), QColor(Qt::green));
}

TEST_F(PhotoPickerTest, CancellingHandsBackNothingAndTheFileDialogBringsPicturesFromElsewhere) {
    PhotoAlbumViewController* album = present({.maximumSelection = 1});
    album->navigationItem()->leftBarButtonItem()->trigger();
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->presentedViewController() == nullptr; }));
    settle();
    // Checked after the picker has gone and events have settled, so a late callback would be
    // counted.
    EXPECT_EQ(answers, 0);

    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("scan.png"));
    ASSERT_TRUE(twoColourPicture(QSize(80, 80), Qt::magenta, Qt::magenta).save(outside));
    QList<bool> asked;
    // Replaces the system file dialog and answers at once. The first call returns an empty list,
    // as a cancelled dialog does, and the second returns the picture outside the library folder.
    PhotoPickerController::setFileChooser([&](QWidget*, bool multiple, std::function<void(const QStringList&)> done) {
        asked << multiple;
        done(asked.size() == 1 ? QStringList() : QStringList{outside});
    });
    album = present({.maximumSelection = 3});
    driver->tap(cell(album, 0));   // cancelled in the dialog: the picker stays
    EXPECT_EQ(page->presentedViewController(), picker.get());
    driver->tap(cell(album, 0));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 1; }));
    // Asked twice, and both times for several files, because the maximum is 3.
    EXPECT_EQ(asked, QList<bool>({true, true}));
    ASSERT_EQ(chosen.size(), 1);
    // The picked file goes straight to the callback, without being chosen in the grid or confirmed
    // with Done.
    EXPECT_EQ(chosen.first().pixelColor(40, 40), QColor(Qt::magenta));
}

// Follows a wide picture through the editor: the starting square, the limit of a drag, and the
// pixels that come back.
TEST_F(PhotoPickerTest, AProfilePictureIsCutToTheSquareUnderTheFrame) {
    const QString wide = folder.filePath(QStringLiteral("wide.png"));
    // Its time is that of writing, newer than the pictures from SetUp, which makes it item 1.
    ASSERT_TRUE(twoColourPicture(QSize(300, 200), Qt::red, Qt::blue).save(wide));
    PhotoAlbumViewController* album = present({.maximumSelection = 1, .editsAfterChoosing = true});
    album->reloadPictures();
    driver->tap(cell(album, 1));   // the newest: the wide picture
    settle();
    auto* editor = qobject_cast<PhotoCropViewController*>(picker->topViewController());
    ASSERT_NE(editor, nullptr);
    // Choosing opens the editor on the picker's stack and must not answer yet.
    EXPECT_EQ(answers, 0);
    PhotoCropView* crop = editor->cropView();
    crop->layoutIfNeeded();
    // The middle of the picture first: a square as high as the picture.
    EXPECT_EQ(crop->cropRect(), QRect(50, 0, 200, 200));
    EXPECT_DOUBLE_EQ(crop->squareRect().width(), crop->width());
    // A drag to the right shows the left edge, and no further.
    driver->swipe(driver->centerOf(crop), driver->centerOf(crop) + QPointF(300, 0), 300, 10, 200);
    EXPECT_EQ(crop->cropRect(), QRect(0, 0, 200, 200));
    EXPECT_TRUE(ScreenRender::savePng(window.get(), testing_support::renderPath("platform-photo-crop.png")));

    editor->navigationItem()->rightBarButtonItem()->trigger();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 1; }));
    ASSERT_EQ(chosen.size(), 1);
    // The result keeps the picture's own resolution instead of the size shown on screen.
    EXPECT_EQ(chosen.first().size(), QSize(200, 200));
    EXPECT_EQ(chosen.first().pixelColor(10, 100), QColor(Qt::red));
    // The cut runs from 0 to 199 and the colours meet at 150, so red at 10 and blue at 190 confirm
    // both where it starts and how far it reaches.
    EXPECT_EQ(chosen.first().pixelColor(190, 100), QColor(Qt::blue));
}

TEST_F(PhotoPickerTest, AnEmptyLibrarySaysWhereItLookedAndStillOffersTheFileDialog) {
    QTemporaryDir empty;
    PhotoLibrary::setFolder(empty.path());
    PhotoAlbumViewController* album = present({.maximumSelection = 1});
    // Only the browse tile is left, which keeps the file dialog within reach.
    EXPECT_EQ(album->collectionView()->numberOfItems(0), 1);
    EXPECT_FALSE(album->emptyLabel()->isHidden());
    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    EXPECT_TRUE(album->emptyLabel()->text().contains(QDir::toNativeSeparators(empty.path())));
}

} // namespace
