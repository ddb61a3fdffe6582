#include "ui/state/LoadingPicture.h"

#include "platform/core/Resources.h"
#include "ui/helpers/CommonKit.h"

platform::AnimatedImage ovrin_loadingPicture(int cycleMs) {
    platform::AnimatedImage picture;
    const QString path = platform::Resources::path(QStringLiteral("loading"), QStringLiteral("gif"));
    if (path.isEmpty())
        return picture;
    picture.frames = CommonKit::ovrin_imagesFrom(path);
    const int count = int(picture.frames.size());
    for (int i = 0; i < count; ++i)
        picture.durationsMs.append(qMax(1, cycleMs / count));
    picture.loopCount = 0;
    return picture;
}
