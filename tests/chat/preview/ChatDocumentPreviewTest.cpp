/*
 * Drives the preview screen with real files that are made on the spot and checks what a user would
 * see and hear. Each fixture test puts a file into the chat's file folder, pushes the screen for
 * it, lets the interface settle and then reads the screen's state, its rendered pages or the
 * shared record manager's player. PDF pages are ready once the push has settled, while office
 * files are converted in the background and have to be waited for. Sound goes through one shared
 * manager, so its player is the common state between the audio view, the checks and the cleanup.
 */
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/screens/preview/OVRINChatAudioViewzqv.h"
#include "chat/screens/preview/OVRINChatFileScanViewControllerzqv.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/document/OfficeConverter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/support/MadeFiles.h"
#include "ui/state/UIView+PageLoad.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

using testing_support::spinUntil;
using Viewer = OVRINChatFileScanViewControllerzqv::Viewer;

namespace {

// How many pixels of the picture are near the colour, and how many are dark (text).
int pixelsNear(const QImage& picture, const QColor& colour) {
    // One fixed format without alpha, so the comparison below deals with red, green and blue only,
    // whatever format the page picture came in.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts when each channel differs by less than 40. For the red (220, 30, 30)
            // that means red from 181 up and green and blue up to 69, so white paper, black text
            // and the blue block all stay out of the count.
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}
// Matches pixels whose three channels are all between 0 and 59. The coloured blocks do not count
// as text, because each has a channel at 220.
int darkPixels(const QImage& picture) { return pixelsNear(picture, QColor(20, 20, 20)); }

// Fixture for previews of files in the chat's file folder. It adds helpers that write a file, push
// the screen and read a page, and it leaves the shared sound manager idle after each test.
class ChatDocumentPreview : public chattest::ChatScreenSuite {
protected:
    // The record manager is shared by the whole process and outlives the test's screens. Playback
    // is stopped and the delegate dropped before the base class takes its part down, so that no
    // sound or callback reaches into the next test.
    void TearDown() override {
        OVRINRecordManagerzqv::shareManager().ovrin_stopPlayRecorder();
        OVRINRecordManagerzqv::shareManager().setPlayDelegate(nullptr);
        chattest::ChatScreenSuite::TearDown();
    }
    static QString chatFile(const QString& name) { return QDir(OVRINFileToolzqv::fileMainPath()).filePath(name); }
    static QString textFile(const QString& name, const QByteArray& text) {
        // The file is closed when this function returns, so its content is on disk before a caller
        // opens the path. The check is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        QFile file(chatFile(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    std::shared_ptr<OVRINChatFileScanViewControllerzqv> preview(const QString& path, const QString& orgName) {
        // The path says which stored file is read, and orgName is the name the sender gave it.
        // Tests pass different values for the two, so a label that shows the wrong one is noticed.
        auto screen = std::make_shared<OVRINChatFileScanViewControllerzqv>(path, orgName);
        nav->pushViewController(screen, false);
        settle();
        // The caller shares ownership, so the screen can still be inspected after it has been
        // popped.
        return screen;
    }
    // The picture of a page as the screen shows it.
    static QImage shownPage(OVRINChatFileScanViewControllerzqv& screen, int page) {
        // The index has to be in range, so callers assert the number of pages first.
        return screen.documentPages().at(page)->image();
    }
};

// A two-page statement: a heading and a red block on the first page, a blue block on the
// second.
void writeStatement(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one drawing unit is one point, so the coordinates below are in points on
    // an A4 page of about 595 x 842. It is set before the painter starts on the writer.
    writer.setResolution(72);
    // Declared after the writer, so it is destroyed first: painting ends while the writer still
    // exists, and the PDF is complete when the function returns.
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Noto Sans"), 28));
    painter.drawText(QPointF(60, 80), QStringLiteral("Statement December"));
    painter.fillRect(QRectF(60, 140, 300, 160), QColor(220, 30, 30));
    writer.newPage();
    painter.fillRect(QRectF(60, 500, 300, 160), QColor(30, 60, 220));
}

} // namespace

