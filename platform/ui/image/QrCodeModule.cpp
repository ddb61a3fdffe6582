#include "platform/ui/image/QrCodeModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtQrCodeModule() {
#ifdef OVRIN_QR_CODE_MODULE
    return QStringLiteral(OVRIN_QR_CODE_MODULE);
#else
    return {};
#endif
}

QrCodeModule* loadQrCodeModule() {
    return loadModule<QrCodeModule>(
        QStringLiteral("libovrin_qr_code.so"), builtQrCodeModule(), "ovrinQrCodeModule", QStringLiteral("ui"),
        QStringLiteral("the QR code encoder cannot be loaded; QR codes stay empty."));
}

} // namespace

QrCodeModule* qrCodeModule() {
    static QrCodeModule* const module = loadQrCodeModule();
    return module;
}

} // namespace platform
