#include "genius/screens/cells/GeniusNavigation.h"

#include "services/router/OVRINRouterzqv.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"

namespace genius_navigation {

namespace {
const QString kGeniusProfilePage = QStringLiteral("OVRINGeniusInfoViewControllerzqv");
}

void pushGeniusProfile(platform::NavigationController* navigation, const QString& geniusId) {
    if (!navigation || geniusId.isEmpty())
        return;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kGeniusProfilePage);
    if (!made) {
        platform::Log::info(QStringLiteral("genius"), QStringLiteral("no genius profile page to open for %1").arg(geniusId));
        return;
    }
    platform::ViewController::Ptr page(std::move(made));
    OVRINRouterzqv::setTarget(page.get(), {{QStringLiteral("geniusId"), geniusId}});
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

platform::NavigationController* navigationOf(platform::ViewController* host, platform::ViewController* page) {
    if (host && host->navigationController())
        return host->navigationController();
    return page ? page->navigationController() : nullptr;
}

} // namespace genius_navigation
