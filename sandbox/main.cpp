#include "sandbox/SandboxServer.h"

#include <QCoreApplication>
#include <cstdio>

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
    sandbox::SandboxServer server(parsed.options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "ovrin-sandbox: cannot listen on port %u: %s\n", unsigned(parsed.options.port),
                     error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", server.portsLine().constData());
    std::fflush(stdout);
    return app.exec();
}
