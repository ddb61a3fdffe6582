#include "services/menu/OVRINCommonMenuManagerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"

#include <memory>

namespace {

std::unique_ptr<OVRINCommonMenuManagerzqv>& sharedMenuManagerRef() {
    static std::unique_ptr<OVRINCommonMenuManagerzqv> manager;
    return manager;
}

} // namespace

OVRINCommonMenuManagerzqv& OVRINCommonMenuManagerzqv::sharedManager() {
    auto& manager = sharedMenuManagerRef();
    if (!manager) {
        manager.reset(new OVRINCommonMenuManagerzqv);
        manager->config();
    }
    return *manager;
}

void OVRINCommonMenuManagerzqv::replaceSharedManager() { sharedMenuManagerRef().reset(); }

void OVRINCommonMenuManagerzqv::config() {
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    m_indexMenus = cache.get(kHomeMenuCache);
    m_menus = cache.get(kMineMenuCache);
    m_serviceMenus = cache.get(kMineServiceMenuCache);
    ovrin_requestIndexMenus();
    ovrin_requestMineMenus();
    ovrin_requestMineServiceMenus();
}

void OVRINCommonMenuManagerzqv::ovrin_requestIndexMenus(Block block) { refresh(0, m_indexMenus, m_indexTask, std::move(block)); }

void OVRINCommonMenuManagerzqv::ovrin_requestMineMenus(Block block) { refresh(1, m_menus, m_mineTask, std::move(block)); }

void OVRINCommonMenuManagerzqv::ovrin_requestMineServiceMenus(Block block) {
    refresh(2, m_serviceMenus, m_mineServiceTask, std::move(block));
}

void OVRINCommonMenuManagerzqv::refresh(qint64 type, QList<OVRINCommonMenuModelzqv>& list, ZQHTask& task, Block block) {
    if (task) {
        const ZQHTask running = std::move(task);
        task.reset();
        running->cancel();
    }
    // This request's own task: only its answer clears the field, not that of the request
    // it replaced.
    struct Request {
        std::weak_ptr<platform::HttpTask> task;
        bool answered = false;
    };
    auto request = std::make_shared<Request>();
    const ZQHTask started = OVRINCommonNetService::getCommonMenuWithModelClass(
        OVRINModelClass::of<OVRINCommonMenuModelzqv>(), type,
        platform::guarded(this, [&list, &task, block, request](const OVRINResponseResultzqv& result) {
            request->answered = true;
            if (result.isSuccess()) {
                const auto* entries = result.responseDataAs<QList<OVRINCommonMenuModelzqv>>();
                list = entries ? *entries : QList<OVRINCommonMenuModelzqv>();
            }
            if (block)
                block();
            if (task && task == request->task.lock())
                task.reset();
        }));
    request->task = started;
    if (!request->answered)
        task = started;
}

void OVRINCommonMenuManagerzqv::request(Block block) {
    OVRINDispatchGroupzqv group;
    group.enter();
    ovrin_requestIndexMenus([group]() mutable { group.leave(); });
    group.enter();
    ovrin_requestMineMenus([group]() mutable { group.leave(); });
    group.enter();
    ovrin_requestMineServiceMenus([group]() mutable { group.leave(); });
    group.notify([block = std::move(block)] {
        platform::NotificationCenter::defaultCenter().post(kMenusUpdateNotification);
        if (block)
            block();
    });
}
