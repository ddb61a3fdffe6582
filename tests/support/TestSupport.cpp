/*
 * Waits on the Qt event loop without blocking it, and builds on that wait the helpers that fetch
 * an address, use the keychain or let pending requests finish. spinUntil is the core: it takes
 * turns handling events, asking a condition and sleeping briefly, so an answer can be delivered
 * while its caller waits for it. The rest looks at the process itself: its data folder, its loaded
 * libraries and its log, whose lines go to one shared list.
 */
#include "support/TestSupport.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Keychain.h"
#include "platform/network/HttpClient.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <link.h>
#include <cstdio>

namespace testing_support {
namespace {
// One list for the whole process, because the sink is a plain function with no object behind it.
QStringList& capturedLines() {
    static QStringList lines;
    return lines;
}
void captureLine(const QString& line) { capturedLines() << line; }
} // namespace

namespace {
// How often a condition no event announces (a file written, another process's state) is
// looked at again while no event comes.
constexpr int kPollMs = 5;

// Sleeps until the next event comes, at most the time (a busy wait would take the cores the
// back end and the other test programs need).
void waitForEvents(int ms) {
    // The timer's own firing is an event, so the blocking call below returns after about this time
    // even when nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
} // namespace

// The condition is asked more than once per turn, so it must be cheap and bear repeated calls. It
// is asked before any event is handled: one that already holds returns at once, even with a
// timeout of 0.
bool spinUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The sleep is cut to the time left: with 3 ms to go it lasts 3 ms, not 5.
        if (!condition())
            waitForEvents(int(std::clamp<qint64>(deadline.remainingTime(), 0, kPollMs)));
    }
    return true;
}

bool answersIn(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    const auto none = [] { return platform::HttpClient::requestsInFlight() == 0; };
    do {
        // Each round gets only what is left of the one deadline, so requests that start further
        // requests do not restart the clock.
        if (!spinUntil(none, int(std::max<qint64>(deadline.remainingTime(), 0))))
            return false;
        // What the last answers' handlers queued, which may send the next request.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (!none());
    return true;
}

void spinFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The wait ends at the first event, often well before the time is up, hence the loop
        // around it.
        if (const qint64 left = deadline.remainingTime(); left > 0)
            waitForEvents(int(left));
    }
}

QString testDataDir() { return platform::AppPaths::dataDir(); }

QString renderPath(const QString& fileName) {
    QString dir = qEnvironmentVariable("OVRIN_RENDER_DIR");
    if (dir.isEmpty())
        dir = testDataDir();
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

QStringList loadedLibraries() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program is listed with an empty name and is left out.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<QStringList*>(out)->append(QString::fromLocal8Bit(info->dlpi_name));
            // Any other value would end the walk here.
            return 0;
        },
        &names);
    return names;
}

bool isLoaded(const QString& fileName) {
    const QStringList libraries = loadedLibraries();
    return std::any_of(libraries.cbegin(), libraries.cend(), [&fileName](const QString& library) {
        // Compared by prefix: "libQt6Svg.so" finds "libQt6Svg.so.6" in any folder, but not
        // "libQt6SvgWidgets.so.6".
        return QFileInfo(library).fileName().startsWith(fileName);
    });
}

bool areLoadedAs(std::initializer_list<const char*> fileNames, bool wanted, const char* when) {
    bool ok = true;
    for (const char* library : fileNames) {
        if (isLoaded(QString::fromLatin1(library)) != wanted) {
            std::fprintf(stderr, "%s %s %s\n", library, wanted ? "not loaded" : "loaded", when);
            // Goes on after a mismatch, so one run names every library that is off.
            ok = false;
        }
    }
    return ok;
}

QByteArray fetched(const QString& address, const QByteArray& authorization) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request{QUrl(address)};
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // Declared after the manager so that it is deleted first; the other way round the manager
    // would delete its child reply and this pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    EXPECT_TRUE(spinUntil([&reply] { return reply->isFinished(); })) << "no answer from " << address.toStdString();
    // An HTTP error status such as 404 counts as a failure too, and its body is dropped.
    return reply->isFinished() && reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

QImage fetchedImage(const QString& address, const QByteArray& authorization) {
    return QImage::fromData(fetched(address, authorization));
}

LogCapture::LogCapture() {
    capturedLines().clear();
    platform::Log::setSink(&captureLine);
}

LogCapture::~LogCapture() { platform::Log::setSink(nullptr); }

// This is the live list: it grows with later log lines and clear() empties it, so a
// before-and-after comparison needs a copy.
const QStringList& LogCapture::lines() const { return capturedLines(); }

void LogCapture::clear() { capturedLines().clear(); }

namespace {
// Twice the keychain's own limit: it always answers within it.
constexpr int kKeychainWaitMs = 2 * int(platform::Keychain::kTimeLimit.count());

// The change is started before this returns, so the callers' lambdas may hold their arguments by
// reference. A timeout also gives false, but fails the test.
bool changeSecret(const std::function<void(platform::Keychain::WriteHandler)>& change) {
    // Shared with the handler, which may outlive a failed wait.
    auto persisted = std::make_shared<std::optional<bool>>();
    change([persisted](bool stored) { *persisted = stored; });
    EXPECT_TRUE(spinUntil([&] { return persisted->has_value(); }, kKeychainWaitMs)) << "the keychain did not answer";
    return persisted->value_or(false);
}
} // namespace

std::optional<QByteArray> readSecret(const QString& key) {
    // The outer optional tells whether the answer has come, the inner one whether it holds a
    // secret. An answer without a secret therefore still ends the wait.
    auto answer = std::make_shared<std::optional<std::optional<QByteArray>>>();
    platform::Keychain::shared().read(key, [answer](const std::optional<QByteArray>& secret) { *answer = secret; });
    EXPECT_TRUE(spinUntil([&] { return answer->has_value(); }, kKeychainWaitMs)) << "the keychain did not answer";
    return answer->value_or(std::nullopt);
}

bool writeSecret(const QString& key, const QByteArray& secret) {
    return changeSecret([&](platform::Keychain::WriteHandler done) {
        platform::Keychain::shared().write(key, secret, std::move(done));
    });
}

bool removeSecret(const QString& key) {
    return changeSecret([&](platform::Keychain::WriteHandler done) {
        platform::Keychain::shared().remove(key, std::move(done));
    });
}

} // namespace testing_support
