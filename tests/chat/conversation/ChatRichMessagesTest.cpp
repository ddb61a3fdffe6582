/*
 * Checks how a conversation shows a received video, file and shared card, and what a tap on each
 * does. Every test has another user send the three messages, opens the conversation and waits for
 * the card's row; as the card is sent last, that row is the sign that the list is complete. The
 * test then picks the cell of its own kind, compares what it shows and taps it. The video goes
 * from cover to looping bubble to full-screen player, the file from card through download to a
 * text preview, and the card's link is not followed.
 */
#include "chat/screens/cells/OVRINChatFileButtonzqv.h"
#include "chat/screens/cells/OVRINChatShareButtonzqv.h"
#include "chat/screens/cells/OVRINICChatMessageFileCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageShareCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageVideoCellzqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/screens/preview/OVRINChatFileScanViewControllerzqv.h"
#include "chat/screens/video/OVRINICAVPlayerzqv.h"
#include "chat/core/media/OVRINPyrrowPlayManagerzqv.h"
#include "platform/media/VideoPlayerView.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"
#include "platform/ui/list/ScrollView.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

class ChatRichMessages : public chattest::ChatScreenSuite {
protected:
    static QString media(const QString& path) { return sandbox().frontDomain() + path; }
    static QString json(const QJsonObject& object) {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    // The peer's video, file and card messages, in that order, in a conversation with the user.
    OVRINChatListModelzqv richChat(const ChatPeer& peer) {
        // All three messages name the same receiver and so belong to one conversation; only the
        // last answer is kept, for its chatId. The order matters to the tests, which take the
        // card's row as the sign that the other two have come.
        peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "VIDEO"}, {"content", "[视频]"},
                         {"fileUrl", media("/media/chat/video/clip-one.mp4")}, {"imageWidth", 240}, {"imageHeight", 320}});
        peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "FILE"}, {"content", "report.html"},
                         {"fileUrl", media("/media/chat/files/report.html")},
                         {"extension", QJsonObject{{"n", "report.html"}, {"s", 2048000}, {"x", 3}}}});
        const QJsonObject last = peerSends(
            peer, {{"toImUserId", ownImUserId()}, {"fileType", "SHARE"}, {"content", "Gold at a record"},
                   {"fileUrl", media("/assets/banner/gold-card.png")},
                   {"extension", QJsonObject{{"summary", "Spot gold rose 2% on the day."}, {"source", "Ovrin News"},
                                             {"url", "ovrin://qvx/app/main?tab=trade"}}}});
        return serverChat(qint64(last.value("chatId").toDouble()));
    }
    // Gives the first row of that kind, or -1 while there is none, so it serves both as the
    // condition of a wait and as the lookup after it.
    int rowOfKind(const OVRINChatViewControllerzqv& screen, const QString& kind) {
        const auto& rows = screen.dataSource();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].fileType == kind)
                return i;
        return -1;
    }
    // Looks through the whole view tree of the key window's root controller, not just the
    // conversation's own view, because the player covers the screen. With no key window or no
    // player it gives null; with several, the last one found.
    static OVRINICAVPlayerzqv* fullScreenPlayer() {
        platform::Window* key = platform::Window::keyWindow();
        if (!key || !key->rootViewController())
            return nullptr;
        const auto players = key->rootViewController()->view()->findChildren<OVRINICAVPlayerzqv*>();
        return players.isEmpty() ? nullptr : players.last();
    }
};

} // namespace

