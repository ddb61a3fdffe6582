/*
 * Builds message records and their layouts, and answers small questions about times, files and
 * photo frames. Two of the layout factories share helperFrame, which maps the kind, picks the
 * shown text, fills record and wrapper and hands them to the layout; the third builds its own from
 * the values as given. The file-type functions form a chain from name to extension, number, icon
 * name and image. Nothing is kept between calls but constant tables built on first use.
 */
#include "chat/core/layout/OVRINMessageHelperzqv.h"

#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/store/OVRINChatOwnerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/media/MediaProbe.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

// Decides what helperContent does with kinds outside text, picture, voice and video. Layout passes
// their content through; TimeLayout does so for TypeSystem alone, labels files and leaves the rest
// without text.
enum class HelperContentRule { Layout, TimeLayout };

// Expects the named kind, not its number: "3" would miss the picture test and fall through to the
// rule below.
QString helperContent(const QString& kind, const QString& content, HelperContentRule rule) {
    if (kind == TypeText)
        return content;
    if (kind == TypePic)
        return QStringLiteral("[图片]");
    if (kind == TypeVoice)
        return QStringLiteral("[语音]");
    if (kind == TypeVideo)
        return QStringLiteral("[视频]");
    // Must stand before the file test: under Layout a file keeps its given content, and only under
    // TimeLayout does it reach the label.
    if (rule == HelperContentRule::Layout || kind == TypeSystem)
        return content;
    if (kind == TypeFile)
        return QStringLiteral("[文件]");
    return QString();
}

// Record and wrapper must be complete before setModel, which lays out the model it is handed;
// fields changed on the local objects afterwards would not reach the frame.
OVRINMessageFramezqv helperFrame(const QString& type, const QString& content, const QString& path, const QString& from,
                                 const QString& to, const QString& fileKey, bool isSender, bool receivedSenderByYourself,
                                 HelperContentRule rule) {
    OVRINMessagezqv message;
    message.to = to;
    message.from = from;
    message.fileKey = fileKey;
    // The record's date is in whole seconds while the clock gives milliseconds.
    message.date = platform::Clock::nowMs() / 1000;
    // Mapped before the content is chosen, since helperContent and the layout both compare names:
    // "2" becomes TypeVoice and then gets the voice label.
    message.type = OVRINMessageHelperzqv::ovrin_cellTypeWithMessageType(type);
    message.content = helperContent(message.type, content, rule);
    OVRINChatMessageModelzqv model;
    model.isSender = isSender;
    model.mediaPath = path;
    message.deliveryState = isSender ? MessageDeliveryState::Sending : MessageDeliveryState::Sent;
    // Comes after the isSender choice and overrides it: with isSender false and this flag true,
    // the row is drawn on the sender's side and counts as sent, not as sending.
    if (receivedSenderByYourself) {
        message.deliveryState = MessageDeliveryState::Sent;
        model.isSender = true;
    }
    model.message = message;
    OVRINMessageFramezqv frame;
    frame.setModel(model);
    return frame;
}

QString helperTimeText(qint64 milliseconds, const QString& pattern) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(pattern);
    // Division drops the part of a second, so 1999 ms is formatted as second 1.
    return formatter.format(QDateTime::fromSecsSinceEpoch(milliseconds / 1000, Qt::UTC));
}

} // namespace

OVRINMessageFramezqv OVRINMessageHelperzqv::createMessageFrame(const QString& type, const QString& content,
                                                               const QString& path, const QString& from,
                                                               const QString& to, const QString& fileKey, bool isSender,
                                                               bool receivedSenderByYourself) {
    return helperFrame(type, content, path, from, to, fileKey, isSender, receivedSenderByYourself,
                       HelperContentRule::Layout);
}

OVRINMessageFramezqv OVRINMessageHelperzqv::createTimeMessageFrame(const QString& type, const QString& content,
                                                                   const QString& path, const QString& from,
                                                                   const QString& to, const QString& fileKey,
                                                                   bool isSender, bool receivedSenderByYourself) {
    return helperFrame(type, content, path, from, to, fileKey, isSender, receivedSenderByYourself,
                       HelperContentRule::TimeLayout);
}

