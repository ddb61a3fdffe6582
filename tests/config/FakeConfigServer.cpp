/*
 * Answers configuration requests from in-memory tables, so tests need no network. Each request
 * builds its natural result and passes it to answer, which records the call, lets a forced result
 * override it, and then either queues the delivery on the main queue or holds it until release.
 * The current user selects the switch states and the region. FakeServerScope installs such a
 * server for as long as the scope lives.
 */
#include "FakeConfigServer.h"

#include "platform/core/MainQueue.h"

int FakeConfigServer::count(const QString& path) const { return callsTo(path).size(); }

QList<RecordedCall> FakeConfigServer::callsTo(const QString& path) const {
    QList<RecordedCall> out;
    for (const auto& c : calls) {
        if (c.path == path)
            out.append(c);
    }
    return out;
}

void FakeConfigServer::release() {
    // The held list is emptied before any delivery runs. A completion may send another request
    // while answers are still being held; it then joins the fresh list and waits for the next
    // release instead of changing the list being walked.
    const auto held = std::exchange(m_held, {});
    for (const auto& deliver : held)
        deliver();
}

void FakeConfigServer::answer(const QString& path, const QVariantMap& params, ConfigAnswer result,
                              Completion completion) {
    calls.append({path, params});
    if (forced.contains(path))
        result = forced.value(path);
    // The result is fixed at the time of the request, so later changes to the tables or to forced
    // do not alter an answer already on its way. An empty completion is accepted.
    auto deliver = [result, completion = std::move(completion)] {
        if (completion)
            completion(result);
    };
    if (holdAnswers) {
        m_held.append(deliver);
    } else {
        // Counts the queued answers not yet delivered. The task captures m_owed rather than the
        // server, and it lowers the count before delivering, so a completion does not find its own
        // answer counted.
        ++*m_owed;
        platform::MainQueue::async([owed = m_owed, deliver = std::move(deliver)] {
            --*owed;
            deliver();
        });
    }
}

void FakeConfigServer::getCommonSwitchWithTypes(const QStringList& types, Completion completion) {
    QJsonArray list;
    const auto states = switchStatus.value(user);
    // Types without a state for this user are left out of the list rather than reported as off.
    for (const QString& type : types) {
        if (states.contains(type))
            list.append(QJsonObject{{"type", type}, {"status", states.value(type)}});
    }
    answer("/common/switch/getSwitchList", {{"types", joined(types)}}, {200, "success", list}, std::move(completion));
}

void FakeConfigServer::updateCommonSwitchWithType(const QString& type, bool on, Completion completion) {
    const QString status = on ? "ENABLE" : "DISABLE";
    ConfigAnswer result{200, "success", QJsonValue()};
    // Without a user the change is refused with 401 and nothing is stored. A forced result also
    // leaves the states alone. Otherwise the state changes right away, even while the answer is
    // held.
    if (user.isEmpty())
        result = {401, "Please sign in", QJsonValue()};
    else if (!forced.contains("/common/switch/updateSwitch"))
        switchStatus[user][type] = status;
    answer("/common/switch/updateSwitch", {{"type", type}, {"status", status}}, result, std::move(completion));
}

void FakeConfigServer::updateCommonSwitchListWithTypes(const QString& types, bool on, Completion completion) {
    const QString status = on ? "ENABLE" : "DISABLE";
    ConfigAnswer result{200, "success", QJsonValue()};
    // Same rules as for a single type, applied to each part of the comma-separated text: "100,101"
    // sets two states.
    if (user.isEmpty())
        result = {401, "Please sign in", QJsonValue()};
    else if (!forced.contains("/common/switch/updateSwitchList"))
        for (const QString& type : types.split(','))
            switchStatus[user][type] = status;
    answer("/common/switch/updateSwitchList", {{"types", types}, {"status", status}}, result, std::move(completion));
}

void FakeConfigServer::getFrontConfig(const QStringList& keys, Completion completion) {
    QJsonObject data;
    for (const QString& key : keys) {
        if (configValues.contains(key))
            data.insert(key, configValues.value(key));
    }
    answer("/front/common/config", {{"keys", joined(keys)}}, {200, "success", data}, std::move(completion));
}

void FakeConfigServer::getFrontConfigText(const QStringList& keys, Completion completion) {
    QJsonArray list;
    for (const QString& key : keys) {
        if (texts.contains(key))
            list.append(QJsonObject{{"key", key}, {"value", texts.value(key)}});
    }
    answer("/front/common/text", {{"keys", joined(keys)}}, {200, "success", QJsonObject{{"list", list}}},
           std::move(completion));
}

void FakeConfigServer::getServieSupportList(Completion completion) {
    answer("/front/common/support", {}, {200, "success", supportList}, std::move(completion));
}

void FakeConfigServer::getUserRegion(Completion completion) {
    // A user without a region gets a successful answer with JSON null as its data, not an error.
    const QJsonValue region = regions.contains(user) ? QJsonValue(regions.value(user)) : QJsonValue();
    answer("/user/region", {}, {200, "success", region}, std::move(completion));
}

FakeServerScope::FakeServerScope() : m_server(std::make_shared<FakeConfigServer>()) {
    ConfigRequests::install(m_server);
}

// Installs null instead of the server that was there before, so an inner scope would also end the
// effect of an outer one.
FakeServerScope::~FakeServerScope() { ConfigRequests::install(nullptr); }
