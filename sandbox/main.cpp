#include "sandbox/SandboxServer.h"

#include <QCoreApplication>
#include <cstdio>

// The local back end. Prints the ports it listens on as one JSON line, then serves until
// it is stopped.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ovrin-sandbox"));

    QString error;
    const std::optional<sandbox::SandboxOptions> options =
        sandbox::SandboxOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    sandbox::SandboxServer server(*options);
    if (!server.start(&error)) {
        std::fprintf(stderr, "ovrin-sandbox: cannot listen on port %u: %s\n", unsigned(options->port),
                     error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", server.portsLine().constData());
    std::fflush(stdout);
    return app.exec();
}