// The kind is not mapped here, so callers pass a name such as "TEXT"; the number "1" matches no
// bubble kind and would get no bubble. The content is also used as it is, without the labels for
// pictures or voice.
OVRINMessageFramezqv OVRINMessageHelperzqv::createMessageMeReceiverFrame(const QString& type, const QString& content,
                                                                         const QString& path, const QString& from,
                                                                         const QString& fileKey) {
    OVRINMessagezqv message;
    message.type = type;
    message.content = content;
    message.fileKey = fileKey;
    message.from = from;
    message.deliveryState = MessageDeliveryState::Sent;
    OVRINChatMessageModelzqv model;
    model.isSender = false;
    model.mediaPath = path;
    model.message = message;
    OVRINMessageFramezqv frame;
    frame.setModel(model);
    return frame;
}

OVRINMessagezqv OVRINMessageHelperzqv::createSendMessage(const QString& type, const QString& content,
                                                         const QString& fileKey, const QString& from, const QString& to,
                                                         const QString& lnk, qint32 status) {
    // Runs the opposite way to the table in ovrin_cellTypeWithMessageType and has to agree with
    // it. TypePicText is listed here alone, so its "7" is not turned back into a name there.
    static const QHash<QString, QString> numbers{{TypeText, QStringLiteral("1")},  {TypePic, QStringLiteral("3")},
                                                 {TypeVoice, QStringLiteral("2")}, {TypeVideo, QStringLiteral("4")},
                                                 {TypeFile, QStringLiteral("5")},  {TypePicText, QStringLiteral("7")}};
    OVRINMessagezqv message;
    message.from = from;
    message.to = to;
    message.content = content;
    message.fileKey = fileKey;
    message.lnk = lnk;
    message.status = status;
    message.date = platform::Clock::nowMs() / 1000;
    message.type = numbers.value(type);
    return message;
}

QString OVRINMessageHelperzqv::ovrin_cellTypeWithMessageType(const QString& type) {
    static const QHash<QString, QString> kinds{{QStringLiteral("1"), TypeText},
                                               {QStringLiteral("2"), TypeVoice},
                                               {QStringLiteral("3"), TypePic},
                                               {QStringLiteral("4"), TypeVideo},
                                               {QStringLiteral("5"), TypeFile}};
    // The input is its own default, which lets names that are already mapped pass through: "1"
    // gives TypeText and TypeText gives TypeText.
    return kinds.value(type, type);
}

// In milliseconds, unlike the date of a message record, which holds seconds.
qint64 OVRINMessageHelperzqv::ovrin_currentMessageTime() { return platform::Clock::nowMs(); }

QString OVRINMessageHelperzqv::ovrin_timeFormatWithDate(qint64 milliseconds) {
    return helperTimeText(milliseconds, QStringLiteral("HH:mm"));
}

QString OVRINMessageHelperzqv::ovrin_timeFormatWithDate2(qint64 milliseconds) {
    return helperTimeText(milliseconds, QStringLiteral("yy/MM/dd HH:mm"));
}

QString OVRINMessageHelperzqv::ovrin_timeDurationFormatter(quint64 seconds) {
    // The split is done in whole numbers before the conversion to double, so printing has nothing
    // to round: 3725 gives 62 and 5, shown as "62:05".
    return QString::asprintf("%02.0lf:%02.0lf", double(seconds / 60), double(seconds % 60));
}

double OVRINMessageHelperzqv::ovrin_getVoiceTimeLengthWithPath(const QString& path) {
    // A length that cannot be read becomes 0, so callers cannot tell it from an empty recording.
    return platform::MediaProbe::durationSeconds(path).value_or(0);
}

// A null view gives the zero rectangle. For a view that is itself the window, the origin maps to
// (0, 0).
QRectF OVRINMessageHelperzqv::ovrin_photoFramInWindow(const QWidget* view) {
    if (!view)
        return QRectF();
    const QWidget* window = view->window();
    return QRectF(view->mapTo(window, QPoint(0, 0)), QSizeF(view->size()));
}

