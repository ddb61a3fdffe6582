#pragma once

#include "bench/support/TimedCore.h"
#include "sandbox/server/SandboxOptions.h"
#include "sandbox/server/SandboxServer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QThread>

namespace benchsupport {

// The back end on a thread of its own, on free ports. It is made, started and ended on that
// thread, so that every timer and socket it holds, its members' too, belongs to the thread
// that runs them (made on this thread and moved, the timers of its desks stayed here: they
// never started, and their ending warned).
class BackEndThread {
public:
    explicit BackEndThread(sandbox::SandboxOptions options = {}) {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, options]() mutable {
                benchsupport::moveOffTheTimedCore();
                options.port = 0;
                options.dataDir = m_data.path();
                m_server = new sandbox::SandboxServer(options);
                if (m_server->start()) {
                    m_ports = m_server->portsLine();
                    m_http = m_server->port();
                    m_control = m_server->controlPort();
                }
            },
            Qt::BlockingQueuedConnection);
    }
    ~BackEndThread() {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                delete m_server;
                m_server = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // The ports line the app reads from OVRIN_SANDBOX_PORTS; empty when it did not start.
    const QByteArray& ports() const { return m_ports; }
    quint16 httpPort() const { return m_http; }
    // The back end's data folder (its database is in it).
    QString dataDir() const { return m_data.path(); }
    quint16 controlPort() const { return m_control; }

private:
    QTemporaryDir m_data;
    // Lives on the thread; the back end is made and ended through it.
    QObject m_context;
    QThread m_thread;
    sandbox::SandboxServer* m_server = nullptr;
    QByteArray m_ports;
    quint16 m_http = 0;
    quint16 m_control = 0;
};

} // namespace benchsupport
