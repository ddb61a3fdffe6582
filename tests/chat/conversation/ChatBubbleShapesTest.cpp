/*
 * Opens real conversations against the local back end and inspects the pixels of what is drawn.
 * One test checks that text stays on its bubble at both extremes of length; the other follows a
 * received picture from its bubble into the full-screen viewer and back. In both, the peer's
 * message is sent first, the chat id in the answer opens the screen, and each check waits until
 * the rows or the picture have arrived.
 */
#include "chat/screens/browser/OVRINChatPhotoBrowserHeaderzqv.h"
#include "chat/screens/browser/OVRINChatPhotoBrowserViewControllerzqv.h"
#include "chat/screens/cells/OVRINICChatMessageImageCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

class ChatBubbleShapes : public chattest::ChatScreenSuite {
protected:
    // Brings the message's row to the top of the table before asking for its cell. Null when no
    // row has that text or the cell is of another class, so callers check the result before using
    // it.
    OVRINICChatMessageTextCellzqv* textCell(OVRINChatViewControllerzqv& screen, const QString& text) {
        const int row = rowOf(screen, text);
        if (row < 0)
            return nullptr;
        screen.tableView()->scrollToRow(platform::IndexPath{0, row}, platform::TableView::ScrollPosition::Top, false);
        settle();
        return qobject_cast<OVRINICChatMessageTextCellzqv*>(screen.tableView()->cellForRow(platform::IndexPath{0, row}));
    }
};

// Whether the bubble picture is drawn (opaque) at the point of the bubble view.
bool bubbleCovers(platform::ImageView* bubble, const QPoint& at) {
    const QImage image = bubble->image();
    // The picture may have another size than the view that shows it, so the point is scaled first:
    // in a picture 400 wide shown 200 wide, x 50 reads pixel 100. The picture must not be null and
    // the point must lie within the view.
    const double sx = double(image.width()) / bubble->width();
    const double sy = double(image.height()) / bubble->height();
    return qAlpha(image.pixel(int(at.x() * sx), int(at.y() * sy))) > 200;
}

} // namespace

// A 2,000-character message: its bubble keeps its small rounded corners, so every corner of
// the text lies on the bubble, as in a one-line message.
TEST_F(ChatBubbleShapes, ALongMessagesCornersStayInsideItsBubble) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    QString longText;
    while (longText.size() < 2000)
        longText += QStringLiteral("Gold broke through resistance at 2040 and held. ");
    // The loop ends past 2000 characters in general, so the text is cut to length before it is
    // sent; rowOf later compares the whole content.
    longText.truncate(2000);
    const QString shortText = QStringLiteral("ok");
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "TEXT"}, {"content", shortText}});
    const QJsonObject sent = peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "TEXT"}, {"content", longText}});
    auto screen = openChat(serverChat(qint64(sent.value("chatId").toDouble())));
    ASSERT_TRUE(spinUntil([&] { return rowOf(*screen, longText) >= 0 && rowOf(*screen, shortText) >= 0; }, 10000));
    for (const QString& text : {longText, shortText}) {
        // The length tells the two rounds apart in a failure without printing 2000 characters.
        SCOPED_TRACE(text.size());
        OVRINICChatMessageTextCellzqv* cell = textCell(*screen, text);
        ASSERT_NE(cell, nullptr);
        platform::ImageView* bubble = cell->bubbleView();
        ASSERT_FALSE(bubble->image().isNull());
        // Moves the label's rectangle into the bubble's coordinates, which works because both
        // positions are taken from the same parent: a label at x 70 in a bubble at x 60 starts at
        // 10.
        const QRect label = cell->chatLabel()->geometry().translated(-bubble->pos());
        EXPECT_GT(label.height(), 0);
        // The right and bottom of a QRect are its last pixels inside, so all four points belong to
        // the label.
        for (const QPoint& corner : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()})
            EXPECT_TRUE(bubbleCovers(bubble, corner)) << corner.x() << "," << corner.y() << " of " << bubble->width()
                                                      << "x" << bubble->height();
        // Without this the corner check could pass on a bubble that never grew tall, such as one
        // holding clipped text.
        if (text == longText)
            EXPECT_GT(bubble->height(), 600) << "a tall bubble";
    }
    render("chat_long_bubble.png");
}

