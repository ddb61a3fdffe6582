#include "platform/media/MediaPermissions.h"

#include "platform/core/UserDefaults.h"

#include <QString>

namespace platform {
namespace {

QString mediaPermissionKey(MediaPermissions::Device device) {
    return device == MediaPermissions::Device::Microphone ? QStringLiteral("platform.permission.microphone")
                                                          : QStringLiteral("platform.permission.camera");
}

} // namespace

MediaAuthorization MediaPermissions::authorization(Device device) {
    const int value = int(UserDefaults::standard().integer(mediaPermissionKey(device)));
    switch (value) {
    case int(MediaAuthorization::Restricted): return MediaAuthorization::Restricted;
    case int(MediaAuthorization::Denied): return MediaAuthorization::Denied;
    case int(MediaAuthorization::Authorized): return MediaAuthorization::Authorized;
    default: return MediaAuthorization::NotDetermined;
    }
}

void MediaPermissions::setAuthorization(Device device, MediaAuthorization authorization) {
    UserDefaults::standard().set(mediaPermissionKey(device), int(authorization));
}

bool MediaPermissions::requestAccess(Device device) {
    const MediaAuthorization current = authorization(device);
    return current == MediaAuthorization::Authorized || current == MediaAuthorization::NotDetermined;
}

} // namespace platform
