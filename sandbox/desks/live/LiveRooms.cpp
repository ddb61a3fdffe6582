/*
 * Serves the live rooms over WebSocket connections: text messages carry JSON commands and binary
 * ones carry media. accept() registers a connection, onText() lets only a login through until the
 * client is in a room, and publish(), onBinary() and relay() then bring a co-host's sound to the
 * clients that play it. m_clients owns the clients while a room holds plain pointers to them, so
 * leave() must run before a client is dropped. A room is made at the first login and removed when
 * its last client leaves. Rights come from the LiveStore, which holds the tokens, records and
 * microphone applications.
 */
#include "sandbox/desks/live/LiveRooms.h"

#include "platform/core/Log.h"
#include "sandbox/desks/live/TeacherStream.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

namespace sandbox {
namespace {

// The first byte of a binary message gives its kind, both in what a client sends and in what
// relay() sends out.
constexpr quint8 kRoomAudio = 1;
constexpr quint8 kRoomVideo = 2;
constexpr int kMaxCommandBytes = 16 * 1024;

QString roomText(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

} // namespace

// A login that succeeds fills in the room and the user. leave() resets roomId, playing and
// publishing but keeps userId, so endUser() still finds and closes a connection that is in no
// room.
struct LiveRooms::Client {
    QWebSocket* socket = nullptr;
    qint64 roomId = 0; // 0: in no room
    QString userId;
    QString userName;
    // Ids the client asked to play. They are not checked against the room's streams, so a client
    // can ask for a stream before it exists.
    QSet<QString> playing;
    // Empty while the client publishes nothing; a client has one stream of its own at most.
    QString publishing;
};

struct LiveRooms::Stream {
    QString id;
    QString userId;
    QString userName;
    QString extraInfo;
    // Set for the stream whose media TeacherStream generates; updateTeacherMedia() finds it by
    // this flag.
    bool teacher = false;

    QJsonObject toJson() const {
        return {{QStringLiteral("streamId"), id},
                {QStringLiteral("userId"), userId},
                {QStringLiteral("userName"), userName},
                {QStringLiteral("extraInfo"), extraInfo}};
    }
};

struct LiveRooms::Room {
    qint64 id = 0;
    QList<Client*> clients;
    QList<Stream> streams;
    // Null while nobody plays the teacher's stream and after a start that failed.
    std::unique_ptr<TeacherStream> teacher;

    // The pointer leads into the streams list, so it holds only until that list changes.
    const Stream* stream(const QString& streamId) const {
        for (const Stream& stream : streams)
            if (stream.id == streamId)
                return &stream;
        return nullptr;
    }
    Stream* stream(const QString& streamId) {
        return const_cast<Stream*>(std::as_const(*this).stream(streamId));
    }
};

LiveRooms::LiveRooms(LiveStore& store, QObject* parent) : QObject(parent), m_store(store) {
    // The rooms start empty: an application kept from an earlier run has no viewer in the
    // room any more (the app went with the back end it ran against).
    m_store.endOpenMicRecords();
}

LiveRooms::~LiveRooms() {
    for (const auto& client : std::as_const(m_clients)) {
        // Disconnecting first keeps abort() from reaching onClosed(), which would take entries out
        // of m_clients during this loop. leave() does not run here, so open microphone
        // applications stay in the store until the next LiveRooms closes them.
        client->socket->disconnect(this);
        client->socket->abort();
        client->socket->deleteLater();
    }
}

void LiveRooms::accept(QWebSocket* socket) {
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(quint64(kMaxMessageBytes));
    auto client = std::make_shared<Client>();
    client->socket = socket;
    m_clients.insert(socket, client);
    // The handlers capture the socket and look the client up each time. The shared pointer they
    // get keeps the client alive until the message is handled, even if it is taken out of
    // m_clients meanwhile.
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
        if (const std::shared_ptr<Client> client = m_clients.value(socket))
            onText(*client, text);
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray& message) {
        if (const std::shared_ptr<Client> client = m_clients.value(socket))
            onBinary(*client, message);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onClosed(socket); });
}

