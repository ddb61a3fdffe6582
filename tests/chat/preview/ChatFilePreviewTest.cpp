/*
 * Checks the chat's file cards and the screens they lead to: which viewer an extension gets, how
 * cards lay out their names and sizes, and how pictures, texts, sounds and other files are shown.
 * Card tests build the widget directly and feed it a message model, while screen tests write a
 * file into the chat's folder, push the preview and tap its buttons through a driver. Two
 * process-wide objects link the steps: the record manager, which owns the current sound, and the
 * external apps registry, which records what was handed over. Both are reset after each fixture
 * test, and the registry has to be simulated before a tap that opens a file.
 */
#include "chat/screens/cells/ChatVoicePlayback.h"
#include "chat/screens/cells/OVRINChatFileButtonzqv.h"
#include "chat/screens/cells/OVRINChatShareButtonzqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "chat/screens/preview/OVRINChatAudioViewzqv.h"
#include "chat/screens/preview/OVRINChatFileScanViewControllerzqv.h"
#include "platform/core/ExternalApps.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/WavFile.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// Fixture that writes files where received ones are stored, previews them and resets the shared
// sound and external app state.
class ChatFilePreview : public chattest::ChatScreenSuite {
protected:
    // The simulation is cleared here and not in the test that turns it on, so it also ends when an
    // assertion leaves that test early.
    void TearDown() override {
        OVRINRecordManagerzqv::shareManager().ovrin_stopPlayRecorder();
        OVRINRecordManagerzqv::shareManager().setPlayDelegate(nullptr);
        platform::ExternalApps::shared().clearSimulation();
        chattest::ChatScreenSuite::TearDown();
    }
    // A received file of the chat's "File" folder.
    static QString receivedFile(const QString& name, const QByteArray& bytes) {
        // Content is written as given and need not fit the extension, since the viewer is chosen
        // by the extension alone.
        const QString path = QDir(OVRINFileToolzqv::fileMainPath()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QString toneFile(const QString& name, double seconds) {
        const QString path = QDir(OVRINFileToolzqv::fileMainPath()).filePath(name);
        // The samples are made for 8000 and written with the default PCM format. The two have to
        // agree for the file to last the requested seconds, so change them together.
        EXPECT_TRUE(platform::WavFile::write(path, platform::PcmFormat{}, chattest::toneSamples(8000, seconds)));
        return path;
    }
    std::shared_ptr<OVRINChatFileScanViewControllerzqv> preview(const QString& path, const QString& orgName) {
        auto screen = std::make_shared<OVRINChatFileScanViewControllerzqv>(path, orgName);
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
};

} // namespace

// The viewer goes by the extension exactly as written; capitals and unknown kinds go to
// another app.
TEST(ChatFilePreviewKinds, TheViewerFollowsTheExtension) {
    using Viewer = OVRINChatFileScanViewControllerzqv::Viewer;
    // The last pair covers a file without an extension: an empty string gives Other and not an
    // error.
    const QList<QPair<QString, Viewer>> cases{
        {"html", Viewer::Text},  {"htm", Viewer::Text},   {"txt", Viewer::Text},    {"png", Viewer::Image},
        {"jpeg", Viewer::Image}, {"svg", Viewer::Image},  {"wav", Viewer::Audio},   {"amr", Viewer::Audio},
        {"mp3", Viewer::Audio},  {"pdf", Viewer::Document}, {"docx", Viewer::Document}, {"PDF", Viewer::Other},
        {"HTML", Viewer::Other}, {"zip", Viewer::Other},  {"", Viewer::Other}};
    for (const auto& c : cases)
        EXPECT_EQ(OVRINChatFileScanViewControllerzqv::viewerFor(c.first), c.second) << c.first.toStdString();
}

// The file card's size: thousands of bytes up to 1000 of them, then megabytes of 1024 x 1000
// bytes; a link that is not JSON gives no name and 0.0KB.
TEST(ChatFileCard, SizesNameAndAFaultyLink) {
    // The unit changes just above 1000000 bytes. 1000000 / 1000 gives 1000.0KB, while one byte
    // more is divided by 1024000 and gives 0.977, shown as 1.0MB. 999999 is 999.999 thousand and
    // rounds up to the same text as the limit itself.
    const QList<QPair<qint64, QString>> sizes{{999999, "1000.0KB"}, {1000000, "1000.0KB"}, {1000001, "1.0MB"},
                                              {2048000, "2.0MB"},   {0, "0.0KB"},          {1500, "1.5KB"}};
    for (const auto& c : sizes)
        EXPECT_EQ(OVRINChatFileButtonzqv::sizeText(c.first), c.second) << c.first;

    OVRINChatFileButtonzqv card;
    // The card gets its size before the model, and the positions below are all worked out for a
    // width of 255.
    card.resize(255, 110);
    OVRINChatMessageModelzqv model;
    // The card's data travels as JSON in the message's link: "n" ends up in the name label, and
    // "s" is the size in bytes, with 2048000 / 1024000 giving 2.0MB.
    model.message.lnk = R"({"n":"statement.pdf","s":2048000,"x":4})";
    card.setMessageModel(model);
    EXPECT_EQ(card.nameLabel()->text(), "statement.pdf");
    EXPECT_EQ(card.sizeLabel()->text(), "2.0MB");
    EXPECT_EQ(card.imageV()->geometry(), QRect(15, 13, 68, 68));
    // The icon ends at 15 + 68 = 83, which leaves a gap of 10 before the name.
    EXPECT_EQ(card.nameLabel()->x(), 93);
    // The state word ends 22 points from the right edge and reaches back to the size, so
    // that the longest word of a language fits.
    EXPECT_EQ(card.identLabel()->geometry().right() + 1, 255 - 62 + 40);
    // The label ends at 255 - 62 + 40 = 233, so starting at 193 or further left makes it at least
    // 40 wide. The next check keeps that growth from running over the size text.
    EXPECT_LE(card.identLabel()->x(), 255 - 62);
    EXPECT_GE(card.identLabel()->x(), card.sizeLabel()->geometry().right());
    card.identLabel()->setText(QStringLiteral("Not downloaded"));
    EXPECT_FALSE(card.identLabel()->isTruncated());

    // The same card is used again on purpose: the name and size of the good link have to
    // disappear, as happens when a card is given another message.
    model.message.lnk = "not json";
    card.setMessageModel(model);
    EXPECT_TRUE(card.nameLabel()->text().isEmpty());
    EXPECT_EQ(card.sizeLabel()->text(), "0.0KB");
    EXPECT_FALSE(card.imageV()->image().isNull()) << "the default file-type icon";
}

// Each kind of file shows its kind's icon, by its name even when the sender gave no number;
// a name too long for two lines ends its cut with an ellipsis, within the card.
TEST(ChatFileCard, TheIconIsTheKindsAndALongNameIsCutWithAnEllipsis) {
    // Extensions are matched here without regard to case, as statement.PDF shows, although the
    // preview screen's choice of viewer does depend on it. A kind without an icon of its own, such
    // as zip, gets the general one.
    const QList<QPair<QString, QString>> kinds{{"deck.pptx", "ppt"},     {"q3.xlsx", "excerl"}, {"brief.docx", "word"},
                                               {"statement.PDF", "pdf"}, {"clip.mp4", "shipin"}, {"song.m4a", "yinpin"},
                                               {"notes.txt", "txt"},     {"page.html", "html"},  {"photo.png", "zhaopian"},
                                               {"archive.zip", "iconfont-wenjian"}};
    for (const auto& [name, icon] : kinds) {
        // A new card for each name, so an icon left from the previous round cannot satisfy the
        // check.
        OVRINChatFileButtonzqv card;
        card.resize(255, 110);
        OVRINChatMessageModelzqv model;
        model.message.lnk = QStringLiteral(R"({"n":"%1","s":2048})").arg(name);
        card.setMessageModel(model);
        EXPECT_TRUE(card.imageV()->image() == platform::Images::named(icon)) << name.toStdString();
    }
    OVRINChatFileButtonzqv card;
    card.resize(255, 110);
    OVRINChatMessageModelzqv model;
    model.message.lnk =
        R"({"n":"Quarterly_results_presentation_for_the_board_of_directors_final_version_2.pptx","s":2048,"x":7})";
    card.setMessageModel(model);
    platform::Label* name = card.nameLabel();
    EXPECT_TRUE(name->isTruncated());
    EXPECT_LE(name->geometry().right(), card.width() - 1) << "the name stays inside the card";
    // With the name starting at 93, a width of 150 ends at 243 and stays inside the 255 of the
    // card.
    EXPECT_LE(name->width(), 150);
    EXPECT_LE(name->geometry().bottom(), card.sizeLabel()->y()) << "two whole lines above the size";
}

// A card of the user's own message keeps 12 points at its sides, a received one 15; a card
// whose data is not JSON has no summary and no source.
TEST_F(ChatFilePreview, ShareCardMarginsAndAFaultyCard) {
    // Each round covers two things at once: the own card has valid data and the received card has
    // broken data.
    for (const bool own : {true, false}) {
        OVRINChatShareButtonzqv card;
        card.resize(240, 125);
        OVRINChatMessageModelzqv model;
        model.isSender = own;
        model.message.content = "Title";
        model.message.fileKey = own ? QString("{\"summary\":\"s\",\"source\":\"src\"}") : QString("broken");
        model.mediaPath = sandbox().frontDomain() + "/assets/banner/share-card.png";
        card.setMessageModel(model);
        // The labels are read only after the title has appeared, because the card may fill in
        // after setMessageModel returns.
        ASSERT_TRUE(spinUntil([&] { return !card.nameLabel()->text().isEmpty(); }, 10000));
        const int margin = own ? 12 : 15;
        EXPECT_EQ(card.nameLabel()->x(), margin);
        EXPECT_EQ(card.imageV()->x(), margin);
        // The line spans the card between its margins: 240 - 24 = 216 on an own card and 240 - 30
        // = 210 on a received one.
        EXPECT_EQ(card.lineView()->width(), 240 - 2 * margin);
        EXPECT_EQ(card.descLabel()->text(), own ? "s" : "");
        // The word before the source stays even when the source is empty, trailing space included.
        EXPECT_EQ(card.fromLabel()->text(), own ? "From src" : "From ");
    }
}

// Pictures show as a 300-point square in the middle; other files on the open-elsewhere page,
// which names the file as stored and hands it to another app; the title is the name as sent.
TEST_F(ChatFilePreview, PicturesAndOtherFiles) {
    // A picture 4.5 times as wide as it is high, so a view that took its shape from the picture
    // would not come out as a square.
    QImage wide(900, 200, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    const QString picture = QDir(OVRINFileToolzqv::fileMainPath()).filePath("wide_chart.png");
    ASSERT_TRUE(wide.save(picture));
    auto image = preview(picture, "chart.png");
    ASSERT_NE(image->imageView(), nullptr);
    EXPECT_EQ(image->imageView()->size(), QSize(300, 300));
    // The centre is converted to the screen's coordinates, since the picture's own position is
    // relative to its parent.
    const QPoint centre = image->imageView()->mapTo(image->view(), image->imageView()->rect().center());
    EXPECT_NEAR(centre.x(), image->view()->width() / 2, 2);
    EXPECT_FALSE(image->imageView()->image().isNull());
    EXPECT_EQ(image->title(), "chart.png");
    render("chat_file_preview_picture.png");
    nav->popViewController(false);
    settle();

    // Has to come before the tap, so that opening the file is recorded in openedURLs and can be
    // compared below.
    platform::ExternalApps::shared().simulate({"file"});
    const QString archive = receivedFile("digest_statements.zip", "PK\x05\x06");
    auto other = preview(archive, "statements.zip");
    EXPECT_EQ(other->viewer(), OVRINChatFileScanViewControllerzqv::Viewer::Other);
    EXPECT_EQ(other->title(), "statements.zip");
    EXPECT_EQ(other->otherNameLabel()->text(), "statements.zip") << "the name it was sent by, not the stored copy's";
    EXPECT_EQ(other->otherTipLabel()->text(), "This file can't be previewed here. Open it in another app.");
    EXPECT_EQ(other->otherOpenButton()->currentTitle(), "Open in another app");
    EXPECT_LE(other->otherTipLabel()->width(), 200) << "the tip wraps within its width";
    EXPECT_FALSE(other->otherTipLabel()->isTruncated());
    render("chat_file_preview_other.png");
    platform::ScreenDriver driver(window.get());
    driver.tap(other->otherOpenButton());
    // The other app gets the stored file's path, although the page shows the sent name. Comparing
    // the whole list also proves that one tap opens it once.
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs(), QList<QUrl>({QUrl::fromLocalFile(archive)}));
    nav->popViewController(false);
    settle();

    // A name too long for the page is cut in the middle with an ellipsis, within the page.
    auto named = preview(receivedFile("3f9a0c1d2e4b5a6978c0d1e2f3a4b5c6_0a1b2c3d4e5f6a7b.zip", "PK\x05\x06"),
                         "Quarterly_statements_for_the_whole_of_the_financial_year_with_every_appendix_and_the_auditors_"
                         "letters_and_the_notes_to_the_accounts_as_filed_with_the_regulator_in_the_spring.zip");
    platform::Label* name = named->otherNameLabel();
    EXPECT_TRUE(name->isTruncated());
    EXPECT_GE(name->x(), 0);
    // QRect's right edge is the last pixel inside, so width - 1 is the largest value that still
    // fits.
    EXPECT_LE(name->geometry().right(), named->view()->width() - 1) << "the name runs off the page";
    render("chat_file_preview_other_long_name.png");
}

// A sound file plays in the audio view: three taps play, pause and resume the same playback;
// it stops a voice message playing in the conversation; the end puts the start icon back.
TEST_F(ChatFilePreview, TheAudioViewPlaysPausesAndResumesOneSound) {
    signInChatUser();
    const QString path = toneFile("memo.wav", 1.5);
    auto screen = preview(path, "memo.wav");
    OVRINChatAudioViewzqv* audio = screen->audioView();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->nameLabel()->text(), "memo.wav");
    // A length of 1.5 seconds is cut to 1 and not rounded to 2.
    EXPECT_EQ(audio->endTimeLabel()->text(), "00:01") << "whole seconds";
    render("chat_file_preview_audio.png");

    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    // The two icons are the visible state of the button: the start icon while nothing plays and
    // the pause icon during playback.
    const qint64 startIcon = platform::Images::named("iconfont-kaishianniu").cacheKey();
    const qint64 pauseIcon = platform::Images::named("iconfont-zhanting").cacheKey();
    platform::ScreenDriver driver(window.get());
    driver.tap(audio->playBtn());
    ASSERT_NE(manager.player(), nullptr);
    // A borrowed pointer, kept to tell whether later taps use the same playback. The manager drops
    // its player when the sound ends, so it must not be used after the wait for the end.
    platform::AudioPlayer* player = manager.player();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(audio->playBtn()->currentBackgroundImage().cacheKey(), pauseIcon);
    EXPECT_TRUE(audio->isTimerRunning());
    // Progress moves before the first full second is over, which is why the label is expected to
    // read 00:00 right after this wait.
    ASSERT_TRUE(spinUntil([&] { return audio->progressV()->progress() > 0; }, 5000));
    EXPECT_EQ(audio->playedTimeLabel()->text(), "00:00");
    ASSERT_TRUE(spinUntil([&] { return audio->playedTimeLabel()->text() == "00:01"; }, 5000)) << "the time played shows";

    driver.tap(audio->playBtn());
    // A paused sound keeps its player, so a player that is not null means a sound is loaded, not
    // that it is heard.
    EXPECT_EQ(manager.player(), player);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(audio->isTimerRunning());
    EXPECT_EQ(audio->playBtn()->currentBackgroundImage().cacheKey(), startIcon);
    // The position at the pause. After the next tap the time must not be lower, which a restart
    // from the beginning would fail.
    const double pausedAt = player->currentTime();

    driver.tap(audio->playBtn());
    EXPECT_EQ(manager.player(), player) << "resumed, not started again";
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GE(player->currentTime(), pausedAt);
    ASSERT_TRUE(spinUntil([&] { return manager.player() == nullptr; }, 10000)) << "played to its end";
    EXPECT_EQ(audio->playBtn()->currentBackgroundImage().cacheKey(), startIcon);
    EXPECT_FALSE(audio->isTimerRunning());
    // At the end the manager also lets go of its delegate, so it holds no link to a view that may
    // close later.
    EXPECT_EQ(manager.playDelegateObject(), nullptr);
}

// One sound at a time: the audio view's playback ends a voice message's, and that message's
// row is told it stopped.
TEST_F(ChatFilePreview, TheAudioViewStopsAVoiceMessagePlaying) {
    signInChatUser();
    auto conversation = openChat(privateChatWith(newPeer()));
    const QString wav = OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("1700000200"));
    ASSERT_TRUE(platform::WavFile::write(wav, platform::PcmFormat{}, chattest::toneSamples(8000, 4)));
    // The compressed copy goes next to the recording under the same base name, and this is the
    // file that is sent.
    const QString amr = QFileInfo(wav).path() + "/1700000200.amr";
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    conversation->ovrin_sendAuidoMessage(amr);
    QString fileUrl;
    // Waits for a voice row that has an id as well as a file URL. A row still without an id is
    // passed over, so playback below uses the message's final address.
    ASSERT_TRUE(spinUntil([&] {
        for (const auto& row : conversation->dataSource())
            if (row.fileType == TypeVoice && !row.id.isEmpty())
                fileUrl = row.fileUrl;
        return !fileUrl.isEmpty();
    }, 15000));

