/*
 * Checks the stateless helpers around a chat message: mapping of message kinds, time and duration
 * texts, file types and their icons, the factories for messages and frames, the large photo
 * rectangle and the removal of media files. Most tests are tables of inputs and expected answers.
 * The kind mapping and the send factory run in opposite directions, from number to name and from
 * name to number. The factory test freezes the process-wide clock and must release it again, and
 * the deletion test works on real files.
 */
#include "chat/core/layout/OVRINMessageHelperzqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/Images.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(MessageHelper, KindMappingPassesNamedKindsThrough) {
    // Only 1 to 5 are translated. A kind that is already a name, an unlisted number such as 6 and
    // the empty string come back unchanged.
    const QList<QPair<QString, QString>> cases{{"1", "TEXT"},     {"2", "AUDIO"}, {"3", "IMAGE"}, {"4", "JVWVideo"},
                                               {"5", "JVWFile"}, {"6", "6"},     {"TEXT", "TEXT"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OVRINMessageHelperzqv::ovrin_cellTypeWithMessageType(c.first), c.second) << c.first.toStdString();
}

TEST(MessageHelper, DurationTextKeepsCountingMinutes) {
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(0), "00:00");
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(45), "00:45");
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(90), "01:30");
    // There is no hours field, so an hour reads as 60 minutes.
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(3600), "60:00");
}

TEST(MessageHelper, TimeTextsDropTheMilliseconds) {
    // Rounding 59999 up to 60 seconds would move the text to the next minute, so equal texts prove
    // that the milliseconds are cut off.
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeFormatWithDate(59999), OVRINMessageHelperzqv::ovrin_timeFormatWithDate(59000));
    // QDateTime is built in local time here, so the expected texts hold in whatever time zone the
    // test runs.
    const qint64 at = QDateTime(QDate(2024, 3, 21), QTime(9, 5, 30)).toMSecsSinceEpoch();
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeFormatWithDate(at), "09:05");
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_timeFormatWithDate2(at), "24/03/21 09:05");
}

TEST(MessageHelper, FileTypesAreLookedUpExactly) {
    EXPECT_EQ(OVRINMessageHelperzqv::fileTypeDictionary().size(), 36);
    EXPECT_EQ(OVRINMessageHelperzqv::fileType(QStringLiteral("m4a")), 1) << "AAC sound in its usual box";
    EXPECT_EQ(OVRINMessageHelperzqv::fileType(QStringLiteral("jpeg")), 8);
    EXPECT_EQ(OVRINMessageHelperzqv::fileType(QStringLiteral("amr")), 1);
    // The lookup does not fold case, so callers with a name in capitals need fileTypeOfName, which
    // does.
    EXPECT_FALSE(OVRINMessageHelperzqv::fileType(QStringLiteral("PDF")));
    EXPECT_FALSE(OVRINMessageHelperzqv::fileType(QStringLiteral("txt")));
    // Numbers outside 1 to 9 fall back to one general icon, including negative ones.
    for (int type : {0, 10, -3})
        EXPECT_EQ(OVRINMessageHelperzqv::allocationImageName(type), "iconfont-wenjian");
    EXPECT_EQ(OVRINMessageHelperzqv::allocationImageName(6), "excerl");
    for (int type = 0; type <= 9; ++type)
        EXPECT_FALSE(OVRINMessageHelperzqv::allocationImage(type).isNull()) << type;
}

