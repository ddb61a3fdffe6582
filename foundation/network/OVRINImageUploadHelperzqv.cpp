#include "foundation/network/OVRINImageUploadHelperzqv.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkHooks.h"

#include <QUrl>

#include <QJsonArray>

QMap<quint64, QString> OVRINImageUploadHelperzqv::ovrin_uploadImageTypeDic() {
    return {
        {OVRINImageUploadTypeProfilePhoto, QStringLiteral("PROFILE_PHOTO")},
        {OVRINImageUploadTypeAvatar, QStringLiteral("AVATAR")},
        {OVRINImageUploadTypeMoments, QStringLiteral("MOMENTS")},
        {OVRINImageUploadTypeUserIdentity, QStringLiteral("USER_IDENTITY")},
        {OVRINImageUploadTypeFeedBack, QStringLiteral("FEED_BACK")},
        {OVRINImageUploadTypeAgentFeedBack, QStringLiteral("AGENT_FEED_BACK")},
        {OVRINImageUploadTypeAgentEvaluation, QStringLiteral("AGENT_EVALUATION")},
        {OVRINImageUploadTypeIMProfilePhoto, QStringLiteral("IM_PROFILE_PHOTO")},
        {OVRINImageUploadTypeChatMessageImage, QStringLiteral("CHAT_MESSAGE_IMAGE")},
        {OVRINImageUploadTypeChatMessageAudio, QStringLiteral("CHAT_MESSAGE_AUDIO")},
    };
}

QString OVRINImageUploadHelperzqv::uploadTypeText(quint64 type) {
    return ovrin_uploadImageTypeDic().value(type, QStringLiteral(""));
}

bool OVRINImageUploadHelperzqv::isAvatarType(quint64 type) {
    return type == OVRINImageUploadTypeProfilePhoto || type == OVRINImageUploadTypeAvatar
           || type == OVRINImageUploadTypeIMProfilePhoto;
}

void OVRINImageUploadHelperzqv::ovrin_doImageSelectOnSender(QWidget* sender, int maxSelect, bool isAvatar,
                                                            ImagesCompletion onCompletionBlock) {
    const auto& hooks = OVRINNetworkHooks::shared();
    if (hooks.selectImages)
        hooks.selectImages(sender, maxSelect, isAvatar, false, std::move(onCompletionBlock));
}

void OVRINImageUploadHelperzqv::ovrin_directToAlbumsDoImageSelectOnSender(QWidget* sender,
                                                                          ImagesCompletion onCompletionBlock) {
    const auto& hooks = OVRINNetworkHooks::shared();
    if (hooks.selectImages)
        hooks.selectImages(sender, 1, false, true, std::move(onCompletionBlock));
}

void OVRINImageUploadHelperzqv::selectAndUploadImageWithType(quint64 type, QWidget* sender,
                                                             std::function<void(const QImage&)> onSelctImageBlock,
                                                             Completion onCompletionBlock) {
    const QPointer<QWidget> view(sender);
    ovrin_doImageSelectOnSender(
        sender, 1, isAvatarType(type),
        [type, view, onSelctImageBlock = std::move(onSelctImageBlock),
         onCompletionBlock = std::move(onCompletionBlock)](const QList<QImage>& images) {
            if (images.isEmpty() || images.first().isNull()) {
                if (onCompletionBlock)
                    onCompletionBlock(QImage(), QString(), QString());
                return;
            }
            if (onSelctImageBlock)
                onSelctImageBlock(images.first());
            doUploadImage(images.first(), type, view.data(), onCompletionBlock);
        });
}

ZQHTask OVRINImageUploadHelperzqv::downloadOwnUpload(const QString& address,
                                                   std::function<void(const std::optional<QByteArray>& bytes)> done) {
    const QUrl url(address, QUrl::StrictMode);
    const QUrl own(OVRINNetworkHooks::currentFrontDomain());
    const bool ours = url.isValid() && own.isValid() && !url.host().isEmpty() && url.scheme() == own.scheme()
                      && url.host() == own.host() && url.port(url.scheme() == QLatin1String("https") ? 443 : 80)
                                                         == own.port(own.scheme() == QLatin1String("https") ? 443 : 80);
    if (!ours) {
        if (done)
            done(std::nullopt);
        return nullptr;
    }
    return OVRINBaseNetServicezqv::doNoneParseRequestWithUrl(
        address, {}, OVRINBaseNetServicezqv::ovrin_generateRequestHeader(), HttpMethod::Get, false,
        [done = std::move(done)](const std::optional<QByteArray>& bytes, const std::optional<ZQHNetError>& error) {
            if (done)
                done(error ? std::nullopt : bytes);
        });
}

