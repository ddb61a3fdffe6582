// Reads arbitrary bytes as the app's request envelope: the encrypted `data` and its
// `stamp` of a form or JSON body, as the back end takes them off before any handler. The
// first byte chooses the body's kind and whether the rest is sent as it is (as the cipher
// text) or encrypted first (so that the plain text's decoding is reached). Nothing may fail
// hard; what is encrypted decrypts back; a decrypted body becomes the parameters.
#include "fuzz/FuzzCheck.h"
#include "sandbox/server/ApiEnvelope.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

sandbox::ApiEnvelope& envelope() {
    static sandbox::ApiEnvelope instance(QByteArray("fuzz-key-table-24-bytes!"));
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const bool json = data[0] & 1;
    const bool encryptFirst = data[0] & 2;
    const qsizetype stampLength = 1 + data[1] % 16;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    // The stamp travels as text.
    const QByteArray stamp = QString::fromUtf8(rest.left(stampLength)).toUtf8();
    const QByteArray payload = rest.mid(stampLength);

    sandbox::ApiEnvelope& middleware = envelope();
    middleware.clearRecent();
    QByteArray cipher = payload;
    if (encryptFirst && !stamp.isEmpty()) {
        cipher = middleware.encrypt(payload, stamp);
        const std::optional<QByteArray> plain = middleware.decrypt(cipher, stamp);
        check(plain && *plain == payload);
    } else {
        (void)middleware.decrypt(payload, stamp);
    }
    (void)sandbox::ApiEnvelope::parseFormText(payload);

    sandbox::HttpRequest request;
    request.method = "POST";
    check(request.setTarget("/front/fuzz"));
    request.headers.append({QByteArray("Content-Type"), QByteArray(json ? "application/json" : "application/x-www-form-urlencoded")});
    request.headers.append({QByteArray("GeneralParam"), payload.left(256)});
    request.params.insert(QStringLiteral("data"), QString::fromLatin1(cipher));
    request.params.insert(QStringLiteral("stamp"), QString::fromUtf8(stamp));
    const sandbox::HttpRoute route{"POST", QStringLiteral("/front/fuzz"), {}, {}};
    const std::optional<sandbox::HttpResponse> refusal = middleware.before(request, route);
    // Taken: it was decrypted, and its fields replaced the envelope's.
    if (!refusal)
        check(sandbox::ApiEnvelope::wasEncrypted(request) && middleware.decrypt(cipher, stamp).has_value());
    // What encrypts well always decrypts; a form always decodes.
    if (encryptFirst && !json && !stamp.isEmpty())
        check(!refusal.has_value());
    return 0;
}
