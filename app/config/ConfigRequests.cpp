#include "app/config/ConfigRequests.h"

#include "app/config/OVRINBundleExzqv.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

namespace {
// Stands in until the network layer installs its calls: every call fails like a transport failure.
class Unconnected : public ConfigRequests {
    void fail(const char* call, Completion completion) {
        platform::Log::warn(QStringLiteral("config"),
                            QStringLiteral("%1: no server connection installed").arg(QLatin1String(call)));
        platform::MainQueue::async([completion = std::move(completion)] {
            if (completion)
                completion({500, NSLocalizedString(QStringLiteral("Net_Error")), QJsonValue()});
        });
    }
    void getCommonSwitchWithTypes(const QStringList&, Completion c) override { fail("switch list", std::move(c)); }
    void updateCommonSwitchWithType(const QString&, bool, Completion c) override { fail("switch", std::move(c)); }
    void updateCommonSwitchListWithTypes(const QString&, bool, Completion c) override { fail("switches", std::move(c)); }
    void getFrontConfig(const QStringList&, Completion c) override { fail("front config", std::move(c)); }
    void getFrontConfigText(const QStringList&, Completion c) override { fail("front text", std::move(c)); }
    void getServieSupportList(Completion c) override { fail("support list", std::move(c)); }
    void getUserRegion(Completion c) override { fail("user region", std::move(c)); }
};

std::shared_ptr<ConfigRequests>& installed() {
    static std::shared_ptr<ConfigRequests> requests = std::make_shared<Unconnected>();
    return requests;
}
} // namespace

ConfigRequests& ConfigRequests::shared() { return *installed(); }

void ConfigRequests::install(std::shared_ptr<ConfigRequests> requests) {
    installed() = requests ? std::move(requests) : std::make_shared<Unconnected>();
}

QString ConfigRequests::joined(const QStringList& items) { return items.join(QLatin1Char(',')); }
