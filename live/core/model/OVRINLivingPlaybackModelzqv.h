#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The full record of one broadcast (the record detail): the model of the real-time room
// and of every view that shows a room, of the playback room and of the playback lists.
// Times: `liveTime` and `answerTime` are milliseconds since 1970 written as text,
// `startTime` and `endTime` milliseconds as numbers.
//
// The room shares one record object with its views (std::shared_ptr); a refresh replaces
// it whole.
struct OVRINLivingPlaybackModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    qint64 columnId = 0;
    QString title;
    QString subheading;
    QString coverImage;
    QString liveTime;
    QString answerTime;
    double startTime = 0;
    double endTime = 0;
    QString status;           // "LIVING", "NOTICE", "END"
    QString videoUrl;
    qint64 videoDuration = 0; // the recording's length in ms; 0 when the back end does not know it
    qint64 pageviews = 0;
    bool subscribeFlag = false;
    qint64 supportCount = 0;
    bool supportFlag = false;
    qint64 repeatableSupportCount = 0;
    qint64 commentCount = 0;
    qint64 teacherId = 0;
    QString liveTeacher;
    QString liveTeacherAvatar;
    QString banStatus;        // "ENABLE" lets every viewer type text
    QJsonArray categoryList;  // as received

    OVRIN_MODEL(OVRINLivingPlaybackModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(columnId), OVRIN_FIELD(title),
                OVRIN_FIELD(subheading), OVRIN_FIELD(coverImage), OVRIN_FIELD(liveTime), OVRIN_FIELD(answerTime),
                OVRIN_FIELD(startTime), OVRIN_FIELD(endTime), OVRIN_FIELD(status), OVRIN_FIELD(videoUrl),
                OVRIN_FIELD(videoDuration), OVRIN_FIELD(pageviews), OVRIN_FIELD(subscribeFlag), OVRIN_FIELD(supportCount),
                OVRIN_FIELD(supportFlag), OVRIN_FIELD(repeatableSupportCount), OVRIN_FIELD(commentCount),
                OVRIN_FIELD(teacherId), OVRIN_FIELD(liveTeacher), OVRIN_FIELD(liveTeacherAvatar),
                OVRIN_FIELD(banStatus), OVRIN_FIELD(categoryList))

    // Stores the list; when it holds at least one element, its elements become symbol
    // records in categoryModelList, in order, an element that is no symbol skipped.
    void setCategoryList(const QJsonArray& list);
    // The mapper's hook: the list read from JSON goes through setCategoryList.
    void didReadJson(const QJsonObject& object);
    // The symbols of categoryList; none until a non-empty list was set.
    const std::optional<QList<OVRINSymbolModelPtr>>& categoryModelList() const { return m_categoryModelList; }

    // banStatus is "ENABLE".
    bool u_banStatus() const;
    // 1 for "LIVING", 2 for "END", 0 for anything else.
    unsigned u_status() const;
    // The whole minutes of the recording still to watch after `watchedSeconds`; none when
    // its length is not known.
    std::optional<qint64> u_minutesLeft(qint64 watchedSeconds) const;

private:
    std::optional<QList<OVRINSymbolModelPtr>> m_categoryModelList;
};

using OVRINLivingPlaybackModelPtr = std::shared_ptr<OVRINLivingPlaybackModelzqv>;

// The record's status words.
namespace live_status {
inline const QString kLiving = QStringLiteral("LIVING");
inline const QString kNotice = QStringLiteral("NOTICE");
inline const QString kEnd = QStringLiteral("END");
} // namespace live_status
