// Reads arbitrary bytes as an encrypted request envelope on the app's side: the decryption
// (Base64, Triple DES with the stamp's key, padding) never fails hard and never gives more
// than the cipher text held, a text it accepts is one the app's encryption writes (the
// padding PKCS#7's, whole), and what the app encrypts decrypts back to the plain text.
// The first byte is the stamp's length; the stamp, then the text follow.
#include "fuzz/FuzzCheck.h"
#include "foundation/network/OVRINDESEncryptorzqv.h"
#include "foundation/util/Base64Codec.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

void quietLog(const QString&) {}

// The cipher bytes of a Base64 text, as the decryption reads them.
QByteArray cipherBytes(const QByteArray& text) {
    QByteArray out(qsizetype(EstimateBas64DecodedDataSize(std::size_t(text.size()))), Qt::Uninitialized);
    std::size_t length = std::size_t(out.size());
    if (!Base64DecodeData(text.constData(), std::size_t(text.size()), out.data(), &length))
        return {};
    out.truncate(qsizetype(length));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink(&quietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype stampLength = qMin<qsizetype>(data[0] % 32, qsizetype(size - 1));
    const QString stamp = QString::fromLatin1(reinterpret_cast<const char*>(data) + 1, stampLength);
    const QByteArray text(reinterpret_cast<const char*>(data) + 1 + stampLength, qsizetype(size - 1 - stampLength));

    const QByteArray plain = OVRINDESEncryptorzqv::decryptPostData(text, stamp);
    check(plain.size() <= text.size());
    // Accepted cipher text is what encrypting the plain text gives, byte for byte.
    if (!plain.isEmpty())
        check(cipherBytes(OVRINDESEncryptorzqv::encyptPostData(plain, stamp)) == cipherBytes(text));

    const QByteArray sealed = OVRINDESEncryptorzqv::encyptPostData(text, stamp);
    check(!sealed.isNull());
    check(OVRINDESEncryptorzqv::decryptPostData(sealed, stamp) == text);
    return 0;
}
