// A transfer of the network module aborted as its connection is cut: it finishes once,
// failed, and Qt has nothing to say of it. Qt's HTTP thread reports a cut with two queued
// calls to the reply (its error, then its end); an abort that falls before the first, or
// between the two, used to give the reply a second error, and Qt warned in the log
// ("QNetworkReplyImplPrivate::error: Internal problem, this method must only be called once").

#include "QtWarnings.h"
#include "platform/core/NetworkModule.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::spinUntil;

namespace {

// Runs `atCall` when a queued call is about to reach a reply that has failed and not
// finished yet: between the cut's error and its end.
class BetweenErrorAndEnd : public QObject {
public:
    explicit BetweenErrorAndEnd(std::function<void()> atCall) : m_atCall(std::move(atCall)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BetweenErrorAndEnd() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool met() const { return m_met; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* reply = qobject_cast<QNetworkReply*>(watched);
        if (!m_met && event->type() == QEvent::MetaCall && reply && reply->error() != QNetworkReply::NoError &&
            !reply->isFinished()) {
            m_met = true;
            m_atCall();
        }
        return false;
    }

private:
    std::function<void()> m_atCall;
    bool m_met = false;
};

enum class AbortAt {
    // The HTTP thread has seen the cut and queued its calls; the reply has had none.
    BeforeTheCutsError,
    // The reply has had the cut's error; its end is queued still.
    BetweenTheErrorAndTheEnd,
};

} // namespace

TEST(NetworkTransferAbort, ATransferAbortedAsItsConnectionIsCutFinishesOnceWithoutAWarning) {
    NetworkModule* module = networkModule();
    ASSERT_TRUE(module);
    for (const AbortAt at : {AbortAt::BeforeTheCutsError, AbortAt::BetweenTheErrorAndTheEnd}) {
        SCOPED_TRACE(at == AbortAt::BeforeTheCutsError ? "before the cut's error" : "between the error and the end");
        QtWarnings warnings;
        std::unique_ptr<NetworkSession> session = module->createSession();
        std::unique_ptr<NetworkTransfer> transfer;
        // A server that starts its answer and cuts the connection in the middle of it.
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\nthe first");
                socket->flush();
                socket->abort();
                socket->deleteLater();
                if (at == AbortAt::BeforeTheCutsError) {
                    // The HTTP thread's time to read the cut and queue its calls, which this
                    // thread does not deliver meanwhile.
                    QThread::msleep(300);
                    transfer->abort();
                }
            });
        });
        BetweenErrorAndEnd between([&] {
            if (at == AbortAt::BetweenTheErrorAndTheEnd)
                transfer->abort();
        });
        int finished = 0;
        NetworkTransferAnswer answer;
        NetworkTransferRequest request;
        request.verb = "GET";
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/cut").arg(server.serverPort()));
        NetworkTransferCallbacks callbacks;
        callbacks.finished = [&](const NetworkTransferAnswer& given) {
            answer = given;
            ++finished;
        };
        transfer = session->start(request, std::move(callbacks));
        ASSERT_TRUE(spinUntil([&] { return finished > 0; }));
        testing_support::spinFor(200);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(answer.failed);
        if (at == AbortAt::BetweenTheErrorAndTheEnd)
            EXPECT_TRUE(between.met()) << "the cut's error and end came as one";
        transfer.reset();
        session.reset();
        testing_support::spinFor(50);
        EXPECT_EQ(warnings.taken(), "");
    }
}
