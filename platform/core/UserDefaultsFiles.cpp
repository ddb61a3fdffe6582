#include "platform/core/UserDefaultsFiles.h"

#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {
constexpr qsizetype kLargeValue = 4096; // characters or bytes
// File names stay well below the 255 bytes a folder entry may have.
constexpr qsizetype kLongestName = 200;
constexpr qsizetype kShortenedTo = 120;

// A file begins with these, then the value as Qt 6.0's data stream writes it, in the byte
// order of the machines the app runs on (a text is then read without converting it).
constexpr quint32 kMagic = 0x4456524f; // "ORVD"
constexpr quint32 kFormat = 1;

void prepare(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setByteOrder(QDataStream::LittleEndian);
}

// Roughly the length of the value's text, counted only until it is known to be large.
void weigh(const QVariant& value, qsizetype& weight) {
    switch (value.typeId()) {
    case QMetaType::QString:
        weight += value.toString().size();
        break;
    case QMetaType::QByteArray:
        weight += value.toByteArray().size();
        break;
    case QMetaType::QStringList: {
        const QStringList texts = value.toStringList();
        for (const QString& text : texts) {
            weight += text.size() + 1;
            if (weight > kLargeValue)
                return;
        }
        break;
    }
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        for (const QVariant& item : items) {
            weigh(item, weight);
            if (weight > kLargeValue)
                return;
        }
        break;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend() && weight <= kLargeValue; ++it) {
            weight += it.key().size();
            weigh(it.value(), weight);
        }
        break;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend() && weight <= kLargeValue; ++it) {
            weight += it.key().size();
            weigh(it.value(), weight);
        }
        break;
    }
    default:
        weight += 8;
    }
}
} // namespace

UserDefaultsFiles::UserDefaultsFiles(QString folder) : m_folder(std::move(folder)) {}

bool UserDefaultsFiles::isLarge(const QVariant& value) {
    qsizetype weight = 0;
    weigh(value, weight);
    return weight > kLargeValue;
}

QString UserDefaultsFiles::fileName(const QString& key) {
    const QByteArray utf8 = key.toUtf8();
    // Of the bytes percent-encoding leaves as they are, '.' and '~' are encoded too: no name
    // is "." or "..", and '~' marks a shortened name.
    QString name = QString::fromLatin1(utf8.toPercentEncoding(QByteArray(), QByteArrayLiteral(".~")));
    if (name.isEmpty() || name.size() > kLongestName) {
        const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex();
        name = name.left(kShortenedTo) + QLatin1Char('~') + QString::fromLatin1(hash);
    }
    return name;
}

QString UserDefaultsFiles::path(const QString& key) const { return m_folder + QLatin1Char('/') + fileName(key); }

QVariant UserDefaultsFiles::read(const QString& key) const {
    QFile file(path(key));
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    QDataStream in(&file);
    prepare(in);
    quint32 magic = 0;
    quint32 format = 0;
    in >> magic >> format;
    QVariant value;
    if (magic == kMagic && format == kFormat)
        in >> value;
    if (magic != kMagic || format != kFormat || in.status() != QDataStream::Ok || !in.atEnd()) {
        Log::warn(QStringLiteral("defaults"), QStringLiteral("unreadable value file %1").arg(file.fileName()));
        return QVariant();
    }
    return value;
}

bool UserDefaultsFiles::write(const QString& key, const QVariant& value) const {
    QDir().mkpath(m_folder);
    QSaveFile file(path(key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    prepare(out);
    out << kMagic << kFormat << value;
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void UserDefaultsFiles::remove(const QString& key) const { QFile::remove(path(key)); }

} // namespace platform
