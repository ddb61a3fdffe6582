#include "config/ConfigRequests.h"

#include "config/OVRINRegionNetServicezqv.h"
#include "foundation/network/OVRINCommonNetService.h"

namespace {

// The payload is handed on raw: each manager maps it onto its own models.
OVRINBaseNetServicezqv::Completion answering(ConfigRequests::Completion completion) {
    return [completion = std::move(completion)](const OVRINResponseResultzqv& result) {
        if (completion)
            completion({result.responseCode, result.responseMessage, result.responseJson()});
    };
}

// The calls as the common and region network services make them.
class OverNetwork : public ConfigRequests {
    void getCommonSwitchWithTypes(const QStringList& types, Completion c) override {
        OVRINCommonNetService::getCommonSwitchWithTypes(types, answering(std::move(c)));
    }
    void updateCommonSwitchWithType(const QString& type, bool on, Completion c) override {
        OVRINCommonNetService::updateCommonSwitchWithType(type, on, answering(std::move(c)));
    }
    void updateCommonSwitchListWithTypes(const QString& types, bool on, Completion c) override {
        OVRINCommonNetService::updateCommonSwitchListWithTypes(types, on, answering(std::move(c)));
    }
    void getFrontConfig(const QStringList& keys, Completion c) override {
        OVRINCommonNetService::getFrontConfig(keys, {}, answering(std::move(c)));
    }
    void getFrontConfigText(const QStringList& keys, Completion c) override {
        OVRINCommonNetService::ovrin_getFrontConfigText(keys, {}, answering(std::move(c)));
    }
    void getServieSupportList(Completion c) override {
        OVRINCommonNetService::getServieSupportListWithModelClass({}, answering(std::move(c)));
    }
    void getUserRegion(Completion c) override {
        OVRINRegionNetServicezqv::ovrin_getUserRegionWithModelClass({}, answering(std::move(c)));
    }
};

std::shared_ptr<ConfigRequests>& installed() {
    static std::shared_ptr<ConfigRequests> requests = std::make_shared<OverNetwork>();
    return requests;
}

} // namespace

ConfigRequests& ConfigRequests::shared() { return *installed(); }

void ConfigRequests::install(std::shared_ptr<ConfigRequests> requests) {
    installed() = requests ? std::move(requests) : std::make_shared<OverNetwork>();
}

QString ConfigRequests::joined(const QStringList& items) { return OVRINCommonNetService::joinedList(items); }
