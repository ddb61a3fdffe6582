#pragma once

#include "platform/network/StompFrame.h"
#include "sandbox/transport/http/HttpLimits.h"
#include "sandbox/transport/stomp/StompLimits.h"

#include <QString>
#include <QStringList>

namespace sandbox {

// How the sandbox runs; the command line of ovrin-sandbox sets it.
struct SandboxOptions {
    struct Parsed;

    static constexpr quint16 kDefaultPort = 18080;

    quint16 port = kDefaultPort; // 0 picks a free port
    quint16 controlPort = 0;     // of the control endpoints ("/__sandbox/"); 0 picks a free port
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
    HttpLimits httpLimits;
    StompLimits stompLimits;

    SandboxOptions();
    // Reads the arguments (program name first).
    static Parsed parse(const QStringList& arguments);
    // A quote group becomes part of topic names: 1 to 32 letters, digits, '_' and '-'.
    static bool isQuoteGroupName(const QString& group);
};

struct SandboxOptions::Parsed {
    enum class Outcome { Run, Help, Invalid };
    Outcome outcome = Outcome::Invalid;
    SandboxOptions options; // when Run
    QString text;           // the help (Help) or what is wrong (Invalid)
};

} // namespace sandbox
