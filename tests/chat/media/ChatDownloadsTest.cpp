/*
 * Downloads one file from the sandbox server and counts the requests that reach it. Three calls
 * made before the first answer share one transfer, a later call is answered from the saved file,
 * and addresses that are not web addresses get a null path without leaving a file.
 */
#include "chat/core/media/ChatDownloads.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "tests/chat/ChatTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class ChatDownloading : public chattest::ChatSandboxSuite {};

} // namespace

// A received file is fetched once however often it is asked for meanwhile, kept whole, and
// answered from the device afterwards; only web addresses are fetched.
TEST_F(ChatDownloading, AFileIsFetchedOnceAndOnlyFromTheWeb) {
    signInChatUser();
    const QString address = sandbox().frontDomain() + "/media/chat/files/notes.txt";
    const QString local = QDir(OVRINFileToolzqv::fileMainPath()).filePath("notes_copy.txt");
    // Clears the server's record of requests, so the counts below cover only this test.
    sandbox().control("DELETE", "api/requests");
    QStringList answers;
    for (int i = 0; i < 3; ++i)
        ChatDownloads::shared().fetch(address, local, [&](const QString& path) { answers.append(path); });
    EXPECT_TRUE(ChatDownloads::shared().isFetching(local));
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 3; }, 10000));
    EXPECT_EQ(answers, QStringList({local, local, local}));
    EXPECT_EQ(requestPaths().count("/media/chat/files/notes.txt"), 1) << "one request for the three asks";
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Trading notes"));

    QString again;
    // The answer arrives before fetch returns, so no waiting is needed here.
    ChatDownloads::shared().fetch(address, local, [&](const QString& path) { again = path; });
    EXPECT_EQ(again, local) << "at once from the device";
    EXPECT_EQ(requestPaths().count("/media/chat/files/notes.txt"), 1);

    for (const QString& other : {QString("file:///etc/hostname"), QString("ftp://127.0.0.1/x"), QString("")}) {
        // The starting text tells a callback that ran with a null path apart from one that never
        // ran.
        QString answer = "unset";
        const QString target = QDir(OVRINFileToolzqv::fileMainPath()).filePath("other.txt");
        ChatDownloads::shared().fetch(other, target, [&](const QString& path) { answer = path; });
        EXPECT_TRUE(answer.isNull()) << other.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}
