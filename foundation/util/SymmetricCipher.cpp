#include "foundation/util/SymmetricCipher.h"

#include "platform/core/Log.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/provider.h>

#include <bit>
#include <dlfcn.h>
#include <memory>
#include <mutex>

#define OVRIN_CRYPTO_TEXT(x) #x
#define OVRIN_CRYPTO_SONAME(major) "libcrypto.so." OVRIN_CRYPTO_TEXT(major)

namespace {

// libcrypto is opened at the first cipher rather than with the program: nothing on the way
// to the first screen needs it, and a library loaded with the program costs every start
// its relocations. The calls of this file, each with the type the headers give it.
struct CryptoCalls {
    decltype(&OSSL_LIB_CTX_new) libraryContextNew = nullptr;
    decltype(&OSSL_PROVIDER_load) providerLoad = nullptr;
    decltype(&EVP_CIPHER_fetch) cipherFetch = nullptr;
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_aes_256_ecb) aes256Ecb = nullptr;
    decltype(&EVP_des_ede3_ecb) tripleDesEcb = nullptr;
    decltype(&EVP_CIPHER_get_key_length) keyLength = nullptr;
    decltype(&EVP_CIPHER_get_iv_length) ivLength = nullptr;
    decltype(&EVP_CIPHER_get_block_size) blockSize = nullptr;
    decltype(&EVP_CIPHER_CTX_new) contextNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) contextFree = nullptr;
    decltype(&EVP_CipherInit_ex2) cipherInit = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
};

// The calls, or null (logged once) when the library or one of them is missing.
const CryptoCalls* crypto() {
    static const CryptoCalls* const calls = []() -> const CryptoCalls* {
        const char* soname = OVRIN_CRYPTO_SONAME(OPENSSL_VERSION_MAJOR);
        void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            platform::Log::error(QStringLiteral("crypto"),
                                 QStringLiteral("%1 cannot be loaded: %2").arg(QLatin1String(soname), QString::fromLocal8Bit(::dlerror())));
            return nullptr;
        }
        static CryptoCalls found;
        QStringList missing;
        const auto bind = [&](auto& call, const char* name) {
            call = std::bit_cast<std::remove_reference_t<decltype(call)>>(::dlsym(library, name));
            if (!call)
                missing.append(QLatin1String(name));
        };
        bind(found.libraryContextNew, "OSSL_LIB_CTX_new");
        bind(found.providerLoad, "OSSL_PROVIDER_load");
        bind(found.cipherFetch, "EVP_CIPHER_fetch");
        bind(found.aes128Ecb, "EVP_aes_128_ecb");
        bind(found.aes256Ecb, "EVP_aes_256_ecb");
        bind(found.tripleDesEcb, "EVP_des_ede3_ecb");
        bind(found.keyLength, "EVP_CIPHER_get_key_length");
        bind(found.ivLength, "EVP_CIPHER_get_iv_length");
        bind(found.blockSize, "EVP_CIPHER_get_block_size");
        bind(found.contextNew, "EVP_CIPHER_CTX_new");
        bind(found.contextFree, "EVP_CIPHER_CTX_free");
        bind(found.cipherInit, "EVP_CipherInit_ex2");
        bind(found.setPadding, "EVP_CIPHER_CTX_set_padding");
        bind(found.cipherUpdate, "EVP_CipherUpdate");
        bind(found.cipherFinal, "EVP_CipherFinal_ex");
        if (!missing.isEmpty()) {
            platform::Log::error(QStringLiteral("crypto"),
                                 QStringLiteral("%1 lacks %2").arg(QLatin1String(soname), missing.join(QStringLiteral(", "))));
            return nullptr;
        }
        return &found;
    }();
    return calls;
}

// Single DES lives only in OpenSSL 3's legacy provider. It gets a library context of its
// own, with the default provider beside it, so the rest of the process keeps the
// default set of algorithms.
const EVP_CIPHER* desCbc() {
    static const EVP_CIPHER* cipher = [] {
        const CryptoCalls& calls = *crypto();
        OSSL_LIB_CTX* context = calls.libraryContextNew();
        if (!context)
            return static_cast<EVP_CIPHER*>(nullptr);
        if (!calls.providerLoad(context, "legacy") || !calls.providerLoad(context, "default")) {
            platform::Log::error(QStringLiteral("crypto"), QStringLiteral("the OpenSSL legacy provider is not available"));
            return static_cast<EVP_CIPHER*>(nullptr);
        }
        return calls.cipherFetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

// Only once crypto() has answered.
const EVP_CIPHER* cipherFor(SymmetricAlgorithm algorithm) {
    const CryptoCalls& calls = *crypto();
    switch (algorithm) {
    case SymmetricAlgorithm::Aes128Ecb: return calls.aes128Ecb();
    case SymmetricAlgorithm::Aes256Ecb: return calls.aes256Ecb();
    case SymmetricAlgorithm::DesCbc: return desCbc();
    case SymmetricAlgorithm::TripleDesEcb: return calls.tripleDesEcb();
    }
    return nullptr;
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { crypto()->contextFree(c); }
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
    const CryptoCalls* calls = crypto();
    if (!calls)
        return QByteArray();
    const EVP_CIPHER* cipher = cipherFor(algorithm);
    if (!cipher || key.size() != calls->keyLength(cipher))
        return QByteArray();
    const int ivLength = calls->ivLength(cipher);
    if (ivLength > 0 && iv.size() != ivLength)
        return QByteArray();
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(calls->contextNew());
    if (!ctx)
        return QByteArray();
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = ivLength > 0 ? reinterpret_cast<const unsigned char*>(iv.constData()) : nullptr;
    if (calls->cipherInit(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1)
        return QByteArray();
    if (!pkcs7Padding)
        calls->setPadding(ctx.get(), 0);
    // Room for the input and one more block, as the padding may add.
    QByteArray out(input.size() + calls->blockSize(cipher), Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (calls->cipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                            int(input.size())) != 1
        || calls->cipherFinal(ctx.get(), o + written, &last) != 1)
        return QByteArray();
    out.resize(written + last);
    if (out.isEmpty())
        return QByteArray("", 0);
    return out;
}

#undef OVRIN_CRYPTO_SONAME
#undef OVRIN_CRYPTO_TEXT
