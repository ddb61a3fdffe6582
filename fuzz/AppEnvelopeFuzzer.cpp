// Reads arbitrary bytes as an encrypted request envelope on the app's side: the decryption
// (Base64, Triple DES with the stamp's key, padding) never fails hard and never gives more
// than the cipher text held, and what the app encrypts decrypts back to the plain text.
// The first byte is the stamp's length; the stamp, then the text follow.
#include "fuzz/FuzzCheck.h"
#include "foundation/network/OVRINDESEncryptorzqv.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

void quietLog(const QString&) {}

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

    const QByteArray sealed = OVRINDESEncryptorzqv::encyptPostData(text, stamp);
    check(!sealed.isNull());
    check(OVRINDESEncryptorzqv::decryptPostData(sealed, stamp) == text);
    return 0;
}
