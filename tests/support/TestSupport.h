#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace testing_support {

// Turns the event loop until the condition holds or the timeout passes; returns whether
// it held. The default ceiling is generous: a passing test returns as soon as the condition
// holds, and a machine busy with other test programs may take seconds to start a back end.
bool spinUntil(const std::function<bool()>& condition, int timeoutMs = 15000);
// Turns the event loop until every request that went out has had its answer delivered
// (none in flight, also after what those answers queued has run); returns whether that
// happened within the timeout. What a test waits on
// when an answer, however late, must have come in and been taken (or dropped) by the app.
bool answersIn(int timeoutMs = 15000);
// Turns the event loop for a while: only where time itself is what a test is about (two
// taps apart, a press held past the long-press delay, a period that must pass); say so at
// the call.
void spinFor(int milliseconds);
// The fresh data folder of the running test.
QString testDataDir();
// Where a test saves a picture for a person to look at: the folder OVRIN_RENDER_DIR names,
// else the test's own data folder.
QString renderPath(const QString& fileName);
// The source tree and the build tree the test programs were built from.
QString sourceDir();
QString binaryDir();

// The paths of the shared libraries loaded into this process, as the loader lists them.
QStringList loadedLibraries();
// True when a library whose file name starts with `fileName` ("libQt6Svg.so") is loaded.
bool isLoaded(const QString& fileName);
// True when each of the libraries is loaded as `wanted`; says on standard error which is not
// and `when` (for tests that run in a process of their own).
bool areLoadedAs(std::initializer_list<const char*> fileNames, bool wanted, const char* when);

// What a GET of the address (a stored upload, a served file) answers, waited for (an answer
// that never comes fails the test); empty when the request failed. An upload is served only
// to those it belongs to: `authorization` is the "Authorization" value to send, if any.
QByteArray fetched(const QString& address, const QByteArray& authorization = {});
// The picture stored at the address; a null image when none loads from the answer.
QImage fetchedImage(const QString& address, const QByteArray& authorization = {});

// Collects the lines the log writes while it lives, instead of printing them. The log has
// one sink, so one capture at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const QStringList& lines() const;
    void clear();
};

// The platform keychain's answers, waited for (a failed wait fails the test).
std::optional<QByteArray> readSecret(const QString& key);
// True when the secret service took the change, false when it lives in memory only.
bool writeSecret(const QString& key, const QByteArray& secret);
bool removeSecret(const QString& key);

} // namespace testing_support
