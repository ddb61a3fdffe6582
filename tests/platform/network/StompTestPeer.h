#pragma once

// A minimal STOMP 1.2 peer over QWebSocketServer on loopback for the client tests: it
// answers CONNECT (or refuses it), keeps receipts, records every frame and lets a test
// send frames or raw bytes and close connections.

#include "platform/network/StompParser.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocketServer>
#include <memory>
#include <vector>

class QWebSocket;

class StompTestPeer : public QObject {
public:
    StompTestPeer();
    ~StompTestPeer() override;

    QUrl url(const QString& path = QStringLiteral("/webSocket/market")) const;

    // How CONNECT is answered.
    QByteArray heartBeat = "0,0";   // the CONNECTED frame's heart-beat
    bool refuse = false;            // ERROR instead of CONNECTED, then close
    bool answerReceipts = true;
    int sendHeartBeatsEveryMs = 0;  // line feeds once connected

    // What came in, over all connections.
    QList<platform::StompFrame> frames;
    int heartBeatsReceived = 0;
    QList<QNetworkRequest> handshakes;
    QList<QByteArray> rawMessages;
    int openConnections() const;

    QList<platform::StompFrame> framesOf(QByteArrayView command) const;
    bool hasFrame(QByteArrayView command) const { return !framesOf(command).isEmpty(); }

    // To the newest connection.
    void sendRaw(const QByteArray& bytes);
    void sendFrame(const platform::StompFrame& frame) { sendRaw(frame.encode()); }
    void sendMessage(const QByteArray& subscription, const QByteArray& body,
                     const QByteArray& destination = "/topic/x");
    void closeAll();

private:
    struct Connection;
    void onFrame(Connection& connection, const platform::StompFrame& frame);

    QWebSocketServer m_server;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int m_messageIds = 0;
};
