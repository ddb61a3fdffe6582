#include "sandbox/SandboxOptions.h"

#include <QCommandLineParser>

namespace sandbox {

SandboxOptions::SandboxOptions()
    : fixturesDir(QStringLiteral(OVRIN_SANDBOX_FIXTURES)), webRoot(QStringLiteral(OVRIN_SANDBOX_WEBROOT)) {}

std::optional<SandboxOptions> SandboxOptions::parse(const QStringList& arguments, QString* error) {
    SandboxOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local back end: HTTP API, STOMP broker, market simulator."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                  QStringLiteral("port"), QString::number(kDefaultPort));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the market's random walk."),
                                  QStringLiteral("seed"), QStringLiteral("1"));
    const QCommandLineOption tick(QStringLiteral("tick-interval"), QStringLiteral("Milliseconds between market steps."),
                                  QStringLiteral("ms"), QStringLiteral("500"));
    const QCommandLineOption noMarket(QStringLiteral("no-market"), QStringLiteral("Do not run the market simulator."));
    const QCommandLineOption groups(QStringLiteral("quote-groups"),
                                    QStringLiteral("Comma-separated quote groups to publish as well."),
                                    QStringLiteral("groups"));
    const QCommandLineOption hours(QStringLiteral("trading-hours"),
                                   QStringLiteral("Symbols trade only in their trading hours (else always)."));
    const QCommandLineOption heartBeat(QStringLiteral("heart-beat"),
                                       QStringLiteral("The broker's heart-beat offer \"send,receive\" in ms."),
                                       QStringLiteral("send,receive"), QStringLiteral("10000,10000"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("Folder of canned JSON replies."),
                                      QStringLiteral("dir"), options.fixturesDir);
    const QCommandLineOption webRoot(QStringLiteral("web-root"), QStringLiteral("Folder of the H5 test pages."),
                                     QStringLiteral("dir"), options.webRoot);
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder for the database and stored files; default: a temporary one."),
                                     QStringLiteral("dir"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Log every request."));
    parser.addOptions({port, seed, tick, noMarket, groups, hours, heartBeat, fixtures, webRoot, dataDir, verbose});
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }

    bool ok = false;
    const uint portValue = parser.value(port).toUInt(&ok);
    if (!ok || portValue > 65535) {
        *error = QStringLiteral("--port must be 0 to 65535");
        return std::nullopt;
    }
    options.port = quint16(portValue);
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("--seed must be a whole number");
        return std::nullopt;
    }
    options.tickIntervalMs = parser.value(tick).toInt(&ok);
    if (!ok || options.tickIntervalMs <= 0) {
        *error = QStringLiteral("--tick-interval must be a positive number of ms");
        return std::nullopt;
    }
    const QByteArray beat = parser.value(heartBeat).toLatin1();
    options.heartBeat = platform::StompHeartBeat::parse(beat);
    if (options.heartBeat.toHeader() != beat.trimmed()) {
        *error = QStringLiteral("--heart-beat must be two numbers of ms, \"send,receive\"");
        return std::nullopt;
    }
    options.market = !parser.isSet(noMarket);
    options.tradingHours = parser.isSet(hours);
    if (parser.isSet(groups))
        options.quoteGroups = parser.value(groups).split(u',', Qt::SkipEmptyParts);
    options.fixturesDir = parser.value(fixtures);
    options.webRoot = parser.value(webRoot);
    options.dataDir = parser.value(dataDir);
    options.verbose = parser.isSet(verbose);
    return options;
}

} // namespace sandbox
