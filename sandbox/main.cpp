#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

// The local back end. Prints the ports it listens on as one JSON line.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QJsonObject ports{{QStringLiteral("http"), 0}};
    std::printf("%s\n", QJsonDocument(ports).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    return app.exec();
}