void LiveRooms::onClosed(QWebSocket* socket) {
    // The client is out of the map but lives on in this pointer until leave() has removed the
    // room's plain pointer to it.
    const std::shared_ptr<Client> client = m_clients.take(socket);
    if (client)
        leave(*client);
    // Deletion is deferred because this runs inside one of the socket's own signals.
    socket->deleteLater();
}

void LiveRooms::send(const Client& client, const QJsonObject& event) {
    client.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
}

void LiveRooms::broadcast(const Room& room, const QJsonObject& event, const Client* except) {
    for (const Client* client : room.clients)
        if (client != except)
            send(*client, event);
}

void LiveRooms::sendUserCount(const Room& room) {
    broadcast(room, {{"event", "userCount"}, {"roomId", QString::number(room.id)}, {"count", int(room.clients.size())}});
}

void LiveRooms::onText(Client& client, const QString& text) {
    if (text.size() > kMaxCommandBytes)
        return;
    // Text that is no JSON object gives an empty object, so the name is empty and the message is
    // dropped without an answer.
    const QJsonObject command = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString name = roomText(command, "cmd");
    if (name == QLatin1String("login")) {
        login(client, command);
        return;
    }
    if (!client.roomId)
        return;
    Room& room = roomFor(client.roomId);
    if (name == QLatin1String("logout")) {
        // This may remove and destroy the room, so the reference above must not be used after it.
        leave(client);
    } else if (name == QLatin1String("play")) {
        client.playing.insert(roomText(command, "streamId"));
        updateTeacherMedia(room);
    } else if (name == QLatin1String("stopPlay")) {
        client.playing.remove(roomText(command, "streamId"));
        updateTeacherMedia(room);
    } else if (name == QLatin1String("publish")) {
        publish(client, command);
    } else if (name == QLatin1String("stopPublish")) {
        stopPublishing(client);
    } else if (name == QLatin1String("extraInfo")) {
        setExtraInfo(client, command);
    }
}

void LiveRooms::login(Client& client, const QJsonObject& command) {
    const QString roomIdText = roomText(command, "roomId");
    const QString userId = roomText(command, "userId");
    bool numeric = false;
    const qint64 recordId = roomIdText.toLongLong(&numeric);
    auto refuse = [&](int error) {
        send(client, {{"event", "roomState"}, {"roomId", roomIdText}, {"state", 2}, {"error", error}});
    };
    // Leaving comes before the checks, so a client whose login is refused ends up in no room, even
    // if it was in one before.
    if (client.roomId)
        leave(client);
    if (!numeric || !m_store.record(recordId)) {
        refuse(kNoSuchRoom);
        return;
    }
    // The token must be one the live API issued to this very user, for this room.
    const std::optional<QString> owner =
        m_store.roomTokenUser(roomText(command, "token"), recordId, QDateTime::currentMSecsSinceEpoch());
    if (!owner || userId.isEmpty() || *owner != userId) {
        refuse(kTokenRefused);
        return;
    }
    // The same user elsewhere in the room is put out (which may close the room).
    if (const std::shared_ptr<Room> before = m_rooms.value(recordId)) {
        // A copy, because leave() takes clients out of the room's own list. The pointer "before"
        // keeps the room alive should the last client go.
        const QList<Client*> others = before->clients;
        for (Client* other : others) {
            if (other->userId != userId)
                continue;
            leave(*other);
            send(*other, {{"event", "roomState"}, {"roomId", roomIdText}, {"state", 6}, {"error", kKickedOut}});
        }
    }
    // Looked up only now: the loop above may have removed the room, in which case a new one is
    // made here.
    Room& room = roomFor(recordId);
    client.roomId = recordId;
    client.userId = userId;
    client.userName = roomText(command, "userName");
    room.clients.append(&client);
    send(client, {{"event", "roomState"}, {"roomId", roomIdText}, {"state", 1}, {"error", 0}});
    // A newcomer gets the streams already in the room in one event; later changes reach it through
    // addStream() and removeStream().
    QJsonArray streams;
    for (const Stream& stream : std::as_const(room.streams))
        streams.append(stream.toJson());
    if (!streams.isEmpty())
        send(client, {{"event", "streamUpdate"}, {"roomId", roomIdText}, {"type", 0}, {"streams", streams}});
    sendUserCount(room);
    updateTeacherMedia(room);
}