// A received video is fetched and shows its first picture; the first tap plays it silently
// in the bubble, in a loop; the next opens it full screen, where it loops with its sound
// and a tap closes it.
TEST_F(ChatRichMessages, AVideoPlaysInItsBubbleThenFullScreen) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    auto screen = openChat(richChat(peer));
    ASSERT_TRUE(spinUntil([&] { return rowOfKind(*screen, TypeShareMessage) >= 0; }, 10000));
    const int row = rowOfKind(*screen, TypeVideoMessage);
    ASSERT_GE(row, 0);
    auto* cell = cellOfRow<OVRINICChatMessageVideoCellzqv>(*screen, row);
    ASSERT_NE(cell, nullptr) << "a video row gets the video cell";
    // The file has to be fetched and a picture taken from it first, so this waits longer than the
    // rows do: 30 seconds against 10.
    ASSERT_TRUE(spinUntil([&] { return !cell->imageBtn()->currentBackgroundImage().isNull(); }, 30000))
        << "the fetched video's first picture";
    EXPECT_TRUE(OVRINFileToolzqv::fileExistsAtPath(cell->videoPath()));
    EXPECT_TRUE(OVRINFileToolzqv::isInside(cell->videoPath(), OVRINFileToolzqv::chatFolder("Video")));
    EXPECT_EQ(cell->imageBtn()->geometry(), screen->dataSource()[row].messageFrame().picViewF().toAlignedRect());
    // The longer side sets the scale: 200 / 320 = 0.625, and 240 * 0.625 = 150.
    EXPECT_EQ(cell->imageBtn()->size(), QSize(150, 200)) << "240 x 320 fitted into the 200-point box";
    EXPECT_TRUE(cell->topBtn()->isVisibleTo(cell));
    render("chat_conversation_video_file_share.png");

    // The cover's tap: the bubble loops the file's pictures without a player.
    platform::ScreenDriver driver(window.get());
    // The cache key identifies a picture without comparing its pixels. A different key later shows
    // that the bubble's frames have replaced the first picture.
    const qint64 thumbnail = cell->imageBtn()->currentBackgroundImage().cacheKey();
    driver.tap(cell->topBtn());
    EXPECT_FALSE(cell->topBtn()->isVisibleTo(cell));
    ASSERT_TRUE(spinUntil([&] { return cell->framesShown() > 3; }, 15000));
    EXPECT_NE(cell->imageBtn()->currentBackgroundImage().cacheKey(), thumbnail);
    EXPECT_TRUE(cell->isPlayingInBubble());
    EXPECT_EQ(fullScreenPlayer(), nullptr) << "no player for the bubble";
    // The state before full screen has to be known: the later check that the status bar came back
    // means something only if it was visible here.
    ASSERT_FALSE(window->isStatusBarHidden());

    // Later taps: full screen, in a loop.
    driver.tap(cell->imageBtn());
    OVRINICAVPlayerzqv* player = fullScreenPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->size(), window->rootViewController()->view()->size());
    EXPECT_TRUE(window->isStatusBarHidden()) << "the video covers the status bar";
    ASSERT_TRUE(spinUntil([&] { return player->player() && player->player()->framesShown() > 0; }, 15000));
    EXPECT_EQ(player->player()->width(), player->width());
    ASSERT_TRUE(spinUntil([&] { return player->loopCount() >= 1; }, 20000)) << "the 3-second video starts again";
    // The loop count says that the video went back to its start, not that it is running again, so
    // playing is waited for separately.
    ASSERT_TRUE(spinUntil([&] { return player->player() && player->player()->isPlaying(); }, 10000));
    render("chat_video_full_screen.png");
    // Turns null when the player is destroyed, so the wait covers its removal and not just its
    // hiding.
    QPointer<OVRINICAVPlayerzqv> closing(player);
    driver.tap(player);
    ASSERT_TRUE(spinUntil([&] { return closing.isNull(); }, 5000)) << "a tap closes the player";
    EXPECT_FALSE(window->isStatusBarHidden()) << "the status bar visible before is back";

    cell->stopVideo();
    EXPECT_TRUE(cell->topBtn()->isVisibleTo(cell));
    EXPECT_FALSE(cell->isPlayingInBubble());
}

