#include "ui/state/LoadingPicture.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Resources.h"
#include "ui/helpers/CommonKit.h"

#include <QHash>

namespace {

// The picture's frames, decoded once per file and scale: every refresh header and
// loading view shows the same frames (the images share their pixels).
const QList<QImage>& loadingFrames(const QString& path) {
    static QHash<QString, QList<QImage>> decoded;
    const QString key = QStringLiteral("%1@%2").arg(path).arg(platform::DeviceProfile::current().scale);
    auto it = decoded.find(key);
    if (it == decoded.end())
        it = decoded.insert(key, CommonKit::ovrin_imagesFrom(path));
    return *it;
}

} // namespace

platform::AnimatedImage ovrin_loadingPicture(int cycleMs) {
    platform::AnimatedImage picture;
    const QString path = platform::Resources::path(QStringLiteral("loading"), QStringLiteral("gif"));
    if (path.isEmpty())
        return picture;
    picture.frames = loadingFrames(path);
    const int count = int(picture.frames.size());
    for (int i = 0; i < count; ++i)
        picture.durationsMs.append(qMax(1, cycleMs / count));
    picture.loopCount = 0;
    return picture;
}
