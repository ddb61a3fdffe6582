/*
 * Checks how the network managers turn a call into an HTTP request and an answer into a
 * completion. Most tests send to the sandbox's echo endpoint, which returns the request as the
 * server read it, so method, query, headers, body and parts are checked from the receiving side.
 * Fault rules supply the answers that an echo cannot give, such as a 404 or an HTML page. The last
 * test starts this same program again as a child process, because what it checks happens while a
 * process is ending.
 */
#include "NetworkTestSupport.h"

#include "foundation/network/OVRINNetworkApplicationJSONManager.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

// One request's answer. The two optionals keep "no body" apart from an empty body, and a success
// apart from a failure.
struct Answer {
    bool done = false;
    std::optional<QByteArray> body;
    std::optional<ZQHNetError> error;
};

class HttpManager : public SandboxSuite {
protected:
    // Holds a reference to the Answer, which therefore has to outlive the request; the tests keep
    // it in a local and spin on done.
    ZQHNetWorkManager::Completion completion(Answer& answer) {
        return [&answer](const std::optional<QByteArray>& body, const std::optional<ZQHNetError>& error) {
            answer.done = true;
            answer.body = body;
            answer.error = error;
        };
    }
    // The control endpoint that shows a request as the server read it.
    QString echo() const { return sandbox().controlUrl("/__sandbox/echo").toString(); }
    // A missing body or one that is not JSON ends as an empty object. A failed request then shows
    // up as a wrong value in a check and does not crash the test.
    static QJsonObject data(const Answer& answer) {
        return QJsonDocument::fromJson(answer.body.value_or(QByteArray())).object().value("data").toObject();
    }
};

} // namespace

TEST_F(HttpManager, GetCarriesParametersInTheQueryAndPutInAFormBody) {
    ZQHNetWorkManager manager;
    Answer get, put;
    // The number 1 comes back as the text "1", since a query has no types. A pointer that is not
    // null tells that a request was started.
    ASSERT_NE(manager.requestWithUrl(echo(), {{"a", 1}}, {{"X-Trace", "t1"}}, "GET", {}, completion(get)), nullptr);
    ASSERT_TRUE(spinUntil([&] { return get.done; }));
    ASSERT_FALSE(get.error);
    EXPECT_EQ(data(get).value("query").toObject(), (QJsonObject{{"a", "1"}}));
    EXPECT_EQ(data(get).value("bodySize").toInt(), 0);
    // The header is looked up in lower case, the form in which the echo lists the names; HTTP
    // header names do not depend on case.
    EXPECT_EQ(data(get).value("headers").toObject().value("x-trace").toString(), "t1");

    manager.requestWithUrl(echo(), {{"a", 1}}, {}, "PUT", {}, completion(put));
    ASSERT_TRUE(spinUntil([&] { return put.done; }));
    EXPECT_EQ(data(put).value("method").toString(), "PUT");
    EXPECT_EQ(data(put).value("body").toString(), "a=1");
    EXPECT_EQ(data(put).value("contentType").toString(), "application/x-www-form-urlencoded");
    EXPECT_TRUE(data(put).value("query").toObject().isEmpty());

    // The JSON manager writes its parameters as a JSON body.
    Answer json;
    // The same parameters as above, but the JSON body keeps 1 as a number, where the form body had
    // a=1.
    OVRINNetworkApplicationJSONManager::sharedInstance().requestWithUrl(echo(), {{"a", 1}}, {}, "POST", {},
                                                                         completion(json));
    ASSERT_TRUE(spinUntil([&] { return json.done; }));
    EXPECT_EQ(data(json).value("body").toString(), R"({"a":1})");
}

// The null return value is the caller's one sign that nothing was sent, so code that waits for the
// completion would wait for ever.
TEST_F(HttpManager, AnUnknownVerbSendsNothingAndNeverAnswers) {
    ZQHNetWorkManager manager;
    Answer patch;
    EXPECT_EQ(manager.requestWithUrl(echo(), {}, {}, "PATCH", {}, completion(patch)), nullptr);
    // Verbs are matched with their case: "get" is as unknown as "PATCH". Both calls share one
    // Answer, so a completion from either would be noticed.
    EXPECT_EQ(manager.requestWithUrl(echo(), {}, {}, "get", {}, completion(patch)), nullptr);
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_FALSE(patch.done);
}

TEST_F(HttpManager, StatusOutsideSuccessIsAFailureWithoutTheBody) {
    ZQHNetWorkManager manager;
    // The rule gives the 404 a JSON body on purpose, to show that it is withheld from the
    // completion even when the server sent one.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 404}, {"path", "/front/x"},
                                        {"body", R"({"code":404})"}, {"contentType", "application/json"}}));
    Answer missing;
    manager.requestWithUrl(sandbox().httpUrl("/front/x").toString(), {}, "GET", completion(missing));
    ASSERT_TRUE(spinUntil([&] { return missing.done; }));
    EXPECT_FALSE(missing.body);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->statusCode, 404);
    // The kind tells a bad status from other failures, and the code above says which status it
    // was.
    EXPECT_EQ(missing.error->kind, platform::HttpResponse::Error::HttpStatus);

    // Any content type is delivered as bytes.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"status", 200}, {"path", "/front/common/update"},
                                        {"body", "<html>hi</html>"}, {"contentType", "text/html"}}));
    Answer html;
    manager.requestWithUrl(sandbox().httpUrl("/front/common/update").toString(), {}, "GET", completion(html));
    ASSERT_TRUE(spinUntil([&] { return html.done; }));
    EXPECT_FALSE(html.error);
    EXPECT_EQ(html.body.value_or(QByteArray()), "<html>hi</html>");
}

