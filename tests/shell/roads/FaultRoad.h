#pragma once

// A road on a bad network. In the launch's own process, beside the app: the back end, on a
// folder of the road's data (so that a back end killed -9 starts again on what it had
// booked, and the next launch finds it), and a proxy in front of it (FaultProxy.h) through
// which the app reaches every address it has (the API, the sockets, the rooms). The control
// endpoints are reached straight, never through the proxy. Its story runs with
// RoadBackEnd::Launch.
//
//   ROAD_LAUNCH(FaultRoad_x) {
//       roads::FaultRoad road;
//       ASSERT_TRUE(road.start());   // before the app
//       roads::RoadApp app;
//       ASSERT_TRUE(app.launch());
//       road.cutNetwork(); ... road.restoreNetwork();
//       road.killBackEnd(); ... ASSERT_TRUE(road.restartBackEnd());
//   }

#include "tests/shell/roads/RoadApp.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/SandboxFixture.h"

#include <QString>
#include <memory>

namespace roads {

class FaultRoad {
public:
    FaultRoad();
    ~FaultRoad();
    FaultRoad(const FaultRoad&) = delete;
    FaultRoad& operator=(const FaultRoad&) = delete;

    // Starts the back end and the proxy, and points this process's app and RoadSandbox at
    // them (the proxy's port as the app's, the back end's control port as it is). Before
    // RoadApp::launch().
    bool start();

    testing_support::FaultProxy& proxy() { return m_proxy; }
    // The back end's control endpoints.
    RoadSandbox sandbox() const { return RoadSandbox(); }
    bool backEndRunning() const;

    // The phone loses its network: every connection is cut and every new one fails, and
    // the system says that the network cannot be reached.
    void cutNetwork();
    // The phone's network passes nothing: connections stay open, nothing arrives.
    void stallNetwork();
    // The network is back, and the system says so.
    void restoreNetwork();

    // Ends the back end with SIGKILL, as a crash would.
    void killBackEnd();
    // Starts it again on its data, on the same ports; false (with a failure) when it does
    // not start.
    bool restartBackEnd();

private:
    bool startBackEnd(const QStringList& arguments);

    QString m_dataDir;
    std::unique_ptr<testing_support::SandboxFixture> m_backEnd;
    testing_support::FaultProxy m_proxy;
    quint16 m_port = 0;
    quint16 m_controlPort = 0;
};

} // namespace roads
