// The picture slots of the forms: the attachments fill the slots in order up to the limit
// with the add slot after them; deleting moves the later ones forward; only the add slot
// asks where the album opens from, and not once the grid is full.

#include "ui/KitScreenFixture.h"

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"
#include "ui/list/PictureGrid.h"

#include <QImage>

namespace {

QImage pictureGridImage(int width, Qt::GlobalColor color) {
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class PictureGridSlots : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        grid = new kit::PictureGrid({.maxPictures = 3, .itemSize = QSize(100, 100), .spacing = 10});
        grid->setParent(screen->view());
        grid->setGeometry(0, 100, 320, 100);
        grid->imagesChanged = [this] { ++changes; };
        grid->pickerSender = [this]() -> QWidget* {
            ++senderAsks;
            return nullptr; // the album is not opened in these tests
        };
        grid->show();
        settle();
    }
    OVRINFeedbackImagCellzqv* slotAt(int item) {
        grid->layoutIfNeeded();
        return qobject_cast<OVRINFeedbackImagCellzqv*>(grid->cellForItem(platform::IndexPath(0, item)));
    }
    QList<OVRINFeedbackImagCellzqv::Slot> slotKinds() {
        QList<OVRINFeedbackImagCellzqv::Slot> kinds;
        for (int item = 0; item < grid->maxPictures(); ++item)
            kinds.append(slotAt(item) ? slotAt(item)->slot() : OVRINFeedbackImagCellzqv::Slot::Empty);
        return kinds;
    }

    kit::PictureGrid* grid = nullptr;
    int changes = 0;
    int senderAsks = 0;
};

using Slot = OVRINFeedbackImagCellzqv::Slot;

TEST_F(PictureGridSlots, PicturesFillTheSlotsInOrderUpToTheLimitAndDeletingMovesTheRestForward) {
    EXPECT_EQ(slotKinds(), (QList<Slot>{Slot::Add, Slot::Empty, Slot::Empty}));
    grid->setImages({QStringLiteral("http://127.0.0.1:1/on-the-server.png")});
    grid->addImages({pictureGridImage(10, Qt::red), pictureGridImage(20, Qt::blue), pictureGridImage(30, Qt::green)});
    settle();
    ASSERT_EQ(grid->images().size(), 3) << "three at most";
    EXPECT_EQ(slotKinds(), (QList<Slot>{Slot::Picture, Slot::Picture, Slot::Picture}));
    // Only the pictures picked on the device are still to upload, in their order.
    const QList<QImage> picked = grid->pickedImages();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).width(), 10);
    EXPECT_EQ(picked.at(1).width(), 20);

    // The delete button of the first slot drops the server picture; the rest move forward.
    ASSERT_TRUE(slotAt(0));
    driver->tap(slotAt(0)->deleteButton());
    settle();
    ASSERT_EQ(grid->images().size(), 2);
    EXPECT_EQ(grid->pickedImages().at(0).width(), 10);
    EXPECT_EQ(slotKinds(), (QList<Slot>{Slot::Picture, Slot::Picture, Slot::Add}));
    EXPECT_EQ(slotAt(0)->imageView()->image().width(), 10);

    grid->removeImage(7); // not a slot: nothing changes
    EXPECT_EQ(grid->images().size(), 2);
    EXPECT_EQ(changes, 4) << "every change is reported, the one that changed nothing too";
}

TEST_F(PictureGridSlots, OnlyTheAddSlotOpensTheAlbumAndNotWhenTheGridIsFull) {
    grid->addImages({pictureGridImage(10, Qt::red)});
    settle();
    driver->tap(slotAt(0)); // a picture
    driver->tap(slotAt(2)); // an empty slot beyond the add slot
    EXPECT_EQ(senderAsks, 0);
    driver->tap(slotAt(1)); // the add slot
    EXPECT_EQ(senderAsks, 1);

    grid->addImages({pictureGridImage(20, Qt::blue), pictureGridImage(30, Qt::green)});
    settle();
    for (int item = 0; item < 3; ++item)
        driver->tap(slotAt(item));
    EXPECT_EQ(senderAsks, 1) << "a full grid has no add slot";
}

} // namespace
