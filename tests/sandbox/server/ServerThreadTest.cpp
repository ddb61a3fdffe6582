// The back end on a thread of its own, as the start-up benchmark runs it next to the app it
// times: made on the main thread, moved to its thread, started, its market ticking and
// deleted there. Every timer it owns goes with it, so none is started, stopped or left
// running from the wrong thread.

#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Qt's complaints about timers used from a thread that does not own them, while installed.
class TimerComplaints {
public:
    TimerComplaints() {
        s_current = this;
        m_previous = qInstallMessageHandler(&TimerComplaints::handle);
    }
    ~TimerComplaints() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList heard() const {
        QMutexLocker lock(&m_mutex);
        return m_heard;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (TimerComplaints* self = s_current) {
            if (text.contains(QLatin1String("Timers cannot"))) {
                QMutexLocker lock(&self->m_mutex);
                self->m_heard.append(text);
            }
            if (self->m_previous)
                self->m_previous(type, context, text);
        }
    }

    static inline TimerComplaints* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_heard;
};

} // namespace

TEST(SandboxOnItsThread, OwnsEveryTimerOnThatThreadFromStartToEnd) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    sandbox::SandboxOptions options;
    options.port = 0;
    options.dataDir = data.path();
    options.market = true;
    options.tickIntervalMs = 5;
    TimerComplaints complaints;
    {
        auto* server = new sandbox::SandboxServer(options);
        QThread thread;
        server->moveToThread(&thread);
        thread.start();
        bool started = false;
        QMetaObject::invokeMethod(server, [&] { started = server->start(); }, Qt::BlockingQueuedConnection);
        EXPECT_TRUE(started);
        QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        ASSERT_TRUE(thread.wait(10000));
    }
    EXPECT_TRUE(complaints.heard().isEmpty()) << complaints.heard().join(QLatin1Char('\n')).toStdString();
}
