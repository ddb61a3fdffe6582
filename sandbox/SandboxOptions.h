#pragma once

#include "platform/network/StompFrame.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

// How the sandbox runs; the command line of ovrin-sandbox sets it.
struct SandboxOptions {
    static constexpr quint16 kDefaultPort = 18080;

    quint16 port = kDefaultPort; // 0 picks a free port
    quint64 seed = 1;            // of the market's random walk
    int tickIntervalMs = 500;    // one market step per interval
    bool market = true;          // run the market simulator
    QStringList quoteGroups;     // groups published besides the catalogue's and the topics without a group
    bool tradingHours = false;   // symbols trade only in their hours (else always)
    platform::StompHeartBeat heartBeat{10000, 10000};
    QString fixturesDir;
    QString webRoot;
    QString dataDir;             // database and stored files; empty: a temporary folder for the run
    bool verbose = false;

    SandboxOptions();
    // Reads the arguments (program name first); nothing and the reason on a bad argument.
    static std::optional<SandboxOptions> parse(const QStringList& arguments, QString* error);
};

} // namespace sandbox
