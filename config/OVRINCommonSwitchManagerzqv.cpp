/*
 * Keeps the user's server-side switches in memory, as one model per known type in modelsArray.
 * Creating the manager fills that list, starts watching for login changes and sends a load
 * request. A 200 answer is turned into on/off states by enabelForKey, a sign-in loads again and a
 * sign-out turns the states off. The static methods work on the shared instance: reads are
 * answered from the models, while updates go to the server and touch the models only after a 200
 * answer. Callbacks hold the manager through a QPointer, so an answer that arrives after its
 * destruction changes nothing.
 */
#include "config/OVRINCommonSwitchManagerzqv.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "platform/core/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <mutex>

namespace {
const QString kEnable = QStringLiteral("ENABLE");

std::unique_ptr<OVRINCommonSwitchManagerzqv>& sharedSwitchManager() {
    static std::unique_ptr<OVRINCommonSwitchManagerzqv> shared;
    return shared;
}
// The shared instance is made once, also when first asked for from two threads.
std::recursive_mutex& switchManagerMutex() {
    // Recursive, so a thread that already holds the lock can take it again without deadlocking.
    static std::recursive_mutex mutex;
    return mutex;
}

// Reports two things: `matched` says whether this entry is about the key at all, the return value
// whether it is on. The caller needs both to tell "found but off" from "not this entry". The
// status comparison is case-sensitive, so "enable" counts as off.
bool entryEnabled(const QJsonValue& entry, const QString& key, bool* matched) {
    const QJsonObject object = entry.toObject();
    *matched = object.value(QStringLiteral("type")).toString() == key;
    return *matched && object.value(QStringLiteral("status")).toString() == kEnable;
}
} // namespace

bool enabelForKey(const ConfigAnswer& answer, const QString& key) {
    if (answer.code != 200 || answer.data.isNull() || answer.data.isUndefined())
        return false;
    bool matched = false;
    if (answer.data.isArray()) {
        for (const QJsonValue& entry : answer.data.toArray()) {
            if (!entry.isObject())
                continue;
            const bool on = entryEnabled(entry, key, &matched);
            // Stops at the first match even when it is off: with two entries for one key, DISABLE
            // and then ENABLE, the result is false.
            if (matched)
                return on;
        }
        return false;
    }
    // A payload that is a single object instead of a list is treated as its only entry.
    if (answer.data.isObject())
        return entryEnabled(answer.data, key, &matched);
    return false;
}

bool enabelForKey(const OVRINResponseResultzqv& result, const QString& key) {
    return enabelForKey(ConfigAnswer{result.responseCode, result.responseMessage, result.responseJson()}, key);
}

OVRINCommonSwitchManagerzqv& OVRINCommonSwitchManagerzqv::sharedManager() {
    std::lock_guard lock(switchManagerMutex());
    auto& shared = sharedSwitchManager();
    if (!shared)
        shared = std::make_unique<OVRINCommonSwitchManagerzqv>();
    return *shared;
}

void OVRINCommonSwitchManagerzqv::replaceSharedManager() {
    std::lock_guard lock(switchManagerMutex());
    // Destroys the old manager before the new one is built, which clears the QPointers held by its
    // pending requests. References and model pointers taken from the old manager are invalid from
    // here on.
    sharedSwitchManager().reset();
    sharedSwitchManager() = std::make_unique<OVRINCommonSwitchManagerzqv>();
}

QList<quint64> OVRINCommonSwitchManagerzqv::knownTypes() {
    return {100, 101, 102, 103, 200, 201, 202, 203, 204, 205, 206, 300, 301, 302, 303, 304, 400, 401, 402, 403};
}

OVRINCommonSwitchManagerzqv::OVRINCommonSwitchManagerzqv() {
    // The models must exist before ovrin_request() below, which collects its keys from them.
    for (quint64 type : knownTypes())
        modelsArray.append(OVRINCommonSwitchResultModelzqv(type));
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { ovrin_onLoginStateChanged(); });
    ovrin_request();
}

