#pragma once

// STOMP 1.2 frames: the owned frame, its encoding, and heart-beat negotiation.
// Pure byte handling on Qt Core, shared by the client and the sandbox's broker.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <cstring>

namespace platform {

struct StompHeader {
    QByteArray name;
    QByteArray value;
    bool operator==(const StompHeader&) const = default;
};

// One frame as sent or received. Header values are held unescaped; a name may repeat,
// and then the first occurrence is the one that counts.
struct StompFrame {
    QByteArray command;
    QList<StompHeader> headers;
    QByteArray body;

    StompFrame() = default;
    explicit StompFrame(QByteArray command, QList<StompHeader> headers = {}, QByteArray body = {})
        : command(std::move(command)), headers(std::move(headers)), body(std::move(body)) {}

    bool hasHeader(QByteArrayView name) const;
    // The first value of the header, or `fallback` when it is absent.
    QByteArray header(QByteArrayView name, const QByteArray& fallback = {}) const;
    // Replaces the first occurrence, or appends the header.
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(QByteArrayView name);

    // Headers as text, first occurrence of each name.
    QMap<QString, QString> headerMap() const;

    // The frame on the wire: command, headers (escaped, except in CONNECT and CONNECTED,
    // where line breaks are dropped instead as they cannot be written), blank line, body, NUL.
    // NULs in the command or headers cannot be written either and are dropped.
    // Headers are written as they stand: a body with NULs needs its "content-length".
    QByteArray encode() const;
    void encodeTo(QByteArray& out) const;

    // Whether header values of frames with this command are escaped (all but CONNECT and
    // CONNECTED). Asked for every frame parsed, so sizes come first.
    static bool escapesHeaders(QByteArrayView command) {
        if (command.size() != 7 && command.size() != 9)
            return true;
        return std::memcmp(command.data(), "CONNECT", 7) != 0 ||
               (command.size() == 9 && std::memcmp(command.data() + 7, "ED", 2) != 0);
    }
    static QByteArray escape(QByteArrayView text);

    bool operator==(const StompFrame&) const = default;
};

// The "heart-beat" header: how often one side can send and wants to receive, in ms.
struct StompHeartBeat {
    int sendMs = 0;
    int receiveMs = 0;

    // "cx,cy"; a missing or malformed header means no heart-beats (0,0).
    static StompHeartBeat parse(QByteArrayView header);
    QByteArray toHeader() const;

    // Negotiated with the peer's header: how often we write a heart-beat, and how often
    // the peer should be heard from; 0 means none.
    static int sendInterval(StompHeartBeat ours, StompHeartBeat theirs);
    static int receiveInterval(StompHeartBeat ours, StompHeartBeat theirs);

    bool operator==(const StompHeartBeat&) const = default;
};

} // namespace platform
