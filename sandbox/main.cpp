#include "sandbox/server/SandboxServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_quitSignalSockets[2] = {-1, -1};

void onQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_quitSignalSockets[0], &byte, 1);
}

// SIGTERM and SIGINT end the event loop instead of the process, so the server is destroyed
// normally and its temporary data directory goes with it.
void quitOnTerminationSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_quitSignalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_quitSignalSockets[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

// The local back end. Prints the ports it listens on as one JSON line, then serves until
// it is stopped.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ovrin-sandbox"));

    using Outcome = sandbox::SandboxOptions::Parsed::Outcome;
    const sandbox::SandboxOptions::Parsed parsed = sandbox::SandboxOptions::parse(QCoreApplication::arguments());
    if (parsed.outcome == Outcome::Help) {
        std::printf("%s", parsed.text.toLocal8Bit().constData());
        return 0;
    }
    if (parsed.outcome == Outcome::Invalid) {
        std::fprintf(stderr, "ovrin-sandbox: %s\n", parsed.text.toLocal8Bit().constData());
        return 2;
    }
    quitOnTerminationSignals(app);
    sandbox::SandboxServer server(parsed.options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "ovrin-sandbox: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", server.portsLine().constData());
    std::fflush(stdout);
    return app.exec();
}