// A received file shows its card in the app's language; the first tap fetches it and opens
// its preview, and a web page is shown as its text: its script never runs.
TEST_F(ChatRichMessages, AFileIsFetchedThenPreviewedAndAWebPageIsShownAsText) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    auto screen = openChat(richChat(peer));
    ASSERT_TRUE(spinUntil([&] { return rowOfKind(*screen, TypeShareMessage) >= 0; }, 10000));
    const int row = rowOfKind(*screen, TypeFileMessage);
    auto* cell = cellOfRow<OVRINICChatMessageFileCellzqv>(*screen, row);
    ASSERT_NE(cell, nullptr) << "a file row gets the file cell";
    OVRINChatFileButtonzqv* card = cell->fileButton();
    EXPECT_EQ(card->nameLabel()->text(), "report.html");
    // The 2048000 in the message comes out as 2.0 with one decimal: 2048000 / 1024 / 1024 is 1.95.
    EXPECT_EQ(card->sizeLabel()->text(), "2.0MB");
    EXPECT_EQ(card->identLabel()->text(), "Not downloaded");
    EXPECT_TRUE(card->imageV()->image() == platform::Images::named("html")) << "the web page's file-type icon";
    // The path is known before anything is fetched; the test reads the file from it further down,
    // once the download is over.
    EXPECT_TRUE(OVRINFileToolzqv::isInside(cell->localPath(), OVRINFileToolzqv::fileMainPath()));

    // The first tap fetches the file, saying so, and opens it once it is here.
    platform::ScreenDriver driver(window.get());
    driver.tap(card);
    // Read directly after the tap, without settle(), because the text gives way to Downloaded once
    // the fetch ends.
    EXPECT_EQ(card->identLabel()->text(), "Downloading…");
    ASSERT_TRUE(spinUntil([&] { return nav->topViewController() != screen.get(); }, 10000)) << "the first tap opens the file";
    EXPECT_EQ(card->identLabel()->text(), "Downloaded");
    EXPECT_FALSE(card->progressView()->isVisibleTo(card));
    settle();
    auto* preview = dynamic_cast<OVRINChatFileScanViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->orgName(), "report.html");
    EXPECT_EQ(preview->viewer(), OVRINChatFileScanViewControllerzqv::Viewer::Text);
    ASSERT_NE(preview->textLabel(), nullptr);
    // The label is compared with the received file itself, so any markup dropped or changed on the
    // way to the screen would show.
    QFile received(cell->localPath());
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QString shown = preview->textLabel()->text();
    EXPECT_EQ(shown, QString::fromUtf8(received.readAll())) << "the markup as it stands, nothing of it run";
    EXPECT_TRUE(shown.contains("<script>"));
    EXPECT_TRUE(shown.contains("<p id=\"out\">static text</p>")) << "the script would have replaced this";
    // The content may not be shorter than the label, or the end of the page could not be scrolled
    // to.
    EXPECT_GE(preview->textScrollView()->contentSize().height(), preview->textLabel()->height());
    EXPECT_GT(preview->textLabel()->height(), 100) << "the whole page, in lines";
    render("chat_file_preview_html.png");
}

// A shared card shows its title, picture, summary and source; a card's link that is not a
// web address opens nothing.
TEST_F(ChatRichMessages, ASharedCardShowsItsContentAndOpensOnlyWebAddresses) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    auto screen = openChat(richChat(peer));
    ASSERT_TRUE(spinUntil([&] { return rowOfKind(*screen, TypeShareMessage) >= 0; }, 10000));
    const int row = rowOfKind(*screen, TypeShareMessage);
    auto* cell = cellOfRow<OVRINICChatMessageShareCellzqv>(*screen, row);
    ASSERT_NE(cell, nullptr) << "a card row gets the share cell";
    OVRINChatShareButtonzqv* card = cell->shareButton();
    // The title is set only after the picture, so an empty one means that the card is still
    // waiting. The image check below relies on this and does not wait itself.
    ASSERT_TRUE(spinUntil([&] { return !card->nameLabel()->text().isEmpty(); }, 10000)) << "set once the picture came";
    EXPECT_EQ(card->nameLabel()->text(), "Gold at a record");
    EXPECT_EQ(card->descLabel()->text(), "Spot gold rose 2% on the day.");
    EXPECT_EQ(card->fromLabel()->text(), "From Ovrin News");
    EXPECT_FALSE(card->imageV()->image().isNull());
    EXPECT_EQ(card->sideMargin(), 15) << "a received card";
    EXPECT_EQ(card->nameLabel()->x(), 15);
    EXPECT_EQ(card->imageV()->size(), QSize(48, 50));
    render("chat_conversation_share_card.png");

    platform::ScreenDriver driver(window.get());
    // The card's url has the scheme ovrin, not http or https, so the tap is expected to open
    // nothing. settle() gives a screen that opened anyway time to reach the top of the navigation.
    driver.tap(card);
    settle();
    EXPECT_EQ(nav->topViewController(), screen.get()) << "an app link from another user opens no screen";
}
