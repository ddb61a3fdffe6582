#include "config/NSBundle+Language.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Resources.h"

#include <QFileInfo>

void setLanguage(const QString& code) {
    std::shared_ptr<const OVRINLanguageBundlezqv> bundle;
    if (!code.isEmpty()) {
        const QString folder = platform::Resources::pathOf(code + QStringLiteral(".lproj"));
        if (!folder.isNull() && QFileInfo(folder).isDir())
            bundle = std::make_shared<OVRINLanguageBundlezqv>(folder);
    }
    OVRINBundleExzqv::mainBundle().attachLanguageBundle(std::move(bundle));
}