// Fits the width and lets the height follow. On a screen of 400 x 800, a 200 x 150 image becomes
// 400 x 300 at y 250; a 100 x 300 image becomes 400 x 1200, taller than the screen, and starts at
// y 0.
QRectF OVRINMessageHelperzqv::ovrin_photoLargerInWindow(const QSizeF& imageSize, const QSizeF& screenSize) {
    // Guards the division below, and also catches the default QSizeF, whose width is -1.
    if (imageSize.width() <= 0)
        return QRectF(QPointF(0, 0), screenSize);
    const double width = screenSize.width();
    const double height = imageSize.height() / imageSize.width() * width;
    const double y = screenSize.height() > height ? (screenSize.height() - height) / 2 : 0;
    return QRectF(0, y, width, height);
}

QRectF OVRINMessageHelperzqv::ovrin_photoLargerInWindow(const platform::Button* button) {
    const QImage image = button ? button->currentBackgroundImage() : QImage();
    // A null button and a button without a picture both end as a null image, and its default size
    // leads the other overload to return the whole screen.
    return ovrin_photoLargerInWindow(image.isNull() ? QSizeF() : image.deviceIndependentSize(), qj_size());
}

const QHash<QString, int>& OVRINMessageHelperzqv::fileTypeDictionary() {
    // Built once on the first call and then shared, so the returned reference stays valid for
    // later callers.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> map;
        const auto add = [&map](int number, std::initializer_list<const char*> extensions) {
            for (const char* extension : extensions)
                map.insert(QLatin1String(extension), number);
        };
        add(1, {"mp3", "amr", "wav", "aac", "m4a", "wma", "ogg", "ape"});
        add(2, {"mp4", "mpe", "avi", "wmv", "rmvb", "mkv", "rm", "vob", "asf", "divx", "mpg", "mpeg"});
        add(3, {"html", "htm"});
        add(4, {"pdf"});
        add(5, {"docx", "doc"});
        add(6, {"xls", "xlsx"});
        add(7, {"ppt", "pptx"});
        add(8, {"png", "jpg", "jpeg", "gif", "bmp", "tiff", "svg"});
        return map;
    }();
    return table;
}

std::optional<int> OVRINMessageHelperzqv::fileType(const QString& extension) {
    const auto& table = fileTypeDictionary();
    const auto it = table.constFind(extension);
    return it == table.cend() ? std::nullopt : std::optional<int>(*it);
}

// Lowers the case before the lookup, which is case-sensitive: "Report.PDF" gives "pdf" and 4. The
// suffix is the part after the last dot, so "a.tar.gz" is looked up as "gz" and gives 0.
int OVRINMessageHelperzqv::fileTypeOfName(const QString& name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    // Text files are answered here because the table has no entry for them; fileType("txt") alone
    // finds nothing.
    if (extension == QLatin1String("txt"))
        return 9;
    return fileType(extension).value_or(0);
}

QString OVRINMessageHelperzqv::allocationImageName(int fileType) {
    static const char* names[] = {"yinpin", "shipin", "html", "pdf", "word", "excerl", "ppt", "zhaopian", "txt"};
    // Numbers start at 1 and the array at 0, so 4 reads names[3], "pdf". A new name needs this
    // upper bound raised with it; 0 and other numbers outside the range get the general file icon.
    if (fileType >= 1 && fileType <= 9)
        return QLatin1String(names[fileType - 1]);
    return QStringLiteral("iconfont-wenjian");
}

QImage OVRINMessageHelperzqv::allocationImage(int fileType) { return platform::Images::named(allocationImageName(fileType)); }

void OVRINMessageHelperzqv::deleteMessage(const OVRINChatMessageModelzqv& message) {
    // A media path comes with the message: only a file in the owner's chat folders is ours
    // to remove.
    const QString ownFolders = QDir(OVRINFileToolzqv::cacheDirectory())
                                   .filePath(QStringLiteral("Chat/") + OVRINChatOwnerzqv::current().folderName());
    // An empty or relative path stops here, before it could be resolved against the working
    // directory.
    if (!QDir::isAbsolutePath(message.mediaPath) || !OVRINFileToolzqv::isInside(message.mediaPath, ownFolders))
        return;
    if (OVRINFileToolzqv::fileExistsAtPath(message.mediaPath))
        OVRINFileToolzqv::removeFileAtPath(message.mediaPath);
}
