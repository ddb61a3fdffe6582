#pragma once

#include "sandbox/desks/live/LiveStore.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class QWebSocket;

namespace sandbox {

class TeacherStream;

// The live rooms' real-time side on "/webSocket/rtc": clients log into a room with the
// room token the live API issued to their user, play the room's streams and publish
// their own, as the app's engine speaks (platform/rtc/RtcWire.h has the wire).
//
// A room is a live record. While the record is "LIVING" the room carries the teacher's
// stream "<record id>_<teacher id>", whose media is generated (TeacherStream) while
// anybody plays it. A viewer publishes only the co-host stream
// "<record id>_<user id>_cohost", and only while the teacher has that viewer's microphone
// application accepted; the room relays its sound to whoever plays it. A user who logs
// into a room again elsewhere puts the earlier connection out (state 6, code 1002050).
// A user with no connection left in a room has no microphone application there either.
class LiveRooms : public QObject {
    Q_OBJECT
public:
    // Error codes on the wire.
    static constexpr int kTokenRefused = 1002033;
    static constexpr int kNoSuchRoom = 1002030;
    static constexpr int kKickedOut = 1002050;
    static constexpr int kPublishRefused = 1003025;
    static constexpr int kNotPublishing = 1003024;
    // What a slow client may have waiting before media is dropped for it.
    static constexpr qint64 kMaxPendingBytes = 2 * 1024 * 1024;
    static constexpr qint64 kMaxMessageBytes = 512 * 1024;

    explicit LiveRooms(LiveStore& store, QObject* parent = nullptr);
    ~LiveRooms() override;

    // Takes over an upgraded connection.
    void accept(QWebSocket* socket);

    // The record went on air (adds the teacher's stream) or off air (removes it and every
    // co-host stream).
    void liveStarted(qint64 recordId);
    void liveEnded(qint64 recordId);
    // The user's co-host turn in the room is over: their stream leaves the room.
    void coHostEnded(qint64 recordId, const QString& userId);

    // The user signed out: their room connections leave the rooms and close.
    void endUser(const QString& userId);

    // For tests: the room's clients and streams.
    QJsonObject describe(qint64 recordId) const;

signals:
    // A viewer's waiting application ended as its app left the room.
    void waitingCountChanged(qint64 recordId);

private:
    struct Client;
    struct Stream;
    struct Room;

    void onText(Client& client, const QString& text);
    void onBinary(Client& client, const QByteArray& message);
    void onClosed(QWebSocket* socket);
    void login(Client& client, const QJsonObject& command);
    void leave(Client& client);
    // The user's open microphone application in the room ends once no connection of the
    // user is left in it.
    void endMicApplication(const Room& room, const QString& userId);
    void publish(Client& client, const QJsonObject& command);
    void stopPublishing(Client& client);
    void setExtraInfo(Client& client, const QJsonObject& command);
    Room& roomFor(qint64 recordId);
    void addStream(Room& room, const Stream& stream);
    void removeStream(Room& room, const QString& streamId);
    void broadcast(const Room& room, const QJsonObject& event, const Client* except = nullptr);
    void sendUserCount(const Room& room);
    void relay(Room& room, const QString& streamId, quint8 kind, const QByteArray& payload);
    // Runs the teacher's generated media while somebody plays it.
    void updateTeacherMedia(Room& room);
    static void send(const Client& client, const QJsonObject& event);

    LiveStore& m_store;
    QHash<QWebSocket*, std::shared_ptr<Client>> m_clients;
    QHash<qint64, std::shared_ptr<Room>> m_rooms;
};

} // namespace sandbox
