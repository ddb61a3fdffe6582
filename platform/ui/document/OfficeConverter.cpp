/*
 * Runs an external office program as a child process to turn a copied document into a PDF. start()
 * prepares a temporary folder, launches the program and arms a timer. Process exit, a failed
 * launch and the timeout all lead to end(), which tears the run down and emits finished(). A
 * non-null m_process marks a run in progress, and m_dir owns the folder the resulting PDF lies in.
 */
#include "platform/ui/document/OfficeConverter.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <unistd.h>

namespace platform {

namespace {

QString converterProgram() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The converter starts processes of its own (its launcher starts the office program): all
// are in the group the launcher leads, and all are stopped with it.
void stopGroup(QProcess* process) {
    if (process->state() == QProcess::NotRunning)
        return;
    // An id of 0 would make kill() signal the app's own process group.
    if (process->processId() > 0)
        ::kill(-pid_t(process->processId()), SIGKILL);
    // Also reaches a child that has not yet called setsid() and so leads no group; the wait below
    // then blocks for up to three seconds.
    process->kill();
    process->waitForFinished(3000);
}

} // namespace

OfficeConverter::OfficeConverter(QObject* parent) : QObject(parent) {}

OfficeConverter::~OfficeConverter() {
    if (m_process) {
        // Without this, the wait in stopGroup() could deliver finished to the lambda in start()
        // and emit from an object being destroyed.
        m_process->disconnect(this);
        stopGroup(m_process);
    }
}

bool OfficeConverter::isAvailable() { return !converterProgram().isEmpty(); }

bool OfficeConverter::isRunning() const { return m_process != nullptr; }

bool OfficeConverter::start(const QString& source, std::chrono::milliseconds timeLimit) {
    const QString program = converterProgram();
    if (program.isEmpty() || m_process || !QFileInfo(source).isFile())
        return false;
    m_pdf.clear();
    // Assigning a new folder deletes the previous one, along with the PDF of an earlier
    // conversion.
    m_dir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("ovrin-office-XXXXXX")));
    if (!m_dir->isValid())
        return false;
    const QDir dir(m_dir->path());
    // A copy with a plain name: the converter never sees the received name, and the
    // original stays as it was whatever the converter does.
    const QString suffix = QFileInfo(source).suffix().toLower();
    const QString copy = dir.filePath(QStringLiteral("document.") + suffix);
    if (!QFile::copy(source, copy))
        return false;
    dir.mkpath(QStringLiteral("out"));
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--invisible"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--nodefault"),
        QStringLiteral("--convert-to"),
        QStringLiteral("pdf"),
        QStringLiteral("--outdir"),
        dir.filePath(QStringLiteral("out")),
        copy,
    };
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child before the program starts: its process id becomes its group id, which is
    // what stopGroup() signals.
    m_process->setChildProcessModifier([] { ::setsid(); });
    // The output takes the copy's base name: "Report.DOCX" is copied to document.docx and comes
    // out as out/document.pdf.
    const QString pdf = dir.filePath(QStringLiteral("out/document.pdf"));
    connect(m_process, &QProcess::finished, this, [this, pdf](int exitCode, QProcess::ExitStatus status) {
        // A missing file has size 0, so an exit code of 0 without a PDF still counts as failure.
        const bool converted = status == QProcess::NormalExit && exitCode == 0 && QFileInfo(pdf).size() > 0;
        if (converted)
            m_pdf = pdf;
        else
            Log::warn(QStringLiteral("ui"), QStringLiteral("the office document could not be converted (exit %1)").arg(exitCode));
        end(converted);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess emits no finished signal when the launch fails; a crash does emit it and is
        // handled above.
        if (error == QProcess::FailedToStart) {
            Log::warn(QStringLiteral("ui"), QStringLiteral("the office document converter did not start"));
            end(false);
        }
    });
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] {
        Log::warn(QStringLiteral("ui"), QStringLiteral("the office document converter ran out of time"));
        end(false);
    });
    m_limit->start(timeLimit);
    m_process->start();
    return true;
}

// Clearing m_process first makes a second call do nothing. Deletion is deferred because the call
// may come from a signal of the process or the timer, and the signal goes last so that a slot can
// start the next conversion.
void OfficeConverter::end(bool converted) {
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    stopGroup(process);
    process->deleteLater();
    if (m_limit) {
        m_limit->stop();
        m_limit->deleteLater();
        m_limit = nullptr;
    }
    emit finished(converted);
}

} // namespace platform