TEST_F(HttpManager, UploadsSendOneFilePartDescribedAsAsked) {
    ZQHNetWorkManager manager;
    const QByteArray bytes(70000, 'x');
    Answer memory;
    // No description is given for the bytes, so the manager's own defaults apply: part "file",
    // name "upload.png", type "image/png".
    manager.doUploadWithUrl(echo(), bytes, {{"uploadType", "AVATAR"}}, {}, {}, completion(memory));
    ASSERT_TRUE(spinUntil([&] { return memory.done; }));
    QJsonArray parts = data(memory).value("parts").toArray();
    // The parameter comes first and the file after it, and the checks below rely on that order.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).toObject().value("value").toString(), "AVATAR");
    EXPECT_EQ(parts.at(1).toObject().value("name").toString(), "file");
    EXPECT_EQ(parts.at(1).toObject().value("fileName").toString(), "upload.png");
    EXPECT_EQ(parts.at(1).toObject().value("contentType").toString(), "image/png");
    EXPECT_EQ(parts.at(1).toObject().value("size").toInt(), bytes.size());

    QTemporaryDir dir;
    const QString path = dir.filePath("voice.amr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!AMR\n0123456789");
    file.close();
    Answer described;
    // Here the third map describes the file part and takes the place of the defaults. The
    // parameters are empty, so the file is the single part.
    manager.doUploadWithUrl(echo(), QUrl::fromLocalFile(path), {},
                            {{"name", "file"}, {"fileName", "voice.amr"}, {"mimeType", "audio/amr"}}, {}, {},
                            completion(described));
    ASSERT_TRUE(spinUntil([&] { return described.done; }));
    parts = data(described).value("parts").toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.at(0).toObject().value("fileName").toString(), "voice.amr");
    EXPECT_EQ(parts.at(0).toObject().value("contentType").toString(), "audio/amr");
    // The digest compares the content as the server received it, which a matching size would not
    // prove.
    EXPECT_EQ(parts.at(0).toObject().value("sha1").toString(),
              QCryptographicHash::hash("#!AMR\n0123456789", QCryptographicHash::Sha1).toHex());

    // A file that can't be read goes without a part.
    Answer unreadable;
    // The request still goes out and is answered; the one part that arrives is the parameter k.
    manager.doUploadWithUrl(echo(), QUrl::fromLocalFile(dir.filePath("absent")), {{"k", "v"}}, {}, {},
                            completion(unreadable));
    ASSERT_TRUE(spinUntil([&] { return unreadable.done; }));
    EXPECT_EQ(data(unreadable).value("parts").toArray().size(), 1);
}

namespace {

// Set for the child process alone. Its presence decides which half of the test below runs, and its
// value is the address the child sends to.
const char* const kExitCheckVariable = "OVRIN_EXIT_CHECK_URL";

// Threads of this process still named after the network manager's transfer thread.
int transferThreadsLeft() {
    int left = 0;
    // On Linux this folder has one entry for each thread of the process. A thread that ends
    // between the listing and the open is simply not counted.
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // Linux keeps 15 characters of a thread's name, so the longer name of Qt's transfer thread
        // appears cut to "QNetworkAccessM".
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccessM"))
            ++left;
    }
    return left;
}

} // namespace

// Run again as its own program: the shared managers' requests answered, the program ends,
// and by the time the exit handlers run (the application object gone) no transfer thread
// may be left to touch what they tear down.
TEST_F(HttpManager, TheSharedSessionsEndWithTheApplication) {
    // The child's half: use both shared managers, register the check for the exit, and return so
    // that the program ends in the normal way.
    if (const QByteArray url = qgetenv(kExitCheckVariable); !url.isEmpty()) {
        Answer plain, json;
        ZQHNetWorkManager::sharedInstance().requestWithUrl(QString::fromUtf8(url), {}, {}, "GET", {}, completion(plain));
        OVRINNetworkApplicationJSONManager::sharedInstance().requestWithUrl(QString::fromUtf8(url), {}, {}, "POST", {},
                                                                             completion(json));
        ASSERT_TRUE(spinUntil([&] { return plain.done && json.done; }));
        ASSERT_FALSE(plain.error || json.error);
        // Shows that the count can find the thread at all. Without this, a changed thread name
        // would give 0 at exit and pass for the wrong reason.
        ASSERT_GT(transferThreadsLeft(), 0) << "the requests ran on the transfer thread";
        // The handler runs after the test framework has finished, too late for an EXPECT, so it
        // reports through a printed line and the exit status.
        std::atexit([] {
            const int left = transferThreadsLeft();
            std::fprintf(stderr, "transfer threads at exit: %d\n", left);
            if (left > 0)
                std::_Exit(3);
        });
        return;
    }
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child sends to the echo endpoint of this run's sandbox, which stays up while the parent
    // waits.
    environment.insert(kExitCheckVariable, echo());
    run.setProcessEnvironment(environment);
    // The handler prints to stderr; merging the channels puts that line into what readAll returns.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The filter limits the child to this one test, and the variable keeps it from starting a
    // child of its own.
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=HttpManager.TheSharedSessionsEndWithTheApplication")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QByteArray output = run.readAll();
    // The printed line proves that the handler ran and found nothing. The two checks below add
    // that the child did not crash and that its own assertions passed.
    EXPECT_TRUE(output.contains("transfer threads at exit: 0")) << output.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}
