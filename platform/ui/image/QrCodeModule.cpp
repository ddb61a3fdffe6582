#include "platform/ui/image/QrCodeModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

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
    using Entry = QrCodeModule* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(loadModuleEntry(QStringLiteral("libovrin_qr_code.so"),
                                                             builtQrCodeModule(), "ovrinQrCodeModule", &failures)))
        return entry();
    Log::error(QStringLiteral("ui"), QStringLiteral("the QR code encoder cannot be loaded; QR codes stay empty.%1").arg(failures));
    return nullptr;
}

} // namespace

QrCodeModule* qrCodeModule() {
    static QrCodeModule* const module = loadQrCodeModule();
    return module;
}

} // namespace platform
