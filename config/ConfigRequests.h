#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What a server call of the configuration answered: the envelope's code and message and
// its payload as it came (no model mapping).
struct ConfigAnswer {
    qint64 code = 0;
    QString message;
    QJsonValue data;
};

// The server calls the configuration managers make (switches, front texts, region,
// customer-service list), through the common and region network services unless another
// implementation is installed (a stand-in server in tests). Answers arrive on the main
// thread; the payload is left raw.
class ConfigRequests {
public:
    using Completion = std::function<void(const ConfigAnswer&)>;
    virtual ~ConfigRequests() = default;

    // GET "/common/switch/getSwitchList", types joined with ",".
    virtual void getCommonSwitchWithTypes(const QStringList& types, Completion completion) = 0;
    // PUT "/common/switch/updateSwitch", status "ENABLE" or "DISABLE".
    virtual void updateCommonSwitchWithType(const QString& type, bool on, Completion completion) = 0;
    // PUT "/common/switch/updateSwitchList", types as given.
    virtual void updateCommonSwitchListWithTypes(const QString& types, bool on, Completion completion) = 0;
    // GET "/front/common/config" and "/front/common/text", keys joined with ",".
    virtual void getFrontConfig(const QStringList& keys, Completion completion) = 0;
    virtual void getFrontConfigText(const QStringList& keys, Completion completion) = 0;
    // GET "/front/common/support".
    virtual void getServieSupportList(Completion completion) = 0;
    // GET "/user/region".
    virtual void getUserRegion(Completion completion) = 0;

    static ConfigRequests& shared();
    // Null returns to the network services.
    static void install(std::shared_ptr<ConfigRequests> requests);

    // Keys and types are joined with "," and no trailing ","; an empty list gives "".
    static QString joined(const QStringList& items);
};