// A file's kind by its name, whatever the case of its extension.
TEST(MessageHelper, AFilesKindFollowsItsName) {
    // A text file gets 9 here although fileType has no entry for txt. A name without an extension,
    // or with an unlisted one such as zip, gives 0.
    const QList<QPair<QString, int>> cases{{"Q3 deck.PPTX", 7}, {"notes.txt", 9},  {"song.m4a", 1},
                                           {"report.pdf", 4},   {"sheet.xlsx", 6}, {"README", 0},
                                           {"archive.zip", 0},  {"clip.MP4", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(OVRINMessageHelperzqv::fileTypeOfName(c.first), c.second) << c.first.toStdString();
}

TEST(MessageHelper, SendFactoryNumbersKnownKindsOnly) {
    // A kind without a number, such as QUOTE, leaves the type empty rather than passing the name
    // on, while status and lnk are taken over as given.
    const QList<QPair<QString, QString>> cases{{"TEXT", "1"}, {"IMAGE", "3"},   {"AUDIO", "2"}, {"JVWVideo", "4"},
                                               {"JVWFile", "5"}, {"JVWPicText", "7"}, {"QUOTE", ""}};
    for (const auto& c : cases) {
        const OVRINMessagezqv message = OVRINMessageHelperzqv::createSendMessage(c.first, "x", "key", "1", "2", "{}", 4);
        EXPECT_EQ(message.type, c.second) << c.first.toStdString();
        EXPECT_EQ(message.status, 4);
        EXPECT_EQ(message.lnk, "{}");
    }
}

TEST(MessageHelper, LayoutFactoriesFillContentByKind) {
    // The extra 500 milliseconds show that the message date is kept in whole seconds, 1700000000.
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(1700000000500));
    // Runs the same arguments through either factory, so that a difference in content comes from
    // the factory alone. They part ways on JVWFile: the plain one keeps the given text and the
    // time one writes a placeholder.
    const auto content = [](const QString& kind, bool timeFactory) {
        return (timeFactory ? OVRINMessageHelperzqv::createTimeMessageFrame(kind, "given", "", "1", "2", "k", false, false)
                            : OVRINMessageHelperzqv::createMessageFrame(kind, "given", "", "1", "2", "k", false, false))
            .model()
            .message.content;
    };
    EXPECT_EQ(content("1", false), "given");
    EXPECT_EQ(content("3", false), "[图片]");
    EXPECT_EQ(content("2", true), "[语音]");
    EXPECT_EQ(content("4", false), "[视频]");
    EXPECT_EQ(content("JVWFile", false), "given");
    EXPECT_EQ(content("JVWFile", true), "[文件]");
    EXPECT_EQ(content("JVWSystem", true), "given");
    EXPECT_TRUE(content("other", true).isNull());

    // The last two arguments are the sending state and the sender's side. With the first one false
    // the message counts as sent.
    const OVRINMessageFramezqv sending = OVRINMessageHelperzqv::createMessageFrame("1", "x", "p", "1", "2", "k", true, false);
    EXPECT_EQ(sending.model().message.deliveryState, MessageDeliveryState::Sending);
    EXPECT_EQ(sending.model().message.date, 1700000000);
    const OVRINMessageFramezqv own = OVRINMessageHelperzqv::createMessageFrame("1", "x", "p", "1", "2", "k", false, true);
    EXPECT_TRUE(own.model().isSender);
    EXPECT_EQ(own.model().message.deliveryState, MessageDeliveryState::Sent);
    const OVRINMessageFramezqv received = OVRINMessageHelperzqv::createMessageMeReceiverFrame("6", "x", "p", "1", "k");
    EXPECT_EQ(received.model().message.type, "6");
    EXPECT_FALSE(received.model().isSender);
    // The frozen time would otherwise stay in force for the tests that run after this one.
    platform::Clock::reset();
}

TEST(MessageHelper, LargePhotoFrameFillsTheWidthCentredWhenShorter) {
    // The width is scaled to 375, so the height becomes 500 * 0.375 = 187.5 and the top (812 -
    // 187.5) / 2 = 312.25. A photo of 500 by 2000 becomes 1500 high, more than the window, and
    // starts at the top. An empty size yields the whole window.
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_photoLargerInWindow(QSizeF(1000, 500), QSizeF(375, 812)),
              QRectF(0, 312.25, 375, 187.5));
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_photoLargerInWindow(QSizeF(500, 2000), QSizeF(375, 812)), QRectF(0, 0, 375, 1500));
    EXPECT_EQ(OVRINMessageHelperzqv::ovrin_photoLargerInWindow(QSizeF(), QSizeF(375, 812)), QRectF(0, 0, 375, 812));
}

// A message's media path comes from outside: only the owner's own chat files are removed.
TEST(MessageHelper, DeleteMessageRemovesOnlyFilesInTheChatFolders) {
    const QString ownFolder = OVRINFileToolzqv::chatFolder(QStringLiteral("MyPic"));
    const QString own = QDir(ownFolder).filePath(QStringLiteral("a.png"));
    const QString outside = QDir(testing_support::testDataDir()).filePath(QStringLiteral("keep.txt"));
    // Both files must really exist beforehand, or the checks on what is left would prove nothing.
    for (const QString& path : {own, outside}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The second path begins with the chat folder's own text and then climbs out of it, so
    // comparing prefixes of the raw path would not be enough to refuse it. The third is relative.
    for (const QString& path : {outside, ownFolder + QStringLiteral("/../../../../keep.txt"), QStringLiteral("keep.txt")}) {
        OVRINChatMessageModelzqv message;
        message.mediaPath = path;
        OVRINMessageHelperzqv::deleteMessage(message);
    }
    EXPECT_TRUE(QFile::exists(outside));
    OVRINChatMessageModelzqv message;
    message.mediaPath = own;
    OVRINMessageHelperzqv::deleteMessage(message);
    EXPECT_FALSE(QFile::exists(own));
    OVRINMessageHelperzqv::deleteMessage(message); // already gone: nothing happens
}
