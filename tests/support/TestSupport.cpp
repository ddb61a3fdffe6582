#include "support/TestSupport.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace testing_support {
namespace {
QStringList& capturedLines() {
    static QStringList lines;
    return lines;
}
void captureLine(const QString& line) { capturedLines() << line; }
} // namespace

bool spinUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!condition())
            QThread::usleep(200);
    }
    return true;
}

void spinFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString testDataDir() { return platform::AppPaths::dataDir(); }

QString renderPath(const QString& fileName) {
    QString dir = qEnvironmentVariable("OVRIN_RENDER_DIR");
    if (dir.isEmpty())
        dir = testDataDir();
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

LogCapture::LogCapture() {
    capturedLines().clear();
    platform::Log::setSink(&captureLine);
}

LogCapture::~LogCapture() { platform::Log::setSink(nullptr); }

const QStringList& LogCapture::lines() const { return capturedLines(); }

void LogCapture::clear() { capturedLines().clear(); }

} // namespace testing_support