void LiveRooms::endUser(const QString& userId) {
    if (userId.isEmpty())
        return;
    // The sockets are closed after the loop, since a closing socket leads to onClosed(), which
    // changes m_clients.
    QList<QWebSocket*> sockets;
    for (const std::shared_ptr<Client>& client : std::as_const(m_clients))
        if (client->userId == userId) {
            leave(*client);
            sockets.append(client->socket);
        }
    for (QWebSocket* socket : std::as_const(sockets))
        socket->close();
}

void LiveRooms::leave(Client& client) {
    if (!client.roomId)
        return;
    // Clearing roomId first makes a second leave() return at once, for example when the socket
    // closes after a logout.
    const qint64 roomId = std::exchange(client.roomId, 0);
    client.playing.clear();
    const std::shared_ptr<Room> room = m_rooms.value(roomId);
    if (!room)
        return;
    room->clients.removeAll(&client);
    if (!client.publishing.isEmpty())
        removeStream(*room, std::exchange(client.publishing, QString()));
    // Must follow the removal from room->clients, or the leaving connection itself would count as
    // one the user still has.
    endMicApplication(*room, client.userId);
    sendUserCount(*room);
    updateTeacherMedia(*room);
    // Comes last because the steps above still work on the room.
    if (room->clients.isEmpty())
        m_rooms.remove(roomId);
}

void LiveRooms::endMicApplication(const Room& room, const QString& userId) {
    if (userId.isEmpty())
        return;
    for (const Client* other : room.clients)
        if (other->userId == userId)
            return;
    // A viewer whose app is gone from the room (closed, crashed, signed out, put out by a
    // login elsewhere) takes its application for the microphone with it: a waiting one is
    // withdrawn, a turn on the microphone ends. The app that comes back starts idle.
    const std::optional<LiveMicRecord> mic = m_store.openMicRecord(room.id, userId);
    if (!mic)
        return;
    const bool waiting = mic->status == MicStatus::Waiting;
    // Only a withdrawn waiting application changes the waiting count, so the end of a turn on the
    // microphone sends no signal.
    if (m_store.setMicStatus(mic->id, waiting ? MicStatus::Cancelled : MicStatus::Ended) && waiting)
        emit waitingCountChanged(room.id);
}

LiveRooms::Room& LiveRooms::roomFor(qint64 recordId) {
    std::shared_ptr<Room>& room = m_rooms[recordId];
    if (room)
        return *room;
    room = std::make_shared<Room>();
    room->id = recordId;
    // A record that is not on air gets a room without the teacher's stream; liveStarted() adds it
    // later.
    if (const std::optional<LiveRecord> record = m_store.record(recordId);
        record && record->status == LiveStatus::Living)
        room->streams.append(Stream{record->teacherStreamId(), QString::number(record->teacherId),
                                    record->liveTeacher, QString(), true});
    return *room;
}

void LiveRooms::addStream(Room& room, const Stream& stream) {
    // A stream with the same id is replaced, so announcing one twice leaves a single entry.
    room.streams.removeIf([&](const Stream& known) { return known.id == stream.id; });
    room.streams.append(stream);
    // The publisher is not told of its own stream. It is found by its publishing field, which
    // publish() must therefore set before it calls addStream().
    const Client* owner = nullptr;
    for (const Client* client : room.clients)
        if (client->publishing == stream.id)
            owner = client;
    broadcast(room,
              {{"event", "streamUpdate"}, {"roomId", QString::number(room.id)}, {"type", 0},
               {"streams", QJsonArray{stream.toJson()}}},
              owner);
    updateTeacherMedia(room);
}

