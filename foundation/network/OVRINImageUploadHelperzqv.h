#pragma once

#include "foundation/network/OVRINCommonNetService.h"

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QVariantList>
#include <functional>
#include <optional>

// What an uploaded file is for; sent as the text of ovrin_uploadImageTypeDic().
enum OVRINImageUploadType : quint64 {
    OVRINImageUploadTypeProfilePhoto = 0,
    OVRINImageUploadTypeAvatar = 1,
    OVRINImageUploadTypeMoments = 2,
    OVRINImageUploadTypeUserIdentity = 3,
    OVRINImageUploadTypeFeedBack = 4,
    OVRINImageUploadTypeAgentFeedBack = 5,
    OVRINImageUploadTypeAgentEvaluation = 6,
    OVRINImageUploadTypeIMProfilePhoto = 7,
    OVRINImageUploadTypeChatMessageImage = 8,
    OVRINImageUploadTypeChatMessageAudio = 9,
};

// A record of an uploaded file.
struct OVRINImageUploadedModelzqv {
    QString fileOldName;
    QString fileSize;
    QString fileType;
    QString filename;

    OVRIN_MODEL(OVRINImageUploadedModelzqv, OVRIN_FIELD(fileOldName), OVRIN_FIELD(fileSize), OVRIN_FIELD(fileType),
                OVRIN_FIELD(filename))
};

// The one place where screens pick an image and upload it, or upload a recorded file: a
// progress HUD over the screen while it runs, the uploaded image kept in the image cache
// under its new address, and the address handed back.
class OVRINImageUploadHelperzqv {
public:
    // (image, address, message): success gives the image (image uploads) and the address;
    // failure only the message (null ones stand for none).
    using Completion = std::function<void(const QImage& image, const QString& address, const QString& message)>;
    using ImagesCompletion = std::function<void(const QList<QImage>& images)>;

    static constexpr double kImageCompression = 0.7;

    // Picks one image (avatar mode for the photo types 0, 1 and 7) and uploads it with the
    // sender as HUD view; no image gives the completion (none, none, none).
    static void selectAndUploadImageWithType(quint64 type, QWidget* sender,
                                             std::function<void(const QImage&)> onSelctImageBlock,
                                             Completion onCompletionBlock);
    static ZQHTask doUploadImage(const QImage& image, quint64 type, QWidget* hudView, Completion onCompletionBlock);
    static ZQHTask doUploadDataWithPath(const QString& path, quint64 type, QWidget* hudView,
                                        Completion onCompletionBlock);
    // Uploads the pictures of a form at once (an entry that is already an address text stays
    // as it is); `done` gets the addresses in the pictures' order whatever order the answers
    // come in, or none when any upload failed. No HUD.
    static void uploadPicturesInOrder(const QVariantList& pictures, quint64 type,
                                      std::function<void(std::optional<QStringList> addresses)> done);

    static QMap<quint64, QString> ovrin_uploadImageTypeDic();
    // The type's text; the empty text for a type outside the table.
    static QString uploadTypeText(quint64 type);
    static bool isAvatarType(quint64 type);

    static void ovrin_doImageSelectOnSender(QWidget* sender, int maxSelect, bool isAvatar,
                                            ImagesCompletion onCompletionBlock);
    static void ovrin_directToAlbumsDoImageSelectOnSender(QWidget* sender, ImagesCompletion onCompletionBlock);

    // Downloads a file the user uploaded earlier (an identity photo is served to its owner
    // only) with the session; the session goes only to the back end's own address, so an
    // address elsewhere gets no request. `done` gets the bytes, or none.
    static ZQHTask downloadOwnUpload(const QString& address, std::function<void(const std::optional<QByteArray>& bytes)> done);

    // The address of the stored file in an upload reply, or a null text when the reply is
    // not a success carrying one.
    static QString uploadedAddress(const OVRINResponseResultzqv& result);

private:
    static ZQHTask upload(const QImage& image, const QString& path, quint64 type, QWidget* hudView,
                          Completion onCompletionBlock);
};