    // Playback takes a QObject as the row and a callback that writes to rowStopped by reference.
    // Both are declared before the call and live to the end of the test body, so they outlast the
    // playback.
    QObject row;
    bool rowStopped = false;
    ChatVoicePlayback::shared().play("voice-key", fileUrl, &row, [] {}, [&rowStopped] { rowStopped = true; });
    // The voice has to be playing before the preview opens, otherwise the later checks could pass
    // without anything having been stopped. Its four seconds leave time for the screen to open and
    // be tapped.
    ASSERT_TRUE(spinUntil([&] { return ChatVoicePlayback::shared().isPlaying("voice-key"); }, 10000));
    auto screen = preview(toneFile("memo.wav", 1.5), "memo.wav");
    platform::ScreenDriver driver(window.get());
    driver.tap(screen->audioView()->playBtn());
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    ASSERT_NE(manager.player(), nullptr);
    // Checks which sound the manager holds, since a player that is not null could still be the
    // voice message's.
    EXPECT_TRUE(manager.player()->path().endsWith("memo.wav"));
    EXPECT_FALSE(ChatVoicePlayback::shared().isPlaying("voice-key"));
    EXPECT_TRUE(rowStopped) << "the row that played is told";
}

// A long text file shows its start only, cut between characters, and a short one whole.
TEST_F(ChatFilePreview, ALongTextShowsItsStartOnly) {
    // The single "a" puts each two-byte "é" at an odd offset. A cut after 65536 bytes would
    // therefore take only the first byte of the character at 65535, which is the case the test
    // needs.
    const QByteArray longText = "a" + QByteArray("é").repeated(2 * 1024 * 1024); // 4 MB, the cut falls inside a character
    auto screen = preview(receivedFile("long_log.txt", longText), "log.txt");
    ASSERT_EQ(screen->viewer(), OVRINChatFileScanViewControllerzqv::Viewer::Text);
    ASSERT_NE(screen->textLabel(), nullptr);
    const QString shown = screen->textLabel()->text();
    // The extra 8 bytes leave room for the closing ellipsis, which takes 3 bytes in UTF-8.
    EXPECT_LE(shown.toUtf8().size(), 64 * 1024 + 8);
    // Guards against cutting far too early: 64 KB of this text is about 32768 characters, as
    // nearly all of them take two bytes.
    EXPECT_GT(shown.size(), 30000);
    EXPECT_TRUE(shown.startsWith("aé"));
    EXPECT_TRUE(shown.endsWith("…"));
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << "no broken character at the cut";
    render("chat_file_preview_long_text.png");
    nav->popViewController(false);
    settle();

    auto small = preview(receivedFile("note.txt", "Entry at 1.0850\nStop at 1.0800\n"), "note.txt");
    // The exact match also shows that a short text gets no ellipsis and keeps its last line break.
    EXPECT_EQ(small->textLabel()->text(), "Entry at 1.0850\nStop at 1.0800\n");
}
