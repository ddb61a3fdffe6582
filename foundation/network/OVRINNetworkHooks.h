#pragma once

#include "foundation/network/OVRINAccountRestrictedAlertzqv.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

// What the network layer asks of the layers above it. The app installs these at
// start-up:
//   deviceInfoConfig   the device dictionary of the "GeneralParam" header
//   frontDomain        the front domain of the run information
//   token              the session token of the signed-in user
//   currentAccountId   the current trading account's identifier
//   localizedString    the text of a key in the app's language
//   showAccountRestrictedAlert  the standard alert over the top page
//   sessionRejected    the server refused a request made with this token as signed out,
//                      with the reason it gave (empty, or "ACCOUNT_CLOSED" for an account
//                      whose deletion was approved)
// and for the upload helper, over the view it was given:
//   selectImages       the photo picker (sender, most images, avatar mode, straight to
//                      the album, result); a cancelled picker calls nothing
//   showUploadProgress the determinate progress HUD with "Uploading..." in white
//   hideUploadProgress hides that HUD at once
//   dismissLoading     hides the view's loading indicator
//   showMessage        a short text notice over the view
//   storeImage         keeps an uploaded image in the image caches under its address
// Until installed: an empty device dictionary, the deployment's front domain, nobody
// signed in, no account, the key itself as text, the alert only logged, and no screens.
struct OVRINNetworkHooks {
    std::function<QVariantMap()> deviceInfoConfig;
    std::function<QString()> frontDomain;
    std::function<QString()> token;
    std::function<QString()> currentAccountId;
    std::function<QString(const QString& key)> localizedString;
    std::function<void(const OVRINAccountRestrictedAlertzqv&)> showAccountRestrictedAlert;
    std::function<void(const QString& token, const QString& reason)> sessionRejected;

    using ImagesCompletion = std::function<void(const QList<QImage>& images)>;
    std::function<void(QWidget* sender, int maxSelect, bool isAvatar, bool directToAlbum, ImagesCompletion)>
        selectImages;
    std::function<void(QWidget* view, qint64 completed, qint64 total)> showUploadProgress;
    std::function<void(QWidget* view)> hideUploadProgress;
    std::function<void(QWidget* view)> dismissLoading;
    std::function<void(QWidget* view, const QString& message)> showMessage;
    std::function<void(const QImage& image, const QString& address)> storeImage;

    static OVRINNetworkHooks& shared();

    static QVariantMap currentDeviceInfoConfig();
    static QString currentFrontDomain();
    static QString currentToken();
    static QString currentAccountIdentifier();
    static QString localized(const QString& key);
    static void presentAccountRestrictedAlert(const OVRINAccountRestrictedAlertzqv& alert);
    static void reportSessionRejected(const QString& token, const QString& reason = QString());
};
