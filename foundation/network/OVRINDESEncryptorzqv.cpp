#include "foundation/network/OVRINDESEncryptorzqv.h"

#include "foundation/util/Base64Codec.h"
#include "foundation/util/SymmetricCipher.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"

#include <QRandomGenerator>

namespace {

constexpr int kBlock = 8;
constexpr int kKeyLength = 24;

} // namespace

void generateKey(const unsigned char* table, std::size_t tableLength, const unsigned char* stamp,
                 std::size_t stampLength, unsigned char* output) {
    for (std::size_t i = 0; i < tableLength; ++i) {
        const unsigned char t = table[i];
        if (stampLength == 0) {
            output[i] = t;
            continue;
        }
        const unsigned char s = stamp[i % stampLength];
        switch (i % 3) {
        case 0: output[i] = t & s; break;
        case 1: output[i] = t | s; break;
        default: output[i] = t ^ s; break;
        }
    }
}

void generateStamp(char* output, std::size_t length) {
    QRandomGenerator* random = QRandomGenerator::global();
    for (std::size_t i = 0; i < length; ++i)
        output[i] = char('a' + random->bounded(26));
}

QByteArray OVRINDESEncryptorzqv::keyTable() {
    return platform::DeploymentConfig::secret(QStringLiteral("requestKeyTable"));
}

QByteArray OVRINDESEncryptorzqv::keyForStamp(const QByteArray& table, const QByteArray& stamp) {
    QByteArray key(table.size(), Qt::Uninitialized);
    generateKey(reinterpret_cast<const unsigned char*>(table.constData()), std::size_t(table.size()),
                reinterpret_cast<const unsigned char*>(stamp.constData()), std::size_t(stamp.size()),
                reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

QByteArray OVRINDESEncryptorzqv::encyptPostData(const QByteArray& data, const QString& stamp) {
    const QByteArray table = keyTable();
    if (table.size() != kKeyLength) {
        platform::Log::error(QStringLiteral("network"),
                             QStringLiteral("the request key table is not set up (%1 bytes)").arg(table.size()));
        return QByteArray();
    }
    // A whole block of padding when the text already fills its blocks.
    const int pad = kBlock - int(data.size() % kBlock);
    QByteArray padded;
    padded.reserve(data.size() + pad);
    padded.append(data);
    padded.append(pad, char(pad));
    const QByteArray cipher =
        symmetricCrypt(SymmetricAlgorithm::TripleDesEcb, true, keyForStamp(table, stamp.toUtf8()), {}, padded, false);
    if (cipher.isNull())
        return QByteArray();
    return cipher.toBase64();
}

QByteArray OVRINDESEncryptorzqv::decryptPostData(const QByteArray& data, const QString& stamp) {
    const QByteArray table = keyTable();
    QByteArray cipher(qsizetype(EstimateBas64DecodedDataSize(std::size_t(data.size()))), Qt::Uninitialized);
    std::size_t length = std::size_t(cipher.size());
    if (!Base64DecodeData(data.constData(), std::size_t(data.size()), cipher.data(), &length))
        return QByteArray("", 0);
    cipher.truncate(qsizetype(length));
    if (table.size() != kKeyLength || cipher.isEmpty() || cipher.size() % kBlock != 0)
        return QByteArray("", 0);
    QByteArray plain =
        symmetricCrypt(SymmetricAlgorithm::TripleDesEcb, false, keyForStamp(table, stamp.toUtf8()), {}, cipher, false);
    if (plain.isEmpty())
        return QByteArray("", 0);
    // PKCS#7: 1 to 8 bytes of padding, each holding the padding's length.
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > kBlock || pad > plain.size())
        return QByteArray("", 0);
    for (qsizetype i = plain.size() - pad; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != pad)
            return QByteArray("", 0);
    }
    plain.chop(pad);
    return plain;
}

QString OVRINDESEncryptorzqv::generateStamp() {
    const std::size_t length = std::size_t(QRandomGenerator::global()->bounded(13) + 8);
    QByteArray text(qsizetype(length), Qt::Uninitialized);
    ::generateStamp(text.data(), length);
    return QString::fromLatin1(text);
}

QString OVRINDESEncryptorzqv::ToHex(quint64 value) {
    constexpr quint64 kLimit = quint64(1) << 36; // 16^9
    if (value >= kLimit)
        return QString();
    return QStringLiteral("0x") + QString::number(value, 16);
}