QString OVRINImageUploadHelperzqv::uploadedAddress(const OVRINResponseResultzqv& result) {
    if (result.responseCode != 200)
        return QString();
    const QJsonValue payload = result.responseJson();
    if (!payload.isArray() || payload.toArray().isEmpty())
        return QString();
    const QString address = payload.toArray().first().toString();
    return address.isEmpty() ? QString() : address;
}

void OVRINImageUploadHelperzqv::uploadPicturesInOrder(const QVariantList& pictures, quint64 type,
                                                      std::function<void(std::optional<QStringList> addresses)> done) {
    struct Uploads {
        int outstanding = 1;
        bool failed = false;
        QStringList addresses;
    };
    auto uploads = std::make_shared<Uploads>();
    auto finishOne = [uploads, done = std::move(done)] {
        if (--uploads->outstanding > 0 || !done)
            return;
        done(uploads->failed ? std::nullopt : std::optional<QStringList>(uploads->addresses));
    };
    for (const QVariant& picture : pictures) {
        if (picture.metaType() != QMetaType::fromType<QImage>()) {
            uploads->addresses.append(picture.toString());
            continue;
        }
        // Each address goes to its picture's place.
        uploads->addresses.append(QString());
        ++uploads->outstanding;
        const qsizetype place = uploads->addresses.size() - 1;
        doUploadImage(picture.value<QImage>(), type, nullptr,
                      [uploads, place, finishOne](const QImage&, const QString& address, const QString&) {
                          if (address.isEmpty())
                              uploads->failed = true;
                          else
                              uploads->addresses[place] = address;
                          finishOne();
                      });
    }
    finishOne();
}

ZQHTask OVRINImageUploadHelperzqv::doUploadImage(const QImage& image, quint64 type, QWidget* hudView,
                                                 Completion onCompletionBlock) {
    return upload(image, QString(), type, hudView, std::move(onCompletionBlock));
}

ZQHTask OVRINImageUploadHelperzqv::doUploadDataWithPath(const QString& path, quint64 type, QWidget* hudView,
                                                        Completion onCompletionBlock) {
    return upload(QImage(), path, type, hudView, std::move(onCompletionBlock));
}

ZQHTask OVRINImageUploadHelperzqv::upload(const QImage& image, const QString& path, quint64 type, QWidget* hudView,
                                          Completion onCompletionBlock) {
    const QPointer<QWidget> view(hudView);
    const bool isImage = path.isNull();
    const auto& hooks = OVRINNetworkHooks::shared();
    if (view && hooks.showUploadProgress)
        hooks.showUploadProgress(view, 0, -1);

    auto progress = [view](qint64 completed, qint64 total) {
        const auto& h = OVRINNetworkHooks::shared();
        if (view && h.showUploadProgress)
            h.showUploadProgress(view, completed, total);
    };
    auto done = [view, image, isImage, onCompletionBlock = std::move(onCompletionBlock)](
                    const OVRINResponseResultzqv& result) {
        const auto& h = OVRINNetworkHooks::shared();
        if (view && h.hideUploadProgress)
            h.hideUploadProgress(view);
        const QString address = uploadedAddress(result);
        if (!address.isNull()) {
            if (isImage && h.storeImage)
                h.storeImage(image, address);
            if (view && h.dismissLoading)
                h.dismissLoading(view);
            if (onCompletionBlock)
                onCompletionBlock(isImage ? image : QImage(), address, QString());
            return;
        }
        // A reply that says success but names no file is a failure all the same; its
        // message would read as success.
        QString message = result.responseMessage;
        if (result.responseCode == 200)
            message = OVRINNetworkHooks::localized(QStringLiteral("Msg_Failed"));
        if (onCompletionBlock)
            onCompletionBlock(QImage(), QString(), message);
        if (view && h.hideUploadProgress)
            h.hideUploadProgress(view);
        if (view && h.showMessage)
            h.showMessage(view, message);
    };
    const QString typeText = uploadTypeText(type);
    if (isImage)
        return OVRINCommonNetService::doUploadImage(image, typeText, kImageCompression, {}, std::move(progress),
                                                    std::move(done));
    return OVRINCommonNetService::doUploadDataWithPath(path, typeText, std::move(progress), std::move(done));
}
