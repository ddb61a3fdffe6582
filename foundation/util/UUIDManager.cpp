#include "foundation/util/UUIDManager.h"

#include "foundation/util/KeyChainManager.h"
#include "foundation/util/NSString+MD5Hash.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/AppPaths.h"
#include "platform/core/MainQueue.h"

#include <QList>
#include <QUuid>
#include <memory>

namespace {

// The id of one data folder (an installation) in this run.
struct RunId {
    QString id;   // empty until known
    bool loading = false;
    QList<std::function<void(const QString&)>> waiting;
};

std::shared_ptr<RunId> currentRunId() {
    static int generation = -1;
    static std::shared_ptr<RunId> state;
    if (generation != platform::AppPaths::generation() || !state) {
        generation = platform::AppPaths::generation();
        state = std::make_shared<RunId>();
    }
    return state;
}

QString newId() {
    QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return uuid.replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QString UUIDManager::uuidKey() { return zqh_md5String(ZQHDeviceInfo::appBundleID() + QStringLiteral(".uuid")); }

QString UUIDManager::zqh_md5String(const QString& text) { return qj_md5String(text); }

void UUIDManager::saveUUID(const QString& uuid) {
    if (uuid.isEmpty())
        return;
    KeyChainManager::save(uuidKey(), uuid);
    currentRunId()->id = uuid;
}

void UUIDManager::loadUUID(std::function<void(const QString& uuid)> done) {
    const std::shared_ptr<RunId> state = currentRunId();
    if (!state->id.isEmpty()) {
        if (done)
            platform::MainQueue::async([done = std::move(done), id = state->id] { done(id); });
        return;
    }
    if (done)
        state->waiting.append(std::move(done));
    if (state->loading)
        return;
    state->loading = true;
    const QString key = uuidKey();
    KeyChainManager::load(key, [state, key](const QVariant& stored) {
        state->loading = false;
        // An id saved while the keychain was being read is the newer one.
        if (state->id.isEmpty()) {
            QString uuid = stored.toString();
            if (uuid.contains(QLatin1Char('-'))) {
                KeyChainManager::delete_(key);
                uuid.clear();
            }
            if (uuid.isEmpty()) {
                uuid = newId();
                KeyChainManager::save(key, uuid);
            }
            state->id = uuid;
        }
        for (const auto& waiter : std::exchange(state->waiting, {}))
            waiter(state->id);
    });
}

QString UUIDManager::UUID() {
    const std::shared_ptr<RunId> state = currentRunId();
    if (state->id.isEmpty())
        loadUUID();
    return state->id;
}

void UUIDManager::deleteUUID() {
    KeyChainManager::delete_(uuidKey());
    currentRunId()->id.clear();
}