// A received picture: its bubble points to the sender's (left) side. Opened, the viewer over
// the conversation shows one header (the conversation's bar does not show through), and the
// back key closes it, leaving the conversation where it was.
TEST_F(ChatBubbleShapes, AReceivedPicturePointsLeftAndItsViewerHasOneHeaderAndClosesOnBack) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const QJsonObject sent = peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "IMAGE"}, {"content", "[图片]"},
                                              {"fileUrl", sandbox().frontDomain() + "/assets/banner/gold-card.png"},
                                              {"imageWidth", 240}, {"imageHeight", 160}});
    auto screen = openChat(serverChat(qint64(sent.value("chatId").toDouble())));
    int row = -1;
    ASSERT_TRUE(spinUntil([&] {
        const auto& rows = screen->dataSource();
        // The row is found by its type and looked up again on each try, since rows may still be
        // arriving.
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].fileType == TypePic)
                row = i;
        return row >= 0;
    }, 10000));
    screen->tableView()->scrollToRow(platform::IndexPath{0, row}, platform::TableView::ScrollPosition::Middle, false);
    settle();
    auto* cell = qobject_cast<OVRINICChatMessageImageCellzqv*>(screen->tableView()->cellForRow(platform::IndexPath{0, row}));
    ASSERT_NE(cell, nullptr);
    // The picture loads after the cell exists; the pixels can be read only once the button has it.
    ASSERT_TRUE(spinUntil([&] { return !cell->imageBtn()->currentBackgroundImage().isNull(); }, 10000));
    const QImage bubble = cell->imageBtn()->currentBackgroundImage().convertToFormat(QImage::Format_ARGB32);
    int left = 0;
    int right = 0;
    for (int y = 0; y < bubble.height(); ++y) {
        // Counts the opaque pixels in the second column from each side. An arrow's tip fills only
        // a few rows of its column, while a straight edge fills nearly all of them.
        left += qAlpha(bubble.pixel(1, y)) > 128;
        right += qAlpha(bubble.pixel(bubble.width() - 2, y)) > 128;
    }
    EXPECT_LT(left, right) << "the arrow's tip on the left, the straight edge on the right";
    const QString title = screen->title();

    cell->imageBtnClick();
    ASSERT_TRUE(spinUntil([&] { return screen->presentedViewController() != nullptr; }, 10000));
    settle();
    auto* browser = dynamic_cast<OVRINChatPhotoBrowserViewControllerzqv*>(screen->presentedViewController());
    ASSERT_NE(browser, nullptr);
    // The middle of the header row past the sender's name, where the conversation's title
    // sits beneath: only the viewer's own band is drawn there.
    const QImage shown = platform::ScreenRender::render(window.get(), 1);
    const QRect header = browser->header()->geometry();
    platform::Label* name = browser->header()->nicknameLabel();
    // Measured from the text, not from the label's width, because a label can be wider than the
    // name it shows.
    const int nameRight = name->mapTo(window.get(), QPoint(0, 0)).x() + QFontMetrics(name->font()).horizontalAdvance(name->text());
    // If the name reached this far, the loop below would visit no pixel and its zero count would
    // prove nothing.
    ASSERT_LT(nameRight + 4, shown.width() * 3 / 5) << "the name leaves room to look at";
    int dark = 0;
    for (int y = header.top(); y <= header.bottom(); ++y)
        for (int x = std::max(shown.width() * 2 / 5, nameRight + 4); x < shown.width() * 3 / 5; ++x)
            dark += qGray(shown.pixel(x, y)) < 200;
    EXPECT_EQ(dark, 0) << "no second header under the viewer's";
    render("chat_photo_viewer_over_chat.png");

    QKeyEvent back(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the window, not to the viewer, so the window has to pass it to the presented
    // screen.
    QCoreApplication::sendEvent(window.get(), &back);
    ASSERT_TRUE(spinUntil([&] { return screen->presentedViewController() == nullptr; }, 5000)) << "Back closes it";
    // One key press must close one layer only: the viewer goes, and the conversation is not popped
    // along with it.
    EXPECT_EQ(nav->topViewController(), screen.get()) << "the conversation stays";
    EXPECT_EQ(screen->title(), title);
}
