#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace sandbox {

// One gift of the rooms' catalogue. Prices are decimal text in the account's currency.
struct LiveGift {
    qint64 id = 0;
    QString name;
    QString iconPath;      // on this server
    QString amount;
    QString type;
    qint64 displayTime = 3;
    QString animationPath; // the ".svga" file on this server; empty for none
    QString blackTransparency; // empty for no backdrop

    QJsonObject json(const QString& base) const;
};

// The rooms' gifts and their full-screen animations. An animation is a vector-animation
// file (zlib stream of the movie message: view box, frame rate, frame count, PNG images
// by key and sprites with one frame entry each), made here from the gift's picture: the
// picture rises from the bottom, grows and fades out.
class LiveGifts {
public:
    static const QList<LiveGift>& catalogue();
    static std::optional<LiveGift> byId(qint64 id);
    // The animation file of a catalogue path, made from the picture (PNG bytes).
    static QByteArray animationFile(const QByteArray& png, int frames = 30, int fps = 30);
    // The same animation in the older form: a zip archive of the JSON description
    // ("movie.spec") and the picture ("gift.png").
    static QByteArray animationArchive(const QByteArray& png, int frames = 30, int fps = 30);
    // Whether the gift's file is served in the older form (the rocket's is, so the rooms
    // see both forms).
    static bool servesArchive(const LiveGift& gift) { return gift.id == 4; }
    // A zip archive of the named entries, the first stored, the others deflated.
    static QByteArray zipArchive(const QList<std::pair<QString, QByteArray>>& entries);
};

} // namespace sandbox
