#pragma once

// QR symbols are encoded by libqrencode in a module of its own (ovrin_qr_code,
// platform/qrencode), loaded with the first QR code asked for: the encoder stays out of
// the app's start. This interface is all the callers and the module know of each other;
// the module answers qrCodeModule() below with its one QrCodeModule. Any thread.

#include <QByteArray>
#include <optional>

namespace platform {

// A symbol without its quiet zone: `width` x `width` modules, row by row, true for dark.
struct QrSymbol {
    int width = 0;
    QByteArray dark; // width * width bytes, 1 for a dark module, 0 for a light one
};

class QrCodeModule {
public:
    virtual ~QrCodeModule() = default;
    // The bytes in 8-bit mode at error correction level M, in the smallest version that
    // holds them; none for an empty text or one too long for any version.
    virtual std::optional<QrSymbol> encode(const QByteArray& bytes) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
QrCodeModule* qrCodeModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::QrCodeModule* ovrinQrCodeModule();
