// The QR code module: symbols encoded by libqrencode (see platform/ui/image/QrCodeModule.h).

#include "platform/ui/image/QrCodeModule.h"

#include <memory>
#include <qrencode.h>

namespace platform {
namespace {

class QrencodeModule : public QrCodeModule {
public:
    std::optional<QrSymbol> encode(const QByteArray& bytes) override {
        if (bytes.isEmpty())
            return std::nullopt;
        std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
            QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                              QR_ECLEVEL_M),
            &QRcode_free);
        if (!code || code->width <= 0)
            return std::nullopt;
        QrSymbol symbol;
        symbol.width = code->width;
        const qsizetype modules = qsizetype(code->width) * code->width;
        symbol.dark = QByteArray(modules, '\0');
        // The low bit of each module is its colour; the others say what the module is for.
        for (qsizetype i = 0; i < modules; ++i)
            symbol.dark[i] = char(code->data[i] & 1);
        return symbol;
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::QrCodeModule* ovrinQrCodeModule() {
    static platform::QrencodeModule module;
    return &module;
}
