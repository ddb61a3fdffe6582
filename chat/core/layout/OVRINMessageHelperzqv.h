#pragma once

#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/model/OVRINChatMessageModelzqv.h"
#include "chat/core/model/OVRINMessagezqv.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace platform {
class Button;
}
class QWidget;

// Small chat operations around the cell message record: factories of a record, its wrapper
// and its layout; the numeric and named message kinds; time and duration texts; the
// file-type table and its icons; photo geometry; a voice file's length; removing a
// message's file.
class OVRINMessageHelperzqv {
public:
    // A layout of a message made now: the kind ("1" ... "5" or a named kind) mapped, the
    // content by kind ("[图片]" for pictures, "[语音]" for voice, "[视频]" for video, the given
    // content otherwise), sending when sent. A message of the user's own that arrives as a
    // received one (receivedSenderByYourself) is drawn on the sender side as sent.
    static OVRINMessageFramezqv createMessageFrame(const QString& type, const QString& content, const QString& path,
                                                   const QString& from, const QString& to, const QString& fileKey,
                                                   bool isSender, bool receivedSenderByYourself);
    // The same, with "[文件]" for files and no content for unlisted kinds.
    static OVRINMessageFramezqv createTimeMessageFrame(const QString& type, const QString& content, const QString& path,
                                                       const QString& from, const QString& to, const QString& fileKey,
                                                       bool isSender, bool receivedSenderByYourself);
    // A received message's layout with the kind as given.
    static OVRINMessageFramezqv createMessageMeReceiverFrame(const QString& type, const QString& content,
                                                             const QString& path, const QString& from,
                                                             const QString& fileKey);
    // A record to send: the named kind as its number ("TEXT" "1", "IMAGE" "3", "AUDIO" "2",
    // "JVWVideo" "4", "JVWFile" "5", "JVWPicText" "7"; any other leaves it empty).
    static OVRINMessagezqv createSendMessage(const QString& type, const QString& content, const QString& fileKey,
                                             const QString& from, const QString& to, const QString& lnk, qint32 status);

    // "1" TEXT, "2" AUDIO, "3" IMAGE, "4" JVWVideo, "5" JVWFile; anything else unchanged.
    static QString ovrin_cellTypeWithMessageType(const QString& type);
    static qint64 ovrin_currentMessageTime();
    // "HH:mm" and "yy/MM/dd HH:mm" of a time in ms (the milliseconds dropped first).
    static QString ovrin_timeFormatWithDate(qint64 milliseconds);
    static QString ovrin_timeFormatWithDate2(qint64 milliseconds);
    // Whole minutes and the seconds left, two digits each at least ("60:00" for an hour).
    static QString ovrin_timeDurationFormatter(quint64 seconds);
    static double ovrin_getVoiceTimeLengthWithPath(const QString& path);

    // The view's bounds in its window's coordinates.
    static QRectF ovrin_photoFramInWindow(const QWidget* view);
    // The full-screen frame of the button's background picture: the screen's width, centred
    // vertically when shorter than the screen. A button without a picture gives the screen.
    static QRectF ovrin_photoLargerInWindow(const platform::Button* button);
    static QRectF ovrin_photoLargerInWindow(const QSizeF& imageSize, const QSizeF& screenSize);

    // Extension (lower case) -> file-type number; 36 entries (m4a, AAC sound in its usual
    // box, counts as a sound).
    static const QHash<QString, int>& fileTypeDictionary();
    // Exact, case-sensitive lookup.
    static std::optional<int> fileType(const QString& extension);
    // The file-type number of a file by its name's extension, in whatever case it is written
    // (a text file's is 9); 0 for a name whose kind is not known.
    static int fileTypeOfName(const QString& name);
    static QString allocationImageName(int fileType);
    static QImage allocationImage(int fileType);

    // Removes the file at the wrapper's media path, if there is one in the owner's chat
    // folders.
    static void deleteMessage(const OVRINChatMessageModelzqv& message);
};
