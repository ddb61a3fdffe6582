/*
 * Runs a real back end with a fault proxy in front of it and publishes their ports through an
 * environment variable. The ports found at the first start are kept, so a killed back end can
 * return behind the same proxy. Network faults act on the proxy alone, while kill and restart act
 * on the back end alone.
 */
#include "tests/shell/roads/FaultRoad.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Reachability.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace roads {

using testing_support::FaultProxy;

FaultRoad::FaultRoad() = default;

FaultRoad::~FaultRoad() {
    if (m_backEnd)
        m_backEnd->stop();
}

bool FaultRoad::startBackEnd(const QStringList& arguments) {
    // Replaces the fixture of an earlier run; the data folder is passed each time, so bookings
    // carry over.
    m_backEnd = std::make_unique<testing_support::SandboxFixture>(
        QStringList{QStringLiteral("--data-dir"), m_dataDir} + arguments);
    if (!m_backEnd->start(20000)) {
        ADD_FAILURE() << "the back end did not start: " << m_backEnd->errorOutput().toStdString();
        return false;
    }
    return true;
}

bool FaultRoad::start() {
    const QString road = qEnvironmentVariable("OVRIN_ROAD_DATA");
    m_dataDir = (road.isEmpty() ? platform::AppPaths::dataDir() : road) + QStringLiteral("/fault-backend");
    if (!QDir().mkpath(m_dataDir) || !startBackEnd({}))
        return false;
    m_port = m_backEnd->port();
    m_controlPort = m_backEnd->controlPort();
    if (!m_proxy.start(m_port)) {
        ADD_FAILURE() << "the proxy does not listen";
        return false;
    }
    // With the proxy on 40001 and control on 40003 this gives
    // {"control":40003,"http":40001,"ws":40001}.
    const QJsonObject ports{{QStringLiteral("http"), m_proxy.port()},
                            {QStringLiteral("ws"), m_proxy.port()},
                            {QStringLiteral("control"), m_controlPort}};
    qputenv("OVRIN_SANDBOX_PORTS", QJsonDocument(ports).toJson(QJsonDocument::Compact));
    return true;
}

bool FaultRoad::backEndRunning() const { return m_backEnd && m_backEnd->isRunning(); }

void FaultRoad::cutNetwork() {
    m_proxy.setNetwork(FaultProxy::Network::Down);
    platform::Reachability::shared().simulate(false);
}

// Reachability is not told, so a stall shows only as silence.
void FaultRoad::stallNetwork() { m_proxy.setNetwork(FaultProxy::Network::Stalled); }

void FaultRoad::restoreNetwork() {
    // The proxy opens first: sockets retry as soon as reachability returns, and would fail against
    // a proxy still down.
    m_proxy.setNetwork(FaultProxy::Network::Up);
    platform::Reachability::shared().simulate(true);
}

void FaultRoad::killBackEnd() {
    if (m_backEnd)
        m_backEnd->kill();
}

bool FaultRoad::restartBackEnd() {
    // A running back end still holds these ports, so a second one is not started.
    if (backEndRunning())
        return true;
    // The same ports: the app and RoadSandbox keep their addresses.
    return startBackEnd({QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--control-port"),
                         QString::number(m_controlPort)});
}

} // namespace roads