void OVRINCommonSwitchManagerzqv::ovrin_request() {
    QStringList keys;
    for (const auto& m : modelsArray)
        keys.append(m.keyString);
    QPointer<OVRINCommonSwitchManagerzqv> self(this);
    ConfigRequests::shared().getCommonSwitchWithTypes(keys, [self](const ConfigAnswer& answer) {
        // A failed answer leaves the states and isSetted as they were, so while nothing has been
        // loaded the next switch question sends another request.
        if (!self || answer.code != 200)
            return;
        self->isSetted = true;
        // Overwrites every model: a switch that was on but is absent from this answer goes off.
        for (auto& m : self->modelsArray)
            m.on = enabelForKey(answer, m.keyString);
    });
}

// Leaves isSetted alone. After a completed load and a sign-out, questions are therefore answered
// with off without a new request; the next sign-in sends one.
void OVRINCommonSwitchManagerzqv::ovrin_reset() {
    for (auto& m : modelsArray)
        m.reset();
}

void OVRINCommonSwitchManagerzqv::ovrin_onLoginStateChanged() {
    if (ConfigHooks::currentIsLogin())
        ovrin_request();
    else
        ovrin_reset();
}

OVRINCommonSwitchResultModelzqv* OVRINCommonSwitchManagerzqv::model(quint64 type) {
    for (auto& m : modelsArray) {
        if (m.type == type)
            return &m;
    }
    return nullptr;
}

// The pointer refers to an element of modelsArray, so don't keep it across a change to that list
// or a replacement of the shared manager.
OVRINCommonSwitchResultModelzqv* OVRINCommonSwitchManagerzqv::modelForType(quint64 type) {
    return sharedManager().model(type);
}

// An unknown type reads as off, the same as a known switch that is off.
bool OVRINCommonSwitchManagerzqv::stateOf(quint64 type) {
    const auto* m = model(type);
    return m && m->on;
}

bool OVRINCommonSwitchManagerzqv::switchForType(quint64 type) {
    auto& manager = sharedManager();
    // The request is only started here; the result below is what memory holds at that moment,
    // which before any load is off.
    if (!manager.isSetted)
        manager.ovrin_request();
    return manager.stateOf(type);
}

QList<bool> OVRINCommonSwitchManagerzqv::switchForTypes(const QList<quint64>& types) {
    auto& manager = sharedManager();
    if (!manager.isSetted)
        manager.ovrin_request();
    // One state per requested type, in the same order and with duplicates kept, so callers can
    // match the lists by index.
    QList<bool> states;
    for (quint64 type : types)
        states.append(manager.stateOf(type));
    return states;
}

void OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(quint64 type, bool on, std::function<void()> completion) {
    auto& manager = sharedManager();
    const auto* m = manager.model(type);
    if (!m)
        return;
    QPointer<OVRINCommonSwitchManagerzqv> self(&manager);
    ConfigRequests::shared().updateCommonSwitchWithType(
        m->keyString, on, [self, type, on, completion = std::move(completion)](const ConfigAnswer& answer) {
            if (answer.code == 200) {
                if (self) {
                    // Looks the model up again by type instead of capturing `m`, whose address may
                    // no longer be valid when the answer arrives.
                    if (auto* changed = self->model(type))
                        changed->on = on;
                }
            } else {
                ConfigHooks::showTopMessage(answer.message);
            }
            if (completion)
                completion();
        });
}

void OVRINCommonSwitchManagerzqv::ovrin_updateSwitchListForTypes(const QList<quint64>& types, bool on,
                                                                 std::function<void()> completion) {
    auto& manager = sharedManager();
    QStringList keys;
    // Unknown types are dropped from the request: {101, 999} sends only OPEN_QUICK_ORDER. If no
    // key remains, the method returns below without sending.
    for (quint64 type : types) {
        if (const auto* m = manager.model(type))
            keys.append(m->keyString);
    }
    const QString joined = ConfigRequests::joined(keys);
    if (joined.isEmpty())
        return;
    QPointer<OVRINCommonSwitchManagerzqv> self(&manager);
    ConfigRequests::shared().updateCommonSwitchListWithTypes(
        joined, on, [self, types, on, completion = std::move(completion)](const ConfigAnswer& answer) {
            if (answer.code == 200) {
                if (self) {
                    for (quint64 type : types) {
                        if (auto* changed = self->model(type))
                            changed->on = on;
                    }
                }
            } else {
                ConfigHooks::showTopMessage(answer.message);
            }
            if (completion)
                completion();
        });
}