// The viewer goes by the extension as written: PDF and office documents are previewed as
// their pages.
TEST(ChatDocumentPreviewKinds, DocumentsGetTheDocumentViewer) {
    for (const char* ext : {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx"})
        EXPECT_EQ(OVRINChatFileScanViewControllerzqv::viewerFor(QString::fromLatin1(ext)), Viewer::Document) << ext;
    // Case matters here: "pdf" has a document viewer and "PDF" does not. Office formats outside
    // the list above are treated like any other unknown kind.
    for (const char* ext : {"PDF", "Docx", "odt", "rtf"})
        EXPECT_EQ(OVRINChatFileScanViewControllerzqv::viewerFor(QString::fromLatin1(ext)), Viewer::Other) << ext;
}

// A PDF file shows each of its pages, in order, as wide as the screen less its margins and
// in the page's proportions; the pages scroll. A file named .pdf that no reader opens gets
// the page that hands it to another app.
TEST_F(ChatDocumentPreview, APdfShowsItsPagesInOrder) {
    // Stored under another name than the one passed as sent, which lets the title check below tell
    // the two apart.
    const QString path = chatFile("statement_2026.pdf");
    writeStatement(path);
    auto screen = preview(path, "statement.pdf");
    ASSERT_EQ(screen->viewer(), Viewer::Document);
    // Checked without a further wait: a PDF needs no conversion, so its pages are there once the
    // push has settled.
    EXPECT_TRUE(screen->isDocumentSettled());
    ASSERT_EQ(screen->documentPages().size(), 2);
    EXPECT_EQ(screen->title(), "statement.pdf");
    const QImage first = shownPage(*screen, 0);
    const QImage second = shownPage(*screen, 1);
    // The block covers 300 x 160 = 48000 square points. More than 10000 matching pixels therefore
    // needs a page drawn at about 0.46 of its point size or larger, roughly 272 pixels wide, so
    // the check does not depend on the exact screen width.
    EXPECT_GT(pixelsNear(first, QColor(220, 30, 30)), 10000) << "the red block on the first page";
    // No blue at all on the first page shows that the pages are neither swapped nor drawn into one
    // picture.
    EXPECT_EQ(pixelsNear(first, QColor(30, 60, 220)), 0);
    EXPECT_GT(pixelsNear(second, QColor(30, 60, 220)), 10000) << "the blue block on the second page";
    EXPECT_GT(darkPixels(first), 300) << "the heading's text";
    platform::ImageView* page = screen->documentPages().at(0);
    // A4 gives 842 / 595, about 1.415. The tolerance leaves room for rounding the height to whole
    // pixels.
    EXPECT_NEAR(double(page->height()) / page->width(), 842.0 / 595.0, 0.02);
    EXPECT_NEAR(page->width(), screen->documentScrollView()->width() - 20, 1);
    EXPECT_GT(screen->documentPages().at(1)->y(), page->geometry().bottom());
    // Content taller than the visible area is what makes the second page reachable by scrolling.
    EXPECT_GT(screen->documentScrollView()->contentSize().height(), screen->documentScrollView()->height());
    render("chat_file_preview_pdf.png");
    nav->popViewController(false);
    settle();

    // The bytes have a PDF header and an end marker but no objects between them. The extension
    // picks the document viewer, and only the attempt to open the file shows that there are no
    // pages, so viewer() has to report the fallback and not just the extension's kind.
    auto broken = preview(textFile("broken_statement.pdf", "%PDF-1.4\n%%EOF\n"), "broken.pdf");
    EXPECT_EQ(broken->viewer(), Viewer::Other);
    EXPECT_TRUE(broken->documentPages().isEmpty());
    ASSERT_NE(broken->otherOpenButton(), nullptr);
    EXPECT_EQ(broken->otherNameLabel()->text(), "broken.pdf") << "the name it was sent by";
}

// A Word document and an Excel workbook are turned into PDF under the loading overlay, then
// shown as their pages, with their text; the received file stays as it was.
TEST_F(ChatDocumentPreview, WordExcelAndPowerPointFilesShowTheirPages) {
    // The skip leaves the test at once, so nothing below runs on a machine without the converter.
    if (!platform::OfficeConverter::isAvailable())
        GTEST_SKIP() << "LibreOffice's headless converter (soffice) is not installed: office previews are not tested";
    // Filled by the helper and printed when it returns an empty path, so a failed sample says why
    // and is not mistaken for a failed preview.
    QString why;
    const QString docx = testing_support::madeOfficeFile(
        textFile("quarterly_report.txt", "Quarterly report\n\nGold closed the quarter higher.\nEURUSD 1.0850 to 1.0920.\n"
                                         "Margin level 412 percent.\n"),
        "docx", &why);
    ASSERT_FALSE(docx.isEmpty()) << why.toStdString();
    const QString xlsx = testing_support::madeOfficeFile(
        textFile("positions.csv", "Symbol,Lots,Open,Close\nXAUUSD,1.00,2031.40,2040.10\nEURUSD,2.50,1.0850,1.0920\n"
                                  "GBPUSD,0.30,1.2710,1.2695\n"),
        "xlsx", &why);
    ASSERT_FALSE(xlsx.isEmpty()) << why.toStdString();
    // A presentation of two slides, written as LibreOffice's flat presentation file and
    // turned into PowerPoint's.
    const QString pptx = testing_support::madeOfficeFile(
        textFile("quarterly_deck.fodp",
                 R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.presentation"><office:body><office:presentation>
<draw:page draw:name="Results"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="22cm" svg:height="6cm"><draw:text-box>
<text:p>Quarterly results</text:p><text:p>Gold closed the quarter higher</text:p><text:p>EURUSD 1.0850 to 1.0920</text:p>
</draw:text-box></draw:frame></draw:page>
<draw:page draw:name="Outlook"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="22cm" svg:height="4cm"><draw:text-box>
<text:p>Outlook</text:p></draw:text-box></draw:frame></draw:page>
</office:presentation></office:body></office:document>
)"),
        "pptx", &why);
    ASSERT_FALSE(pptx.isEmpty()) << why.toStdString();

    // One row per format: the stored file, the name it was sent by and the file name of the
    // rendered picture.
    const struct {
        QString path;
        QString name;
        const char* render;
    } cases[] = {{docx, "report.docx", "chat_file_preview_docx.png"},
                 {xlsx, "positions.xlsx", "chat_file_preview_xlsx.png"},
                 {pptx, "quarterly.pptx", "chat_file_preview_pptx.png"}};
    for (const auto& c : cases) {
        // Adds the sent name to each failure in this round, since the three formats share the same
        // checks.
        SCOPED_TRACE(c.name.toStdString());
        QFile original(c.path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // Taken before the screen opens the file, as the reference for the comparison at the end
        // of the round.
        const QByteArray bytes = original.readAll();
        auto screen = preview(c.path, c.name);
        ASSERT_EQ(screen->viewer(), Viewer::Document);
        // These two checks have to come before the wait: they prove that the push returns while
        // the conversion is still running and that the user sees the overlay in the meantime.
        EXPECT_FALSE(screen->isDocumentSettled()) << "the conversion runs meanwhile";
        EXPECT_NE(ovrin_attachedPageLoadView(screen->view()), nullptr) << "under the loading overlay";
        // A much longer limit than for the other waits, because an external office program has to
        // start and convert the file.
        ASSERT_TRUE(spinUntil([&] { return screen->isDocumentSettled(); }, 90000));
        settle();
        // The kind is checked again after the wait, since a document that cannot be shown changes
        // to Other, as the broken PDF above does.
        ASSERT_EQ(screen->viewer(), Viewer::Document) << "converted, not handed to another app";
        ASSERT_GE(screen->documentPages().size(), 1);
        EXPECT_EQ(ovrin_attachedPageLoadView(screen->view()), nullptr);
        const QImage page = shownPage(*screen, 0);
        // The samples are short and begin at the top of the page, so the upper third has to hold
        // their text.
        const QImage top = page.copy(0, 0, page.width(), page.height() / 3);
        EXPECT_GT(darkPixels(top), 500) << "the document's text at the top of its first page";
        // The upper bound catches a page that came out black, which would pass the check for dark
        // pixels above. On a page of 600 x 850 pixels the limit is 51000.
        EXPECT_LT(darkPixels(page), page.width() * page.height() / 10) << "text on white paper";
        render(QString::fromLatin1(c.render));
        // Opened anew so that the bytes come from the disk as the preview left them.
        QFile after(c.path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
        // Takes the screen off the stack so that the next format starts from the same place.
        nav->popViewController(false);
        settle();
    }
}

// An MP3 file plays in the chat's audio view: its duration shows, the progress moves and
// the end puts the start icon back.
TEST_F(ChatDocumentPreview, AnMp3PlaysInTheAudioView) {
    signInChatUser();
    QString why;
    // The length of 2.2 seconds is shown in whole seconds as 00:02 and leaves a full second during
    // which the played time reads 00:01.
    const QString mp3 = testing_support::madeSound(chatFile("market_close.mp3"), "mp3", 2.2, &why);
    ASSERT_FALSE(mp3.isEmpty()) << why.toStdString();
    auto screen = preview(mp3, "close.mp3");
    ASSERT_EQ(screen->viewer(), Viewer::Audio);
    OVRINChatAudioViewzqv* audio = screen->audioView();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->endTimeLabel()->text(), "00:02");
    platform::ScreenDriver driver(window.get());
    driver.tap(audio->playBtn());
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    ASSERT_NE(manager.player(), nullptr) << "the MP3 is played";
    EXPECT_EQ(manager.player()->path(), mp3);
    // The tolerance allows for an encoded file being slightly longer or shorter than the sound it
    // was made from.
    EXPECT_NEAR(manager.player()->duration(), 2.2, 0.2);
    EXPECT_TRUE(manager.player()->isPlaying());
    ASSERT_TRUE(spinUntil([&] { return audio->progressV()->progress() > 0.1; }, 5000));
    // The label reads 00:01 only while the second second plays, so it has to be polled during
    // playback and before the wait for the end.
    ASSERT_TRUE(spinUntil([&] { return audio->playedTimeLabel()->text() == "00:01"; }, 5000))
        << "the time played beside the length";
    render("chat_file_preview_mp3.png");
    // The manager gives up its player when the sound ends, so a null player is the sign of the
    // end. It is asked for again on each round because a kept pointer would not show this.
    ASSERT_TRUE(spinUntil([&] { return manager.player() == nullptr; }, 10000)) << "played to its end";
    // Copies of an image share a cache key, so equal keys mean the button carries that very icon,
    // with no need to compare pixels.
    EXPECT_EQ(audio->playBtn()->currentBackgroundImage().cacheKey(),
              platform::Images::named("iconfont-kaishianniu").cacheKey());
}

// An .m4a file is AAC sound: it plays in the audio view, named as it was sent, with its
// length and the time played.
TEST_F(ChatDocumentPreview, AnM4aPlaysInTheAudioViewUnderItsName) {
    signInChatUser();
    QString why;
    // The stored name has nothing in common with the sent one, so the name label can only pass by
    // using the sent name.
    const QString m4a =
        testing_support::madeSound(chatFile("5d41402abc4b2a76b9719d911017c592_7d793037a0760186.m4a"), "m4a", 2.2, &why);
    ASSERT_FALSE(m4a.isEmpty()) << why.toStdString();
    auto screen = preview(m4a, "interview.m4a");
    ASSERT_EQ(screen->viewer(), Viewer::Audio);
    OVRINChatAudioViewzqv* audio = screen->audioView();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->nameLabel()->text(), "interview.m4a");
    EXPECT_EQ(audio->endTimeLabel()->text(), "00:02");
    platform::ScreenDriver driver(window.get());
    driver.tap(audio->playBtn());
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    ASSERT_NE(manager.player(), nullptr) << "the AAC sound is played";
    EXPECT_TRUE(manager.player()->isPlaying());
    ASSERT_TRUE(spinUntil([&] { return audio->playedTimeLabel()->text() == "00:01"; }, 5000));
    render("chat_file_preview_m4a.png");
    ASSERT_TRUE(spinUntil([&] { return manager.player() == nullptr; }, 10000)) << "played to its end";
}
