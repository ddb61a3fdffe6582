/*
 * Turns the program's arguments into a SandboxOptions, or into the help text or the reason they
 * are refused. parse() starts from the defaults of the struct and its constructor, declares the
 * options to the parser, then checks the values one after another and stops at the first bad one.
 * Defaults written as option texts pass through the same checks as given values. The outcome
 * becomes Run only at the end; httpLimits and stompLimits have no option here and keep their own
 * defaults.
 */
#include "sandbox/server/SandboxOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace sandbox {

bool SandboxOptions::isQuoteGroupName(const QString& group) {
    // Built at the first call and kept for later ones. A space, '/' or '*' inside a name fails the
    // match, as do an empty name and one of 33 letters.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return name.match(group).hasMatch();
}

// Both folders come from macros set when the program is built. parse() offers them as the defaults
// of --fixtures and --web-root, so they must exist too when those options are left out.
SandboxOptions::SandboxOptions()
    : fixturesDir(QStringLiteral(OVRIN_SANDBOX_FIXTURES)), webRoot(QStringLiteral(OVRIN_SANDBOX_WEBROOT)) {}

SandboxOptions::Parsed SandboxOptions::parse(const QStringList& arguments) {
    Parsed parsed;
    SandboxOptions& options = parsed.options;
    // Fills the one result by reference and returns a copy of it. Options read before the bad one
    // stay set in that copy, so callers must look at the outcome first.
    auto invalid = [&parsed](const QString& why) {
        parsed.outcome = Parsed::Outcome::Invalid;
        parsed.text = why;
        return parsed;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local back end: HTTP API, STOMP broker, market simulator."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                  QStringLiteral("port"), QString::number(kDefaultPort));
    const QCommandLineOption controlPort(QStringLiteral("control-port"),
                                         QStringLiteral("Port on 127.0.0.1 of the control endpoints (0: any free one)."),
                                         QStringLiteral("port"), QStringLiteral("0"));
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
    parser.addOptions({port, controlPort, seed, tick, noMarket, groups, hours, heartBeat, fixtures, webRoot, dataDir, verbose});
    // parse() only reports an error, where process() would print it and end the program; so the
    // help options have to be handled here as well.
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    // Comes before the values are checked: "--help --port abc" still gives the help, while an
    // unknown option next to --help has already been refused.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        parsed.outcome = Parsed::Outcome::Help;
        parsed.text = parser.helpText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty())
        return invalid(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));

    bool ok = false;
    const uint portValue = parser.value(port).toUInt(&ok);
    // The range is checked before the narrowing to 16 bits: 65536 would become 0 there and quietly
    // mean any free port.
    if (!ok || portValue > 65535)
        return invalid(QStringLiteral("--port must be 0 to 65535"));
    options.port = quint16(portValue);
    const uint controlValue = parser.value(controlPort).toUInt(&ok);
    // Equal ports are refused only when not 0: 18080 for both could not be listened on twice, but
    // 0 for both lets each take its own free port.
    if (!ok || controlValue > 65535 || (controlValue != 0 && controlValue == portValue))
        return invalid(QStringLiteral("--control-port must be 0 to 65535, and not the port of --port"));
    options.controlPort = quint16(controlValue);
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        return invalid(QStringLiteral("--seed must be a whole number"));
    options.tickIntervalMs = parser.value(tick).toInt(&ok);
    if (!ok || options.tickIntervalMs <= 0)
        return invalid(QStringLiteral("--tick-interval must be a positive number of ms"));
    const QByteArray beat = parser.value(heartBeat).toLatin1();
    options.heartBeat = platform::StompHeartBeat::parse(beat);
    // The text must come back unchanged from what was parsed, apart from spaces around it; this
    // catches input that parse() read as something else without needing an error from it.
    if (options.heartBeat.toHeader() != beat.trimmed())
        return invalid(QStringLiteral("--heart-beat must be two numbers of ms, \"send,receive\""));
    options.market = !parser.isSet(noMarket);
    options.tradingHours = parser.isSet(hours);
    if (parser.isSet(groups)) {
        // Empty parts are dropped, so "a,,b" gives a and b. Spaces are not trimmed: "a, b" is
        // refused because of " b".
        options.quoteGroups = parser.value(groups).split(u',', Qt::SkipEmptyParts);
        for (const QString& group : std::as_const(options.quoteGroups))
            if (!isQuoteGroupName(group))
                return invalid(QStringLiteral("--quote-groups: \"%1\" is not a group name (letters, digits, _ and -)")
                                   .arg(group));
    }
    options.fixturesDir = parser.value(fixtures);
    options.webRoot = parser.value(webRoot);
    // Relative folders are looked up from the current working directory.
    for (const auto& [option, folder] : {std::pair{QStringLiteral("--fixtures"), options.fixturesDir},
                                         std::pair{QStringLiteral("--web-root"), options.webRoot}})
        if (!QFileInfo(folder).isDir())
            return invalid(QStringLiteral("%1: no folder %2").arg(option, folder));
    // Not checked for existence, unlike the two folders above: the server creates it when it opens
    // the database, and takes a temporary one when this is empty.
    options.dataDir = parser.value(dataDir);
    options.verbose = parser.isSet(verbose);
    parsed.outcome = Parsed::Outcome::Run;
    return parsed;
}

} // namespace sandbox
