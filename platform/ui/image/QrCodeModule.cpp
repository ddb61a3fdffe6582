/*
 * Binds the QrCodeModule interface to its shared library through the common module loader.
 */
#include "platform/ui/image/QrCodeModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

// The entry string must equal the extern "C" name in the header; no compiler checks it.
QrCodeModule* qrCodeModule() {
    return sharedModule<QrCodeModule>({.file = "libovrin_qr_code.so",
                                       .builtAt = OVRIN_QR_CODE_MODULE,
                                       .entry = "ovrinQrCodeModule",
                                       .area = "ui",
                                       .missing = "the QR code encoder cannot be loaded; QR codes stay empty."});
}

} // namespace platform
