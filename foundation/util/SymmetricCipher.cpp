#include "foundation/util/SymmetricCipher.h"

#include "platform/core/Log.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace {

// Single DES lives only in OpenSSL 3's legacy provider. It gets a library context of its
// own, with the default provider beside it, so the rest of the process keeps the
// default set of algorithms.
const EVP_CIPHER* desCbc() {
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (!context)
            return static_cast<EVP_CIPHER*>(nullptr);
        if (!OSSL_PROVIDER_load(context, "legacy") || !OSSL_PROVIDER_load(context, "default")) {
            platform::Log::error(QStringLiteral("crypto"), QStringLiteral("the OpenSSL legacy provider is not available"));
            return static_cast<EVP_CIPHER*>(nullptr);
        }
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

const EVP_CIPHER* cipherFor(SymmetricAlgorithm algorithm) {
    switch (algorithm) {
    case SymmetricAlgorithm::Aes128Ecb: return EVP_aes_128_ecb();
    case SymmetricAlgorithm::Aes256Ecb: return EVP_aes_256_ecb();
    case SymmetricAlgorithm::DesCbc: return desCbc();
    case SymmetricAlgorithm::TripleDesEcb: return EVP_des_ede3_ecb();
    }
    return nullptr;
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

} // namespace

int symmetricKeySize(SymmetricAlgorithm algorithm) {
    switch (algorithm) {
    case SymmetricAlgorithm::Aes128Ecb: return 16;
    case SymmetricAlgorithm::Aes256Ecb: return 32;
    case SymmetricAlgorithm::DesCbc: return 8;
    case SymmetricAlgorithm::TripleDesEcb: return 24;
    }
    return 0;
}

QByteArray symmetricCrypt(SymmetricAlgorithm algorithm, bool encrypt, const QByteArray& key,
                          const QByteArray& iv, const QByteArray& input, bool pkcs7Padding) {
    const EVP_CIPHER* cipher = cipherFor(algorithm);
    if (!cipher || key.size() != EVP_CIPHER_get_key_length(cipher))
        return QByteArray();
    const int ivLength = EVP_CIPHER_get_iv_length(cipher);
    if (ivLength > 0 && iv.size() != ivLength)
        return QByteArray();
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return QByteArray();
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = ivLength > 0 ? reinterpret_cast<const unsigned char*>(iv.constData()) : nullptr;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1)
        return QByteArray();
    if (!pkcs7Padding)
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // Room for the input and one more block, as the padding may add.
    QByteArray out(input.size() + EVP_CIPHER_get_block_size(cipher), Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1)
        return QByteArray();
    out.resize(written + last);
    if (out.isEmpty())
        return QByteArray("", 0);
    return out;
}