void LiveRooms::removeStream(Room& room, const QString& streamId) {
    const Stream* stream = room.stream(streamId);
    if (!stream)
        return;
    // Taken before the removal, after which the stream pointer is no longer valid.
    const QJsonObject gone = stream->toJson();
    room.streams.removeIf([&](const Stream& known) { return known.id == streamId; });
    broadcast(room, {{"event", "streamUpdate"}, {"roomId", QString::number(room.id)}, {"type", 1},
                     {"streams", QJsonArray{gone}}});
    updateTeacherMedia(room);
}

void LiveRooms::publish(Client& client, const QJsonObject& command) {
    Room& room = roomFor(client.roomId);
    const QString streamId = roomText(command, "streamId");
    // User "7" in room 1001 may publish "1001_7_cohost" and nothing else.
    const QString ownStream = QStringLiteral("%1_%2_cohost").arg(client.roomId).arg(client.userId);
    const std::optional<LiveMicRecord> mic = m_store.openMicRecord(client.roomId, client.userId);
    // Only the stream named for the user, and only on the microphone the teacher gave.
    if (streamId != ownStream || !mic || mic->status != MicStatus::OnMic) {
        send(client, {{"event", "publishState"}, {"streamId", streamId}, {"error", kPublishRefused}});
        return;
    }
    if (!client.publishing.isEmpty() && client.publishing != streamId)
        stopPublishing(client);
    client.publishing = streamId;
    addStream(room, Stream{streamId, client.userId, client.userName, roomText(command, "extraInfo"), false});
    send(client, {{"event", "publishState"}, {"streamId", streamId}, {"error", 0}});
}

void LiveRooms::stopPublishing(Client& client) {
    if (client.publishing.isEmpty())
        return;
    removeStream(roomFor(client.roomId), std::exchange(client.publishing, QString()));
}

void LiveRooms::setExtraInfo(Client& client, const QJsonObject& command) {
    const QString streamId = roomText(command, "streamId");
    const int seq = command.value(QStringLiteral("seq")).toInt();
    Room& room = roomFor(client.roomId);
    Stream* stream = client.publishing == streamId ? room.stream(streamId) : nullptr;
    if (!stream) {
        send(client, {{"event", "extraInfoResult"}, {"seq", seq}, {"error", kNotPublishing}});
        return;
    }
    stream->extraInfo = roomText(command, "extraInfo");
    broadcast(room,
              {{"event", "streamExtraInfo"}, {"roomId", QString::number(room.id)},
               {"streams", QJsonArray{stream->toJson()}}},
              &client);
    send(client, {{"event", "extraInfoResult"}, {"seq", seq}, {"error", 0}});
}

void LiveRooms::onBinary(Client& client, const QByteArray& message) {
    // A co-host publishes sound only.
    if (!client.roomId || client.publishing.isEmpty() || message.size() < 2 || quint8(message[0]) != kRoomAudio)
        return;
    // The kind byte is cut off and the stream id comes from the server's own state, so a client
    // cannot send sound under another stream's name.
    relay(roomFor(client.roomId), client.publishing, kRoomAudio, message.sliced(1));
}

void LiveRooms::relay(Room& room, const QString& streamId, quint8 kind, const QByteArray& payload) {
    const QByteArray id = streamId.toUtf8();
    if (id.isEmpty() || id.size() > 255)
        return;
    QByteArray packet;
    packet.reserve(2 + id.size() + payload.size());
    packet.append(char(kind));
    // The id's length takes one byte, hence the limit of 255 above. With the id "1001_7_cohost"
    // (13 bytes) and 320 bytes of sound, the packet has 2 + 13 + 320 = 335 bytes.
    packet.append(char(quint8(id.size())));
    packet.append(id);
    packet.append(payload);
    for (Client* client : std::as_const(room.clients)) {
        if (!client->playing.contains(streamId) || client->publishing == streamId)
            continue;
        // A client that does not keep up loses media rather than the server's memory.
        if (client->socket->bytesToWrite() > kMaxPendingBytes)
            continue;
        client->socket->sendBinaryMessage(packet);
    }
}

