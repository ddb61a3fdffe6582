#pragma once

#include "sandbox/storage/StatusTexts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// Where a broadcast stands, stored and sent as "LIVING" (on air), "NOTICE" (announced),
// "END" (over, to play back).
enum class LiveStatus { Living, Notice, End };
const StatusTexts<LiveStatus>& liveStatuses();

// Where a viewer's application for the microphone stands, stored and sent as "WAITING",
// "ON_MIC", "REJECTED", "CANCELLED" (withdrawn while waiting), "ENDED" (a turn over).
enum class MicStatus { Waiting, OnMic, Rejected, Cancelled, Ended };
const StatusTexts<MicStatus>& micStatuses();

// Who may type text in a broadcast's chat, stored and sent as "ENABLE" (every viewer) or
// "DISABLE" (the teacher only; viewers send emoji).
enum class BanStatus { Enable, Disable };
const StatusTexts<BanStatus>& banStatuses();

// One broadcast of a teacher (a live record). Times are milliseconds since 1970.
struct LiveRecord {
    qint64 id = 0;
    qint64 columnId = 0;
    QString title;
    QString subheading;
    QString coverImage;      // a path of the web root ("/images/live/...")
    qint64 liveTime = 0;     // the planned start
    qint64 answerTime = 0;
    qint64 startTime = 0;
    qint64 endTime = 0;
    LiveStatus status = LiveStatus::Notice;
    QString videoUrl;
    qint64 videoDurationMs = 0; // the recording's length as the broadcast left it; 0: unknown
    qint64 pageviews = 0;
    qint64 supportCount = 0;
    qint64 repeatableSupportCount = 0;
    qint64 commentCount = 0;
    qint64 teacherId = 0;
    QString liveTeacher;
    QString liveTeacherAvatar; // a path of the web root
    BanStatus banStatus = BanStatus::Disable;
    QJsonArray categoryList;

    // The teacher's stream in the room: "<record id>_<teacher id>".
    QString teacherStreamId() const { return QStringLiteral("%1_%2").arg(id).arg(teacherId); }
};

// One application of a viewer for the teacher's microphone.
struct LiveMicRecord {
    qint64 id = 0;
    qint64 roomId = 0;
    QString userId;
    MicStatus status = MicStatus::Waiting;
    bool muted = false;
};

// One message of a room's chat as its sender made it.
struct LiveMessage {
    QString roomId;
    QString userId;
    QString nickname;
    QString content;
    QString type;
    QString level = QStringLiteral("-1");
    bool masterFlag = false;
    QJsonObject extra; // the gift or waiting count; empty for none
};

// One gift paid for: what the ledger booked for it.
struct LiveGiftOrder {
    QString userId;
    qint64 accountId = 0;
    QString roomId;
    qint64 giftId = 0;
    qint64 giftCount = 0;
    QString amount;
    qint64 timeMs = 0;
};

// The live rooms' records, columns, subscriptions, room tokens, microphone applications,
// presence reports, likes, missions, house masters and room messages, in the sandbox
// database (area "live"). A fresh database gets a few columns and records: rooms live now,
// announced ones and past ones to play back.
class LiveStore {
public:
    // A room token lasts a day.
    static constexpr qint64 kTokenLifetimeMs = 24LL * 3600 * 1000;
    static constexpr qint64 kGuestTokenLifetimeMs = 4LL * 3600 * 1000;
    static constexpr int kMaxGuestTokens = 1000;

    explicit LiveStore(SandboxDatabase& database);

    std::optional<LiveRecord> record(qint64 id);
    QList<LiveRecord> records(LiveStatus status);
    // Records of the status, newest first, a page of them; `more` tells whether another page exists.
    QList<LiveRecord> recordsPage(LiveStatus status, std::optional<qint64> columnId, int pageNo, int pageSize,
                                  bool* more);
    // Inserts or replaces the record (a new id when it has none); answers it as stored.
    std::optional<LiveRecord> saveRecord(LiveRecord record);
    bool setStatus(qint64 id, LiveStatus status, qint64 nowMs);
    bool addPageview(qint64 id);
    bool addRepeatableSupport(qint64 id, const QString& userId, qint64 nowMs);

    bool subscribes(const QString& userId, qint64 columnId);
    bool setSubscription(const QString& userId, qint64 columnId, bool on);
    qint64 subscriberCount(qint64 columnId);
    bool columnExists(qint64 columnId);

    // A new room token for the user (a guest's lives kGuestTokenLifetimeMs, and at most
    // kMaxGuestTokens of them are kept: the oldest gives way); only its hash is stored.
    QString issueRoomToken(const QString& userId, const QString& userName, qint64 nowMs, bool guest = false);
    // The user a live token was issued to, when it is good for the room: the first room it
    // enters holds it. None for an unknown, expired or ended token, or another room.
    std::optional<QString> roomTokenUser(const QString& token, qint64 roomId, qint64 nowMs);
    // Ends every room token of the user (signing out).
    bool endRoomTokensOf(const QString& userId);
    qint64 guestTokenCount(qint64 nowMs);

    std::optional<LiveMicRecord> micRecord(qint64 id);
    // The user's open application (waiting or on the microphone) in the room.
    std::optional<LiveMicRecord> openMicRecord(qint64 roomId, const QString& userId);
    std::optional<LiveMicRecord> addMicRecord(qint64 roomId, const QString& userId);
    bool setMicStatus(qint64 id, MicStatus status);
    bool setMicMuted(qint64 id, bool muted);
    // Every open application ends: waiting ones are withdrawn, turns on the microphone end.
    bool endOpenMicRecords();
    qint64 waitingMicCount(qint64 roomId);
    QList<LiveMicRecord> micRecords(qint64 roomId);

    bool addPresence(const QString& userId, const QString& recordId, const QString& direction, const QString& time,
                     qint64 nowMs);
    QJsonArray presence(const QString& userId);
    // False when the user had finished the mission before.
    bool finishMission(const QString& userId, const QString& mission, qint64 nowMs);

    bool isHouseMaster(const QString& userId);
    bool setHouseMaster(const QString& userId, bool on);

    // The room message as stored (its JSON form), empty when it could not be kept.
    QJsonObject addMessage(const LiveMessage& message, qint64 nowMs);
    std::optional<QJsonObject> messageById(qint64 id);
    // Marks the message blocked (kept out of the history); none for an unknown id.
    std::optional<QJsonObject> blockMessage(qint64 id);
    // The room's latest messages that are not blocked, oldest first.
    QJsonArray lastMessages(const QString& roomId, int length);

    bool addGiftOrder(const LiveGiftOrder& order);
    QJsonArray giftOrders(const QString& userId);

private:
    void seed();

    SandboxDatabase& m_db;
};

} // namespace sandbox