// Called after each change to the streams or to what clients play, and does nothing when the state
// already fits. As streams may be asked for early, going on air can start the media at once.
void LiveRooms::updateTeacherMedia(Room& room) {
    const Stream* teacher = nullptr;
    for (const Stream& stream : std::as_const(room.streams))
        if (stream.teacher)
            teacher = &stream;
    bool watched = false;
    if (teacher)
        for (const Client* client : std::as_const(room.clients))
            watched = watched || client->playing.contains(teacher->id);
    if (!watched) {
        room.teacher.reset();
        return;
    }
    if (room.teacher)
        return;
    room.teacher = std::make_unique<TeacherStream>();
    const qint64 roomId = room.id;
    const QString streamId = teacher->id;
    // The handlers find the room by its id rather than hold a reference, as the room may be gone
    // when a frame arrives.
    connect(room.teacher.get(), &TeacherStream::videoFrame, this, [this, roomId, streamId](const QByteArray& jpeg) {
        if (const std::shared_ptr<Room> target = m_rooms.value(roomId))
            relay(*target, streamId, kRoomVideo, jpeg);
    });
    connect(room.teacher.get(), &TeacherStream::audioBlock, this, [this, roomId, streamId](const QByteArray& pcm) {
        if (const std::shared_ptr<Room> target = m_rooms.value(roomId))
            relay(*target, streamId, kRoomAudio, pcm);
    });
    QString error;
    if (!room.teacher->start(&error)) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("teacher stream: %1").arg(error));
        // With the pointer null again, the next call makes another attempt.
        room.teacher.reset();
    }
}

void LiveRooms::liveStarted(qint64 recordId) {
    const std::optional<LiveRecord> record = m_store.record(recordId);
    const std::shared_ptr<Room> room = m_rooms.value(recordId);
    if (!record || !room)
        return; // a room made later carries the stream from the start
    addStream(*room, Stream{record->teacherStreamId(), QString::number(record->teacherId), record->liveTeacher,
                            QString(), true});
}

void LiveRooms::liveEnded(qint64 recordId) {
    const std::shared_ptr<Room> room = m_rooms.value(recordId);
    if (!room)
        return;
    // Cleared first, so sound that still arrives is dropped by onBinary() and a later leave() has
    // no stream to remove.
    for (Client* client : std::as_const(room->clients))
        client->publishing.clear();
    // A copy, because removeStream() changes the room's list.
    const QList<Stream> streams = room->streams;
    for (const Stream& stream : streams)
        removeStream(*room, stream.id);
}

void LiveRooms::coHostEnded(qint64 recordId, const QString& userId) {
    const std::shared_ptr<Room> room = m_rooms.value(recordId);
    if (!room)
        return;
    // stopPublishing() changes the room's streams but not its clients, so the loop can run over
    // the list itself.
    for (Client* client : std::as_const(room->clients))
        if (client->userId == userId && !client->publishing.isEmpty())
            stopPublishing(*client);
}

QJsonObject LiveRooms::describe(qint64 recordId) const {
    QJsonArray clients;
    QJsonArray streams;
    bool teacherMedia = false;
    if (const std::shared_ptr<Room> room = m_rooms.value(recordId)) {
        for (const Client* client : std::as_const(room->clients))
            clients.append(QJsonObject{{QStringLiteral("userId"), client->userId},
                                       {QStringLiteral("playing"), QJsonArray::fromStringList(client->playing.values())},
                                       {QStringLiteral("publishing"), client->publishing}});
        for (const Stream& stream : std::as_const(room->streams))
            streams.append(stream.toJson());
        teacherMedia = room->teacher && room->teacher->isRunning();
    }
    return {{QStringLiteral("clients"), clients},
            {QStringLiteral("streams"), streams},
            {QStringLiteral("teacherMedia"), teacherMedia}};
}

} // namespace sandbox
